#include "entries/FuzzTargets.h"

#include "entries/GameServicesFuzz.h"
#include "entries/ReplayFuzz.h"
#include "entries/SaveFileFuzz.h"
#include "entries/SvgSpriteFuzz.h"
#include "entries/TextTableFuzz.h"
#include "entries/WorksheetFuzz.h"
#include "platform/io/UserDir.h"

#include <array>

#include <unistd.h>

namespace {

// A new target joins here and in fuzz/CMakeLists.txt.
const std::array<FuzzTargets::Target, 6> TARGETS{{
    {"save_file", &SaveFileFuzz::run},
    {"worksheet_rows", &WorksheetFuzz::run},
    {"text_tables", &TextTableFuzz::run},
    {"svg_sprite", &SvgSpriteFuzz::run},
    {"game_services", &GameServicesFuzz::run},
    {"replay", &ReplayFuzz::run},
}};

}  // namespace

const std::filesystem::path& FuzzTargets::userDir()
{
    static const std::filesystem::path folder = [] {
        // The disks under test are in memory; the folder only gives their files a name.
        // One folder a process: campaigns and the suite run side by side.
        engine::UserDir::configure(
            std::filesystem::temp_directory_path() / ("orbolith-fuzz-user-" + std::to_string(::getpid())), {});
        return engine::UserDir::root();
    }();
    return folder;
}

std::span<const FuzzTargets::Target> FuzzTargets::all()
{
    return TARGETS;
}

const FuzzTargets::Target* FuzzTargets::find(std::string_view pName)
{
    for (const auto& target : TARGETS) {
        if (target.name == pName) {
            return &target;
        }
    }
    return nullptr;
}
