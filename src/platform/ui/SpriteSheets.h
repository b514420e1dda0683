#pragma once
// Named sprite sheets: numbered pictures that rich text shows inline (<sprite="icons_ressources" index=3>).

#include "platform/render/Sprite.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SpriteSheets {
public:
    // Replaces the sheet of that name. Each picture's width over height sets how wide it sits in a line.
    static void define(std::string pSheet, std::vector<Sprite> pSprites, std::vector<float> pAspects = {});
    // The default sheet of <sprite index=N>.
    static void setDefaultSheet(std::string pSheet);
    static const std::string& defaultSheet();

    // nullptr when the sheet or the picture is missing (reported once per sheet and index).
    static const Sprite* sprite(std::string_view pSheet, int pIndex);
    static float aspect(std::string_view pSheet, int pIndex);
    static void clear();
};

}  // namespace engine
