#pragma once
// The loading view that covers the title while the game scene loads: the player's species, the word "loading" and
// the next of the tips each time the view is shown. While it stands, the sound bank leaves the game's sounds to
// the game's frames.

#include "data/Constants.h"
#include "platform/core/Component.h"

#include <string>

namespace engine {
class Image;
class Label;
class Transform;
}  // namespace engine

class LoadingSceneView : public engine::Component {
public:
    // The view over the whole of pParent, hidden.
    static LoadingSceneView& build(engine::Transform& pParent);

    // The species' portrait; NONE leaves the picture as it is.
    void setCiv(Constants::CIV_TYPES pCivType);
    int tip() const { return mTip; }
    // The next showing starts the tips again from the first, as a new run of the game does.
    static void restartTips() { sShown = 0; }

    engine::Image* speciesImage = nullptr;
    engine::Label* loadingText = nullptr;
    engine::Label* tipText = nullptr;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    static inline int sShown = 0;
    int mTip = 0;
};
