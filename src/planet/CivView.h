#pragma once
// The view of one civ: its body by species, a suit where there is no air, shadows while it is carried, the tool
// of its task swinging in a loop, a flash coloured by how well its species survives while it is in danger, and
// its feedback and death effects.

#include "data/Constants.h"
#include "platform/core/Component.h"
#include "platform/input/PointerHandler.h"
#include "platform/render/Sprite.h"

class Civ;
class Planet;
class PrefabSO;
class SlotView;

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
struct Material;
}  // namespace engine

class CivView : public engine::Component, public engine::PointerHandler {
public:
    static void buildTemplate(engine::GameObject& pObject);

    engine::SpriteRenderer* bodySpriteRenderer = nullptr;
    engine::SpriteRenderer* toolSpriteRenderer = nullptr;
    engine::SpriteRenderer* spaceSuit = nullptr;
    engine::Transform* currentSpecialTool = nullptr;
    engine::SpriteRenderer* shadow = nullptr;
    engine::SpriteRenderer* spaceSuitShadow = nullptr;
    bool canPlaySoundForLoop = true;

    void init(Civ& pCiv, Planet* pPlanet);
    void initDisplay(Civ* pCiv);
    Civ* civ() const { return mCiv; }
    void setCiv(Civ* pCiv) { mCiv = pCiv; }
    void displaySuit(bool pForceDisplay);
    void Display(bool pDisplay);
    void Select();
    void ActiveShadow(bool pValue);
    void affectToSlot(SlotView* pSlotView, bool pDuringInit);
    void UpdateTaskDisplay();
    void affectSpriteAndAnimation(const engine::Sprite& pSprite, Constants::CIV_TASK_ANIMATION pAnimation);
    void affectPrefabAndAnimation(const std::string& pTemplate, Constants::CIV_TASK_ANIMATION pAnimation);
    void affectToolAnimation(engine::GameObject& pTool, Constants::CIV_TASK_ANIMATION pAnimation);
    void Idle();
    void playBuildSound();
    void playAttackSound();
    void playWorkingAnimation();
    // The effect it plays, or null.
    engine::GameObject* displayFX(Constants::GFX_TYPE pType);
    void displayDeath();
    void ColorToNormal();
    void ColorToRed();
    void playInDangerFX();
    // Forgets its civ before going back to the pool.
    void Desaffect();

    // The danger colour of a species of that survival base.
    static const engine::Material& dangerMaterial(const PrefabSO& pTable, int pSurvival);
    // The swing's half-period: quicker on the preferred ground, slower without air or SURVIVAL.
    float swingTime() const;

    bool selected = false;
    // How many times each sound was asked for, for the tests until sounds can be heard in them.
    int buildSounds = 0;
    int attackSounds = 0;

    static constexpr const char* TEMPLATE = "CivView";

    void onPointerDown() override;
    // A working civ covers part of its slot (a ship's crew sits over the hull): a tap on it is a tap on the slot.
    void onPointerUpAsButton() override;
    // Whether a touch can pick the view up: not while carried, again once it waits on the free-civ button.
    void setPickable(bool pPickable);

protected:
    void onDisable() override;

private:
    void releaseTool();
    bool inDanger() const;

    Civ* mCiv = nullptr;
};
