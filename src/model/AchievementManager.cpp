/*
 * Keeps one progress record per achievement, mirrors it into the player's profile and reports
 * completed ones to the game service. The table is built on first use from the values in the
 * profile, then brought up to date from the scenario and unlock counts. Progress comes in either
 * as a new total or as an increment, and both end in the same report, which sends nothing below
 * 100 percent or without a signed-in service. Nothing is queued: what could not be sent is sent
 * after the next successful sign-in, by going through the whole table.
 */
#include "model/AchievementManager.h"

#include "data/GameServicesSettings.h"
#include "game/GameManager.h"
#include "model/PlayerInfo.h"
#include "platform/core/Log.h"
#include "platform/services/GameServices.h"

#include <algorithm>
#include <memory>

namespace {

using Id = Constants::ACHIEVEMENTS;

// The owner of the table; Instance() reads it through sCurrent.
std::unique_ptr<AchievementManager> gTable;

std::unique_ptr<AchievementManager>& table()
{
    return gTable;
}

// Kept out of line so that building the message does not weigh on record, which runs at every
// progress call.
[[gnu::cold]] [[gnu::noinline]] void logNoAchievement(int pId)
{
    engine::Log::warning("There is no achievement " + std::to_string(pId));
}

// The value at which an achievement is complete. It must stay above 0, because the percentages
// divide by it. It is read once, when the table is built, so a later change in the number of
// structures shows only after reset.
int thresholdOf(Id pId)
{
    switch (pId) {
    case Id::ALL_RESOURCES:
        return Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES;
    case Id::ALL_RESEARCHS:
        return 30;
    case Id::ALL_STRUCTURES:
        // With no structure rows the count would be 0 and the percent divide by it.
        return std::max(1, PlayerInfo::Instance().getNbArtificialStructures());
    case Id::ALL_PLANETS_TYPE:
        return Constants::NUMBER_OF_PLANET_MATRICE_TYPE;
    case Id::ALL_CHALLENGES_SCIENCE:
    case Id::ALL_CHALLENGES_ASCENSION:
    case Id::ALL_CHALLENGES_PRODUCTION:
    case Id::ALL_CHALLENGES_WAR:
        return 3;
    case Id::SCORE:
        return 500000;
    case Id::RANK_S:
        return 13;
    // The rest are done in a single step: the first increment of 1 completes them.
    default:
        return 1;
    }
}

// The answer is only stored in the record; reporting does not look at it.
bool isSecret(Id pId)
{
    return pId == Id::KILL_PINATOSAURE_WITH_CHICKEN || pId == Id::POOPSPLOSION || pId == Id::ALEXANDRIA ||
           pId == Id::MAYA;
}

}  // namespace

// Progress starts from the profile, so a rebuilt table continues where the player was.
Achievements::Achievements(int pId, std::string pIdentifier, int pThreshold, bool pSecret)
    : currentValue(PlayerInfo::Instance().getAchievementValue(pId)), thresholdValue(pThreshold), id(pId),
      googlePlayId(std::move(pIdentifier)), isSecret(pSecret)
{
}

AchievementManager& AchievementManager::made()
{
    auto& instance = table();
    if (!instance) {
        instance = std::make_unique<AchievementManager>();
        // Both pointers are set before resynchronise, so code reached from there finds this table.
        // Neither is set while the constructor runs, so the constructor must not lead back to
        // made(), which would start a second table.
        sCurrent = instance.get();
        instance->resynchronise();
    }
    return *instance;
}

void AchievementManager::reset()
{
    // Cleared before the table is destroyed, so that it does not point to a dead object. The next
    // call of made() builds a new table.
    sCurrent = nullptr;
    table().reset();
}

AchievementManager::AchievementManager()
{
    // The array index is the enum value, which lets record and getAchievement index directly. This
    // needs the enum to run from 0 to ACHIEVEMENTS_NUMBER - 1 without gaps.
    for (int id = 0; id < Constants::ACHIEVEMENTS_NUMBER; ++id) {
        const auto achievement = static_cast<Id>(id);
        achievementsArray[static_cast<std::size_t>(id)] =
            Achievements(id, identifierOf(achievement), thresholdOf(achievement), isSecret(achievement));
    }
}

std::string AchievementManager::identifierOf(Constants::ACHIEVEMENTS pAchievement)
{
    return GameServicesSettings::achievementId(pAchievement);
}

// Passes totals, not increments, so running it again does not count anything twice. A total below
// the recorded progress is ignored, and a completed achievement is reported again.
void AchievementManager::resynchronise()
{
    const PlayerInfo& profile = PlayerInfo::Instance();
    checkAndReplaceAchievement(Id::ALL_CHALLENGES_ASCENSION,
                               GameManager::getNbScenarioCompleted(Constants::PACKID::ASCENSION));
    checkAndReplaceAchievement(Id::ALL_CHALLENGES_PRODUCTION,
                               GameManager::getNbScenarioCompleted(Constants::PACKID::PRODUCTION));
    checkAndReplaceAchievement(Id::ALL_CHALLENGES_SCIENCE,
                               GameManager::getNbScenarioCompleted(Constants::PACKID::SCIENCE));
    checkAndReplaceAchievement(Id::ALL_CHALLENGES_WAR, GameManager::getNbScenarioCompleted(Constants::PACKID::WAR));
    checkAndReplaceAchievement(Id::RANK_S, GameManager::getNbScenarioRankS());
    checkAndReplaceAchievement(Id::SCORE, profile.getScenarioScore(Constants::SCENARIO_NAME::BUILDER));
    checkAndReplaceAchievement(Id::ALL_RESOURCES, profile.getNbResourcesUnlocked());
    checkAndReplaceAchievement(Id::ALL_STRUCTURES, profile.getNbArtificialStructuresBuild());
    checkAndReplaceAchievement(Id::ALL_RESEARCHS, profile.getNbResearchUnlocked());
    checkAndReplaceAchievement(Id::ALL_PLANETS_TYPE, profile.getNbPlanetTypeDiscovered());
}

const Achievements& AchievementManager::getAchievement(int pId) const
{
    // One shared default record, so the returned reference stays valid even for an id outside the
    // table.
    static const Achievements none;
    if (pId < 0 || pId >= Constants::ACHIEVEMENTS_NUMBER) {
        engine::Log::warning("There is no achievement " + std::to_string(pId));
        return none;
    }
    return achievementsArray[static_cast<std::size_t>(pId)];
}

// The writable counterpart of getAchievement. An id outside the table gives null instead of a
// shared record, so that no caller can write progress into it.
Achievements* AchievementManager::record(Constants::ACHIEVEMENTS pAchievement)
{
    const int id = static_cast<int>(pAchievement);
    if (id < 0 || id >= Constants::ACHIEVEMENTS_NUMBER) {
        logNoAchievement(id);
        return nullptr;
    }
    return &achievementsArray[static_cast<std::size_t>(id)];
}

void AchievementManager::checkAndReplaceAchievement(Constants::ACHIEVEMENTS pAchievement, int pValue)
{
    Achievements* achievement = record(pAchievement);
    // Only a lower value is dropped here. An equal one goes on, since the profile may lag behind
    // or a completed achievement may still need its report.
    if (!achievement || pValue < achievement->currentValue) {
        return;
    }
    // The same progress again, short of completion (so neither clamped nor reported) and already in the profile,
    // changes nothing: the case of every resource the stock receives.
    const auto& stored = PlayerInfo::Instance().achievementsValue;
    const auto index = static_cast<std::size_t>(achievement->id);
    // For example, 12 of 30 researches again, with 12 in the profile, is 40 percent and stops
    // here. With 10 in the profile it goes on and is written. The size is tested first because the
    // profile's list may be shorter than the table.
    if (pValue == achievement->currentValue && index < stored.size() && stored[index] >= pValue &&
        static_cast<float>(pValue) / static_cast<float>(achievement->thresholdValue) * 100.0f < 100.0f) {
        return;
    }
    // The profile receives the value as given, the record is then cut to the threshold. A score of
    // 600000 against 500000 is stored as 600000, while the record holds 500000 and gives exactly
    // 100 percent.
    achievement->currentValue = pValue;
    PlayerInfo::Instance().setAchievementValue(achievement->id, pValue);
    if (achievement->currentValue >= achievement->thresholdValue) {
        achievement->currentValue = achievement->thresholdValue;
    }
    const float percent =
        static_cast<float>(achievement->currentValue) / static_cast<float>(achievement->thresholdValue) * 100.0f;
    // Checked here first as the report checks it, since most calls are for progress short of completion.
    if (!(percent < 100.0f)) {
        reportAchievement(achievement->id, percent);
    }
}

void AchievementManager::increaseAndCheckAchievement(Constants::ACHIEVEMENTS pAchievement, int pDelta)
{
    Achievements* achievement = record(pAchievement);
    if (!achievement) {
        return;
    }
    // With a threshold of 3, a value of 2 and a delta of 2, the count becomes 4, is reported as
    // complete and is then cut to 3 in both the record and the profile. A further increment on a
    // completed achievement repeats this, report included.
    achievement->currentValue += pDelta;
    PlayerInfo::Instance().setAchievementValue(achievement->id, achievement->currentValue);
    reportAchievement(achievement->id, static_cast<float>(achievement->currentValue) /
                                           static_cast<float>(achievement->thresholdValue) * 100.0f);
    if (achievement->currentValue >= achievement->thresholdValue) {
        achievement->currentValue = achievement->thresholdValue;
        PlayerInfo::Instance().setAchievementValue(achievement->id, achievement->thresholdValue);
    }
}

void AchievementManager::reportAchievement(int pId, float pPercent) const
{
    engine::GameServices* services = engine::GameServices::current();
    if (pPercent < 100.0f || !PlayerInfo::Instance().canUseSocial() || !services || !services->isSignedIn()) {
        return;
    }
    // The result is ignored; the record keeps no mark of what was sent, so a completed achievement
    // can be reported more than once.
    services->reportAchievementProgress(getAchievement(pId).googlePlayId, pPercent, [](bool) {});
}

void AchievementManager::signIn(engine::GameServices& pServices)
{
    // The answer may come after reset, so the callback goes through Instance() and does not
    // capture this. A refused sign-in changes nothing here.
    pServices.signIn([](bool pSignedIn) {
        if (pSignedIn) {
            PlayerInfo::Instance().logOnGooglePlay = true;
            Instance().reportAllAchieved();
            PlayerInfo::Instance().reportHighscores();
        }
    });
}

void AchievementManager::reportAllAchieved() const
{
    for (const Achievements& achievement : achievementsArray) {
        if (achievement.isAchieved()) {
            // A flat 100 is enough to pass the test in reportAchievement, whatever the count in
            // the record.
            reportAchievement(achievement.id, 100.0f);
        }
    }
}
