#pragma once
// The label of an object as the text components hold it across frames: a TextLabelPort, or the UI toolkit's
// engine::Label (a world label on a world-space canvas, else an interface label). It reads empty once its
// component is destroyed. An engine::Label shows part of its text by holding the start of it, markup kept; the
// whole text is remembered until someone else writes the label.

#include "data/TextLabelPort.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"

#include <memory>
#include <string>
#include <string_view>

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
    // Whether the label can show only the start of its text.
    bool canShowPart() const;
    int characterCount() const;
    void setVisibleCharacters(int pCount);

    // An engine::Label's text as shown: its first pCount characters, markup kept. The whole text when shorter.
    static std::string visiblePrefix(const std::string& pText, int pCount);
    // The characters a rich text shows, markup left out (an inline sprite is one).
    static int visibleCharacters(std::string_view pText);

private:
    // What a partly shown engine::Label holds: its whole text, and the part written to it.
    struct Reveal {
        std::string whole;
        std::string shown;
    };
    const std::string& wholeText() const;

    std::shared_ptr<Reveal> mReveal;
    engine::Ref<engine::Component> mComponent;
    TextLabelPort* mPort = nullptr;
    engine::Label* mLabel = nullptr;
};
