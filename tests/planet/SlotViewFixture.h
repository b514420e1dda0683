#pragma once
// The game scene's first planet with its slot views, and what the slot, structure and civ view tests share: an
// empty slot to build on, the stock, and the view table.

#include "PlanetSceneTest.h"
#include "data/ScriptableObjectManager.h"
#include "model/AllResources.h"
#include "model/ArtificialStructure.h"
#include "model/Civ.h"
#include "model/NaturalStructure.h"
#include "planet/CivView.h"
#include "planet/StructureView.h"

namespace planettest {

class SlotViewFixture : public PlanetSceneTest {
protected:
    void TearDown() override
    {
        Constants::DEBUG_ALL_STRUCTURES_GRATIS = false;
        PlanetSceneTest::TearDown();
    }

    static GameInfo& game() { return *GameInfo::Instance(); }
    static AllResources& stock() { return game().allResources; }
    static const PrefabSO& table() { return *ScriptableObjectManager::Instance->prefabSo; }
    static Slot& slot(int pIndex) { return *planet().slots[static_cast<std::size_t>(pIndex)]; }

    // The first slot with nothing on it and nobody working it, made visible or dark.
    static int emptySlot(bool pVisible = true)
    {
        for (int i = 0; i < static_cast<int>(planet().slots.size()); ++i) {
            if (!slot(i).hasStructure() && slot(i).listOfAffectedCiv.empty()) {
                slot(i).isVisibleByPlayer = pVisible;
                slotView(i).setVisibleByPlayer(pVisible);
                return i;
            }
        }
        ADD_FAILURE() << "no empty slot";
        return 0;
    }
    // The first slot holding a deposit of that name.
    static int depositSlot(Constants::STRUCTURE_NAMES pName)
    {
        for (int i = 0; i < static_cast<int>(planet().slots.size()); ++i) {
            if (slot(i).hasStructure() && slot(i).structureName == pName) {
                return i;
            }
        }
        return -1;
    }
    // A building put up for free on an empty visible slot; built at once when asked.
    static int build(Constants::STRUCTURE_NAMES pName, bool pBuilt, int pLevel = 1)
    {
        Constants::DEBUG_ALL_STRUCTURES_GRATIS = true;
        const int index = emptySlot();
        EXPECT_TRUE(slotView(index).construct(pName, pLevel));
        Constants::DEBUG_ALL_STRUCTURES_GRATIS = false;
        if (pBuilt) {
            dynamic_cast<ArtificialStructure&>(*slot(index).structure).construct();
        }
        return index;
    }
    static void emptyStock()
    {
        for (int type = 0; type < Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES; ++type) {
            stock().addPrimaryResource(type, -stock().getResourceQuantity(type), false);
        }
    }
    static int stockTotal()
    {
        int total = 0;
        for (int type = 0; type < Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES; ++type) {
            total += stock().getResourceQuantity(type);
        }
        return total;
    }
    // A new free civ of the planet seated on the slot through its view.
    static Civ& seat(int pIndex, Constants::CIV_TYPES pType = Constants::CIV_TYPES::BEAR)
    {
        Civ& civ = planet().addAResident(std::make_unique<Civ>(pType), true);
        slotView(pIndex).addACiv(*view().getCivView(civ), false);
        return civ;
    }
    static CivView& civView(Civ& pCiv) { return *view().getCivView(pCiv); }
    static void seconds(float pSeconds) { frames(static_cast<int>(std::lround(pSeconds / STEP))); }
};

}  // namespace planettest
