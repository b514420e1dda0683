/*
 * Builds the options panel row by row and ties its controls to the player's profile. The unit and
 * offset toggles change the profile at once, while saving waits until the panel is hidden and the
 * profile differs from the copy taken when it was shown. Orientation goes its own way: its toggle
 * only enables the apply button, and that button stores, saves and switches. The sound and music
 * toggles are handed to a SoundAndMusicOptions component on the same object.
 */
#include "screens/Options.h"

#include "data/LocalisationDatabase.h"
#include "game/GameManager.h"
#include "game/SoundAndMusicOptions.h"
#include "model/PlayerInfo.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiFactory.h"
#include "screens/PlainLook.h"

#include <string>

namespace {

using engine::UiFactory;

constexpr engine::Vec2 PANEL{620, 640};
constexpr engine::Vec2 TOGGLE{440, 56};
constexpr float ROW = 78;
constexpr float TEXT_SIZE = 28;

std::string text(std::string_view pKey)
{
    return LocalisationDatabase::Instance().getString(pKey);
}

engine::Toggle& row(engine::Transform& pPanel, const char* pName, int pRow, std::string pText, float pX = 0,
                    engine::Vec2 pSize = TOGGLE)
{
    engine::Toggle& toggle = UiFactory::toggle(pName, pPanel, pSize, std::move(pText), TEXT_SIZE);
    // Rows count down from the top of the panel, whose origin is its centre: row 0 lies at 640 / 2
    // - 70 = 250 and row 3 at 250 - 3 * 78 = 16. Toggles that share a row differ only in pX.
    rectOf(toggle).setAnchoredPosition({pX, PANEL.y / 2 - 70 - static_cast<float>(pRow) * ROW});
    return toggle;
}

}  // namespace

Options& Options::build(engine::Transform& pParent)
{
    engine::Image& look = panel("OptionsPanel", pParent, PANEL);
    Options& options = look.gameObject().addComponent<Options>();
    engine::Transform& at = look.transform();
    options.soundToggle = &row(at, "Sound", 0, text("OPTIONS_SOUND"));
    options.musicToggle = &row(at, "Music", 1, text("OPTIONS_MUSIC"));
    SoundAndMusicOptions& sound = look.gameObject().addComponent<SoundAndMusicOptions>();
    sound.soundToggle = options.soundToggle;
    sound.musicToggle = options.musicToggle;

    engine::Label& unit = UiFactory::label("Temperature", at, {TOGGLE.x, 50}, text("OPTIONS_TEMPERATURE"), TEXT_SIZE);
    rectOf(unit).setAnchoredPosition({0, PANEL.y / 2 - 70 - 2 * ROW});
    engine::ToggleGroup& units = look.gameObject().addComponent<engine::ToggleGroup>();
    const char* unitKeys[] = {"celsius_short", "fahrenheit_short", "kelvin_short"};
    // The loop index is also the value later cast to TEMPERATURE_MODE, so the order of unitKeys
    // must follow that enum. The three toggles stand at x = -170, 0 and 170; each is 130 wide,
    // which leaves 40 between them.
    for (int mode = 0; mode < 3; ++mode) {
        engine::Toggle& toggle =
            row(at, unitKeys[mode], 3, text(unitKeys[mode]), (static_cast<float>(mode) - 1) * 170, {130, TOGGLE.y});
        toggle.setGroup(&units);
        toggle.onValueChanged.add([&options, mode](bool pOn) {
            // Only a toggle going on stores its mode, so the one that loses the choice cannot
            // overwrite the new unit.
            if (pOn) {
                options.ChangeTemperatureMode(mode);
            }
        });
        options.temperatureButtons[static_cast<std::size_t>(mode)] = &toggle;
    }
    options.decalUIToggle = &row(at, "DecalUI", 4, text("OPTIONS_DECAL_TOP_UI"));
    options.decalUIToggle->onValueChanged.add([&options](bool pOn) { options.DecalUI(pOn); });
    options.isOnLandscapeScreenModeToggle = &row(at, "Landscape", 5, text("OPTIONS_LANDSCAPE"));
    // Set silently and before the listener is added, so that showing the stored orientation does
    // not enable the apply button.
    options.isOnLandscapeScreenModeToggle->setIsOnWithoutNotify(PlayerInfo::Instance().isLandscapeMode);
    options.isOnLandscapeScreenModeToggle->onValueChanged.add([&options](bool) { options.ChangeOrientation(); });
    options.applyChangeLandscapeModeButton =
        &UiFactory::button("Apply", at, {240, 70}, text("OPTIONS_APPLY"), TEXT_SIZE);
    rectOf(*options.applyChangeLandscapeModeButton).setAnchoredPosition({0, PANEL.y / 2 - 70 - 6 * ROW - 10});
    options.applyChangeLandscapeModeButton->setInteractable(false);
    options.applyChangeLandscapeModeButton->onClick.add([&options] { options.ApplyChangeOrientTation(); });
    look.gameObject().setActive(false);
    return options;
}

Options::Shown Options::current()
{
    // Read from the profile and not from the toggles, so that a change made through another
    // component counts as well.
    const PlayerInfo& profile = PlayerInfo::Instance();
    return {.sound = profile.SoundOn(),
            .music = profile.MusicOn(),
            .temperature = static_cast<int>(profile.TemperatureMode()),
            .decal = profile.DecalTopUI()};
}

void Options::onEnable()
{
    mShown = current();
    const PlayerInfo& profile = PlayerInfo::Instance();
    const auto stored = static_cast<std::size_t>(profile.TemperatureMode());
    for (std::size_t mode = 0; mode < temperatureButtons.size(); ++mode) {
        if (temperatureButtons[mode]) {
            // Set without notice, since the listeners would otherwise write the profile while the
            // panel is only being filled.
            temperatureButtons[mode]->setIsOnWithoutNotify(mode == stored);
        }
    }
    if (decalUIToggle) {
        decalUIToggle->setIsOnWithoutNotify(profile.DecalTopUI());
    }
}

// An option changed and changed back during one showing compares equal and costs no save.
// Orientation is not part of the comparison, because ApplyChangeOrientTation saves it itself.
void Options::onDisable()
{
    // On the title too: its next read of the save would bring the old options back.
    if (current() != mShown) {
        GameManager::SavePlayerInfo();
    }
}

void Options::ChangeTemperatureMode(int pMode)
{
    PlayerInfo::Instance().setTemperatureMode(static_cast<Constants::TEMPERATURE_MODE>(pMode));
}

void Options::ChangeOrientation()
{
    if (applyChangeLandscapeModeButton) {
        applyChangeLandscapeModeButton->setInteractable(true);
    }
}

void Options::ApplyChangeOrientTation()
{
    // A panel without the toggle counts as not landscape. The field is set before the save so that
    // the save includes it.
    const bool landscape = isOnLandscapeScreenModeToggle && isOnLandscapeScreenModeToggle->isOn();
    PlayerInfo::Instance().isLandscapeMode = landscape;
    GameManager::SavePlayerInfo();
    PlayerInfo::Instance().ChangeScreenOrientation(landscape);
}

void Options::DecalUI(bool pValue)
{
    PlayerInfo::Instance().setDecalTopUI(pValue);
}
