#pragma once
// The small vocabularies tweens are described with: loops, spaces, axes, the two calling styles and what moves.

#include <cstdint>

namespace engine {

// How a looping tween starts its next round: from the start again, back the way it came, or on from where it
// ended (a turn that keeps turning).
enum class LoopType { Restart, PingPong, Incremental };

// Positions and rotations: World, the parent's space (Local), or the object's own axes (Self, for moves "by").
enum class Space { World, Local, Self };

// Which components of a vector a tween drives; the others are left to whoever else sets them.
enum class Axes : std::uint8_t { X = 1, Y = 2, Z = 4, XY = 3, XZ = 5, YZ = 6, XYZ = 7 };

constexpr bool hasAxis(Axes pAxes, Axes pAxis)
{
    return (static_cast<std::uint8_t>(pAxes) & static_cast<std::uint8_t>(pAxis)) != 0;
}

// The call style a tween was made with, so that each style's "stop the tweens of this object" stops its own.
enum class TweenFamily { Any, Fluent, Table };

// Where a tween's end value comes from: it goes to a value, by a change, or from a value back to where it was.
enum class TweenRelation { To, By, From };

// What a tween drives, for stopping one kind of tween on an object.
enum class TweenKind {
    Any,
    Move,
    Scale,
    Rotate,
    PunchPosition,
    PunchScale,
    PunchRotation,
    ShakePosition,
    ShakeScale,
    Value,
    Call,
    Sequence
};

}  // namespace engine
