/*
 * Converts between an applied event and one line of text. format writes the frame, the time, the
 * event's name and then just the fields its type uses; parse splits the line at blanks and reads
 * the same order back, so the two must change together. Numbers go through to_chars and
 * from_chars, which ignore the locale and, for floating point, write the shortest text that gives
 * the same value again.
 */
#include "platform/input/InputEventText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

namespace {

using Type = InputEvent::Type;

constexpr std::array<std::pair<Type, std::string_view>, 6> TYPE_NAMES{{
    {Type::PointerDown, "down"},
    {Type::PointerMove, "move"},
    {Type::PointerUp, "up"},
    {Type::Wheel, "wheel"},
    {Type::KeyDown, "key-down"},
    {Type::KeyUp, "key-up"},
}};

std::string_view typeName(Type pType)
{
    for (const auto& [type, name] : TYPE_NAMES) {
        if (type == pType) {
            return name;
        }
    }
    return "move";
}

template <class T>
void append(std::string& pOut, T pValue)
{
    // Wide enough for the longest values written here: a double takes at most 24 characters, as in
    // -1.7976931348623157e+308.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), pValue);
    pOut += ' ';
    pOut.append(buffer.data(), result.ptr);
}

std::vector<std::string_view> words(std::string_view pText)
{
    std::vector<std::string_view> out;
    std::size_t at = 0;
    while (at < pText.size()) {
        // The carriage return counts as a blank, so a file with Windows line ends leaves no stray
        // character on the last word.
        const std::size_t start = pText.find_first_not_of(" \t\r", at);
        if (start == std::string_view::npos) {
            break;
        }
        // The last word has no blank after it; min turns the npos into the end of the text.
        const std::size_t end = std::min(pText.find_first_of(" \t\r", start), pText.size());
        out.push_back(pText.substr(start, end - start));
        at = end;
    }
    return out;
}

template <class T>
bool read(std::string_view pWord, T& pValue)
{
    const auto result = std::from_chars(pWord.data(), pWord.data() + pWord.size(), pValue);
    // The whole word must be a number: "12x" stops at the x and is refused.
    if (result.ec != std::errc{} || result.ptr != pWord.data() + pWord.size()) {
        return false;
    }
    // from_chars accepts "inf" and "nan", which must not reach positions or times.
    if constexpr (std::is_floating_point_v<T>) {
        return std::isfinite(pValue);
    }
    return true;
}

}  // namespace

std::string InputEventText::format(const Line& pLine)
{
    std::string out;
    std::array<char, 32> buffer{};
    out.append(buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), pLine.frame).ptr);
    append(out, pLine.time);
    out += ' ';
    const InputEvent& event = pLine.event;
    out += typeName(event.type);
    if (event.isPointer()) {
        append(out, event.pointer);
        append(out, event.position.x);
        append(out, event.position.y);
    } else if (event.type == Type::Wheel) {
        append(out, event.wheel);
        append(out, event.position.x);
        append(out, event.position.y);
    } else {
        out += ' ';
        out += keyName(event.key);
    }
    return out;
}

std::optional<InputEventText::Line> InputEventText::parse(std::string_view pText, std::string& pError)
{
    // Cleared first, because an empty pError is how the caller tells a line to ignore from a bad
    // one.
    pError.clear();
    const std::vector<std::string_view> w = words(pText);
    if (w.empty() || w[0].starts_with('#')) {
        return std::nullopt;
    }
    Line line;
    if (w.size() < 3 || !read(w[0], line.frame) || !read(w[1], line.time)) {
        pError = "expected a frame number, a time and an event";
        return std::nullopt;
    }
    const auto type =
        std::find_if(TYPE_NAMES.begin(), TYPE_NAMES.end(), [&](const auto& p) { return p.second == w[2]; });
    if (type == TYPE_NAMES.end()) {
        pError = "unknown event \"" + std::string(w[2]) + "\"";
        return std::nullopt;
    }
    InputEvent& event = line.event;
    event.type = type->first;
    if (event.isPointer() || event.type == Type::Wheel) {
        // The count is checked first, so the words read after it exist. "13 0.26 move 0 362
        // 644.25" has six and gives pointer 0 at (362, 644.25); for a wheel line the fourth word
        // is the notches.
        const bool numbers = w.size() == 6 && read(w[4], event.position.x) && read(w[5], event.position.y) &&
                             (event.type == Type::Wheel ? read(w[3], event.wheel) : read(w[3], event.pointer));
        // Input keeps -1 for no primary pointer, so a negative number is refused. A wheel event
        // still has the default 0 here.
        if (!numbers || event.pointer < 0) {
            pError = std::string(w[2]) + " takes " + (event.type == Type::Wheel ? "notches" : "a pointer number") +
                     ", x and y";
            return std::nullopt;
        }
        return line;
    }
    const std::optional<Key> key = w.size() == 4 ? keyFromName(w[3]) : std::nullopt;
    // "none" is in the key table but names no key to press, so it is refused as well.
    if (!key || *key == Key::None) {
        pError = std::string(w[2]) + " takes one key name";
        return std::nullopt;
    }
    event.key = *key;
    return line;
}

}  // namespace engine
