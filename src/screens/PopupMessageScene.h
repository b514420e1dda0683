#pragma once
// Lays out the faction message popup in the game overlay: the portrait over the message, the three accept
// buttons of a trade, the market and gift panels, and the answer row (no, OK, deliver now) under them.

class PopupMessage;

namespace engine {
class Transform;
}

struct PopupMessageScene {
    static PopupMessage& build(engine::Transform& pOverlay);
};
