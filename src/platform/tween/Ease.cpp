/*
 * Maps linear progress to eased progress through one constexpr table that pairs each enumerator
 * with its file name and a curve function. Lookup by enumerator is a plain index, which a
 * compile-time check of every row against its position makes valid; lookup by name is a scan for
 * an exact match. Progress is clamped once before the curve runs, so the curves can assume 0..1.
 */
#include "platform/tween/Ease.h"

#include "platform/core/Math.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

constexpr float BACK_OVERSHOOT = 1.70158f;

// Four parabolas. As k is d squared, the first reaches 1 at 1/d; the others touch 1 at both ends
// and dip to 0.75, 0.9375 and 0.984375 between. For 0.5 the second arc applies: 0.5 - 1.5/2.75 is
// about -0.045, which gives 0.7656.
float outBounce(float pT)
{
    constexpr float k = 7.5625f;
    constexpr float d = 2.75f;
    if (pT < 1 / d) {
        return k * pT * pT;
    }
    if (pT < 2 / d) {
        pT -= 1.5f / d;
        return k * pT * pT + 0.75f;
    }
    if (pT < 2.5f / d) {
        pT -= 2.25f / d;
        return k * pT * pT + 0.9375f;
    }
    pT -= 2.625f / d;
    return k * pT * pT + 0.984375f;
}

float outElastic(float pT)
{
    // The decaying wave has not died out at 1, where the formula gives about 1.0005, so the ends
    // are pinned.
    if (pT <= 0 || pT >= 1) {
        return pT <= 0 ? 0.f : 1.f;
    }
    return std::pow(2.f, -10 * pT) * std::sin((10 * pT - 0.75f) * (2 * PI / 3)) + 1;
}

float inOutElastic(float pT)
{
    if (pT <= 0 || pT >= 1) {
        return pT <= 0 ? 0.f : 1.f;
    }
    // At 0.5 the wave is -1 and both halves below give 0.5, so they join without a jump.
    const float wave = std::sin((20 * pT - 11.125f) * (2 * PI / 4.5f));
    return pT < 0.5f ? -std::pow(2.f, 20 * pT - 10) * wave / 2 : std::pow(2.f, -20 * pT + 10) * wave / 2 + 1;
}

// Reaches the end, blinks back halfway and settles again: three out-quad legs of equal length.
float outFlash(float pT)
{
    constexpr int LEGS = 3;
    constexpr float DIP = 0.5f;
    // Progress 1 would fall into a fourth leg; held in the last one, it gives u = 1 and ends on 1.
    const int leg = std::min(LEGS - 1, static_cast<int>(pT * LEGS));
    const float u = pT * LEGS - static_cast<float>(leg);
    const float q = u * (2 - u);
    if (leg == 0) {
        return q;
    }
    return leg % 2 == 1 ? 1 - DIP * q : 1 - DIP + DIP * q;
}

struct EaseRow {
    Ease ease;
    std::string_view name;
    float (*curve)(float);
};

constexpr std::array<EaseRow, 17> EASES{{
    {Ease::Linear, "linear", [](float t) { return t; }},
    {Ease::InSine, "easeInSine", [](float t) { return 1 - std::cos(t * PI / 2); }},
    {Ease::OutSine, "easeOutSine", [](float t) { return std::sin(t * PI / 2); }},
    {Ease::InOutSine, "easeInOutSine", [](float t) { return (1 - std::cos(PI * t)) / 2; }},
    {Ease::InQuad, "easeInQuad", [](float t) { return t * t; }},
    {Ease::OutQuad, "easeOutQuad", [](float t) { return t * (2 - t); }},
    {Ease::OutQuart, "easeOutQuart", [](float t) { return 1 - std::pow(1 - t, 4.f); }},
    {Ease::OutCirc, "easeOutCirc", [](float t) { return std::sqrt(1 - (t - 1) * (t - 1)); }},
    {Ease::InExpo, "easeInExpo", [](float t) { return t <= 0 ? 0.f : std::pow(2.f, 10 * t - 10); }},
    {Ease::OutExpo, "easeOutExpo", [](float t) { return t >= 1 ? 1.f : 1 - std::pow(2.f, -10 * t); }},
    {Ease::InBack, "easeInBack", [](float t) { return (BACK_OVERSHOOT + 1) * t * t * t - BACK_OVERSHOOT * t * t; }},
    {Ease::OutElastic, "easeOutElastic", outElastic},
    {Ease::InOutElastic, "easeInOutElastic", inOutElastic},
    {Ease::InBounce, "easeInBounce", [](float t) { return 1 - outBounce(1 - t); }},
    {Ease::OutBounce, "easeOutBounce", outBounce},
    {Ease::InOutBounce, "easeInOutBounce",
     [](float t) { return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2; }},
    {Ease::OutFlash, "easeOutFlash", outFlash},
}};

constexpr bool inEnumOrder()
{
    for (std::size_t i = 0; i < EASES.size(); ++i) {
        if (EASES[i].ease != static_cast<Ease>(i)) {
            return false;
        }
    }
    return true;
}
static_assert(inEnumOrder(), "the ease table is indexed by the enumeration");

const EaseRow& row(Ease pEase)
{
    const auto index = static_cast<std::size_t>(pEase);
    // A value outside the table, negative ones included since the cast makes them huge, falls back
    // to linear.
    return index < EASES.size() ? EASES[index] : EASES[0];
}

}  // namespace

float evaluateEase(Ease pEase, float pT)
{
    return row(pEase).curve(clamp01(pT));
}

std::string_view easeName(Ease pEase)
{
    return row(pEase).name;
}

std::optional<Ease> easeFromName(std::string_view pName)
{
    for (const EaseRow& candidate : EASES) {
        if (candidate.name == pName) {
            return candidate.ease;
        }
    }
    return std::nullopt;
}

}  // namespace engine
