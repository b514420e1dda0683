/*
 * Loads a pugixml document from UTF-8 text, skipping a leading byte-order mark and leaving the
 * document empty on failure.
 */
#include "platform/io/Xml.h"

namespace engine {

std::string_view Xml::withoutByteOrderMark(std::string_view pText)
{
    constexpr std::string_view MARK = "\xEF\xBB\xBF";
    // substr() clamps its length, so text shorter than the mark compares unequal and comes back
    // whole.
    return pText.substr(0, MARK.size()) == MARK ? pText.substr(MARK.size()) : pText;
}

bool Xml::parse(std::string_view pText, pugi::xml_document& pDocument)
{
    const std::string_view text = withoutByteOrderMark(pText);
    const pugi::xml_parse_result result =
        pDocument.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        // pugixml can keep the nodes read before the error, so they are cleared.
        pDocument.reset();
        return false;
    }
    return true;
}

}  // namespace engine
