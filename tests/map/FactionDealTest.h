#pragma once
// The map scene with a faction's planet of a known offer (stone, iron and coal; an ally adds sand), a stock that
// holds only what each test gives, score values set for the test and put back after it, and a market or gift panel
// on a canvas of its own, as the popup will hold it.

#include "MapSceneTest.h"

#include "data/LocalisationDatabase.h"
#include "data/ResourceSO.h"
#include "data/ScriptableObjectManager.h"
#include "data/TextUtilsPG.h"
#include "hud/AllResourcesText.h"
#include "map/FactionDeal.h"
#include "model/Resource.h"
#include "planet/BubbleText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

#include <map>
#include <string>

namespace maptest {

using RES = Constants::RESOURCE_TYPES;

class FactionDealTest : public MapSceneTest {
protected:
    void TearDown() override
    {
        if (auto* hub = ScriptableObjectManager::Instance; hub && hub->resourceSo) {
            for (const auto& [type, score] : savedScores) {
                hub->resourceSo->listOfResourceStruct[static_cast<std::size_t>(type)].scoreValue = score;
            }
        }
        savedScores.clear();
        MapSceneTest::TearDown();
    }

    // A faction of that satisfaction on a cold dead planet, which offers stone, iron and coal.
    static Faction& trader(int pSatisfaction)
    {
        Planet& planet = addPlanet("Market", 1.1f, 0.5f, 1);
        planet.graphicalPreset = Constants::PLANET_GRAPHICAL_PRESET::COLD_DEAD;
        return addFaction(planet, pSatisfaction);
    }
    // The player holds exactly these.
    static void holdOnly(const std::map<RES, int>& pStock)
    {
        for (Resource& entry : game().allResources.PrimaryResources()) {
            entry.setQuantity(0);
        }
        for (const auto& [type, quantity] : pStock) {
            game().allResources.addPrimaryResource(static_cast<int>(type), quantity);
        }
    }
    static int held(RES pType) { return game().allResources.getResourceQuantity(pType); }
    void setScore(RES pType, int pScore)
    {
        auto& row =
            ScriptableObjectManager::Instance->resourceSo->listOfResourceStruct[static_cast<std::size_t>(pType)];
        savedScores.try_emplace(pType, row.scoreValue);
        row.scoreValue = pScore;
    }
    static void setResearchParam(Constants::RESEARCH_TYPES pType, float pParam)
    {
        game().researchParamOne[static_cast<std::size_t>(pType)] = pParam;
    }
    // The panel on a node of its own canvas, awake at once.
    template <class Panel>
    static Panel& panelOnItsOwn()
    {
        engine::Canvas& canvas = engine::UiFactory::canvas("Popup");
        engine::RectTransform& node = engine::UiFactory::node("Panel", canvas.transform(), FactionDeal::SIZE);
        return node.gameObject().addComponent<Panel>();
    }
    // What the selected faction planet's bubble says.
    static std::string bubbleOf(const Planet& pPlanet)
    {
        const BubbleText* bubble = mini(pPlanet).bubbleText;
        return bubble && bubble->gameObject().activeSelf() && bubble->contentText ? bubble->contentText->getText() : "";
    }
    static std::string text(const char* pKey) { return LocalisationDatabase::Instance().getString(pKey); }

    std::map<RES, int> savedScores;
};

}  // namespace maptest
