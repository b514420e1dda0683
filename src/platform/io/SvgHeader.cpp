#include "platform/io/SvgHeader.h"

#include "platform/io/Xml.h"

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
    if (first == std::string_view::npos) {
        return {};
    }
    return pText.substr(first, pText.find_last_not_of(" \t\r\n") - first + 1);
}

// A number at the start of the text, and the rest after it.
std::optional<double> number(std::string_view& pText)
{
    double value = 0;
    const auto [end, error] = std::from_chars(pText.data(), pText.data() + pText.size(), value);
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

// The viewBox's width and height, or nullopt.
std::optional<std::pair<double, double>> viewBoxOf(const pugi::xml_attribute& pAttribute)
{
    if (!pAttribute) {
        return std::nullopt;
    }
    std::string_view text = pAttribute.value();
    double values[4] = {};
    for (double& value : values) {
        text = trimmed(text);
        if (!text.empty() && text.front() == ',') {
            text = trimmed(text.substr(1));
        }
        const auto read = number(text);
        if (!read) {
            return std::nullopt;
        }
        value = *read;
    }
    if (!trimmed(text).empty()) {
        return std::nullopt;
    }
    return std::pair(values[2], values[3]);
}

std::optional<SvgHeader::Size> refused(std::string* pWhy, std::string pReason)
{
    if (pWhy) {
        *pWhy = std::move(pReason);
    }
    return std::nullopt;
}

}  // namespace

std::optional<SvgHeader::Size> SvgHeader::read(std::string_view pText, std::string* pWhy)
{
    pugi::xml_document document;
    if (!Xml::parse(pText, document)) {
        return refused(pWhy, "it is not a well-formed XML document");
    }
    const pugi::xml_node root = document.document_element();
    if (std::strcmp(root.name(), "svg") != 0) {
        return refused(pWhy, "its root element is not <svg>");
    }
    const Length width = lengthOf(root.attribute("width"));
    const Length height = lengthOf(root.attribute("height"));
    for (const Length* side : {&width, &height}) {
        if (!side->error.empty()) {
            return refused(pWhy, "its " + side->error);
        }
    }
    const auto box = viewBoxOf(root.attribute("viewBox"));
    const std::optional<double> sides[] = {width.pixels ? width.pixels
                                           : box        ? std::optional(box->first)
                                                        : std::nullopt,
                                           height.pixels ? height.pixels
                                           : box         ? std::optional(box->second)
                                                         : std::nullopt};
    for (const auto& side : sides) {
        if (!side) {
            return refused(pWhy, "it declares no size (no width and height, no viewBox)");
        }
        if (!(*side >= 1) || *side > MAX_DECLARED_SIDE) {
            return refused(pWhy, "it declares a side of " + std::to_string(*side) + " pixels");
        }
    }
    return Size{static_cast<int>(*sides[0]), static_cast<int>(*sides[1])};
}

}  // namespace engine
