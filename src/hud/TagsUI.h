#pragma once
// The planet info bar's row of tag icons, declared until the planet tags are drawn: the bar shows and hides it
// by whether the planet carries a tag, and the row draws nothing yet.

#include "platform/core/Component.h"

class Planet;

class TagsUI : public engine::Component {
public:
    void DisplayTags(const Planet&) {}
};
