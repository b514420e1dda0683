#pragma once
// One entry of the encyclopedia's list: a header with the member's icon and name, and below it the description,
// shown while the entry is expanded. The panel keeps its entries for its whole life and refills them per page.

#include "platform/core/Component.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
class RectTransform;
class Transform;
struct Sprite;
}  // namespace engine

class EncyclopediaUI;

class EncyclopediaElement : public engine::Component {
public:
    static constexpr float WIDTH = 680;
    static constexpr float HEIGHT_PER_WORD = 13;
    static constexpr float EXPAND_MARGIN = 50;

    // A collapsed entry under pParent whose header selects it on pPanel.
    static EncyclopediaElement& build(engine::Transform& pParent, EncyclopediaUI& pPanel);
    // A collapsed entry under pParent whose header calls pOnSelect with it (nothing when empty).
    static EncyclopediaElement& build(engine::Transform& pParent, std::function<void(EncyclopediaElement&)> pOnSelect);

    void Init(const engine::Sprite& pImage, const std::string& pTitle, const std::string& pDescription, int pIndex,
              const std::string& pLink);
    void Expand();
    void hide();
    void hideDirect();
    // The expanded height: enough for the description's words and for its laid-out lines, so none is cut.
    float expandedHeight() const;
    float height() const;

    engine::Label* title = nullptr;
    engine::Image* titleImage = nullptr;
    engine::Label* description = nullptr;
    engine::RectTransform* layoutElement = nullptr;
    engine::GameObject* content = nullptr;
    engine::Image* headerImage = nullptr;
    engine::Image* arrowImage = nullptr;
    int index = 0;
    float defaultHeaderSize = 64;
    int minHeight = 200;
    std::string link;

private:
    void setHeight(float pHeight);
};
