/*
 * Puts TextLabelPort on an engine component, so a search for a label on a game object finds this
 * one and the test reads the calls back from its public lists.
 */
#pragma once
// A label that only remembers what the text components did to it.

#include "data/TextLabelPort.h"
#include "platform/core/Component.h"

#include <string>
#include <vector>

namespace datatest {

class TextLabelFake : public engine::Component, public TextLabelPort {
public:
    TextLabelFake(Kind pKind, std::string pText) : text(std::move(pText)), mKind(pKind) {}

    Kind labelKind() const override { return mKind; }
    std::string labelText() const override { return text; }
    void setLabelText(std::string pText) override
    {
        text = std::move(pText);
        // Only texts set through the port are listed; the constructor's text is not.
        writes.push_back(text);
    }
    // Counts bytes, so it equals the number of characters only for plain ASCII without markup.
    int characterCount() const override { return static_cast<int>(text.size()); }
    void setVisibleCharacters(int pCount) override { shownCounts.push_back(pCount); }

    std::string text;
    std::vector<std::string> writes;
    std::vector<int> shownCounts;

private:
    Kind mKind;
};

}  // namespace datatest
