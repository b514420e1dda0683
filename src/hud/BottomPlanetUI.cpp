/*
 * Builds and fills the bar that describes the planet on view: an editable name between two arrows,
 * the wind, temperature and distance figures, and a row of tags. The widgets are created in build,
 * which stores pointers to them in the component; UpdateDisplay and UpdateTags then copy current
 * values into them, and OnPlanetNameChange carries a typed name back to the planet. These three
 * start from shownPlanet, which gives null unless the viewed planet belongs to the current solar
 * system. The component sits on the parent object, not on the bar's own image.
 */
#include "hud/BottomPlanetUI.h"

#include "data/LocalisationDatabase.h"
#include "data/PrefabSO.h"
#include "data/TextUtilsPG.h"
#include "game/GameManager.h"
#include "hud/TagsUI.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/PlayerInfo.h"
#include "model/SolarSystem.h"
#include "planet/PlanetView.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

#include <algorithm>
#include <memory>
#include <string_view>

namespace {

using engine::UiFactory;

// Above the bottom bar's row of buttons, clear of them.
constexpr engine::Vec2 BAR{600, 124};
constexpr float BOTTOM = 166;
constexpr float TEXT_SIZE = 26;
constexpr engine::Vec2 ARROW{60, 64};

// A unit as the text table gives it, without the space some of them start with: the bar puts its own.
std::string unit(std::string_view pKey)
{
    std::string text = LocalisationDatabase::Instance().getString(pKey);
    const auto first = text.find_first_not_of(' ');
    // Empty text or text of spaces only has no first character to cut at, and substr would throw
    // on npos.
    return first == std::string::npos ? std::string() : text.substr(first);
}

engine::Label& figure(const char* pName, engine::Transform& pBar, float pX)
{
    // Each figure is 600 / 3 - 8 = 192 wide while their centres stand 200 apart, which leaves a
    // gap of 8 between neighbours.
    engine::Label& label = UiFactory::label(pName, pBar, {BAR.x / 3 - 8, 44}, "", TEXT_SIZE);
    label.setAlignment(engine::HorizontalAlignment::CENTER, engine::VerticalAlignment::MIDDLE);
    label.setWrap(false);
    // The lower row, at -124 / 4 + 2 = -29 from the middle; the name and the arrows share the
    // upper one at 27.
    label.rectTransform().setAnchoredPosition({pX, -BAR.y / 4 + 2});
    return label;
}

engine::GameObject& arrow(const char* pName, engine::Transform& pBar, float pSide, int pStep)
{
    engine::Image& image =
        UiFactory::image(pName, pBar, ARROW, {.name = PrefabSO::currentPicture(&PrefabSO::planetArrow)});
    image.setPreserveAspect(true);
    // pSide is -1 or 1, so the arrow's centre lies 300 - 30 - 14 = 256 to that side, 14 short of
    // the bar's edge.
    image.rectTransform().setAnchoredPosition({pSide * (BAR.x / 2 - ARROW.x / 2 - 14), BAR.y / 4 - 4});
    if (pSide < 0) {
        // The next planet's arrow turned round.
        image.transform().setLocalRotationZ(180);
    }
    engine::Button& button = image.gameObject().addComponent<engine::Button>();
    button.setTargetGraphic(&image);
    // The step is captured by value because the handler outlives this call. GameManager is looked
    // up at each click, so it may be created or replaced after the bar is built.
    button.onClick.add([pStep] {
        if (GameManager* controller = GameManager::Instance) {
            controller->displayNextPlanet(pStep);
        }
    });
    return image.gameObject();
}

// Only a planet of the game in play: while a new game is made under the old scene, the planet view still holds a
// planet of the record before.
Planet* shownPlanet()
{
    Planet* shown = PlanetView::Instance ? PlanetView::Instance->planet() : nullptr;
    const GameInfo* game = GameInfo::Instance();
    const SolarSystem* system = game ? game->CurrentSolarSystem() : nullptr;
    if (!shown || !system) {
        return nullptr;
    }
    // Only addresses are compared, so a planet that is no longer in the system is not read here.
    const bool inPlay = std::ranges::any_of(
        system->planets, [shown](const std::unique_ptr<Planet>& pPlanet) { return pPlanet.get() == shown; });
    return inPlay ? shown : nullptr;
}

}  // namespace

BottomPlanetUI& BottomPlanetUI::build(engine::Transform& pParent)
{
    engine::Sprite back{.name = PrefabSO::currentPicture(&PrefabSO::bottomBar)};
    // The borders keep the 24 units at each edge unstretched when the sliced image is drawn at the
    // bar's size.
    back.border = {24, 24, 24, 24};
    engine::Image& look = UiFactory::image("PlanetInfo", pParent, BAR, back);
    look.setType(engine::Image::Type::SLICED);
    look.rectTransform().setAnchors({0.5f, 0}, {0.5f, 0});
    // 166 + 62 = 228 above the parent's bottom edge, which puts the bar's lower edge at BOTTOM as
    // long as its pivot is in the middle.
    look.rectTransform().setAnchoredPosition({0, BOTTOM + BAR.y / 2});
    BottomPlanetUI& bar = pParent.gameObject().addComponent<BottomPlanetUI>();
    engine::Transform& at = look.transform();

    // 600 - 120 - 60 = 420 wide. The arrows' inner edges stand 226 from the middle, so 16 stays
    // free on each side of the field.
    bar.nameText = &UiFactory::inputField("Name", at, {BAR.x - 2 * ARROW.x - 60, 50}, "", TEXT_SIZE * 1.2f);
    bar.nameText->gameObject().getComponent<engine::RectTransform>()->setAnchoredPosition({0, BAR.y / 4 - 4});
    bar.nameText->setCharacterLimit(static_cast<int>(TextUtilsPG::PLAIN_NAME_LENGTH));
    // The handler keeps a reference to the component, which must live as long as the field; the
    // field hangs below the object that carries it.
    bar.nameText->onEndEdit.add([&bar](const std::string& pTyped) { bar.OnPlanetNameChange(pTyped); });
    bar.buttonChangePlanetLeft = &arrow("PreviousPlanet", at, -1, -1);
    bar.buttonChangePlanetRight = &arrow("NextPlanet", at, 1, 1);
    bar.windText = &figure("Wind", at, -BAR.x / 3);
    bar.temperatureText = &figure("Temperature", at, 0);
    bar.distanceText = &figure("Distance", at, BAR.x / 3);
    engine::RectTransform& tags = UiFactory::node("TagsUI", at, {BAR.x, 48});
    tags.setAnchors({0.5f, 1}, {0.5f, 1});
    tags.setAnchoredPosition({0, 30});
    bar.tagsUI = &tags.gameObject().addComponent<TagsUI>();
    // Hidden until UpdateTags finds a planet with a tag.
    tags.gameObject().setActive(false);
    return bar;
}

std::string BottomPlanetUI::formatDistance(float pSunDistance)
{
    return TextUtilsPG::roundedDecimal(pSunDistance, 2);
}

void BottomPlanetUI::UpdateDisplay()
{
    const Planet* planet = shownPlanet();
    const GameInfo* game = GameInfo::Instance();
    const bool several = game && game->colonizedPlanets.size() > 1;
    // The arrows need a second colonised planet to lead to. They are set before the planet is
    // tested, so they follow the game even when no planet is shown.
    for (engine::GameObject* button : {buttonChangePlanetLeft, buttonChangePlanetRight}) {
        if (button) {
            button->setActive(several);
        }
    }
    // From here on the fields keep their last contents when there is no planet to show.
    if (!planet) {
        return;
    }
    if (windText) {
        windText->setText(std::to_string(planet->windSpeed) + " " + unit("wind_unit"));
    }
    if (nameText) {
        // Written without notification, so that a refresh does not count as the player's typing.
        nameText->setTextWithoutNotify(planet->name);
    }
    if (temperatureText) {
        temperatureText->setText(planet->getTemperature(PlayerInfo::Instance().TemperatureMode()));
    }
    if (distanceText) {
        distanceText->setText(formatDistance(planet->sunDistance) + " " + unit("astronomical_unit"));
    }
}

void BottomPlanetUI::UpdateTags()
{
    const Planet* planet = shownPlanet();
    const bool tagged = planet && planet->hasOneTag();
    if (tagsUI) {
        tagsUI->gameObject().setActive(tagged);
        if (tagged) {
            tagsUI->DisplayTags(*planet);
        }
    }
}

void BottomPlanetUI::OnPlanetNameChange(const std::string& pTyped)
{
    Planet* planet = shownPlanet();
    if (!planet) {
        return;
    }
    planet->name = TextUtilsPG::plainName(pTyped, planet->name);
    // plainName may have changed what was typed, so the field is set to the name actually kept.
    if (nameText) {
        nameText->setTextWithoutNotify(planet->name);
    }
}
