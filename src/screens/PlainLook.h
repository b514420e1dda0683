#pragma once
// The plain look the screens share: the popup panel, the chosen button of a list standing out, plain labels.

#include "data/PrefabSO.h"
#include "hud/AllResourcesText.h"
#include "platform/core/GameObject.h"
#include "platform/render/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

#include <string>

inline engine::RectTransform& rectOf(engine::Component& pPart)
{
    return *pPart.gameObject().getComponent<engine::RectTransform>();
}

inline void highlight(engine::Button& pButton, bool pChosen)
{
    if (auto* look = pButton.gameObject().getComponent<engine::Image>()) {
        look->setColor(engine::Color::hex(pChosen ? 0x2F8FD0 : engine::UiFactory::CONTROL));
    }
}

// The popup picture, sliced so that its corners keep their size.
inline constexpr float PANEL_BORDER = 24;

inline engine::Image& panel(const char* pName, engine::Transform& pParent, engine::Vec2 pSize)
{
    engine::Sprite sprite{.name = PrefabSO::currentPicture(&PrefabSO::popupPanel)};
    sprite.border = {PANEL_BORDER, PANEL_BORDER, PANEL_BORDER, PANEL_BORDER};
    engine::Image& image = engine::UiFactory::image(pName, pParent, pSize, sprite);
    image.setType(engine::Image::Type::SLICED);
    return image;
}

// A label of the plain look: its text wrapped and aligned in its box, the box placed at pAt.
inline engine::Label& plainLabel(std::string pName, engine::Transform& pParent, engine::Vec2 pSize, engine::Vec2 pAt,
                                 float pFontSize,
                                 engine::HorizontalAlignment pAlign = engine::HorizontalAlignment::CENTER)
{
    engine::Label& made = engine::UiFactory::label(std::move(pName), pParent, pSize, "", pFontSize);
    made.setAlignment(pAlign, engine::VerticalAlignment::MIDDLE);
    made.setWrap(true);
    made.rectTransform().setAnchoredPosition(pAt);
    return made;
}

// A plain label that writes resource amounts, with their icons and links.
inline AllResourcesText& resourceLabel(std::string pName, engine::Transform& pParent, engine::Vec2 pSize,
                                       engine::Vec2 pAt, float pFontSize)
{
    engine::Label& line = plainLabel(std::move(pName), pParent, pSize, pAt, pFontSize);
    AllResourcesText& text = line.gameObject().addComponent<AllResourcesText>();
    text.resourceText = &line;
    return text;
}
