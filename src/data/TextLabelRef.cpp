#include "data/TextLabelRef.h"

#include "platform/core/GameObject.h"

TextLabelRef::TextLabelRef(TextLabelPort& pLabel)
    : mComponent(dynamic_cast<engine::Component*>(&pLabel)), mPort(&pLabel)
{
}

TextLabelRef::TextLabelRef(engine::Label& pLabel) : mComponent(&pLabel), mLabel(&pLabel) {}

TextLabelRef TextLabelRef::findOn(engine::GameObject& pObject)
{
    if (auto world = findOn(pObject, Kind::WorldLabel)) {
        return world;
    }
    return findOn(pObject, Kind::InterfaceLabel);
}

TextLabelRef TextLabelRef::findOn(engine::GameObject& pObject, Kind pKind)
{
    for (auto* port : pObject.getComponents<TextLabelPort>()) {
        if (port->labelKind() == pKind) {
            return TextLabelRef(*port);
        }
    }
    if (pKind == Kind::InterfaceLabel) {
        if (auto* label = pObject.getComponent<engine::Label>()) {
            return TextLabelRef(*label);
        }
    }
    return {};
}

bool TextLabelRef::alive() const
{
    return static_cast<bool>(mComponent);
}

TextLabelRef::Kind TextLabelRef::kind() const
{
    return mPort ? mPort->labelKind() : Kind::InterfaceLabel;
}

std::string TextLabelRef::text() const
{
    if (!alive()) {
        return {};
    }
    return mPort ? mPort->labelText() : mLabel->text();
}

void TextLabelRef::setText(std::string pText)
{
    if (!alive()) {
        return;
    }
    if (mPort) {
        mPort->setLabelText(std::move(pText));
    } else {
        mLabel->setText(std::move(pText));
    }
}

bool TextLabelRef::canShowPart() const
{
    return alive() && mPort;
}

int TextLabelRef::characterCount() const
{
    return canShowPart() ? mPort->characterCount() : 0;
}

void TextLabelRef::setVisibleCharacters(int pCount)
{
    if (canShowPart()) {
        mPort->setVisibleCharacters(pCount);
    }
}
