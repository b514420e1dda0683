#pragma once
// Plays sprite clips on the sprite renderer of its object (a grazing animal, a wind turbine's rotor), at a speed
// the game can change while it plays.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteAnimationClip.h"

#include <string_view>
#include <vector>

namespace engine {

class SpriteRenderer;

class SpriteAnimation : public Component {
public:
    // A clip with the name of one already held replaces it.
    void addClip(SpriteAnimationClip pClip);
    const SpriteAnimationClip* clip(std::string_view pName) const;
    const std::vector<SpriteAnimationClip>& clips() const { return mClips; }

    // From its first frame; an empty name plays the first clip. False, logged, for a clip it does not hold.
    bool play(std::string_view pName = {});
    // Holds the frame shown.
    void stop();
    bool isPlaying() const { return mPlaying; }
    const SpriteAnimationClip* currentClip() const;
    // Seconds into the current clip (at speed 1 terms: they already count the speed).
    float time() const { return mTime; }

    // Multiplies the clock; 0 holds, negative plays backwards.
    float speed() const { return mSpeed; }
    void setSpeed(float pSpeed) { mSpeed = pSpeed; }
    // Plays the first clip whenever the object becomes active.
    void setPlayOnEnable(bool pPlay) { mPlayOnEnable = pPlay; }

    // Advances by pSeconds of game time and shows the frame then due. The component does this each frame itself.
    void advance(float pSeconds);

protected:
    void awake() override;
    void onEnable() override;
    void update() override;

private:
    void showFrame();

    std::vector<SpriteAnimationClip> mClips;
    std::size_t mCurrent = 0;
    float mTime = 0;
    float mSpeed = 1;
    bool mPlaying = false;
    bool mPlayOnEnable = false;
    Ref<SpriteRenderer> mRenderer;
};

}  // namespace engine
