#include "entries/FuzzTargets.h"

#include "entries/SaveFileFuzz.h"
#include "entries/TextTableFuzz.h"
#include "entries/WorksheetFuzz.h"

#include <array>

namespace {

// A new target joins here and in fuzz/CMakeLists.txt.
const std::array<FuzzTargets::Target, 3> TARGETS{{
    {"save_file", &SaveFileFuzz::run},
    {"worksheet_rows", &WorksheetFuzz::run},
    {"text_tables", &TextTableFuzz::run},
}};

}  // namespace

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
