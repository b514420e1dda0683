#pragma once
// The rich-text grammar of the game's labels: parsing into styled runs, and escaping text the player typed.
//
//   <color=#RRGGBB> (also #RGB, #RRGGBBAA) ... </color>   nested, the inner one wins
//   <size=N> <size=N%> <size=+N> ... </size>             N in canvas units
//   <b> </b> <i> </i>
//   <link=ID> or <link="ID"> ... </link>
//   <sprite="sheet" index=N>, <sprite index=N> (default sheet)
//   <br>, a newline, or the two characters \n break the line; <noparse> ... </noparse> is taken literally.
// A tag that is not understood is shown as it stands, so a typo in a text is visible rather than lost.

#include "platform/ui/RichTextRun.h"

#include <string>
#include <string_view>

namespace engine {

class RichText {
public:
    // pRich false takes every character literally (only newlines break lines).
    static RichTextDocument parse(std::string_view pText, float pBaseSize, bool pRich = true);
    // Text that shows exactly as typed and can never open a tag, whatever it contains.
    static std::string escape(std::string_view pTyped);
    // The characters a reader sees, tags removed (sprites and breaks left out).
    static std::string plainText(std::string_view pText);

    static constexpr float MIN_SIZE = 1;
    static constexpr float MAX_SIZE = 400;
};

}  // namespace engine
