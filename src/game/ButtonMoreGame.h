#pragma once
// One game of the maker's list: opens its page in the system browser when its button is pressed.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Button;
}

#include <string>

class ButtonMoreGame : public engine::Component {
public:
    ~ButtonMoreGame() override;

    // Opens url; only a web address is opened.
    void Action();

    // The downloaded icon becomes the button's picture; bytes the game cannot keep leave the template's.
    void showIcon(std::string pBytes);

    std::string url;
    // The icon as downloaded, and the sprite it is drawn as (empty until then).
    std::string iconBytes;
    std::string iconSprite;

protected:
    void start() override;

private:
    engine::Ref<engine::Button> mButton;
    int mListener = 0;
};
