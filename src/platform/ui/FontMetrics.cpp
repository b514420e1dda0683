/*
 * Keeps one shared choice of metrics, where the installed object wins over the built-in fixed one,
 * and counts each setActive call, even one that installs the same object again.
 */
#include "platform/ui/FontMetrics.h"

#include "platform/ui/FixedFontMetrics.h"

namespace engine {

namespace {

struct ActiveMetrics {
    FixedFontMetrics fixed;
    FontMetrics* installed = nullptr;
    std::uint32_t generation = 1;
};

ActiveMetrics& state()
{
    // Built on first use, so it does not depend on the order of static initialisation.
    static ActiveMetrics s;
    return s;
}

}  // namespace

FontMetrics& FontMetrics::active()
{
    auto& s = state();
    return s.installed ? *s.installed : s.fixed;
}

void FontMetrics::setActive(FontMetrics* pMetrics)
{
    auto& s = state();
    s.installed = pMetrics;
    ++s.generation;
}

std::uint32_t FontMetrics::generation()
{
    return state().generation;
}

}  // namespace engine
