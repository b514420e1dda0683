/*
 * Feeds the bytes to the desktop services as their stored file on a simulated disk, then checks
 * the promises in order: a rejected file is set aside, loaded progress is in range, and reports
 * survive a write and a second read. The first broken promise ends the run and is returned as
 * text. Both service objects share one disk, which is how the second sees what the first wrote.
 */
#include "entries/GameServicesFuzz.h"

#include "platform/core/Log.h"
#include "platform/io/SimulatedDisk.h"
#include "platform/io/UserDir.h"
#include "platform/services/LocalGameServices.h"

namespace {

using engine::LocalGameServices;

bool sameHoldings(const LocalGameServices::Holdings& pA, const LocalGameServices::Holdings& pB)
{
    return pA.achievements == pB.achievements && pA.leaderboards == pB.leaderboards;
}

// Appends to the file name itself, where the path's / operator would add a new component.
std::filesystem::path withSuffix(std::filesystem::path pPath, const char* pSuffix)
{
    pPath += pSuffix;
    return pPath;
}

}  // namespace

FuzzTargets::Finding GameServicesFuzz::run(std::span<const std::uint8_t> pBytes)
{
    // Must come before the path is asked for, as the first call configures the player's folder.
    FuzzTargets::userDir();
    engine::LogCapture quiet;
    const std::string_view text(reinterpret_cast<const char*>(pBytes.data()), pBytes.size());
    test::SimulatedDisk disk;
    const auto path = engine::UserDir::path(LocalGameServices::DEFAULT_FILE);
    disk.putSynced(path, text);
    LocalGameServices services(LocalGameServices::DEFAULT_FILE, disk);
    const auto files = disk.files();
    // A file gone from its place counts as rejected: its bytes must then be found unchanged under
    // the .damaged name.
    if (!files.contains(path)) {
        const auto aside = files.find(withSuffix(path, ".damaged"));
        if (aside == files.end() || aside->second != text) {
            return std::string("a file that failed its read was not set aside as it was");
        }
        if (!services.holdings().achievements.empty() || !services.holdings().leaderboards.empty()) {
            return std::string("a file set aside still gave what it held");
        }
    }
    for (const auto& [id, percent] : services.holdings().achievements) {
        // Written as a negated range so that a value that compares false with everything, such as
        // a NaN, would be reported too.
        if (!(percent >= 0 && percent <= 100)) {
            return "the progress of " + id + " is " + std::to_string(percent);
        }
    }
    services.signIn({});
    services.reportScore("leaderboard_fuzz", 1, {});
    services.reportAchievementProgress("achievement_fuzz", 50, {});
    const LocalGameServices again(LocalGameServices::DEFAULT_FILE, disk);
    if (!sameHoldings(again.holdings(), services.holdings())) {
        return std::string("what was written reads back otherwise");
    }
    if (disk.files().contains(withSuffix(path, ".tmp"))) {
        return std::string("a temporary file was left behind");
    }
    return std::nullopt;
}
