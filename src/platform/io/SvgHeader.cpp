/*
 * Works out the pixel size an SVG document declares and, on request, writes the document out again
 * with that size stated plainly. The text is parsed into a tree and checked for what the
 * rasteriser would read differently; then each side is taken from its own attribute or from the
 * viewBox. Every refusal comes before the tree is changed or the output string touched, so a
 * caller that gets nullopt finds its output string as it was.
 */
#include "platform/io/SvgHeader.h"

#include "platform/io/Xml.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

constexpr double PIXELS_PER_INCH = 96;

struct Unit {
    const char* name;
    double pixels;
};

// Pixels in one of each unit: 72 points or 6 picas make an inch, so "12pt" is 12 * 96 / 72 = 16
// pixels. Names must match exactly, case included.
const Unit UNITS[] = {
    {"", 1},
    {"px", 1},
    {"pt", PIXELS_PER_INCH / 72},
    {"pc", PIXELS_PER_INCH / 6},
    {"mm", PIXELS_PER_INCH / 25.4},
    {"cm", PIXELS_PER_INCH / 2.54},
    {"in", PIXELS_PER_INCH},
};

std::string_view trimmed(std::string_view pText)
{
    const auto first = pText.find_first_not_of(" \t\r\n");
    // Blank text has to leave here, as the arithmetic below needs a character that is not white
    // space.
    if (first == std::string_view::npos) {
        return {};
    }
    return pText.substr(first, pText.find_last_not_of(" \t\r\n") - first + 1);
}

// A number at the start of the text, and the rest after it.
std::optional<double> number(std::string_view& pText)
{
    double value = 0;
    // Independent of the locale, unlike strtod, so a decimal point is read the same everywhere. It
    // does not skip leading white space, which is why callers trim first.
    const auto [end, error] = std::from_chars(pText.data(), pText.data() + pText.size(), value);
    // The finite check is needed because from_chars also accepts "inf" and "nan" as numbers.
    if (error != std::errc() || !std::isfinite(value)) {
        return std::nullopt;
    }
    pText.remove_prefix(static_cast<std::size_t>(end - pText.data()));
    return value;
}

// A side's length in pixels; nullopt for a percentage or no attribute (the viewBox decides), or why it is none.
struct Length {
    std::optional<double> pixels;
    std::string error;
};

Length lengthOf(const pugi::xml_attribute& pAttribute)
{
    if (!pAttribute) {
        return {};
    }
    std::string_view text = trimmed(pAttribute.value());
    const std::optional<double> value = number(text);
    if (!value) {
        return {std::nullopt, std::string(pAttribute.name()) + " \"" + pAttribute.value() + "\" is not a length"};
    }
    // By now the text holds only what followed the number, so "50%" leaves "%" and "10mm" leaves
    // "mm". A space between number and unit is kept and matches no unit, so "10 px" is refused.
    if (text == "%") {
        return {};
    }
    for (const Unit& unit : UNITS) {
        if (text == unit.name) {
            return {*value * unit.pixels, {}};
        }
    }
    return {std::nullopt, std::string(pAttribute.name()) + " \"" + pAttribute.value() + "\" has a unit with no size"};
}

// The viewBox's four numbers, or nullopt.
std::optional<std::array<double, 4>> viewBoxOf(const pugi::xml_attribute& pAttribute)
{
    if (!pAttribute) {
        return std::nullopt;
    }
    std::string_view text = pAttribute.value();
    std::array<double, 4> values{};
    for (double& value : values) {
        text = trimmed(text);
        // At most one comma is skipped before a number: "0,0,30,40" and "0 0 30 40" read alike,
        // while "0,,30,40" fails at the second comma.
        if (!text.empty() && text.front() == ',') {
            text = trimmed(text.substr(1));
        }
        const auto read = number(text);
        if (!read) {
            return std::nullopt;
        }
        value = *read;
    }
    // Anything after the fourth number, a fifth one included, voids the whole viewBox.
    if (!trimmed(text).empty()) {
        return std::nullopt;
    }
    return values;
}

std::string written(double pValue)
{
    // Holds the shortest text that reads back as the same double, which fits in 32 characters.
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, pValue);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

void removeAll(pugi::xml_node& pNode, const char* pName)
{
    // Each call removes one attribute of that name and returns false when none is left, so
    // repeated attributes all go.
    while (pNode.remove_attribute(pName)) {
    }
}

std::optional<SvgHeader::Size> refused(std::string* pWhy, std::string pReason)
{
    if (pWhy) {
        *pWhy = std::move(pReason);
    }
    return std::nullopt;
}

}  // namespace

std::optional<SvgHeader::Size> SvgHeader::read(std::string_view pText, std::string* pWhy, std::string* pDocument)
{
    pugi::xml_document document;
    const std::string_view text = Xml::withoutByteOrderMark(pText);
    // Comments, CDATA and instructions are left out, so that nothing written back holds an unescaped "<".
    constexpr unsigned int OPTIONS = pugi::parse_escapes | pugi::parse_wconv_attribute | pugi::parse_eol;
    // The encoding is fixed to UTF-8, so the parser does not guess one from the first bytes.
    if (!document.load_buffer(text.data(), text.size(), OPTIONS, pugi::encoding_utf8)) {
        return refused(pWhy, "it is not a well-formed XML document");
    }
    pugi::xml_node root = document.document_element();
    if (std::strcmp(root.name(), "svg") != 0) {
        return refused(pWhy, "its root element is not <svg>");
    }
    if (root.find_node([](const pugi::xml_node& pNode) { return std::strcmp(pNode.name(), "svg") == 0; })) {
        return refused(pWhy, "it holds a picture within the picture (a nested <svg>)");
    }
    // The rasteriser ends an element at the first ">", even one within quotes.
    const auto closesEarly = [](const pugi::xml_node& pNode) {
        // Values are compared after unescaping, so a ">" spelled as an entity is refused too.
        for (const pugi::xml_attribute& attribute : pNode.attributes()) {
            if (std::strchr(attribute.value(), '>')) {
                return true;
            }
        }
        return false;
    };
    // find_node looks only at descendants, so the root is tested separately.
    if (closesEarly(root) || root.find_node(closesEarly)) {
        return refused(pWhy, "an attribute holds a \">\"");
    }
    const Length width = lengthOf(root.attribute("width"));
    const Length height = lengthOf(root.attribute("height"));
    for (const Length* side : {&width, &height}) {
        if (!side->error.empty()) {
            return refused(pWhy, "its " + side->error);
        }
    }
    const auto box = viewBoxOf(root.attribute("viewBox"));
    // Each side falls back on its own: width "50%", height "200" and viewBox "0 0 300 400" give
    // 300 by 200.
    const std::optional<double> sides[] = {width.pixels ? width.pixels
                                           : box        ? std::optional((*box)[2])
                                                        : std::nullopt,
                                           height.pixels ? height.pixels
                                           : box         ? std::optional((*box)[3])
                                                         : std::nullopt};
    for (const auto& side : sides) {
        if (!side) {
            return refused(pWhy, "it declares no size (no width and height, no viewBox)");
        }
        // Checked before the casts below: a side of 0.5 would become 0, and one beyond the range
        // of int would make the conversion undefined. The negated comparison would also refuse a
        // NaN.
        if (!(*side >= 1) || *side > MAX_DECLARED_SIDE) {
            return refused(pWhy, "it declares a side of " + std::to_string(*side) + " pixels");
        }
    }
    // The fraction is cut off, not rounded: 100.9 becomes 100.
    const Size size{static_cast<int>(*sides[0]), static_cast<int>(*sides[1])};
    if (pDocument) {
        // A name given twice counts first for the XML reader and last for the rasteriser, and the rasteriser
        // loses a picture whose viewBox it reads as empty: the size and the viewBox are written once, as read.
        for (const char* name : {"width", "height", "viewBox"}) {
            removeAll(root, name);
        }
        // First, as the rasteriser reads only so many attributes of an element.
        if (box && (*box)[2] > 0 && (*box)[3] > 0) {
            const std::string values =
                written((*box)[0]) + " " + written((*box)[1]) + " " + written((*box)[2]) + " " + written((*box)[3]);
            root.prepend_attribute("viewBox") = values.c_str();
        }
        // Each prepend goes ahead of the one before, so the root ends up starting with width,
        // height, viewBox.
        root.prepend_attribute("height") = size.height;
        root.prepend_attribute("width") = size.width;
        struct Writer : pugi::xml_writer {
            std::string* out;
            void write(const void* pData, std::size_t pSize) override
            {
                out->append(static_cast<const char*>(pData), pSize);
            }
        } writer;
        writer.out = pDocument;
        // Cleared first because the writer appends, and the tree may be saved in several chunks.
        pDocument->clear();
        // Raw format adds no indentation or line breaks between elements.
        document.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    }
    return size;
}

}  // namespace engine
