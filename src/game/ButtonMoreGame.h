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

    std::string url;
    // The icon as downloaded. Drawing it waits for pictures made from downloaded files; until then the button keeps
    // its template's picture.
    std::string iconBytes;

protected:
    void start() override;

private:
    engine::Ref<engine::Button> mButton;
    int mListener = 0;
};
