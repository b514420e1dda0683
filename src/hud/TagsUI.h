#pragma once
// A row of planet tag icons, one per tag in bit order, each shown when the planet carries that tag; a tap on one
// follows its encyclopedia link. The planet's info bar and the map's planet panel each hold one. The shown icons
// stand side by side, centred.

#include "data/Constants.h"
#include "platform/core/Component.h"

#include <string>
#include <vector>

class Planet;

namespace engine {
class Image;
}

class TagsUI : public engine::Component {
public:
    static constexpr int ICONS = Constants::NUMBER_OF_PLANET_TAG + 1;
    static constexpr float ICON = 44;
    static constexpr float ICON_GAP = 6;

    // Nothing for a null planet.
    void DisplayTags(const Planet* pPlanet);
    void DisplayTags(const Planet& pPlanet) { DisplayTags(&pPlanet); }

    // "ENCYCLOPEDIA-TAGS-" and the member name of the tag of bit pIndex.
    static std::string linkOf(int pIndex);
    // Follows icon pIndex's link, as a tap on it does.
    void openTag(int pIndex) const;
    bool iconShown(int pIndex) const;

    // In tag order; the first is the template of the others.
    std::vector<engine::Image*> tags;
    engine::Image* firstTag = nullptr;

protected:
    void awake() override;

private:
    void makeIcons();
    void placeIcons();
};
