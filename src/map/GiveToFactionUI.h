#pragma once
// The gift panel of a faction's message popup: the player gives a chosen quantity of the one resource the faction
// wants, which raises its satisfaction by the gift's worth. The panel's widgets are laid out on its object when it
// first awakes (or is first bound).

#include "data/Constants.h"
#include "platform/core/Component.h"

#include <cstdint>
#include <string>

class AllResourcesText;
class Faction;

namespace engine {
class Button;
class Label;
class Slider;
}  // namespace engine

class GiveToFactionUI : public engine::Component {
public:
    // A gift's worth is its score over this, in satisfaction points.
    static constexpr double WORTH_PER_SATISFACTION = 100;
    // Above this gain the faction is most grateful.
    static constexpr int GENEROUS_GAIN = 5;
    // What giving nothing costs.
    static constexpr int NOTHING_GIVEN_COST = 1;

    void init(Faction& pFaction);
    void updateDisplay();
    // The plus and minus buttons; the quantity held within 0 .. the stock.
    void addResources(int pValue);
    void onValueChange(float pQuantity);
    void Give();
    // The satisfaction a gift of pQuantity of pType gains, and the thank-you key it earns.
    static int gain(Constants::RESOURCE_TYPES pType, int pQuantity);
    static std::string thanksKey(int pQuantity, int pGain);

    engine::Label* giveResourceTxt = nullptr;
    AllResourcesText* descriptionTxt = nullptr;
    int quantityGiven = 0;
    Constants::RESOURCE_TYPES resourceType = Constants::RESOURCE_TYPES::NONE;
    engine::Slider* giveSlider = nullptr;
    engine::Button* minusButton = nullptr;
    engine::Button* plusButton = nullptr;
    engine::Button* giveButton = nullptr;

    Faction* faction() const;

protected:
    void awake() override;

private:
    void layout();

    std::uint32_t factionId = 0;
    bool laidOut = false;
    bool writing = false;
};
