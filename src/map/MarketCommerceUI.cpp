/*
 * Runs a barter panel where the player gives a quantity of one resource for an amount of another
 * worked out from its worth. Binding the panel to a faction fills one list of entries per side.
 * After that, each change of the slider, buttons or drop-downs alters playerQuantity or a selected
 * index, then goes through UpdateDropDownListValue, which recomputes both lists, rewrites the
 * controls and switches the trade button. The player's entries must be recomputed before the
 * faction's, because every offer is derived from the selected player entry. The deal itself uses
 * the entries as that refresh last left them.
 */
#include "map/MarketCommerceUI.h"

#include "data/LocalisationDatabase.h"
#include "data/PrefabSO.h"
#include "data/ResourceSO.h"
#include "data/ScriptableObjectManager.h"
#include "data/TextUtilsPG.h"
#include "game/SoundManager.h"
#include "hud/AllResourcesText.h"
#include "map/FactionDeal.h"
#include "map/GivResourcesButton.h"
#include "model/Faction.h"
#include "model/GameInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiFactory.h"

#include <algorithm>
#include <cstdint>

namespace {

using engine::UiFactory;
using RES = Constants::RESOURCE_TYPES;

// The player's widgets sit at x = -145 and the faction's at x = 145, so one value keeps both sides
// symmetrical.
constexpr float COLUMN = 145;
constexpr engine::Vec2 PORTRAIT{90, 90};
constexpr engine::Vec2 LIST_SIZE{250, 56};
constexpr float LIST_TEXT = FactionDeal::TEXT - 2;
constexpr float PORTRAIT_Y = FactionDeal::TOP_Y;
constexpr float LIST_Y = FactionDeal::MIDDLE_Y;
// What an ally adds to its offers.
constexpr const char* ALLY_COLOR = "<color=#00DD00>";

std::string link(const Resource& pResource)
{
    return AllResourcesText::getBasicStringFromResource(pResource);
}

// The quantity given out of the whole stock of its type.
std::string outOfStock(const Resource& pEntry)
{
    return TextUtilsPG::FormatNumber(pEntry.Quantity()) + "/" +
           link(Resource(pEntry.PrimaryType(), FactionDeal::stock(pEntry.PrimaryType())));
}

// Does nothing for a null list or for a list that has no caption label.
void setCaption(engine::Dropdown* pList, const std::string& pText)
{
    if (engine::Label* caption = pList ? pList->caption() : nullptr) {
        caption->setText(pText);
    }
}

// Gives an empty name while no PrefabSO is current.
std::string portrait(Constants::CIV_TYPES pSpecies)
{
    const PrefabSO* names = PrefabSO::current();
    return names ? names->npcBodySpriteOf(pSpecies) : std::string();
}

}  // namespace

void MarketCommerceUI::awake()
{
    layout();
}

void MarketCommerceUI::onEnable()
{
    // Every enabling starts again from a quantity of 1 and the first entry of each side. The lists
    // themselves are not refilled here; initDropDownLists does that.
    playerQuantity = 1;
    currentPlayerIndex = 0;
    currentFactionIndex = 0;
    followDebugSwitch();
}

void MarketCommerceUI::layout()
{
    // Both awake and initDropDownLists come here, in either order. The first call builds the
    // widgets and later ones must not add a second set.
    if (laidOut) {
        return;
    }
    laidOut = true;
    engine::Transform& in = transform();
    playerImage = &FactionDeal::at(UiFactory::image("PlayerImage", in, PORTRAIT), {-COLUMN, PORTRAIT_Y});
    playerImage->setPreserveAspect(true);
    factionImage = &FactionDeal::at(UiFactory::image("FactionImage", in, PORTRAIT), {COLUMN, PORTRAIT_Y});
    factionImage->setPreserveAspect(true);
    FactionDeal::at(UiFactory::label("For", in, {60, LIST_SIZE.y}, "\u2192", FactionDeal::TEXT + 4), {0, LIST_Y})
        .setAlignment(engine::HorizontalAlignment::CENTER, engine::VerticalAlignment::MIDDLE);
    dropDownPlayer = &FactionDeal::at(UiFactory::dropdown("PlayerList", in, LIST_SIZE, LIST_TEXT), {-COLUMN, LIST_Y});
    // The index passed by the list is dropped, because the handler reads it back from the list
    // itself.
    dropDownPlayer->onValueChanged.add([this](int) { onValueChange(); });
    dropDownFaction = &FactionDeal::at(UiFactory::dropdown("FactionList", in, LIST_SIZE, LIST_TEXT), {COLUMN, LIST_Y});
    dropDownFaction->onValueChanged.add([this](int) { onValueFactionChange(); });
    // The buttons send a relative step to addQuantity, while the slider sends an absolute quantity
    // to onValueChange.
    const FactionDeal::QuantityRow row = FactionDeal::quantityRow(
        in, [this](int pStep) { addQuantity(pStep); }, [this](float pValue) { onValueChange(pValue); });
    minusButton = row.minus;
    plusButton = row.plus;
    giveSlider = row.slider;
    tradeButton = &FactionDeal::dealButton(in, "TRADE_FACTION", [this] { Trade(); });
    followDebugSwitch();
}

void MarketCommerceUI::followDebugSwitch()
{
    if (!laidOut) {
        return;
    }
    // The pointer tells whether the button exists, so repeated calls with an unchanged switch do
    // nothing.
    if (Constants::IS_DEBUG && !givResourcesButton) {
        givResourcesButton = &FactionDeal::at(GivResourcesButton::build(transform()), {0, PORTRAIT_Y});
    } else if (!Constants::IS_DEBUG && givResourcesButton) {
        givResourcesButton->gameObject().setActive(false);
        engine::destroy(givResourcesButton->gameObject());
        // Cleared so that the next call with the switch on builds a new button instead of using
        // the destroyed one.
        givResourcesButton = nullptr;
    }
}

Faction* MarketCommerceUI::faction() const
{
    // An id of 0 means that no faction is bound yet. Otherwise the faction is looked up by id on
    // each call, so the panel holds no pointer to it.
    return factionId ? FactionDeal::find(factionId) : nullptr;
}

void MarketCommerceUI::initDropDownLists(Faction& pFaction)
{
    layout();
    factionId = pFaction.Id();
    if (const GameInfo* game = GameInfo::Instance()) {
        playerImage->setSprite(engine::Sprite{.name = portrait(game->playerFaction)});
        factionImage->setSprite(engine::Sprite{.name = portrait(pFaction.civType)});
        PlayerResourceList.clear();
        FactionResourceList.clear();
        dropDownPlayer->clearOptions();
        dropDownFaction->clearOptions();
        std::vector<std::string> playerTexts;
        for (int index = 0; index < Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES; ++index) {
            const Resource entry = getResourceForPlayer(static_cast<RES>(index));
            // The quantity asked is at least 1, so a 0 here means an empty stock and the type is
            // left out of the list.
            if (entry.Quantity() == 0 || entry.State() == Constants::RESOURCE_STATES::ABSTRACT) {
                continue;
            }
            playerTexts.push_back(link(entry));
            PlayerResourceList.push_back(entry);
        }
        std::vector<std::string> factionTexts;
        for (const RES type : pFaction.getMainResourcesTypeFromPlanets()) {
            // The 1 is provisional: the refresh at the end replaces it with the computed offer.
            FactionResourceList.emplace_back(type, 1);
            factionTexts.push_back(link(FactionResourceList.back()));
        }
        writing = true;
        dropDownPlayer->addOptions(playerTexts);
        dropDownFaction->addOptions(factionTexts);
        // Both indices go back to 0 before the refresh below, which reads them to find the entry
        // that prices the offers.
        currentPlayerIndex = 0;
        currentFactionIndex = 0;
        dropDownPlayer->setValueWithoutNotify(0);
        dropDownFaction->setValueWithoutNotify(0);
        writing = false;
    }
    UpdateDropDownListValue();
}

Resource MarketCommerceUI::getResourceForPlayer(RES pType) const
{
    const int held = FactionDeal::stock(pType);
    // Asking for 8 with 5 in stock gives 5, and a stock of 0 or less gives 0.
    return Resource(pType, held <= 0 ? 0 : std::min(playerQuantity, held));
}

Resource MarketCommerceUI::getResourceForFaction(RES pType) const
{
    const Resource* given = selectedPlayerEntry();
    const auto* hub = ScriptableObjectManager::Instance;
    if (!given || !hub || !hub->resourceSo) {
        return Resource(pType, 0);
    }
    const int worth = hub->resourceSo->getQuantityEquivalent(*given, Resource(pType, 1));
    // The fraction is cut off before the trade bonus is applied: a worth of 10 gives 7.5, thus 7,
    // and a worth of 1 gives 0.
    const int kept = static_cast<int>(static_cast<double>(worth) * FACTION_SHARE);
    const GameInfo* game = GameInfo::Instance();
    return Resource(pType, game ? game->getTradeBonus(kept) : kept);
}

const Resource* MarketCommerceUI::selectedPlayerEntry() const
{
    // The index is checked because the list can be empty while the index is 0. The pointer
    // returned leads into the list, so it must not be kept across a refill.
    if (currentPlayerIndex < 0 || currentPlayerIndex >= static_cast<int>(PlayerResourceList.size())) {
        return nullptr;
    }
    return &PlayerResourceList[static_cast<std::size_t>(currentPlayerIndex)];
}

const Resource* MarketCommerceUI::selectedFactionEntry() const
{
    if (currentFactionIndex < 0 || currentFactionIndex >= static_cast<int>(FactionResourceList.size())) {
        return nullptr;
    }
    return &FactionResourceList[static_cast<std::size_t>(currentFactionIndex)];
}

void MarketCommerceUI::UpdateDropDownListValue()
{
    // With no offers the lists and the slider are left as they are, and the button below goes off
    // because no faction entry is selected.
    if (!FactionResourceList.empty() && laidOut) {
        writing = true;
        std::vector<engine::DropdownOption> playerOptions;
        for (Resource& entry : PlayerResourceList) {
            // Every entry takes the same quantity, held to its own stock: for 10 asked, stocks of
            // 4 and 30 give entries of 4 and 10.
            entry = getResourceForPlayer(entry.PrimaryType());
            playerOptions.push_back({outOfStock(entry), {}});
        }
        dropDownPlayer->setOptions(std::move(playerOptions));
        SelectDropDownPlayer();
        const Faction* partner = faction();
        const bool ally = partner && partner->getRelationship() == Faction::RELATIONSHIP::ALLY;
        std::vector<engine::DropdownOption> factionOptions;
        for (Resource& entry : FactionResourceList) {
            // Reads the selected player entry, which the loop above has already brought up to
            // date.
            entry = getResourceForFaction(entry.PrimaryType());
            factionOptions.push_back({link(entry), {}});
        }
        if (ally) {
            factionOptions.back().text = ALLY_COLOR + factionOptions.back().text + "</color>";
        }
        dropDownFaction->setOptions(std::move(factionOptions));
        SelectDropDownFaction();
        const Resource* given = selectedPlayerEntry();
        // The range is set before the value, so that the value is written against the stock of the
        // newly selected type.
        giveSlider->setMaxValue(given ? static_cast<float>(FactionDeal::stock(given->PrimaryType())) : 0.f);
        giveSlider->setValueWithoutNotify(given ? static_cast<float>(given->Quantity()) : 0.f);
        writing = false;
    }
    if (tradeButton) {
        tradeButton->setInteractable(canTrade());
    }
}

void MarketCommerceUI::SelectDropDownPlayer()
{
    if (!dropDownPlayer) {
        return;
    }
    dropDownPlayer->setValueWithoutNotify(currentPlayerIndex);
    const Resource* given = selectedPlayerEntry();
    // Written after the value, so that the caption ends up with this text; with nothing selected
    // it is emptied.
    setCaption(dropDownPlayer, given ? outOfStock(*given) : std::string());
}

void MarketCommerceUI::SelectDropDownFaction()
{
    if (!dropDownFaction) {
        return;
    }
    dropDownFaction->setValueWithoutNotify(currentFactionIndex);
    const Resource* offer = selectedFactionEntry();
    setCaption(dropDownFaction, offer ? link(getResourceForFaction(offer->PrimaryType())) : std::string());
}

void MarketCommerceUI::onValueChange(float pQuantity)
{
    if (writing) {
        return;
    }
    // The slider's fraction is dropped, so 3.9 counts as 3, and its 0 position still asks for 1.
    playerQuantity = std::max(1, static_cast<int>(pQuantity));
    UpdateDropDownListValue();
    if (SoundManager* sound = SoundManager::Instance) {
        sound->playSound(SoundManager::SOUND_ID::BUTTON_IN_GAME);
    }
}

void MarketCommerceUI::addQuantity(int pValue)
{
    const Resource* given = selectedPlayerEntry();
    // With nothing selected the limit is 1. The sum is made in 64 bits so that a large step cannot
    // overflow. With 12 in stock, 10 plus 5 gives 12, and a following minus 1 gives 11.
    const std::int64_t held = given ? FactionDeal::stock(given->PrimaryType()) : 1;
    // Held to the stock, so that the minus button answers at once after the plus went beyond it.
    playerQuantity = static_cast<int>(std::clamp<std::int64_t>(static_cast<std::int64_t>(playerQuantity) + pValue, 1,
                                                               std::max<std::int64_t>(held, 1)));
    UpdateDropDownListValue();
}

void MarketCommerceUI::onValueChange()
{
    if (writing || !dropDownPlayer) {
        return;
    }
    currentPlayerIndex = dropDownPlayer->value();
    if (const Resource* given = selectedPlayerEntry()) {
        // The quantity follows a smaller stock down: with 50 asked, picking a type with 20 in
        // stock sets 20, which also stays when the player picks the former type again.
        playerQuantity = std::max(1, getResourceForPlayer(given->PrimaryType()).Quantity());
    }
    UpdateDropDownListValue();
}

void MarketCommerceUI::onValueFactionChange()
{
    if (writing || !dropDownFaction) {
        return;
    }
    currentFactionIndex = dropDownFaction->value();
    UpdateDropDownListValue();
}

bool MarketCommerceUI::canTrade() const
{
    // Judges the entries as last refreshed, not the stock of this moment; the payment in Trade
    // checks that.
    const Resource* given = selectedPlayerEntry();
    const Resource* offer = selectedFactionEntry();
    return faction() && given && offer && given->Quantity() > 0 && offer->Quantity() > 0;
}

void MarketCommerceUI::Trade()
{
    GameInfo* game = GameInfo::Instance();
    if (!game || !canTrade()) {
        return;
    }
    // Both are copied, because the pointers lead into lists that a refresh rewrites.
    const Resource given = *selectedPlayerEntry();
    const Resource received = *selectedFactionEntry();
    // The stock may have dropped since the panel was written: then nothing changes hands.
    if (!game->allResources.buyWithPrimaryResource(given)) {
        // Shows the lowered stock and offers after the refused payment.
        UpdateDropDownListValue();
        return;
    }
    // Reached only once the payment has succeeded, so the player never receives an offer unpaid.
    game->allResources.addResource(received);
    FactionDeal::end("thanks");
}
