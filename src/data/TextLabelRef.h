#pragma once
// The label of an object as the text components hold it across frames: a TextLabelPort, or the UI toolkit's
// engine::Label (an interface label). It reads empty once its component is destroyed.

#include "data/TextLabelPort.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"

#include <string>

namespace engine {
class GameObject;
}

class TextLabelRef {
public:
    using Kind = TextLabelPort::Kind;

    // The object's world-space label, else its interface label (a TextLabelPort first, then an engine::Label).
    static TextLabelRef findOn(engine::GameObject& pObject);
    // The object's label of that kind.
    static TextLabelRef findOn(engine::GameObject& pObject, Kind pKind);

    TextLabelRef() = default;
    explicit TextLabelRef(TextLabelPort& pLabel);
    explicit TextLabelRef(engine::Label& pLabel);

    explicit operator bool() const { return alive(); }
    bool alive() const;
    Kind kind() const;
    std::string text() const;
    void setText(std::string pText);
    // Whether the label can show only the start of its text (the UI toolkit's label cannot).
    bool canShowPart() const;
    int characterCount() const;
    void setVisibleCharacters(int pCount);

private:
    engine::Ref<engine::Component> mComponent;
    TextLabelPort* mPort = nullptr;
    engine::Label* mLabel = nullptr;
};
