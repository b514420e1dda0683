#pragma once
// A popup with a text and a picture (the version notes of the title). Its content is written even when it is
// refused, so a popup asked for under another keeps the newest text, hidden.

#include "data/Constants.h"
#include "platform/render/Sprite.h"
#include "screens/Popup.h"

#include <string>

namespace engine {
class Image;
class Label;
}  // namespace engine

class PopupInfo : public Popup {
public:
    void displayInfo(const std::string& pDescription, const engine::Sprite& pSprite);
    // Text only; a text in a scroll view is shown from its top.
    void displayInfo(const std::string& pDescription);
    // The tutorial text "TUTO_" + the type's name with its picture, in this popup rather than the hint panel.
    void displayTuto(Constants::TUTO_TYPES pTutoType);

    engine::Label* descriptionTxt = nullptr;
    engine::Image* image = nullptr;
};
