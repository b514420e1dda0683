#include "platform/ui/UiFactory.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace engine {

Canvas& UiFactory::canvas(std::string pName, RenderMode pMode, float pScale)
{
    GameObject& object = GameObject::create(std::move(pName));
    object.addComponent<RectTransform>();
    Canvas& canvas = object.addComponent<Canvas>();
    canvas.setRenderMode(pMode);
    canvas.setScaleFactor(pScale);
    return canvas;
}

RectTransform& UiFactory::node(std::string pName, Transform& pParent, Vec2 pSize)
{
    GameObject& object = GameObject::create(std::move(pName), &pParent);
    RectTransform& rect = object.addComponent<RectTransform>();
    rect.setSizeDelta(pSize);
    return rect;
}

Image& UiFactory::image(std::string pName, Transform& pParent, Vec2 pSize, Sprite pSprite)
{
    return node(std::move(pName), pParent, pSize).gameObject().addComponent<Image>(std::move(pSprite));
}

Label& UiFactory::label(std::string pName, Transform& pParent, Vec2 pSize, std::string pText, float pFontSize)
{
    Label& label = node(std::move(pName), pParent, pSize).gameObject().addComponent<Label>(std::move(pText));
    label.setFontSize(pFontSize);
    return label;
}

}  // namespace engine
