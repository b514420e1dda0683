#pragma once
// A concretion: its picture by kind, and at level 0 it leaves its slot. No deposit of the model is one yet.

#include "planet/NaturalStructureView.h"

class ConcretionStructureView : public NaturalStructureView {
public:
    // The concretion's kind, as the model will give it.
    int concretionType = 0;

    void init(Structure& pStructure, Slot* pParentSlot) override;
    void changeSpritesFromFirstResource() override;

    bool removalPending() const { return mRemovalPending; }

private:
    // Set while init runs: the removal waits until init has returned.
    bool mInInit = false;
    bool mRemovalPending = false;
    void removeFromSlot();
};
