#pragma once
// A price written as one line of resource amounts, coloured as a whole: the least of the resource text the
// resource bar brings, as far as the ring menus show prices with it.

#include "platform/core/Component.h"
#include "platform/render/Color.h"

#include <string>
#include <vector>

class Resource;

namespace engine {
class Label;
}

class PriceLine : public engine::Component {
public:
    // The label the line writes into; the scene sets it.
    engine::Label* label = nullptr;

    // Shows the list; an empty one shows nothing.
    void displayResources(const std::vector<Resource>& pResources);
    void displayResource(const Resource& pResource);
    // A plain text in place of the amounts.
    void displayText(std::string pText);
    void SetColor(engine::Color pColor);

    const std::string& text() const { return mText; }
    engine::Color color() const { return mColor; }

    // What the player cannot pay or lacks.
    static constexpr engine::Color RED = engine::Color::hex(0xFF0000);

    // "12 WOOD 3 STONE": amounts through the game's number format, then the type's name.
    static std::string write(const std::vector<Resource>& pResources);

private:
    void refresh();

    std::string mText;
    engine::Color mColor = engine::Color::white();
};
