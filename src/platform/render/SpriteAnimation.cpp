/*
 * Runs a clock through one of the held clips and puts the frame due on the object's sprite
 * renderer. play rewinds the clock and shows the first frame at once; after that update feeds each
 * frame's time to advance, which moves the clock, shows the frame and ends a clip that plays once.
 */
#include "platform/render/SpriteAnimation.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <string>

namespace engine {

void SpriteAnimation::addClip(SpriteAnimationClip pClip)
{
    // Replacing in place keeps the clip's index, so mCurrent goes on pointing at the same name and
    // the clock runs on in the new frames.
    const auto same = std::find_if(mClips.begin(), mClips.end(),
                                   [&pClip](const SpriteAnimationClip& pHeld) { return pHeld.name == pClip.name; });
    if (same != mClips.end()) {
        *same = std::move(pClip);
    } else {
        mClips.push_back(std::move(pClip));
    }
}

const SpriteAnimationClip* SpriteAnimation::clip(std::string_view pName) const
{
    for (const SpriteAnimationClip& held : mClips) {
        if (held.name == pName) {
            return &held;
        }
    }
    return nullptr;
}

const SpriteAnimationClip* SpriteAnimation::currentClip() const
{
    return mCurrent < mClips.size() ? &mClips[mCurrent] : nullptr;
}

bool SpriteAnimation::play(std::string_view pName)
{
    std::size_t index = 0;
    if (!pName.empty()) {
        const SpriteAnimationClip* found = clip(pName);
        if (!found) {
            Log::warning("no animation clip \"" + std::string(pName) + "\" on " + gameObject().name());
            return false;
        }
        // Kept as an index because a later addClip may move the clips in memory, which would leave
        // a pointer dangling.
        index = static_cast<std::size_t>(found - mClips.data());
    } else if (mClips.empty()) {
        Log::warning("no animation clip to play on " + gameObject().name());
        return false;
    }
    mCurrent = index;
    mTime = 0;
    mPlaying = true;
    showFrame();
    return true;
}

void SpriteAnimation::stop()
{
    mPlaying = false;
}

void SpriteAnimation::awake()
{
    mRenderer = gameObject().getComponent<SpriteRenderer>();
}

void SpriteAnimation::onEnable()
{
    // The test for clips spares an object without any the warning that play() would log.
    if (mPlayOnEnable && !mClips.empty()) {
        play();
    }
}

void SpriteAnimation::update()
{
    advance(Time::deltaTime());
}

void SpriteAnimation::advance(float pSeconds)
{
    const SpriteAnimationClip* current = currentClip();
    if (!mPlaying || !current) {
        return;
    }
    // At speed 2, half a second of game time moves the clip by one second.
    mTime += pSeconds * mSpeed;
    showFrame();
    // Tested after showFrame, so the last frame is on the renderer when the clip stops. Six frames
    // at 12 per second end at 0.5 s.
    if (current->finishedAt(mTime)) {
        mPlaying = false;
    }
}

void SpriteAnimation::showFrame()
{
    const SpriteAnimationClip* current = currentClip();
    // A template may add the renderer after the animation.
    if (!mRenderer) {
        mRenderer = gameObject().getComponent<SpriteRenderer>();
    }
    SpriteRenderer* renderer = mRenderer.get();
    if (!current || current->frames.empty() || !renderer) {
        return;
    }
    const Sprite& frame = current->frames[current->frameIndexAt(mTime)];
    // A frame usually stays due for several updates; comparing first avoids copying the sprite
    // again for the same picture.
    if (!(renderer->sprite() == frame)) {
        renderer->setSprite(frame);
    }
}

}  // namespace engine
