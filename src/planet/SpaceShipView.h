#pragma once
// A starship on its slot, and the actor of a journey: the slowed lift-off that ends by switching the screen to the
// destination, and the descent onto the slot the player picked there, which founds the colony. The view that lifts
// off stays behind with its old slot; the landing slot makes a fresh one for the same ship. The crew shows in three
// seats while it is aboard; the map's destination marker is one of these views too.

#include "planet/StructureView.h"
#include "platform/core/Routine.h"

#include <cstddef>
#include <optional>
#include <vector>

class Slot;
class SlotView;

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

class SpaceShipView : public StructureView {
public:
    // The exhaust, played at lift-off and landing.
    std::vector<engine::ParticleSystem*> launchParticle;
    // The slot the view descends onto; null until land.
    SlotView* landingSlotView = nullptr;
    // The three seats, left to right.
    std::vector<engine::SpriteRenderer*> civSprite;

    static constexpr float LAUNCH_TIME_SCALE = 0.5f;
    // Game time from the launch to the detach.
    static constexpr float DETACH_SECONDS = 3;
    static constexpr float RISE_DELAY = 1;
    static constexpr float RISE_SECONDS = 3;
    static constexpr float RISE_HEIGHT = 50;
    // After the detach: the old slot lets the ship go, the screen fades out and in, the destination comes.
    static constexpr float HAND_OVER_SECONDS = 1.5f;
    static constexpr float FADE_TO_BLACK_SECONDS = 1.3f;
    static constexpr float FADE_TO_CLEAR_SECONDS = 1.8f;
    static constexpr float ARRIVAL_SECONDS = 1.6f;
    // The descent, from this height over the slot's anchor, in the slot view's frame.
    static constexpr float DESCENT_HEIGHT = 5;
    static constexpr float DESCENT_SECONDS = 3;
    static constexpr float SWAY_SECONDS = 2;
    static constexpr float SWAY_DEGREES = 30;
    static constexpr float SWAY_WIDTH = 0.4f;
    static constexpr float EXHAUST_AFTER_LANDING_SECONDS = 1;

    // The seat of the civ at pIndex in a crew of pCrew aboard a ship of pLevel: a level-1 ship leaves seat 0 free for
    // one or two; none past the three seats.
    static std::optional<std::size_t> seatOf(int pLevel, std::size_t pCrew, std::size_t pIndex);
    // A ship view somewhere is on its way down.
    static bool landingUnderWay();

    void HideAstroCiv();
    // The crew of the pending ship in its seats.
    void DisplayAstroCiv();
    // Lifts the ship off its slot, bound for its destination; nothing without one, or while another lifts off.
    void launch();
    void detach();
    // Descends onto pSlotView, on whose slot the ship lands when it touches down.
    void land(SlotView& pSlotView);
    void finishLanding();

protected:
    void onEnable() override;

private:
    engine::Routine waitAndRemoveStructure(float pDelay, Slot* pSlot);
    void playExhaust(bool pPlay);
};
