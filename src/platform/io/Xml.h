#pragma once
// XML documents read with pugixml, from text that may start with a UTF-8 byte-order mark.

#include <pugixml.hpp>

#include <string_view>

namespace engine {

class Xml {
public:
    // The text without its leading byte-order mark, when it has one.
    static std::string_view withoutByteOrderMark(std::string_view pText);
    // False (pDocument empty) when the text is not a well-formed document.
    static bool parse(std::string_view pText, pugi::xml_document& pDocument);
};

}  // namespace engine
