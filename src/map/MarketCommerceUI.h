#pragma once
// The market panel of a faction's message popup: the player picks one of his resources and a quantity, one of the
// resources the faction offers, sees what he would receive and trades at once. The panel's widgets are laid out on
// its object when it first awakes (or is first bound).

#include "data/Constants.h"
#include "model/Resource.h"
#include "platform/core/Component.h"

#include <cstdint>
#include <vector>

class Faction;
class GivResourcesButton;

namespace engine {
class Button;
class Dropdown;
class Image;
class Slider;
}  // namespace engine

class MarketCommerceUI : public engine::Component {
public:
    // What the faction keeps of the worth of what it is given.
    static constexpr float FACTION_SHARE = 0.75f;

    // Binds the panel to the faction: the player's stocked resources and the faction's offered ones, the first of
    // each selected.
    void initDropDownLists(Faction& pFaction);
    // What the player would give of that type: the quantity asked, held within his stock (0 with none).
    Resource getResourceForPlayer(Constants::RESOURCE_TYPES pType) const;
    // What the faction would give of that type for the selected player entry, the trade bonus included.
    Resource getResourceForFaction(Constants::RESOURCE_TYPES pType) const;
    void UpdateDropDownListValue();
    void SelectDropDownPlayer();
    void SelectDropDownFaction();

    // The slider.
    void onValueChange(float pQuantity);
    // The plus and minus buttons: held within 1 .. the stock of the selected type.
    void addQuantity(int pValue);
    // The player's drop-down.
    void onValueChange();
    void onValueFactionChange();
    // Pays the selected entry, then receives the offer; nothing at all while the trade is off.
    void Trade();
    // Off with an empty list or an offer of 0 (a type worth nothing is never traded).
    bool canTrade() const;

    engine::Dropdown* dropDownPlayer = nullptr;
    engine::Dropdown* dropDownFaction = nullptr;
    engine::Button* tradeButton = nullptr;
    int playerQuantity = 1;
    int currentPlayerIndex = 0;
    int currentFactionIndex = 0;
    std::vector<Resource> PlayerResourceList;
    std::vector<Resource> FactionResourceList;
    engine::Slider* giveSlider = nullptr;
    engine::Button* minusButton = nullptr;
    engine::Button* plusButton = nullptr;
    engine::Image* playerImage = nullptr;
    engine::Image* factionImage = nullptr;
    // Only while the debug switch is on.
    GivResourcesButton* givResourcesButton = nullptr;

    Faction* faction() const;

protected:
    void awake() override;
    void onEnable() override;

private:
    void layout();
    void followDebugSwitch();
    const Resource* selectedPlayerEntry() const;
    const Resource* selectedFactionEntry() const;

    std::uint32_t factionId = 0;
    bool laidOut = false;
    // Set while the panel writes its own controls, whose listeners it then ignores.
    bool writing = false;
};
