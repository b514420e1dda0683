#pragma once
// What the text components ask of a label that is not the UI toolkit's own (a world-space text, or a label that
// can show part of its text): its kind, its text and how many of its characters are shown. Such a label
// component implements it next to engine::Component.

#include <string>

class TextLabelPort {
public:
    enum class Kind { WorldLabel = 1, InterfaceLabel = 2 };

    virtual ~TextLabelPort() = default;

    virtual Kind labelKind() const = 0;
    virtual std::string labelText() const = 0;
    virtual void setLabelText(std::string pText) = 0;
    // The characters of the text as shown, markup left out.
    virtual int characterCount() const = 0;
    // Shows only the first pCount characters.
    virtual void setVisibleCharacters(int pCount) = 0;
};
