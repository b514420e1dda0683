/*
 * Ends a group of wild animals and pays out its loot. Die() runs the common death, draws the loot
 * while the slot is still attached, then delivers it by one of two routes: crates in the scene if
 * the planet is on screen, otherwise straight into the game's stock. The kill count and the
 * chicken achievement follow, and the structure leaves its slot last.
 */
#include "model/AnimalsStructure.h"

#include "data/NumberCast.h"
#include "data/ScriptableObjectManager.h"
#include "model/AchievementManager.h"
#include "model/AllResources.h"
#include "model/Civ.h"
#include "model/GameInfo.h"
#include "model/Slot.h"
#include "platform/core/Random.h"
#include "ports/PlanetScenePort.h"

#include <algorithm>
#include <cmath>

namespace {

using RES = Constants::RESOURCE_TYPES;

// The amount of a loot entry: cheap resources come in larger amounts. A type scored 0 (a broken table) counts
// as scored 1, so the bound stays finite.
int lootAmount(RES pType)
{
    // With a top score of 50, a type scored 10 gets the bound 50 / 10 = 5, so the draw lies
    // between 1 and 5 before truncation; the top-scored type itself gets 1. Without a resource
    // table both values are 1 and so is the amount.
    const auto* hub = ScriptableObjectManager::Instance;
    const float maxScore = hub && hub->resourceSo ? static_cast<float>(hub->resourceSo->MaxScoreValue()) : 1.0f;
    const int score = hub && hub->resourceSo ? hub->resourceSo->getResourcesScoreValue(pType) : 1;
    const float bound = maxScore / static_cast<float>(std::max(score, 1));
    return NumberCast::truncate(std::trunc(engine::Random::range(1.0f, bound)));
}

}  // namespace

// Needs a parentSlot, which Die() checks before calling. Types are drawn with replacement, so one
// type may fill several entries.
std::vector<Resource> AnimalsStructure::drawLoot() const
{
    std::vector<Resource> loot;
    loot.emplace_back(RES::FOOD, engine::Random::range(50, 101));
    const int extra = engine::Random::range(1, 5);
    const auto& ground = parentSlot->listOfMinableRessources;
    // An empty ground gives only the food, as there is no index to draw.
    if (ground.empty()) {
        return loot;
    }
    for (int entry = 0; entry < extra; ++entry) {
        const RES type =
            ground[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(ground.size())))].PrimaryType();
        loot.emplace_back(type, lootAmount(type));
    }
    return loot;
}

void AnimalsStructure::Die()
{
    NaturalStructure::Die();
    Slot* slot = parentSlot;
    if (slot) {
        const std::vector<Resource> loot = drawLoot();
        if (PlanetScenePort* scene = sceneShowingPlanet()) {
            for (const Resource& entry : loot) {
                scene->AddBonusResourceToCollect(slot->indexInPlanet, entry);
            }
        } else if (GameInfo* game = GameInfo::Instance()) {
            game->allResources.addResources(loot, true);
        }
    }
    // Outside the slot test, so animals without a slot still count as a kill, though they leave no
    // loot.
    if (GameInfo* game = GameInfo::Instance()) {
        game->increaseNbOfPinatosaurusKilled();
    }
    if (slot && std::ranges::any_of(slot->listOfAffectedCiv,
                                    [](const Civ* pCiv) { return pCiv->CivType() == Constants::CIV_TYPES::CHICKEN; })) {
        AchievementManager::Instance().checkAndReplaceAchievement(
            Constants::ACHIEVEMENTS::KILL_PINATOSAURE_WITH_CHICKEN, 1);
    }
    if (slot) {
        slot->removeStructure();
        Destroy();
    }
}
