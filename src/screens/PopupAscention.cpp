/*
 * Runs a popup of two pages: the first shows the ascension level, its gauge and the purchase, the
 * second what the new level brings. display opens the first page; a successful purchase sets
 * mustPlayLevelUpAnimation and, after a delay, displayNewLevel turns to the second. Its continue
 * button closes through closeAfterLevelUp, and desactive reads the flag to start the planet's
 * animation. Level, price and owned amount are read from GameInfo at each step, so the popup keeps
 * no copy of them.
 */
#include "screens/PopupAscention.h"

#include "data/LocalisationDatabase.h"
#include "data/LocalisationKeys.h"
#include "data/PrefabSO.h"
#include "data/ScriptableObjectManager.h"
#include "data/StructureSO.h"
#include "game/GameManager.h"
#include "game/SoundManager.h"
#include "hud/AllResourcesText.h"
#include "model/GameInfo.h"
#include "model/PlayerInfo.h"
#include "planet/ControleManager.h"
#include "planet/PlanetView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "screens/AscensionPurchase.h"
#include "screens/PlainLook.h"

#include <algorithm>
#include <string>

namespace {

using engine::UiFactory;
using engine::Vec2;
using STATE = ControleManager::CONTROL_STATE;

constexpr Vec2 POPUP_SIZE{620, 940};
constexpr Vec2 PORTRAIT{240, 240};
constexpr Vec2 GAUGE{220, 220};
constexpr Vec2 WIDE_BUTTON{360, 88};
constexpr Vec2 CLOSE_SIZE{64, 64};
constexpr Vec2 LINE{540, 60};
constexpr Vec2 STRUCTURE{112, 112};
constexpr float STRUCTURE_SPACING = 128;
constexpr int STRUCTURES_PER_ROW = 4;
constexpr std::uint32_t GOLD = 0xF2C230;

// The most structures one level opens in the loaded table.
int mostStructuresOfALevel()
{
    // Without a table the answer is 0, and build then makes no structure tiles.
    const auto* hub = ScriptableObjectManager::Instance;
    if (!hub || !hub->structureSo) {
        return 0;
    }
    std::size_t most = 0;
    // Each row asks for the size of its own unlock level, so a level with several rows is measured
    // several times with the same result. Levels opening 2, 5 and 3 structures give 5.
    for (const auto& row : hub->structureSo->listOfStuctures) {
        most = std::max(most, hub->structureSo->getListOfStructureUnlockedForLevel(row.unlock).size());
    }
    return static_cast<int>(most);
}

engine::GameObject& group(const char* pName, engine::Transform& pParent)
{
    engine::RectTransform& node = UiFactory::node(pName, pParent);
    node.stretch();
    return node.gameObject();
}

engine::Label& goldLabel(const char* pName, engine::Transform& pParent, Vec2 pSize, Vec2 pAt, float pFontSize)
{
    engine::Label& made = plainLabel(pName, pParent, pSize, pAt, pFontSize);
    made.setColor(engine::Color::hex(GOLD));
    return made;
}

}  // namespace

// The level name and the close button hang on the root and so belong to both pages; the rest sits
// in one of two groups that are switched as a whole. The result is left hidden for display to
// open.
PopupAscention& PopupAscention::build(engine::Transform& pOverlay)
{
    engine::Image& face = panel("PopupAscention", pOverlay, POPUP_SIZE);
    PopupAscention& popup = face.gameObject().addComponent<PopupAscention>();
    engine::Transform& root = face.transform();
    const LocalisationDatabase& texts = LocalisationDatabase::Instance();
    popup.levelNameText = &goldLabel("LevelName", root, {520, 70}, {0, 390}, 42);

    engine::GameObject& levelPage = group("AscentionGroup", root);
    popup.AscentionGroup = &levelPage;
    popup.factionImage = &UiFactory::image("Faction", levelPage.transform(), PORTRAIT);
    popup.factionImage->setPreserveAspect(true);
    popup.factionImage->rectTransform().setAnchoredPosition({0, 200});
    engine::Image& track = UiFactory::image("GaugeBack", levelPage.transform(), GAUGE,
                                            {.name = PrefabSO::currentPicture(&PrefabSO::ascensionGaugeBack)});
    track.rectTransform().setAnchoredPosition({0, -60});
    // The fill is a child of the track and has its size, so it covers the track exactly and moves
    // with it, as does the level number.
    popup.gaugeFill = &UiFactory::image("GaugeFill", track.transform(), GAUGE,
                                        {.name = PrefabSO::currentPicture(&PrefabSO::ascensionGaugeFill)});
    popup.gaugeFill->setType(engine::Image::Type::FILLED);
    // The fill sweeps a full circle from the top, so an amount of 0.75 covers three quarters of
    // it.
    popup.gaugeFill->setFillMethod(engine::Image::FillMethod::RADIAL_360);
    popup.gaugeFill->setFillOrigin(engine::Image::FillOrigin::TOP);
    popup.levelText = &plainLabel("Level", track.transform(), {160, 100}, {0, 0}, 80);
    popup.upgradeButton =
        &UiFactory::button("Upgrade", levelPage.transform(), WIDE_BUTTON, texts.getString("buy_ascension"), 34);
    rectOf(*popup.upgradeButton).setAnchoredPosition({0, -300});
    highlight(*popup.upgradeButton, true);
    popup.upgradeButton->onClick.add([&popup] { popup.BuyAscensionLevel(); });
    // Shares its place with the upgrade button; displayUpgradeButton shows one and hides the
    // other, so they never overlap.
    popup.nextLevel = &resourceLabel("NextLevel", levelPage.transform(), LINE, {0, -300}, 40);
    // The figures arrive as ready text from displayUpgradeButton, and the resource passed with
    // them serves for its icon.
    popup.nextLevel->displayQuantity = false;

    engine::GameObject& newPage = group("NewLevelGroup", root);
    popup.newLevelGroup = &newPage;
    popup.scienceOptained = &resourceLabel("ScienceObtained", newPage.transform(), LINE, {0, 310}, 40);
    popup.scienceOptained->displayPlus = true;
    plainLabel("Unlocked", newPage.transform(), {540, 50}, {0, 250}, 28).setText(texts.getString("ascension_unlocked"));
    // The number of tiles is fixed here from the table, so the table must be loaded before the
    // popup is built. displayNewLevel reuses these tiles for each level and hides those it does
    // not need.
    const int buttons = mostStructuresOfALevel();
    for (int i = 0; i < buttons; ++i) {
        engine::Image& tile = UiFactory::image("Structure" + std::to_string(i), newPage.transform(), STRUCTURE,
                                               {.name = PrefabSO::currentPicture(&PrefabSO::researchTile)});
        const int column = i % STRUCTURES_PER_ROW;
        const int line = i / STRUCTURES_PER_ROW;
        tile.rectTransform().setAnchoredPosition(
            {(static_cast<float>(column) - (STRUCTURES_PER_ROW - 1) / 2.f) * STRUCTURE_SPACING,
             170 - static_cast<float>(line) * STRUCTURE_SPACING});
        // displayNewLevel finds this picture as the tile's first child, so nothing may be inserted
        // before it.
        engine::Image& picture = UiFactory::image("Picture", tile.transform(), STRUCTURE * 0.8f);
        picture.setPreserveAspect(true);
        // The picture lets presses through to the tile, which carries the button.
        picture.setRaycastTarget(false);
        engine::Button& button = tile.gameObject().addComponent<engine::Button>();
        button.setTargetGraphic(&tile);
        popup.listOfStructuresUnlocked.push_back(&button);
    }
    engine::Button& done =
        UiFactory::button("Continue", newPage.transform(), WIDE_BUTTON, texts.getString("ascension_continue"), 34);
    rectOf(done).setAnchoredPosition({0, -380});
    highlight(done, true);
    done.onClick.add([&popup] { popup.closeAfterLevelUp(); });

    popup.closeButton = &UiFactory::button("Close", root, CLOSE_SIZE, "\u00D7", 40);
    // Anchored to the top right corner, so the negative offset of 64 * 0.75 = 48 moves the button
    // inwards on both axes.
    rectOf(*popup.closeButton).setAnchors({1, 1}, {1, 1});
    rectOf(*popup.closeButton).setAnchoredPosition({-CLOSE_SIZE.x * 0.75f, -CLOSE_SIZE.y * 0.75f});
    popup.closeButton->onClick.add([&popup] { popup.hide(); });
    face.gameObject().setActive(false);
    return popup;
}

void PopupAscention::awake()
{
    instance = this;
}

void PopupAscention::onDestroy()
{
    // Cleared only while it still points here, so that a newer popup's registration survives the
    // end of an older one.
    if (instance == this) {
        instance = nullptr;
    }
    Popup::onDestroy();
}

void PopupAscention::display()
{
    // The base display is not virtual and would call the base initDisplay, so the lock test is
    // repeated here to reach this class's own. A refused opening leaves both pages as they are.
    if (ControleManager::Instance && ControleManager::Instance->ControlState() == STATE::DURING_POPUP) {
        return;
    }
    initDisplay();
    if (AscentionGroup) {
        AscentionGroup->setActive(true);
    }
    if (newLevelGroup) {
        newLevelGroup->setActive(false);
    }
}

void PopupAscention::initDisplay()
{
    Popup::initDisplay();
    // The purchase hides this button, so each opening has to bring it back.
    if (closeButton) {
        closeButton->gameObject().setActive(true);
    }
    const GameInfo* game = GameInfo::Instance();
    const PrefabSO* table = PrefabSO::current();
    if (factionImage && game && table) {
        factionImage->setSprite({.name = table->bigSpriteFactionOf(static_cast<int>(game->playerFaction))});
    }
    // Cleared on opening, so that a popup closed without a purchase plays no animation, even if
    // the previous showing had one.
    mustPlayLevelUpAnimation = false;
    if (levelText) {
        // Without a game the popup shows level 1, as showLevelName does too.
        levelText->setText(std::to_string(game ? game->AscensionLevel() : 1));
    }
    showLevelName();
    displayUpgradeButton();
}

void PopupAscention::showLevelName()
{
    const GameInfo* game = GameInfo::Instance();
    if (levelNameText) {
        levelNameText->setText(LocalisationDatabase::Instance().getString(
            LocalisationKeys::ascensionLevelName(game ? game->AscensionLevel() : 1)));
    }
}

void PopupAscention::displayUpgradeButton()
{
    const GameInfo* game = GameInfo::Instance();
    if (!game) {
        return;
    }
    // Both conditions must hold. When the purchase is not offered, the owned and price figures
    // take the button's place, even if the amount owned would cover the price.
    const bool offered = AscensionPurchase::isOffered() && game->canBuyAscentionLevel(game->allResources);
    const int owned = game->allResources.getResourceQuantity(Constants::RESOURCE_TYPES::ASCENSION);
    const int price = game->getAscensionPrice().Quantity();
    if (upgradeButton) {
        upgradeButton->gameObject().setActive(offered);
    }
    if (nextLevel) {
        nextLevel->gameObject().setActive(!offered);
        const Resource icon(Constants::RESOURCE_TYPES::ASCENSION, 1);
        nextLevel->displayResourcePlusText(std::to_string(owned) + "/" + std::to_string(price), &icon);
    }
    if (gaugeFill) {
        // A price of 0 fills the gauge and avoids the division. Otherwise the share is held
        // between 0 and 1: 30 owned of 40 gives 0.75, and 50 of 40 gives 1.
        gaugeFill->setFillAmount(price > 0 ? std::clamp(static_cast<float>(owned) / static_cast<float>(price), 0.f, 1.f)
                                           : 1.f);
    }
}

void PopupAscention::BuyAscensionLevel()
{
    // A purchase that does not go through leaves the popup as it was, with no sound and no change
    // of page.
    if (!AscensionPurchase::buy()) {
        return;
    }
    // Read again after buying, as the amount owned and the next level's price may both differ now.
    displayUpgradeButton();
    mustPlayLevelUpAnimation = true;
    if (levelText) {
        levelText->setText(std::to_string(GameInfo::Instance()->AscensionLevel()));
        engine::Tweens::punchScale(levelText->gameObject(), {LEVEL_PUNCH, LEVEL_PUNCH, 0}, LEVEL_PUNCH_SECONDS);
    }
    if (closeButton) {
        // Hidden until the next opening, which leaves the continue button as the second page's own
        // way out.
        closeButton->gameObject().setActive(false);
    }
    engine::Tweens::punchScale(gameObject(), {POPUP_PUNCH, POPUP_PUNCH, 0}, POPUP_PUNCH_SECONDS);
    if (SoundManager* sound = SoundManager::Instance) {
        sound->playSound(SoundManager::SOUND_ID::CHANGE_PAGE);
    }
    // The change of page waits, so that the punches on the level number and the popup start while
    // the first page is still in view.
    invoke("displayNewLevel", NEW_LEVEL_DELAY, [this] { displayNewLevel(); });
}

void PopupAscention::displayNewLevel()
{
    if (AscentionGroup) {
        AscentionGroup->setActive(false);
    }
    if (newLevelGroup) {
        newLevelGroup->setActive(true);
    }
    const GameInfo* game = GameInfo::Instance();
    const int level = game ? game->AscensionLevel() : 1;
    if (scienceOptained) {
        // The science shown is worked out from the level already reached, since the purchase comes
        // before this page.
        const Resource granted = GameInfo::getScienceUnitPerLevel(level);
        scienceOptained->displayResource(&granted);
    }
    showLevelName();
    const auto* hub = ScriptableObjectManager::Instance;
    // A missing table gives an empty list, so the loop below hides every tile.
    const auto rows = hub && hub->structureSo ? hub->structureSo->getListOfStructureUnlockedForLevel(level)
                                              : std::vector<StructureSO::ArtificialStructureStruct>{};
    const PrefabSO* table = PrefabSO::current();
    SoundManager* sound = SoundManager::Instance;
    for (std::size_t i = 0; i < listOfStructuresUnlocked.size(); ++i) {
        engine::Button& button = *listOfStructuresUnlocked[i];
        engine::GameObject& object = button.gameObject();
        // Tiles beyond the level's structures are hidden: with 6 tiles and 4 rows, tiles 4 and 5
        // go.
        if (i >= rows.size()) {
            object.setActive(false);
            continue;
        }
        const auto& row = rows[i];
        object.setActive(true);
        // A tile serves a different structure at each level, so the old listener must go first, or
        // one press would open the earlier entries too.
        button.onClick.clear();
        const std::string link = "ENCYCLOPEDIA-STRUCTURES-" + std::string(Constants::toName(row.structureName));
        // The link is captured by value, because the local string is gone by the time the button
        // is pressed.
        button.onClick.add([link] {
            if (GameManager* controller = GameManager::Instance) {
                controller->displayEncyclopedia(link);
            }
        });
        engine::Transform* child = object.transform().childCount() > 0 ? &object.transform().child(0) : nullptr;
        if (auto* picture = child ? child->gameObject().getComponent<engine::Image>() : nullptr; picture && table) {
            const auto& sprites = table->structureSpritesOf(row.structureName);
            // Structure levels count from 1 and sprites from 0: level 3 takes index 2, and a level
            // of 0 or less falls back to index 0. An index past the end gives an empty sprite
            // name.
            const auto index = static_cast<std::size_t>(std::max(row.level - 1, 0));
            picture->setSprite({.name = index < sprites.size() ? sprites[index] : std::string()});
        }
        // Tile i waits i times the stagger, so the first grows at once and the others follow in
        // turn. The sound below takes the same delay, which keeps each one with its tile.
        const float delay = STRUCTURE_STAGGER * static_cast<float>(i);
        // Old tweens are stopped before the scale is set to zero, or a growth left from an earlier
        // showing could still change it.
        engine::Tweens::killAll(object);
        object.transform().setLocalScale({0, 0, 1});
        engine::Tweens::scaleTo(object, {1, 1, 1}, STRUCTURE_GROW_SECONDS, engine::Axes::XY)
            .setDelay(delay)
            .setEase(engine::Ease::OutElastic);
        // The profile records the unlock as the tile is filled, so this loop does more than draw
        // and must not be skipped as mere display.
        PlayerInfo::Instance().UnlockStructure(row.structureName);
        if (sound) {
            sound->playSoundDelay(SoundManager::SOUND_ID::BUILD_COMPLETE, delay);
        }
    }
    if (ControleManager::Instance) {
        // Held as the popup pattern holds it, so that its closing releases this hold.
        ControleManager::Instance->displayPopup(true, static_cast<const Popup*>(this));
    }
}

void PopupAscention::closeAfterLevelUp()
{
    // Stops a punch or an opening still running, so that the shake alone drives the scale. The
    // popup then closes without the shrinking of hide, and keeps the input until the shake
    // completes.
    engine::Tweens::killAll(gameObject());
    engine::Tweens::shakeScale(gameObject(), {POPUP_PUNCH, POPUP_PUNCH, 0}, POPUP_PUNCH_SECONDS).onComplete([this] {
        desactive();
    });
}

void PopupAscention::desactive()
{
    // Both hide and closeAfterLevelUp end here, so the animation plays whichever way the popup
    // closes after a purchase. It is started before the base gives the lock back and hides the
    // panel.
    if (mustPlayLevelUpAnimation && PlanetView::Instance) {
        PlanetView::Instance->DisplayLevelUpAnimation();
    }
    Popup::desactive();
}
