#include "platform/services/LocalGameServices.h"

#include "platform/core/Log.h"
#include "platform/io/UserDir.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Written beside the file, then renamed over it once it is on disk, so a crash leaves the old or the new one.
bool replaceFile(SaveStorage& pStorage, const std::filesystem::path& pPath, const std::string& pBytes)
{
    std::filesystem::path temporary = pPath;
    temporary += ".tmp";
    return !pStorage.makeFolders(pPath.parent_path()) && !pStorage.write(temporary, pBytes) &&
           !pStorage.sync(temporary) && !pStorage.rename(temporary, pPath) && !pStorage.syncFolder(pPath.parent_path());
}

}  // namespace

LocalGameServices::LocalGameServices(std::string pFile, SaveStorage& pStorage)
    : file(std::move(pFile)), storage(&pStorage)
{
    readFile();
}

void LocalGameServices::finish(const Completion& pDone, bool pSucceeded)
{
    if (pDone) {
        pDone(pSucceeded);
    }
}

void LocalGameServices::signIn(Completion pDone)
{
    signedIn = true;
    finish(pDone, true);
}

void LocalGameServices::reportAchievementProgress(const std::string& pAchievementId, double pPercent, Completion pDone)
{
    if (!signedIn || pAchievementId.empty() || !std::isfinite(pPercent)) {
        finish(pDone, false);
        return;
    }
    const auto [entry, added] = kept.achievements.try_emplace(pAchievementId, 0.0);
    const double best = std::max(entry->second, std::clamp(pPercent, 0.0, 100.0));
    const bool changed = added || best != entry->second;
    entry->second = best;
    finish(pDone, keepInFile(changed));
}

void LocalGameServices::reportScore(const std::string& pLeaderboardId, std::int64_t pScore, Completion pDone)
{
    if (!signedIn || pLeaderboardId.empty()) {
        finish(pDone, false);
        return;
    }
    const auto [entry, added] = kept.leaderboards.try_emplace(pLeaderboardId, pScore);
    const bool changed = added || pScore > entry->second;
    entry->second = std::max(entry->second, pScore);
    finish(pDone, keepInFile(changed));
}

bool LocalGameServices::keepInFile(bool pChanged)
{
    // The game reports every achievement again on each resource it receives: the file is written only when what
    // it should hold has changed, or the last write failed.
    if (pChanged || !fileCurrent) {
        fileCurrent = writeFile();
    }
    return fileCurrent;
}

void LocalGameServices::showAchievements()
{
    if (viewer) {
        viewer(View::ACHIEVEMENTS, kept);
    }
}

void LocalGameServices::showLeaderboards()
{
    if (viewer) {
        viewer(View::LEADERBOARDS, kept);
    }
}

void LocalGameServices::readFile()
{
    const std::filesystem::path path = UserDir::path(file);
    std::string bytes;
    if (path.empty() || storage->read(path, bytes)) {
        return;
    }
    const nlohmann::json document = nlohmann::json::parse(bytes, nullptr, false);
    if (!document.is_object()) {
        Log::warning("The game services file " + path.string() + " is not one of ours; it starts again empty");
        return;
    }
    if (const auto found = document.find("achievements"); found != document.end() && found->is_object()) {
        for (const auto& [id, percent] : found->items()) {
            if (percent.is_number()) {
                kept.achievements[id] = std::clamp(percent.get<double>(), 0.0, 100.0);
            }
        }
    }
    if (const auto found = document.find("leaderboards"); found != document.end() && found->is_object()) {
        for (const auto& [id, score] : found->items()) {
            if (score.is_number_integer()) {
                kept.leaderboards[id] = score.get<std::int64_t>();
            }
        }
    }
}

bool LocalGameServices::writeFile() const
{
    const std::filesystem::path path = UserDir::path(file);
    if (path.empty()) {
        return false;
    }
    const nlohmann::json document = {{"achievements", kept.achievements}, {"leaderboards", kept.leaderboards}};
    if (!replaceFile(*storage, path, document.dump(2))) {
        Log::error("The game services file " + path.string() + " could not be written");
        return false;
    }
    return true;
}

}  // namespace engine
