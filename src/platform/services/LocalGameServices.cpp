#include "platform/services/LocalGameServices.h"

#include "platform/core/Log.h"
#include "platform/io/SaveFile.h"
#include "platform/io/UserDir.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Written beside the file, then renamed over it once it is on disk, so a crash leaves the old or the new one. A
// step that fails takes the temporary file away again.
std::error_code replaceFile(SaveStorage& pStorage, const std::filesystem::path& pPath, const std::string& pBytes)
{
    std::filesystem::path temporary = pPath;
    temporary += ".tmp";
    if (std::error_code error = pStorage.makeFolders(pPath.parent_path())) {
        return error;
    }
    std::error_code error = pStorage.write(temporary, pBytes);
    if (!error) {
        error = pStorage.sync(temporary);
    }
    if (!error) {
        error = pStorage.rename(temporary, pPath);
    }
    if (error) {
        pStorage.remove(temporary);
        return error;
    }
    return pStorage.syncFolder(pPath.parent_path());
}

// A score as the file gives it, within what a score holds: past the ends it stays at the end, never wraps.
std::optional<std::int64_t> scoreOf(const nlohmann::json& pValue)
{
    using Limits = std::numeric_limits<std::int64_t>;
    if (pValue.is_number_unsigned()) {
        return static_cast<std::int64_t>(std::min<std::uint64_t>(pValue.get<std::uint64_t>(), Limits::max()));
    }
    if (pValue.is_number_integer()) {
        return pValue.get<std::int64_t>();
    }
    if (!pValue.is_number()) {
        return std::nullopt;
    }
    const double value = pValue.get<double>();
    if (std::isnan(value)) {
        return std::nullopt;
    }
    // 2^63 is the first double past the largest score.
    if (value >= 9223372036854775808.0) {
        return Limits::max();
    }
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<std::int64_t>(value);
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
    if (path.empty()) {
        return;
    }
    if (const std::error_code error = storage->read(path, bytes)) {
        if (error != std::errc::no_such_file_or_directory) {
            setAside("it could not be read: " + error.message());
        }
        return;
    }
    Holdings read;
    if (const auto why = parse(bytes, read)) {
        setAside(*why);
        return;
    }
    kept = std::move(read);
}

std::optional<std::string> LocalGameServices::parse(std::string_view pBytes, Holdings& pHoldings)
{
    const nlohmann::json document = nlohmann::json::parse(pBytes, nullptr, false);
    if (!document.is_object()) {
        return document.is_discarded() ? "it is not JSON" : "it is not a JSON object";
    }
    if (const auto found = document.find("achievements"); found != document.end()) {
        if (!found->is_object()) {
            return "its achievements are not a JSON object";
        }
        for (const auto& [id, percent] : found->items()) {
            if (!percent.is_number()) {
                return "the progress of " + id + " is not a number";
            }
            pHoldings.achievements[id] = std::clamp(percent.get<double>(), 0.0, 100.0);
        }
    }
    if (const auto found = document.find("leaderboards"); found != document.end()) {
        if (!found->is_object()) {
            return "its leaderboards are not a JSON object";
        }
        for (const auto& [id, score] : found->items()) {
            const auto value = scoreOf(score);
            if (!value) {
                return "the score of " + id + " is not a number";
            }
            pHoldings.leaderboards[id] = *value;
        }
    }
    return std::nullopt;
}

void LocalGameServices::setAside(const std::string& pWhy)
{
    // Set aside as a damaged save is: what the player had is kept, and the profile reports it again at the next
    // sign-in. A file that cannot be moved is never written over.
    SaveFile damaged(file, *storage);
    writable = damaged.putAside(pWhy);
}

bool LocalGameServices::writeFile() const
{
    const std::filesystem::path path = UserDir::path(file);
    if (path.empty()) {
        return false;
    }
    if (!writable) {
        Log::error("The game services file " + path.string() + " is kept as it was: it could not be set aside");
        return false;
    }
    const nlohmann::json document = {{"achievements", kept.achievements}, {"leaderboards", kept.leaderboards}};
    if (const std::error_code error = replaceFile(*storage, path, document.dump(2))) {
        Log::error("The game services file " + path.string() + " could not be written: " + error.message());
        return false;
    }
    return true;
}

}  // namespace engine
