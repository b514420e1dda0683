/*
 * Builds the widgets of the map screen, then fills and switches them for whatever is selected
 * there. build() creates them, keeps pointers to them and ties the buttons to methods; the display
 * methods later turn groups on or off by the map's state and by who holds the planet.
 * currentPlanet links the two halves: displayPlanetUI sets it, displayInterestPointUI and
 * hidePlanetUI clear it, and the trade, gift, rename and landing handlers do nothing while it is
 * null. War mode, the forge and the message bar are further modes over the same widgets, and
 * displayNormalMode leads back from the first two.
 */
#include "map/SolarSystemUI.h"

#include "data/LocalisationDatabase.h"
#include "data/LocalisationKeys.h"
#include "data/PrefabSO.h"
#include "data/TextUtilsPG.h"
#include "game/GameManager.h"
#include "game/InterestPoint.h"
#include "game/SoundManager.h"
#include "hud/AllResourcesText.h"
#include "hud/CommonBottomUI.h"
#include "hud/ScreenManager.h"
#include "hud/TagsUI.h"
#include "map/ChooseDestinationHelperUI.h"
#include "map/CreateNewPlanetUI.h"
#include "map/MiniPlanet.h"
#include "map/PlanetAttackerUI.h"
#include "map/SolarSystemTopUI.h"
#include "map/SolarSystemView.h"
#include "map/WeaponInfoUI.h"
#include "model/Faction.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/PlayerInfo.h"
#include "model/Resource.h"
#include "model/SolarSystem.h"
#include "model/StarshipStructure.h"
#include "planet/ControleManager.h"
#include "planet/MainCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiFactory.h"
#include "screens/PopupMessage.h"

#include <cstdio>

namespace {

using engine::UiFactory;

// The fixed positions in build() are worked out for this size: a margin of 24 on both sides leaves
// 440 - 48 = 392, the width given to the full-width labels. Changing the width means revisiting
// those numbers.
constexpr engine::Vec2 PANEL_SIZE{440, 520};
constexpr engine::Vec2 BUTTON_SIZE{190, 64};
constexpr float TEXT = 24;
constexpr float TITLE = 30;
// The panel stands below its planet, not over it, this far from its centre.
constexpr float PANEL_GAP = 60;
// At war the panel keeps its name, life and shield only.
constexpr float WAR_PANEL_HEIGHT = 290;
constexpr engine::Vec2 WEAPON_PANEL_SIZE{440, 270};
constexpr float WEAPON_PANEL_GAP = 20;
constexpr engine::Vec2 SIGHT_SIZE{160, 160};
constexpr engine::Vec2 FORGE_SIGHT_SIZE{200, 200};
constexpr engine::Vec2 FORGE_BUTTON_SIZE{240, 64};
// Above the bottom bar, at the right edge.
constexpr engine::Vec2 FORGE_BUTTON_AT{-140, 230};
// Three weapon buttons with their prices under them.
constexpr engine::Vec2 ATTACKER_SIZE{420, 100};
// The tag row astride the panel's top edge, clear of its planet and of the name.
constexpr float TAGS_Y = -6;
constexpr float TAGS_HEIGHT = 48;

std::string text(std::string_view pKey)
{
    return LocalisationDatabase::Instance().getString(pKey);
}

// A null label is skipped, so the display methods can run before the widgets are built or when one
// is absent.
void set(engine::Label* pLabel, const std::string& pText)
{
    if (pLabel) {
        pLabel->setText(pText);
    }
}

// Accepts either an object or a component. The test is made at compile time because an object is
// switched directly while a component goes through its gameObject(). A null part is ignored.
template <class T>
void show(T* pPart, bool pShown)
{
    if (pPart) {
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            pPart->setActive(pShown);
        } else {
            pPart->gameObject().setActive(pShown);
        }
    }
}

// pAt is the label's top left corner, counted right and down from the parent's top left. The
// engine wants the centre with y going up, so half the size is added and y is negated: {24, 70}
// with size {392, 30} becomes (220, -85).
engine::Label& label(const char* pName, engine::Transform& pParent, engine::Vec2 pAt, engine::Vec2 pSize,
                     float pFont = TEXT)
{
    engine::Label& made = UiFactory::label(pName, pParent, pSize, "", pFont);
    made.setRichText(true);
    made.setWrap(true);
    made.setAlignment(engine::HorizontalAlignment::LEFT, engine::VerticalAlignment::MIDDLE);
    made.rectTransform().setAnchors({0, 1}, {0, 1});
    made.rectTransform().setAnchoredPosition({pAt.x + pSize.x * 0.5f, -pAt.y - pSize.y * 0.5f});
    return made;
}

constexpr float ICON = 30;

// Unlike label(), the position goes to the engine as it is: x from the parent's middle and y
// negative to go down. The part must have a RectTransform, since the lookup is not tested.
void topAnchored(engine::Component& pPart, engine::Vec2 pAt)
{
    auto& rect = *pPart.gameObject().getComponent<engine::RectTransform>();
    rect.setAnchors({0.5f, 1}, {0.5f, 1});
    rect.setAnchoredPosition(pAt);
}

// Changes the height and keeps the standard width. placePanel() reads this height to find the
// panel's centre, so callers set the height first and place the panel afterwards.
void panelHeight(engine::GameObject* pPanel, float pHeight)
{
    if (auto* rect = pPanel ? pPanel->getComponent<engine::RectTransform>() : nullptr) {
        rect->setSizeDelta({PANEL_SIZE.x, pHeight});
    }
}

// A figure: its icon, then its label to the right of it.
engine::Label& figure(const char* pName, engine::Transform& pParent, engine::Vec2 pAt, engine::Vec2 pSize,
                      const std::string& pIcon)
{
    engine::Image& icon = UiFactory::image(std::string(pName) + "Icon", pParent, {ICON, ICON}, {.name = pIcon});
    icon.setPreserveAspect(true);
    icon.rectTransform().setAnchors({0, 1}, {0, 1});
    icon.rectTransform().setAnchoredPosition({pAt.x + ICON * 0.5f, -pAt.y - pSize.y * 0.5f});
    // The text gives up the icon's width and a gap of 6. A figure at {24, 165} of size {140, 30}
    // has its icon centred at (39, -180) and its label starting at x = 60 with a width of 104.
    return label(pName, pParent, {pAt.x + ICON + 6, pAt.y}, {pSize.x - ICON - 6, pSize.y});
}

// The node is stretched over its parent, so the children of a group are still measured from the
// panel's own corner, and one switch hides them together.
engine::GameObject& group(const char* pName, engine::Transform& pParent)
{
    engine::RectTransform& node = UiFactory::node(pName, pParent);
    node.stretch();
    return node.gameObject();
}

// Anchored to the middle of the parent's bottom edge, so x runs from the centre and y goes up.
// pKey is a localisation key and is looked up here, once, when the button is made.
engine::Button& button(const char* pName, engine::Transform& pParent, const std::string& pKey, engine::Vec2 pAt)
{
    engine::Button& made = UiFactory::button(pName, pParent, BUTTON_SIZE, text(pKey), TEXT);
    auto& rect = *made.gameObject().getComponent<engine::RectTransform>();
    rect.setAnchors({0.5f, 0}, {0.5f, 0});
    rect.setAnchoredPosition(pAt);
    return made;
}

// "####0.00": two decimals, no thousands separator.
std::string twoDecimals(float pValue)
{
    char written[32];
    // snprintf cuts a result too long for the buffer instead of writing past it. 3 gives "3.00".
    std::snprintf(written, sizeof written, "%.2f", static_cast<double>(pValue));
    return written;
}

// The shortest decimal form of a distance.
std::string shortest(float pValue)
{
    char written[32];
    // %g keeps at most six significant digits and drops trailing zeros: 1.50 gives "1.5" and 2
    // gives "2". From a million on it turns to exponent form, "1e+06".
    std::snprintf(written, sizeof written, "%g", static_cast<double>(pValue));
    return written;
}

}  // namespace

// Adds the component to pObject and builds its widgets under that object. The component exists
// before its widgets do, so awake() and onEnable() have to cope with null pointers, which they do
// through their own test and through show() and set().
SolarSystemUI& SolarSystemUI::build(engine::GameObject& pObject)
{
    auto& ui = pObject.addComponent<SolarSystemUI>();
    engine::Transform& root = pObject.transform();
    const PrefabSO* names = PrefabSO::current();
    engine::Sprite back{.name = names ? names->popupPanel : ""};
    // With the SLICED type, a border of 24 keeps the corners at their size while the middle
    // stretches. That lets one sprite serve the planet panel, the message bar and the weapon
    // panel, whose proportions differ.
    back.border = {24, 24, 24, 24};
    engine::Image& panel = UiFactory::image("PlanetUI", root, PANEL_SIZE, back);
    panel.setType(engine::Image::Type::SLICED);
    ui.planetUI = &panel.gameObject();
    engine::Transform& in = panel.transform();
    ui.planetNameInput = &UiFactory::inputField("Name", in, {PANEL_SIZE.x - 48, 48}, "", TITLE);
    auto& nameRect = *ui.planetNameInput->gameObject().getComponent<engine::RectTransform>();
    nameRect.setAnchors({0.5f, 1}, {0.5f, 1});
    nameRect.setAnchoredPosition({0, -40});
    // This callback and those of the buttons below hold the component by reference, so it has to
    // outlive the widgets that call it.
    ui.planetNameInput->onEndEdit.add([&ui](const std::string& pText) { ui.OnPlanetNameChange(pText); });
    // The parent chosen for a group matters. Description, figures and details hang under
    // PlanetInfo and vanish with it in war mode; life and shield hang directly under the panel, so
    // they stay visible.
    ui.planetInfo = &group("PlanetInfo", in);
    engine::Transform& info = ui.planetInfo->transform();
    ui.descriptionGroup = &group("Description", info);
    ui.planetType = &label("Type", ui.descriptionGroup->transform(), {24, 70}, {392, 30}, TEXT);
    ui.planetDescription = &label("Description", ui.descriptionGroup->transform(), {24, 100}, {392, 60}, 20);
    using FIGURE = PrefabSO::MAP_FIGURE;
    // Without a PrefabSO both lookups give an empty name instead of following a null pointer.
    const auto icon = [names](FIGURE pFigure) { return names ? names->mapFigureIconOf(pFigure) : std::string(); };
    // The home ring's figures: humans, energy, pollution, shield, ascension, regeneration.
    const auto home = [names](int pIcon) { return names ? names->homeResourceIconOf(pIcon, true) : std::string(); };
    ui.planetTemperature = &figure("Temperature", info, {24, 165}, {140, 30}, icon(FIGURE::TEMPERATURE));
    ui.planetDistance = &figure("Distance", info, {170, 165}, {140, 30}, icon(FIGURE::SUN_DISTANCE));
    ui.planetWind = &figure("Wind", info, {316, 165}, {104, 30}, icon(FIGURE::WIND));
    ui.LifeGroup = &group("Life", in);
    ui.planetLife = &figure("LifeText", ui.LifeGroup->transform(), {24, 200}, {180, 30}, icon(FIGURE::LIFE));
    ui.lifeSlider = &UiFactory::slider("LifeGauge", ui.LifeGroup->transform(), {200, 14});
    topAnchored(*ui.lifeSlider, {100, -215});
    ui.ShieldGroup = &group("Shield", in);
    ui.planetShield = &figure("ShieldText", ui.ShieldGroup->transform(), {24, 235}, {180, 30}, home(3));
    ui.shieldSlider = &UiFactory::slider("ShieldGauge", ui.ShieldGroup->transform(), {200, 14});
    topAnchored(*ui.shieldSlider, {100, -250});
    ui.PlanetDetailGroup = &group("Details", info);
    engine::Transform& details = ui.PlanetDetailGroup->transform();
    ui.planetNbCiv = &figure("Civs", details, {24, 270}, {130, 30}, home(0));
    ui.planetEnergie = &figure("Energy", details, {155, 270}, {130, 30}, home(1));
    ui.planetPollution = &figure("Pollution", details, {290, 270}, {130, 30}, home(2));
    ui.planetRegen = &figure("Regen", details, {24, 305}, {130, 30}, home(5));
    ui.planetAscention = &figure("Ascension", details, {155, 305}, {130, 30}, home(4));
    ui.CivTypeGroup = &group("Species", in);
    for (std::size_t i = 0; i < ui.civTypeImages.size(); ++i) {
        engine::Image& species = UiFactory::image("Species", ui.CivTypeGroup->transform(), {56, 56});
        species.setPreserveAspect(true);
        species.rectTransform().setAnchors({0, 1}, {0, 1});
        // Pictures 56 wide set every 64 leave gaps of 8. The first centre, 52, puts the left edge
        // at 24, in line with the labels; the next centres are 116, 180 and so on.
        species.rectTransform().setAnchoredPosition({52 + 64 * static_cast<float>(i), -365});
        ui.civTypeImages[i] = &species;
    }
    ui.RessourcesGroup = &group("Resources", in);
    ui.resourceProductText = &label("Productions", ui.RessourcesGroup->transform(), {24, 395}, {392, 30}, 20);
    ui.TagGroup = &group("Tags", in);
    engine::RectTransform& tags = UiFactory::node("TagsUI", ui.TagGroup->transform(), {PANEL_SIZE.x - 48, TAGS_HEIGHT});
    tags.setAnchors({0.5f, 1}, {0.5f, 1});
    // TAGS_Y counts downwards like the labels' positions, so its sign is turned for the engine: -6
    // puts the row's centre 6 above the panel's top edge.
    tags.setAnchoredPosition({0, -TAGS_Y});
    ui.TagUI = &tags.gameObject().addComponent<TagsUI>();
    ui.distanceGroup = &group("Trip", in);
    ui.distanceTxt = &label("TripDistance", ui.distanceGroup->transform(), {24, 270}, {392, 30});
    ui.costTxt = &label("TripCost", ui.distanceGroup->transform(), {24, 300}, {392, 30});
    // Half a button's height plus a gap of 20 gives 52, the centre of the bottom row.
    const float row = BUTTON_SIZE.y * 0.5f + 20;
    // Land, Trip and Trade share one spot. That works because displayPlanetUI hides all three and
    // then shows at most one of them; a new case there must keep to this.
    ui.landButton = &button("Land", in, "VISIT_PLANET", {-100, row});
    ui.landButton->onClick.add([&ui] { ui.landOnCurrentPlanet(); });
    ui.tripButton = &button("Trip", in, "SEND_SHIP", {-100, row});
    // Same handler as Land: landOnCurrentPlanet chooses between a visit and a trip by the map's
    // state, not by the button pressed.
    ui.tripButton->onClick.add([&ui] { ui.landOnCurrentPlanet(); });
    ui.attackButton = &button("Attack", in, "ATTACK_PLANET", {100, row});
    ui.attackButton->onClick.add([&ui] { ui.displayAttackMode(true); });
    ui.tradeButton = &button("Trade", in, "TRADE_FACTION", {-100, row});
    ui.tradeButton->onClick.add([&ui] { ui.TradeWithCurrentFaction(); });
    // One row higher, at 52 + 64 + 10 = 126, because this button can be shown together with
    // Attack, which holds the place below.
    ui.giveToFactionButton = &button("Give", in, "GIFT_FACTION", {100, row + BUTTON_SIZE.y + 10});
    ui.giveToFactionButton->onClick.add([&ui] { ui.GiveToCurrentFaction(); });
    ui.giveToFactionImage = &UiFactory::image("Wanted", ui.giveToFactionButton->transform(), {44, 44});
    ui.giveToFactionImage->rectTransform().setAnchoredPosition({BUTTON_SIZE.x * 0.5f - 30, 0});
    panel.gameObject().setActive(false);

    engine::Image& message = UiFactory::image("Message", root, {680, 70}, back);
    message.setType(engine::Image::Type::SLICED);
    // Under the banner: the panel stands below the selection, which the camera centres.
    message.rectTransform().setAnchors({0.5f, 1}, {0.5f, 1});
    message.rectTransform().setAnchoredPosition({0, -250});
    ui.messageTransform = &message.gameObject();
    ui.messageText = &UiFactory::label("Text", message.transform(), {640, 60}, "", TEXT);
    ui.messageText->setRichText(true);
    ui.messageText->setAlignment(engine::HorizontalAlignment::CENTER, engine::VerticalAlignment::MIDDLE);
    message.gameObject().setActive(false);
    // The weapon panel at the foot of the screen, the attacker panel beside its colony, the sight over the target.
    engine::Image& weapons = UiFactory::image("AttackUI", root, WEAPON_PANEL_SIZE, back);
    weapons.setType(engine::Image::Type::SLICED);
    weapons.rectTransform().setAnchors({0.5f, 0}, {0.5f, 0});
    // The position is that of the centre, so half the height is added to the gap: 135 + 20 = 155
    // leaves the panel 20 above the screen's bottom edge.
    weapons.rectTransform().setAnchoredPosition({0, WEAPON_PANEL_SIZE.y * 0.5f + WEAPON_PANEL_GAP});
    ui.weaponInfoUI = &WeaponInfoUI::build(weapons.gameObject());
    ui.attackUI = &weapons.gameObject();
    ui.attackUI->setActive(false);
    engine::RectTransform& attacker = UiFactory::node("AttackerUI", root, ATTACKER_SIZE);
    ui.planetAttackerUI = &attacker.gameObject().addComponent<PlanetAttackerUI>();
    ui.planetAttackerUI->build();
    ui.attackerUI = &attacker.gameObject();
    ui.attackerUI->setActive(false);
    engine::Image& sight = UiFactory::image("AttackSight", root, SIGHT_SIZE, {.name = names ? names->attackSight : ""});
    sight.setPreserveAspect(true);
    ui.attackSight = &sight.gameObject();
    ui.attackSight->setActive(false);
    // The forge's sight stands at the centre of the screen, where the camera's drag brings the chosen spot.
    engine::RectTransform& forge = UiFactory::node("CreatePlanetUI", root, FORGE_SIGHT_SIZE);
    ui.createPlanetUI = &CreateNewPlanetUI::build(forge.gameObject());
    ui.createPlanetButton =
        &UiFactory::button("CreatePlanetButton", root, FORGE_BUTTON_SIZE, text("CREATE_PLANET"), TEXT);
    auto& forgeButton = *ui.createPlanetButton->gameObject().getComponent<engine::RectTransform>();
    forgeButton.setAnchors({1, 0}, {1, 0});
    forgeButton.setAnchoredPosition(FORGE_BUTTON_AT);
    ui.createPlanetButton->onClick.add([&ui] { ui.DisplayCreatePlanet(); });
    // The forge part is handed the button that opens it, so this line has to come after both have
    // been created.
    ui.createPlanetUI->buttonDisplayCreatePlanetUI = &ui.createPlanetButton->gameObject();
    forge.gameObject().setActive(false);
    ui.topUI = &SolarSystemTopUI::build(root);
    return ui;
}

// The owner is looked up at the moment of the click, not kept from when the panel was filled. With
// no current planet, no owning faction or no popup, the click has no effect.
void SolarSystemUI::TradeWithCurrentFaction()
{
    Faction* owner = currentPlanet ? SolarSystem::currentFactionOf(*currentPlanet) : nullptr;
    if (PopupMessage* popup = PopupMessage::instance; popup && owner) {
        popup->displayMarketCommerceWithFaction(*owner);
    }
}

// Finds the owner the same way as TradeWithCurrentFaction and ends as quietly when there is none.
// Whether the gift is allowed is settled earlier, when displayPlanetUI enables or disables the
// button.
void SolarSystemUI::GiveToCurrentFaction()
{
    Faction* owner = currentPlanet ? SolarSystem::currentFactionOf(*currentPlanet) : nullptr;
    if (PopupMessage* popup = PopupMessage::instance; popup && owner) {
        popup->DisplayGiveToFaction(*owner);
    }
}

// The latest component to wake becomes the shared one, replacing any earlier Instance.
void SolarSystemUI::awake()
{
    Instance = this;
    if (messageText) {
        messageText->setText("");
    }
}

void SolarSystemUI::onDestroy()
{
    // Clears the pointer only if it is still this object. If a successor woke before this one was
    // destroyed, its registration survives.
    if (Instance == this) {
        Instance = nullptr;
    }
}

// A null part counts as hidden, so callers need no test of their own.
bool SolarSystemUI::shown(const engine::Component* pPart)
{
    return pPart && pPart->gameObject().activeSelf();
}

bool SolarSystemUI::shown(const engine::GameObject* pPart)
{
    return pPart && pPart->activeSelf();
}

bool SolarSystemUI::panelShown() const
{
    return shown(planetUI);
}

// Starts the screen with its panels closed. In the STARSHIP state the prompt has no delay and
// stays until hideMessage() is called, as landOnCurrentPlanet does once a destination is chosen;
// in other states the bar is hidden and the forge button depends on
// canDisplayCreatePlanetButton().
void SolarSystemUI::onEnable()
{
    show(planetUI, false);
    show(attackUI, false);
    show(attackerUI, false);
    show(attackSight, false);
    show(createPlanetUI, false);
    const SolarSystemView* map = SolarSystemView::Instance;
    if (map && map->State() == SolarSystemView::STATE::STARSHIP) {
        displayMessage(text("choose_destination"));
        show(createPlanetButton, false);
    } else {
        show(messageTransform, false);
        show(createPlanetButton, canDisplayCreatePlanetButton());
    }
}

void SolarSystemUI::update()
{
    // Repeated on every update because the planet's place on screen shifts as the camera moves,
    // and the panel has to follow it.
    placePanel();
}

// Projects the selected object from the world to the screen, then into the coordinates of the
// panel's parent. It follows the map's selection rather than currentPlanet, so it serves asteroids
// too. With no selection or camera the panel stays where it was.
void SolarSystemUI::placePanel()
{
    const SolarSystemView* map = SolarSystemView::Instance;
    if (!map || !map->CurrentSpaceObject() || !planetUI || !MainCamera::Instance || !MainCamera::Instance->camera) {
        return;
    }
    const engine::Vec2 screen = MainCamera::Instance->camera->worldToScreenPoint(
        map->CurrentSpaceObject()->transform().position(), engine::Screen::size());
    auto* rect = planetUI->getComponent<engine::RectTransform>();
    engine::RectTransform* parent = rect ? rect->parentRect() : nullptr;
    engine::Vec2 local;
    if (parent && parent->screenPointToLocal(screen, local)) {
        rect->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // The position is the panel's centre, so half its height is taken off to keep the top edge
        // PANEL_GAP below the planet. At 520 high the centre sits 260 + 60 = 320 lower; at the war
        // height of 290, 145 + 60 = 205.
        rect->setAnchoredPosition({local.x, local.y - rect->sizeDelta().y * 0.5f - PANEL_GAP});
    }
}

// Needs both the FREE state and the research, so code that changes the state must do so before
// asking.
bool SolarSystemUI::canDisplayCreatePlanetButton() const
{
    const SolarSystemView* map = SolarSystemView::Instance;
    const GameInfo* game = GameInfo::Instance();
    return map && map->State() == SolarSystemView::STATE::FREE && game &&
           game->hasAcquiredResearch(Constants::RESEARCH_TYPES::PLANETARY_FORGE);
}

// Hides the optional parts first, then shows those of the case at hand: a planet of the player, a
// faction's planet or one held by nobody, with or without a starship waiting for a destination. A
// part added to the panel has to be hidden in the first half, or it will linger from the previous
// selection.
void SolarSystemUI::displayPlanetUI(Planet& pPlanet)
{
    const SolarSystemView* map = SolarSystemView::Instance;
    const bool starship = map && map->State() == SolarSystemView::STATE::STARSHIP;
    const GameInfo* game = GameInfo::Instance();
    show(attackUI, false);
    show(attackSight, false);
    show(attackButton, false);
    show(planetInfo, true);
    currentPlanet = &pPlanet;
    show(planetUI, true);
    // War mode may have left the panel at its short height. It is restored before placing, since
    // the placement depends on it.
    panelHeight(planetUI, PANEL_SIZE.y);
    placePanel();

    set(planetTemperature, pPlanet.getTemperature(PlayerInfo::Instance().TemperatureMode()));
    set(planetDistance, shortest(pPlanet.sunDistance) + text("astronomical_unit"));
    set(planetWind, std::to_string(pPlanet.windSpeed));
    // The type's name becomes part of two localisation keys, so a new planet type needs both a
    // PLANET_TYPE_ and a PLANET_TYPE_DESC_ entry.
    const std::string kind(Constants::toName(pPlanet.miniPlanetGraphType));
    set(planetDescription, text("PLANET_TYPE_DESC_" + kind));
    set(planetType, text("PLANET_TYPE_" + kind));

    show(distanceGroup, false);
    show(descriptionGroup, true);
    show(landButton, false);
    show(tripButton, false);
    show(tradeButton, false);
    show(giveToFactionButton, false);
    // Locked by default; the branch for the player's colonies unlocks it. OnPlanetNameChange tests
    // this flag as well as the field being disabled.
    nameEditable = false;
    if (planetNameInput) {
        // Filled without notifying, so that showing a name is not taken for the player typing one.
        planetNameInput->setTextWithoutNotify(pPlanet.name);
        planetNameInput->setInteractable(false);
    }

    // The shield row depends on the planet's maximum alone, whoever holds the planet.
    show(ShieldGroup, pPlanet.MaxShieldValue() > 0);
    show(RessourcesGroup, false);
    show(PlanetDetailGroup, false);
    show(CivTypeGroup, false);
    show(LifeGroup, false);
    UpdateLifeAndShield(pPlanet);
    if (TagUI) {
        TagUI->DisplayTags(pPlanet);
    }
    show(TagGroup, pPlanet.hasOneTag());

    Faction* owner = map ? map->factionOf(pPlanet) : nullptr;
    // starship can be true only when map is not null, so map is used here without another test.
    // This branch does not exclude the colony branch below: one of the player's own planets can be
    // a destination and show both the trip and its colony figures.
    if (starship && !owner) {
        show(tripButton, true);
        show(landButton, false);
        MiniPlanet* from = map->LastViewedPlanet();
        SpaceObjectView* selected = map->CurrentSpaceObject();
        // Measured from the last viewed planet to the selection. If either is missing the distance
        // is 0, and the price is worked out from that 0.
        const float distance = from && selected ? SolarSystem::GetDistanceAstronomicDistanceBetweenTwoElement(
                                                      selected->transform().position(), from->transform().position())
                                                : 0;
        set(distanceTxt, text("distance") + " " + twoDecimals(distance) + text("astronomical_unit"));
        show(distanceGroup, true);
        const GameManager* controller = GameManager::Instance;
        // The starship's level enters the price; without a starship structure, level 1 is assumed.
        const int level = controller && controller->starshipStructure ? controller->starshipStructure->getLevel() : 1;
        const Resource price = SolarSystem::getPriceForTravelToPlanet(distance, level);
        // The formatter takes a list, so the single price is wrapped in one.
        const std::vector<Resource> prices{price};
        set(costTxt, text("cost_per_civ") + " <align=\"right\"><size=50>" +
                         AllResourcesText::getBasicStringFromResources(&prices) + "</size></align>");
    }
    if (game && game->isColonized(pPlanet)) {
        show(LifeGroup, true);
        show(PlanetDetailGroup, true);
        show(CivTypeGroup, true);
        show(RessourcesGroup, true);
        nameEditable = true;
        if (planetNameInput) {
            planetNameInput->setInteractable(true);
        }
        set(planetNbCiv, std::to_string(pPlanet.listOfCiv.size()));
        // Shows what is left over the capacity: a capacity of 10 with nbEnergie at 4 reads "6/10".
        const int capacity = pPlanet.getNbEnergieCapacityWithBonus();
        set(planetEnergie, std::to_string(capacity - pPlanet.nbEnergie) + "/" + std::to_string(capacity));
        set(planetPollution, std::to_string(pPlanet.getNbPollutionWithBonus()));
        set(planetRegen, std::to_string(pPlanet.getNaturalRegenWithBonus()));
        set(planetAscention, std::to_string(pPlanet.getAscentionPerPeriod()));
        show(tripButton, starship);
        show(landButton, !starship);
        const PrefabSO* names = PrefabSO::current();
        // Walks the species alongside the pictures. Pictures left over once the species run out
        // are hidden, and species beyond the last picture are not shown. The iterator moves on
        // even when a picture is null, so later ones do not repeat a species.
        auto species = pPlanet.listOfCivTypesAvailables.begin();
        for (engine::Image* picture : civTypeImages) {
            const bool has = species != pPlanet.listOfCivTypesAvailables.end();
            show(picture, has);
            if (has && picture && names) {
                picture->setSprite(engine::Sprite{.name = names->npcBodySpriteOf(*species)});
            }
            if (has) {
                ++species;
            }
        }
        UpdateResourceProduct(pPlanet);
    } else if (owner && !starship) {
        const Faction& faction = *owner;
        show(LifeGroup, true);
        show(CivTypeGroup, true);
        // A faction has one species, so the first picture holds it and the others are hidden, as
        // they may still show a colony's.
        for (std::size_t i = 0; i < civTypeImages.size(); ++i) {
            show(civTypeImages[i], i == 0);
        }
        if (const PrefabSO* names = PrefabSO::current(); names && civTypeImages[0]) {
            civTypeImages[0]->setSprite(engine::Sprite{.name = names->npcBodySpriteOf(faction.civType)});
        }
        show(attackButton, true);
        const auto relationship = faction.getRelationship();
        show(tradeButton, true);
        if (tradeButton) {
            // The button stays visible but cannot be pressed unless the faction is FRIEND or ALLY.
            tradeButton->setInteractable(relationship == Faction::RELATIONSHIP::FRIEND ||
                                         relationship == Faction::RELATIONSHIP::ALLY);
        }
        show(giveToFactionButton, true);
        // A gift needs a resource the faction wants and a relationship other than WORST_ENEMY.
        // When either fails the button is disabled and the resource's icon hidden, so the icon is
        // not looked up for NONE.
        const auto wanted = faction.getWantedResourceType();
        const bool canGive =
            wanted != Constants::RESOURCE_TYPES::NONE && relationship != Faction::RELATIONSHIP::WORST_ENEMY;
        if (giveToFactionButton) {
            giveToFactionButton->setInteractable(canGive);
        }
        show(giveToFactionImage, canGive);
        if (const PrefabSO* names = PrefabSO::current(); canGive && names && giveToFactionImage) {
            giveToFactionImage->setSprite(engine::Sprite{.name = names->resourceIconOf(wanted)});
        }
    } else if (owner) {
        // A faction's planet cannot be chosen as a starship's destination, so the panel keeps its
        // description and offers no action.
        show(landButton, false);
        show(tripButton, false);
        show(attackButton, false);
        show(giveToFactionButton, false);
    } else if (!starship) {
        // Held by nobody and no starship waiting: attacking is the one action offered.
        show(attackButton, true);
    }
}

// Reuses the planet panel for an asteroid. Clearing currentPlanet makes the landing, trade, gift
// and rename handlers do nothing, while placePanel still works because it follows the map's
// selection. The figures are blanked at the end since their group stays visible and would keep the
// last planet's values.
void SolarSystemUI::displayInterestPointUI(const InterestPoint& pInterestPoint)
{
    currentPlanet = nullptr;
    show(attackSight, false);
    show(attackUI, false);
    show(planetUI, true);
    show(planetInfo, true);
    panelHeight(planetUI, PANEL_SIZE.y);
    placePanel();
    nameEditable = false;
    if (planetNameInput) {
        planetNameInput->setTextWithoutNotify(text("ASTEROID"));
        planetNameInput->setInteractable(false);
    }
    set(planetDescription, text(LocalisationKeys::asteroidTypeDescription(pInterestPoint.asteroidType)));
    set(planetType, text(LocalisationKeys::asteroidType(pInterestPoint.asteroidType)));
    for (engine::Button* hidden : {landButton, tripButton, tradeButton, giveToFactionButton, attackButton}) {
        show(hidden, false);
    }
    show(descriptionGroup, true);
    for (engine::GameObject* hidden :
         {distanceGroup, ShieldGroup, RessourcesGroup, PlanetDetailGroup, CivTypeGroup, LifeGroup, TagGroup}) {
        show(hidden, false);
    }
    set(planetTemperature, "");
    set(planetDistance, "");
    set(planetWind, "");
}

void SolarSystemUI::hidePlanetUI()
{
    show(planetUI, false);
    currentPlanet = nullptr;
}

// The gauges get their range before their value, so the value is set against the right maximum. A
// negative shield maximum becomes 0 for the gauge. Values are set without notifying, as this is
// display and not input.
void SolarSystemUI::UpdateLifeAndShield(const Planet& pPlanet)
{
    set(planetShield,
        "<size=30>" + std::to_string(pPlanet.ShieldValue()) + "</size>/" + std::to_string(pPlanet.MaxShieldValue()));
    if (shieldSlider) {
        shieldSlider->setRange(0, static_cast<float>(std::max(pPlanet.MaxShieldValue(), 0)));
        shieldSlider->setValueWithoutNotify(static_cast<float>(pPlanet.ShieldValue()));
    }
    set(planetLife,
        "<size=30>" + std::to_string(pPlanet.Life()) + "</size>/" + std::to_string(Constants::INIT_PLANET_LIFE));
    if (lifeSlider) {
        lifeSlider->setRange(0, static_cast<float>(Constants::INIT_PLANET_LIFE));
        lifeSlider->setValueWithoutNotify(static_cast<float>(pPlanet.Life()));
    }
}

void SolarSystemUI::UpdateResourceProduct(const Planet& pPlanet)
{
    // Copies the planet's entries into the vector type that the formatter takes.
    std::vector<Resource> made(pPlanet.historicResources.begin(), pPlanet.historicResources.end());
    set(resourceProductText, AllResourcesText::getBasicStringFromResources(&made));
}

// Refreshes the production line alone, without rebuilding the panel. It does nothing when no
// planet is shown.
void SolarSystemUI::UpdateCurrentPlanetResourceProduct()
{
    if (currentPlanet) {
        UpdateResourceProduct(*currentPlanet);
    }
}

void SolarSystemUI::OnPlanetNameChange(const std::string& pText)
{
    if (!currentPlanet || !nameEditable) {
        return;
    }
    // The entered text goes through plainName together with the present name, and the result is
    // written back to the field, so the player sees the name that was kept and not necessarily the
    // one typed. It is stored before the object is selected again, so that whatever the selection
    // redraws reads the new name.
    currentPlanet->name = TextUtilsPG::plainName(pText, currentPlanet->name);
    if (planetNameInput) {
        planetNameInput->setTextWithoutNotify(currentPlanet->name);
    }
    if (SolarSystemView* map = SolarSystemView::Instance; map && map->CurrentSpaceObject()) {
        map->Select(*map->CurrentSpaceObject());
    }
}

// Outside the STARSHIP state this just zooms the camera in. In it, the planet becomes the
// starship's destination, the helper moves there and a routine closes the trip after a delay.
void SolarSystemUI::landOnCurrentPlanet()
{
    SolarSystemView* map = SolarSystemView::Instance;
    if (!map || !currentPlanet) {
        return;
    }
    if (map->State() != SolarSystemView::STATE::STARSHIP) {
        if (MainCamera::Instance) {
            MainCamera::Instance->zoomOnPlanet();
        }
        return;
    }
    if (GameManager* controller = GameManager::Instance; controller && controller->starshipStructure) {
        controller->starshipStructure->setDestinationPlanet(currentPlanet);
    }
    if (MiniPlanet* destination = map->getMiniPlanet(*currentPlanet); destination && map->chooseDestinationHelperUI) {
        map->chooseDestinationHelperUI->MoveTo(destination->transform().position());
    }
    hideMessage();
    // Has to come after the destination is set and the helper moved, because it clears
    // currentPlanet, which both of them use.
    hidePlanetUI();
    startRoutine(waitAndGoToLastViewPlanet(TRIP_STEP_SECONDS));
}

// Waits, moves the camera back to the last viewed planet, waits again, then zooms on it and ends
// destination mode, so the whole takes twice pDelay. The starship and the STARSHIP state are kept
// until the last steps, so code running during the waits still sees a trip under way.
engine::Routine SolarSystemUI::waitAndGoToLastViewPlanet(float pDelay)
{
    co_await engine::waitSeconds(pDelay);
    SolarSystemView* map = SolarSystemView::Instance;
    if (map && map->LastViewedPlanet()) {
        map->MoveCameraByTimeTo(map->LastViewedPlanet()->transform().position(), CAMERA_BACK_SECONDS,
                                CAMERA_BACK_DECAL);
    }
    co_await engine::waitSeconds(pDelay);
    // Read again after the wait, since the map may have been destroyed or replaced while the
    // routine slept.
    map = SolarSystemView::Instance;
    if (map && map->LastViewedPlanet()) {
        map->zoomOnLastViewedPlanet();
    }
    if (ControleManager::Instance) {
        ControleManager::Instance->DestinationSelected();
    }
    if (GameManager::Instance) {
        GameManager::Instance->starshipStructure = nullptr;
    }
    if (SolarSystemView::Instance) {
        SolarSystemView::Instance->setState(SolarSystemView::STATE::FREE);
    }
}

// Turns the map and this screen to war; without a map nothing changes. The target's name, life and
// shield stay while the rest of its panel is hidden. pIsAttackFromPlayer decides one thing only:
// whether a faction's planet shows its bubble about the coming attack.
void SolarSystemUI::displayAttackMode(bool pIsAttackFromPlayer)
{
    SolarSystemView* map = SolarSystemView::Instance;
    if (!map) {
        return;
    }
    map->SetToAttackMode();
    map->DrawAttackLines();
    show(attackUI, true);
    show(planetInfo, false);
    show(PlanetDetailGroup, false);
    show(descriptionGroup, false);
    show(CivTypeGroup, false);
    show(tradeButton, false);
    show(giveToFactionButton, false);
    show(attackButton, false);
    show(distanceGroup, false);
    show(createPlanetButton, false);
    // The groups just hidden leave the lower part empty, so the panel is shortened and then placed
    // again to keep its top edge at the same gap.
    panelHeight(planetUI, WAR_PANEL_HEIGHT);
    placePanel();
    if (pIsAttackFromPlayer && currentPlanet && map->factionOf(*currentPlanet)) {
        if (MiniPlanet* mini = map->getMiniPlanet(*currentPlanet)) {
            mini->DisplayBubbleFactionWillBeUnderAttack();
        }
    }
    if (ScreenManager::Instance && ScreenManager::Instance->commonBottomUI) {
        ScreenManager::Instance->commonBottomUI->DisplayWarSolarSystem();
    }
    if (SoundManager::Instance) {
        SoundManager::Instance->playWarMusic();
    }
    if (MainCamera::Instance) {
        MainCamera::Instance->changeColorToWar();
    }
}

void SolarSystemUI::selectAttackerPlanet(MiniPlanet& pMiniPlanet)
{
    if (planetAttackerUI) {
        // Made active before Init, so the part is already live when it takes the attacker's data.
        show(attackerUI, true);
        planetAttackerUI->Init(pMiniPlanet);
    }
}

void SolarSystemUI::hideAttackerPlanet()
{
    if (planetAttackerUI) {
        // The part's own hide() runs while its object is still active; the object is switched off
        // afterwards.
        planetAttackerUI->hide();
    }
    show(attackerUI, false);
}

// Leaves war or forge mode. The map goes back first because canDisplayCreatePlanetButton reads its
// state and would refuse while another mode holds. The planet panel is not resized here; the next
// displayPlanetUI or displayInterestPointUI does that.
void SolarSystemUI::displayNormalMode()
{
    if (SolarSystemView::Instance) {
        SolarSystemView::Instance->setToNormalMode();
    }
    show(attackUI, false);
    show(attackerUI, false);
    show(createPlanetUI, false);
    show(createPlanetButton, canDisplayCreatePlanetButton());
    if (MainCamera::Instance) {
        MainCamera::Instance->changeColorToSolarSystemColor();
    }
    if (SoundManager* sound = SoundManager::Instance) {
        sound->stopMusic(true);
        sound->changeVolumeDuringMap();
    }
}

void SolarSystemUI::DisplayCreatePlanet()
{
    SolarSystemView* map = SolarSystemView::Instance;
    if (!map) {
        return;
    }
    // Set before the sight is shown, so anything that checks the state when it appears already
    // finds CREATE_PLANET.
    map->setState(SolarSystemView::STATE::CREATE_PLANET);
    show(createPlanetUI, true);
    if (ScreenManager::Instance && ScreenManager::Instance->commonBottomUI) {
        ScreenManager::Instance->commonBottomUI->DisplayCreatePlanetSolarSystem();
    }
    map->Deselect();
}

// Sets no timer: the text stays until something calls hideMessage().
void SolarSystemUI::displayMessage(const std::string& pText)
{
    show(messageTransform, true);
    set(messageText, pText);
}

void SolarSystemUI::displayMessage(const std::string& pText, float pDelay)
{
    displayMessage(pText);
    // Drops the hide still pending from an earlier message, so the new one gets its full time.
    // With delays of 5 seconds, a second message shown at 4 disappears at 9, not at 5.
    cancelInvoke("hideMessage");
    invoke("hideMessage", pDelay, [this] { hideMessage(); });
}

void SolarSystemUI::displayMessageResource(const std::vector<Resource>& pResources, float pDelay)
{
    show(messageTransform, true);
    if (messageText) {
        // Adds to the text already shown instead of replacing it, so a caller can display a
        // sentence and then append the resources to it. Two calls in a row show both lists, and
        // the timer starts afresh with the latest.
        messageText->setText(messageText->text() + AllResourcesText::getBasicStringFromResources(&pResources));
    }
    cancelInvoke("hideMessage");
    invoke("hideMessage", pDelay, [this] { hideMessage(); });
}

// Empties the text as well as hiding the bar; otherwise the next displayMessageResource would
// append to the old message.
void SolarSystemUI::hideMessage()
{
    set(messageText, "");
    show(messageTransform, false);
}
