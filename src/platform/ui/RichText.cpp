/*
 * Turns marked-up text into a flat list of runs, each carrying the size, style, colour and link in
 * force where it was written. The parser scans once from left to right: a tag it understands
 * changes its state or adds a run, and everything else goes through character(), which extends the
 * last run or starts a new one. Malformed input is never an error, as a tag that fails to parse
 * falls back to being ordinary characters. Escaping relies on the same scan, by wrapping the
 * characters that could start something special.
 */
#include "platform/ui/RichText.h"

#include "platform/ui/Utf8.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>

namespace engine {

namespace {

struct Tag {
    std::string name;  // lower case, with a leading '/' for closing tags
    std::string value;
    // Separates a tag with an equals sign and nothing after it from one with no equals sign at
    // all; value is empty in both.
    bool hasValue = false;
    std::map<std::string, std::string, std::less<>> attributes;
};

std::string lower(std::string_view pText)
{
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // bytes outside ASCII can be where char is signed.
    std::string out(pText);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// A quoted or bare word starting at pAt; pAt moves past it.
std::string readValue(std::string_view pInner, std::size_t& pAt)
{
    if (pAt < pInner.size() && pInner[pAt] == '"') {
        const std::size_t close = pInner.find('"', pAt + 1);
        // A quote that never closes takes the rest of the tag as its value.
        const std::size_t end = close == std::string_view::npos ? pInner.size() : close;
        std::string value(pInner.substr(pAt + 1, end - pAt - 1));
        pAt = close == std::string_view::npos ? pInner.size() : close + 1;
        return value;
    }
    const std::size_t start = pAt;
    while (pAt < pInner.size() && pInner[pAt] != ' ') {
        ++pAt;
    }
    return std::string(pInner.substr(start, pAt - start));
}

// The text between '<' and '>': name[=value] then key=value attributes.
std::optional<Tag> readTag(std::string_view pInner)
{
    Tag tag;
    std::size_t at = 0;
    while (at < pInner.size() && pInner[at] != '=' && pInner[at] != ' ') {
        ++at;
    }
    tag.name = lower(pInner.substr(0, at));
    // Rejecting an empty name keeps ordinary comparisons visible: in "1 < 2 > 0" the text between
    // the brackets starts with a space, so it is no tag.
    if (tag.name.empty() || tag.name == "/") {
        return std::nullopt;
    }
    if (at < pInner.size() && pInner[at] == '=') {
        ++at;
        tag.value = readValue(pInner, at);
        tag.hasValue = true;
    }
    // For sprite="icons" index=3 the name is sprite, the value icons, and this loop stores index
    // as "3". Keys are lowered but values keep their case; a key with no equals sign is stored
    // with an empty value, and a repeated key keeps the last one.
    while (at < pInner.size()) {
        if (pInner[at] == ' ') {
            ++at;
            continue;
        }
        const std::size_t keyStart = at;
        while (at < pInner.size() && pInner[at] != '=' && pInner[at] != ' ') {
            ++at;
        }
        std::string key = lower(pInner.substr(keyStart, at - keyStart));
        if (at >= pInner.size() || pInner[at] != '=') {
            tag.attributes[key] = "";
            continue;
        }
        ++at;
        tag.attributes[std::move(key)] = readValue(pInner, at);
    }
    return tag;
}

// The end of a tag that starts at pOpen ('<'), skipping '>' inside quotes; npos when it never closes.
std::size_t tagEnd(std::string_view pText, std::size_t pOpen)
{
    bool quoted = false;
    for (std::size_t at = pOpen + 1; at < pText.size(); ++at) {
        if (pText[at] == '"') {
            quoted = !quoted;
        } else if (pText[at] == '>' && !quoted) {
            return at;
        } else if (pText[at] == '<' && !quoted) {
            // A second opening bracket means the first was plain text; giving up here lets the
            // later one be tried as a tag of its own.
            return std::string_view::npos;
        }
    }
    return std::string_view::npos;
}

std::optional<float> readNumber(std::string_view pText)
{
    float value = 0;
    const auto [end, error] = std::from_chars(pText.data(), pText.data() + pText.size(), value);
    // The whole text has to be used up, so "12x" is no number. The finite check is needed because
    // from_chars also reads "inf" and "nan".
    if (error != std::errc() || end != pText.data() + pText.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> readInt(std::string_view pText)
{
    int value = 0;
    const auto [end, error] = std::from_chars(pText.data(), pText.data() + pText.size(), value);
    if (error != std::errc() || end != pText.data() + pText.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<Color> readColor(std::string_view pValue)
{
    static const std::map<std::string, Color, std::less<>> NAMED = {
        {"black", Color::black()},        {"white", Color::white()},       {"red", Color::hex(0xFF0000)},
        {"green", Color::hex(0x00FF00)},  {"blue", Color::hex(0x0000FF)},  {"yellow", Color::hex(0xFFFF00)},
        {"orange", Color::hex(0xFF8000)}, {"purple", Color::hex(0xA020F0)}};
    if (const auto named = NAMED.find(lower(pValue)); named != NAMED.end()) {
        return named->second;
    }
    if (pValue.empty() || pValue[0] != '#') {
        return std::nullopt;
    }
    const std::string_view digits = pValue.substr(1);
    // Checked beforehand because from_chars stops at the first character that is not a hex digit,
    // and its result is not looked at below.
    for (const char c : digits) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) {
            return std::nullopt;
        }
    }
    unsigned value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // Multiplying by 17 repeats the digit, as F becomes FF: 15 * 17 = 255. So #F80 gives red 1,
    // green 136 / 255 (about 0.53) and blue 0.
    const auto nibble = [&](int pShift) { return static_cast<float>((value >> pShift) & 0xF) * 17.f / 255.f; };
    const auto byte = [&](int pShift) { return static_cast<float>((value >> pShift) & 0xFF) / 255.f; };
    switch (digits.size()) {
    case 3:
        return Color{nibble(8), nibble(4), nibble(0), 1};
    case 4:
        return Color{nibble(12), nibble(8), nibble(4), nibble(0)};
    case 6:
        return Color{byte(16), byte(8), byte(0), 1};
    case 8:
        return Color{byte(24), byte(16), byte(8), byte(0)};
    // Also catches more than eight digits, where the value may have overflowed and means nothing.
    default:
        return std::nullopt;
    }
}

// Holds the state of one pass over one text. Run moves the document out at the end, so a parser
// serves for a single call.
class Parser {
public:
    // The base is clamped first, so percentages and em sizes are taken from the clamped value.
    Parser(float pBaseSize, bool pRich)
        : mBaseSize(std::clamp(pBaseSize, RichText::MIN_SIZE, RichText::MAX_SIZE)), mRich(pRich)
    {
    }

    RichTextDocument run(std::string_view pText)
    {
        std::size_t at = 0;
        while (at < pText.size()) {
            const char c = pText[at];
            if (mNoParse) {
                // Until the closing tag, matched in any case, nothing else is special, not even a
                // backslash followed by n. The 10 skipped below is that tag's length.
                if (startsWithCaseless(pText.substr(at), "</noparse>")) {
                    mNoParse = false;
                    at += 10;
                    continue;
                }
            } else if (c == '<' && mRich) {
                const std::size_t end = tagEnd(pText, at);
                // When the tag is refused, control falls through and only the bracket is taken as
                // a character; the scan then goes on right behind it, so the rest of the tag shows
                // as well.
                if (end != std::string_view::npos && apply(pText.substr(at + 1, end - at - 1))) {
                    at = end + 1;
                    continue;
                }
            } else if (c == '\\' && at + 1 < pText.size() && pText[at + 1] == 'n') {
                lineBreak();
                at += 2;
                continue;
            }
            // Moves the position past the character read, which is what advances the loop on this
            // path.
            const char32_t codepoint = Utf8::next(pText, at);
            if (codepoint == U'\n') {
                lineBreak();
            } else if (codepoint == U'\t') {
                character(U' ');
            } else if (codepoint >= 0x20 && codepoint != 0x7F) {
                // Other control characters are dropped, so a carriage return before a newline
                // leaves a single break.
                character(codepoint);
            }
        }
        return std::move(mDocument);
    }

private:
    static bool startsWithCaseless(std::string_view pText, std::string_view pPrefix)
    {
        return pText.size() >= pPrefix.size() && lower(pText.substr(0, pPrefix.size())) == pPrefix;
    }

    float size() const { return mSizes.empty() ? mBaseSize : mSizes.back(); }
    FontStyle style() const { return fontStyle(mBold > 0, mItalic > 0); }
    std::optional<Color> color() const { return mColors.empty() ? std::nullopt : std::optional(mColors.back()); }
    // An index into the document's links, or -1 outside any link.
    int link() const { return mLinks.empty() ? -1 : mLinks.back(); }

    void character(char32_t pCodepoint)
    {
        auto& runs = mDocument.runs;
        // A run is extended only while everything about it matches, so an empty pair of bold tags
        // between two letters does not split them. Two neighbouring links with the same ID stay
        // apart, since each opening gets its own index.
        if (runs.empty() || runs.back().kind != RichTextRun::Kind::TEXT || runs.back().size != size() ||
            runs.back().style != style() || runs.back().color != color() || runs.back().link != link()) {
            runs.push_back(styled(RichTextRun::Kind::TEXT));
        }
        runs.back().text.push_back(pCodepoint);
    }

    void lineBreak() { mDocument.runs.push_back(styled(RichTextRun::Kind::LINE_BREAK)); }

    RichTextRun styled(RichTextRun::Kind pKind) const
    {
        RichTextRun run;
        run.kind = pKind;
        run.size = size();
        run.style = style();
        run.color = color();
        run.link = link();
        return run;
    }

    // True when the tag was understood (and so is not shown).
    bool apply(std::string_view pInner)
    {
        // Each refusal below comes before any state is changed, because the caller then shows the
        // tag as text and it must have no other effect.
        const auto tag = readTag(pInner);
        if (!tag) {
            return false;
        }
        const std::string& name = tag->name;
        if (name == "color") {
            const auto parsed = readColor(tag->value);
            if (!parsed) {
                return false;
            }
            mColors.push_back(*parsed);
        } else if (name == "size") {
            const auto parsed = readSize(tag->value);
            if (!parsed) {
                return false;
            }
            mSizes.push_back(*parsed);
        } else if (name == "b" || name == "i") {
            ++(name == "b" ? mBold : mItalic);
        } else if (name == "/b" || name == "/i") {
            int& depth = name == "/b" ? mBold : mItalic;
            // Held at zero, as a stray closing tag would otherwise leave -1 and cancel the next
            // opening one.
            depth = std::max(0, depth - 1);
        } else if (name == "link") {
            // The index is taken before the push, when the count is still the new entry's
            // position. Closing a link pops only mLinks, so indices already stored in runs keep
            // pointing at their entry.
            mLinks.push_back(static_cast<int>(mDocument.links.size()));
            mDocument.links.push_back(tag->value);
        } else if (name == "sprite") {
            return sprite(*tag);
        } else if (name == "br") {
            lineBreak();
        } else if (name == "noparse") {
            mNoParse = true;
        } else if (name == "/color" || name == "/size" || name == "/link") {
            // A closing tag with nothing open is dropped, as a stray one in a text should not show.
            auto pop = [](auto& pStack) {
                if (!pStack.empty()) {
                    pStack.pop_back();
                }
            };
            if (name == "/color") {
                pop(mColors);
            } else if (name == "/size") {
                pop(mSizes);
            } else {
                pop(mLinks);
            }
        } else if (name != "/noparse") {
            return false;
        }
        return true;
    }

    // Percent and em are taken from the base size, while a signed number is added to the size now
    // in force. With a base of 20, 150% gives 30 and 2em gives 40; +5 inside that 30 gives 35.
    std::optional<float> readSize(std::string_view pValue) const
    {
        if (pValue.empty()) {
            return std::nullopt;
        }
        std::optional<float> result;
        if (pValue.back() == '%') {
            if (const auto percent = readNumber(pValue.substr(0, pValue.size() - 1))) {
                result = mBaseSize * *percent / 100.f;
            }
        } else if (pValue.size() > 2 && pValue.substr(pValue.size() - 2) == "em") {
            if (const auto em = readNumber(pValue.substr(0, pValue.size() - 2))) {
                result = mBaseSize * *em;
            }
        } else if (pValue[0] == '+' || pValue[0] == '-') {
            // The plus is cut off because from_chars does not accept one; the minus stays, so the
            // number is already negative.
            if (const auto delta = readNumber(pValue.substr(pValue[0] == '+' ? 1 : 0))) {
                result = size() + *delta;
            }
        } else {
            result = readNumber(pValue.size() > 2 && pValue.substr(pValue.size() - 2) == "px"
                                    ? pValue.substr(0, pValue.size() - 2)
                                    : pValue);
        }
        if (!result) {
            return std::nullopt;
        }
        // A large step down, such as -500, ends at MIN_SIZE instead of being refused.
        return std::clamp(*result, RichText::MIN_SIZE, RichText::MAX_SIZE);
    }

    bool sprite(const Tag& pTag)
    {
        RichTextRun run = styled(RichTextRun::Kind::SPRITE);
        std::optional<int> index;
        // With an index attribute the tag's value names the sheet; without one the value itself is
        // the index. The name attribute fills in the sheet only when that is still empty.
        if (const auto found = pTag.attributes.find("index"); found != pTag.attributes.end()) {
            index = readInt(found->second);
            run.sheet = pTag.value;
        } else if (pTag.hasValue) {
            index = readInt(pTag.value);  // <sprite=N> on the default sheet
        }
        if (const auto name = pTag.attributes.find("name"); name != pTag.attributes.end() && run.sheet.empty()) {
            run.sheet = name->second;
        }
        // A missing, unreadable or negative index refuses the tag, so it stays visible in the
        // text.
        if (!index || *index < 0) {
            return false;
        }
        run.spriteIndex = *index;
        mDocument.runs.push_back(std::move(run));
        return true;
    }

    float mBaseSize;
    bool mRich;
    bool mNoParse = false;
    // Bold and italic are only on or off, so a depth is enough: after two openings and one closing
    // the text is still bold. Colours and sizes need stacks to get the outer value back.
    int mBold = 0;
    int mItalic = 0;
    std::vector<Color> mColors;
    std::vector<float> mSizes;
    std::vector<int> mLinks;
    RichTextDocument mDocument;
};

}  // namespace

RichTextDocument RichText::parse(std::string_view pText, float pBaseSize, bool pRich)
{
    // A new parser for each call, so tags left open in one text do not carry over into the next.
    return Parser(pBaseSize, pRich).run(pText);
}

// Only an opening bracket or a backslash can start something special in rich text, so only these
// are wrapped; the backslash because one typed before an n would break the line. The result has to
// be parsed as rich text, or the wrapping itself would show.
std::string RichText::escape(std::string_view pTyped)
{
    std::string out;
    out.reserve(pTyped.size());
    for (const char c : pTyped) {
        if (c == '<') {
            out += "<noparse><</noparse>";
        } else if (c == '\\') {
            out += "<noparse>\\</noparse>";
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::string RichText::plainText(std::string_view pText)
{
    std::string out;
    // Sizes do not reach the result, so the base size given here has no effect on it. Nothing
    // stands in for a break: two words parted only by one come out joined.
    for (const RichTextRun& run : parse(pText, 10).runs) {
        if (run.kind == RichTextRun::Kind::TEXT) {
            out += Utf8::encode(run.text);
        }
    }
    return out;
}

}  // namespace engine
