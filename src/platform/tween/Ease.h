#pragma once
// The easing curves every tween shares, kept in one table so both tween styles ease alike.

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    OutQuart,
    OutCirc,
    InExpo,
    OutExpo,
    InBack,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    OutFlash,
};

// The eased progress for a progress pT in 0..1 (clamped). Elastic and back curves leave 0..1 on the way.
float evaluateEase(Ease pEase, float pT);
// The curve's name as tables and files spell it ("easeOutBounce").
std::string_view easeName(Ease pEase);
// The curve of that name, or nothing.
std::optional<Ease> easeFromName(std::string_view pName);

}  // namespace engine
