// The libFuzzer driver of one fuzz target, the one named by ORBOLITH_FUZZ_TARGET when it is built.
#include "entries/FuzzTargets.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t pSize)
{
    static const FuzzTargets::Target* const target = FuzzTargets::find(ORBOLITH_FUZZ_TARGET);
    if (!target) {
        std::fprintf(stderr, "No fuzz target is named %s\n", ORBOLITH_FUZZ_TARGET);
        std::abort();
    }
    if (const auto finding = target->run({pData, pSize})) {
        std::fprintf(stderr, "fuzz target %s: %s\n", ORBOLITH_FUZZ_TARGET, finding->c_str());
        std::abort();
    }
    return 0;
}
