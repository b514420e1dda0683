/*
 * Maps keys to text names and back through one table, so the two directions agree. A new Key needs
 * a row here, or it is written as "none".
 */
#include "platform/input/InputEvent.h"

#include <array>
#include <utility>

namespace engine {

namespace {

constexpr std::array<std::pair<Key, std::string_view>, 10> KEY_NAMES{{
    {Key::None, "none"},
    {Key::Back, "back"},
    {Key::Space, "space"},
    {Key::Enter, "enter"},
    {Key::Left, "left"},
    {Key::Right, "right"},
    {Key::Up, "up"},
    {Key::Down, "down"},
    {Key::Shift, "shift"},
    {Key::Control, "control"},
}};

}  // namespace

std::string_view keyName(Key pKey)
{
    for (const auto& [key, name] : KEY_NAMES) {
        if (key == pKey) {
            return name;
        }
    }
    return "none";
}

// The match is exact, case included. "none" gives Key::None, whereas an unknown name gives
// nothing.
std::optional<Key> keyFromName(std::string_view pName)
{
    for (const auto& [key, name] : KEY_NAMES) {
        if (name == pName) {
            return key;
        }
    }
    return std::nullopt;
}

}  // namespace engine
