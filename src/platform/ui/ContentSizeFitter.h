#pragma once
// Sizes its own node to what its content asks for (a label to its text, a list to its rows).

#include "platform/core/Component.h"

#include <cstdint>

namespace engine {

class ContentSizeFitter : public Component {
public:
    enum class FitMode : std::uint8_t { UNCONSTRAINED, MIN_SIZE, PREFERRED_SIZE };

    FitMode fit(int pAxis) const { return mFit[pAxis & 1]; }
    void setFit(FitMode pHorizontal, FitMode pVertical);

protected:
    void onEnable() override { markDirty(); }
    void onDisable() override { markDirty(); }

private:
    void markDirty();
    FitMode mFit[2] = {FitMode::UNCONSTRAINED, FitMode::UNCONSTRAINED};
};

}  // namespace engine
