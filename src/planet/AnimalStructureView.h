#pragma once
// The grazing animals of a ground: their clip plays from the start, and a production makes them jump and flash.

#include "planet/NaturalStructureView.h"

namespace engine {
class SpriteAnimation;
}

class AnimalStructureView : public NaturalStructureView {
public:
    engine::SpriteAnimation* anim = nullptr;

    void DisplayProductionAnimation() override;
    void changeSpritesFromFirstResource() override {}
    void spriteBackToNormal();

protected:
    void awake() override;
    void start() override;

private:
    void flash(const engine::Material& pMaterial);
};
