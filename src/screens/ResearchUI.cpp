/*
 * Runs the research screen: a scrolling grid of buttons ordered by unlock, a detail popup above it
 * and a dark backdrop between the two. build lays out the fixed parts with a single first button,
 * and buildGrid, called from start, adds the rest from the game record. Touching a button stores
 * it in currentButton and opens the popup, whose buy button comes back to buyResearch for that
 * stored button. Levels, prices and units are read again from GameInfo at each refresh, so a
 * change to the record has to be followed by one. The backdrop is faded in update according to the
 * shared popup state.
 */
#include "screens/ResearchUI.h"

#include "data/LocalisationDatabase.h"
#include "data/PrefabSO.h"
#include "data/ScriptableObjectManager.h"
#include "game/SoundManager.h"
#include "hud/AllResourcesText.h"
#include "model/GameInfo.h"
#include "planet/ControleManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiFactory.h"
#include "screens/AscensionPurchase.h"
#include "screens/PlainLook.h"
#include "screens/PopupResearchInfo.h"
#include "screens/ResearchButton.h"

#include <string>

namespace {

using engine::UiFactory;
using engine::Vec2;
using STATE = ControleManager::CONTROL_STATE;

constexpr float TOP_MARGIN = 40;
constexpr float BOTTOM_BAR = 170;
constexpr Vec2 LINE{660, 50};
constexpr float GRID_WIDTH = 680;
constexpr float LABEL_HEIGHT = 56;
// Leaves 24 units over the height of a 160 unit tile.
constexpr float ROW_HEIGHT = 184;
constexpr float BUTTON_SPACING = 210;
constexpr Vec2 POPUP_SIZE{620, 700};
constexpr Vec2 POPUP_ICON{200, 200};
constexpr Vec2 BUY_SIZE{340, 84};
constexpr Vec2 CLOSE_SIZE{64, 64};

engine::RectTransform& fixedHeight(engine::RectTransform& pNode, float pHeight)
{
    pNode.setSizeDelta({GRID_WIDTH, pHeight});
    return pNode;
}

// The line hangs from the top middle of its parent, so pY is negative and grows downwards.
AllResourcesText& resourceLine(const char* pName, engine::Transform& pParent, float pY, float pSize)
{
    AllResourcesText& text = resourceLabel(pName, pParent, LINE, {0, pY}, pSize);
    rectOf(text).setAnchors({0.5f, 1}, {0.5f, 1});
    return text;
}

// A grid row's heading: "level" and its number, which the grid writes.
engine::Label& levelBlock(engine::Transform& pContent)
{
    engine::RectTransform& block = fixedHeight(UiFactory::node("LevelBlock", pContent), LABEL_HEIGHT);
    // The caption is aligned right and ends at -160 + 150 = -10, while the number is aligned left
    // and starts at 50 - 50 = 0. The gap of 10 therefore holds for a number of any length.
    engine::Label& caption = plainLabel("Caption", block.transform(), {300, LABEL_HEIGHT}, {-160, 0}, 30,
                                        engine::HorizontalAlignment::RIGHT);
    caption.setText(LocalisationDatabase::Instance().getString("level"));
    caption.setColor(engine::Color::hex(0xF2C230));
    engine::Label& number =
        plainLabel("TxtLevel", block.transform(), {100, LABEL_HEIGHT}, {50, 0}, 34, engine::HorizontalAlignment::LEFT);
    number.setColor(engine::Color::hex(0xF2C230));
    return number;
}

engine::Transform& buttonRow(engine::Transform& pContent)
{
    return fixedHeight(UiFactory::node("ButtonRow", pContent), ROW_HEIGHT).transform();
}

void placeInRow(ResearchButton& pButton, int pColumn)
{
    // Column 1 is the middle of the row: columns 0, 1 and 2 stand at -210, 0 and 210.
    rectOf(pButton).setAnchoredPosition({static_cast<float>(pColumn - 1) * BUTTON_SPACING, 0});
    pButton.transform().setLocalScale({1, 1, 1});
}

PopupResearchInfo& detailPopup(engine::Transform& pParent, ResearchUI& pScreen)
{
    engine::Image& face = panel("PopupResearchInfo", pParent, POPUP_SIZE);
    PopupResearchInfo& popup = face.gameObject().addComponent<PopupResearchInfo>();
    popup.iconImage = &UiFactory::image("Icon", face.transform(), POPUP_ICON);
    popup.iconImage->rectTransform().setAnchoredPosition({0, 210});
    popup.titleText = &plainLabel("Title", face.transform(), {540, 60}, {0, 70}, 40);
    popup.levelText = &plainLabel("Level", face.transform(), {540, 44}, {0, 20}, 30);
    popup.levelText->setColor(engine::Color::hex(0xF2C230));
    popup.descriptionText = &plainLabel("Description", face.transform(), {540, 160}, {0, -90}, 28);
    popup.descriptionText->setRichText(true);
    engine::Button& buy = UiFactory::button("BuyResearch", face.transform(), BUY_SIZE,
                                            LocalisationDatabase::Instance().getString("buy_research"), 32);
    rectOf(buy).setAnchoredPosition({0, -250});
    highlight(buy, true);
    // The purchase goes to the screen and not to the popup, because the screen knows which button
    // was selected.
    buy.onClick.add([&pScreen] { pScreen.buyResearch(); });
    popup.buyResearchButton = &buy;
    engine::Button& close = UiFactory::button("Close", face.transform(), CLOSE_SIZE, "\u00D7", 40);
    rectOf(close).setAnchors({1, 1}, {1, 1});
    rectOf(close).setAnchoredPosition({-CLOSE_SIZE.x * 0.75f, -CLOSE_SIZE.y * 0.75f});
    close.onClick.add([&popup] { popup.hide(); });
    face.gameObject().setActive(false);
    return popup;
}

}  // namespace

ResearchUI& ResearchUI::build(engine::Transform& pOverlay)
{
    engine::RectTransform& root = UiFactory::node("ResearchUI", pOverlay);
    root.stretch();
    ResearchUI& screen = root.gameObject().addComponent<ResearchUI>();
    // The screen's own face over the planet and its HUD, the bottom bar left clear below it.
    engine::Image& face = UiFactory::image("Face", root.transform(), {});
    face.rectTransform().stretch({0, BOTTOM_BAR}, {0, 0});
    face.setColor(engine::Color{0.04f, 0.08f, 0.16f, 1});
    screen.scienceUnitText = &resourceLine("ScienceUnits", root.transform(), -TOP_MARGIN - LINE.y / 2, 40);
    screen.scienceUnitCostText = &resourceLine("NextResearchPrice", root.transform(), -TOP_MARGIN - LINE.y * 1.5f, 28);

    // The two resource lines take 40 to 140 from the top, and 16 more units of space put the
    // grid's upper edge at 156.
    const float top = TOP_MARGIN + LINE.y * 2 + 16;
    engine::ScrollView& scroll = UiFactory::scrollView("Grid", root.transform(), {GRID_WIDTH, 0});
    engine::RectTransform& view = rectOf(scroll);
    view.setAnchors({0.5f, 0}, {0.5f, 1});
    // The view stretches with the screen's height, less 156 + 170 = 326. Centred, that would leave
    // 163 at each end, so it is moved up by (170 - 156) / 2 = 7 to leave 170 below and 156 above.
    view.setSizeDelta({GRID_WIDTH, -(top + BOTTOM_BAR)});
    view.setAnchoredPosition({0, (BOTTOM_BAR - top) / 2});
    if (auto* track = scroll.gameObject().getComponent<engine::Image>()) {
        track->setColor(engine::Color{0.06f, 0.12f, 0.23f, 0.85f});
    }
    screen.scrollRect = &scroll;
    engine::Transform& content = scroll.content()->transform();
    screen.firstTxtLevelObject = &levelBlock(content);
    screen.firstResearchButton = &ResearchButton::build(buttonRow(content), screen);
    placeInRow(*screen.firstResearchButton, 0);

    // Made after the grid and before the popup, so that it darkens the grid and not the popup. It
    // starts fully transparent, and update brings up its alpha.
    engine::Image& backdrop = UiFactory::image("PopupBackground", root.transform(), {});
    backdrop.rectTransform().stretch();
    backdrop.setColor(engine::Color{0, 0, 0, 0});
    screen.popupBackgroundImage = &backdrop;
    screen.popupResearchInfo = &detailPopup(root.transform(), screen);
    root.gameObject().setActive(false);
    return screen;
}

bool ResearchUI::isUnlock(int pIndex) const
{
    const GameInfo* game = GameInfo::Instance();
    // A row opens when the Ascension level reaches the number in its heading, since buildGrid
    // writes the same row index plus FIRST_ROW_LEVEL there. The test for a negative index is
    // needed because integer division rounds towards zero and could count it as the first row.
    return game && pIndex >= 0 && game->AscensionLevel() - FIRST_ROW_LEVEL >= pIndex / BUTTONS_PER_ROW;
}

void ResearchUI::updateButtonState(ResearchButton& pButton, Constants::RESEARCH_TYPES pType, bool pIsUnlock)
{
    const GameInfo* game = GameInfo::Instance();
    const int level = game ? game->getResearchLevel(pType) : 0;
    const auto* hub = ScriptableObjectManager::Instance;
    // The row is looked up by type each time, so the button gets the table's current data and not
    // an old copy.
    const auto row = hub && hub->researchSo ? hub->researchSo->getResearchStruct(pType) : std::nullopt;
    if (!row) {
        engine::Log::error("EEEEEEh je connais pas cette recherche la " + std::string(Constants::toName(pType)));
        // Nothing of another research may show through a button without its row.
        pButton.init({});
        pButton.UpdateDisplay(0, false);
        return;
    }
    pButton.init(*row);
    // A research that is already owned counts as unlocked even where its row is still closed. init
    // has to come first, since the look is chosen from the stored row.
    pButton.UpdateDisplay(level, pIsUnlock || (game && game->hasAcquiredResearch(pType, 1)));
}

void ResearchUI::updateAllButtons()
{
    // Enabling the screen can come before start has built the grid. Returning here also keeps
    // displayNewLevel set until there are buttons to refresh.
    if (!mBuilt) {
        return;
    }
    // The position in the list is the unlock index, so allResearchButtons must keep the order in
    // which buildGrid filled it.
    for (int i = 0; i < static_cast<int>(allResearchButtons.size()); ++i) {
        ResearchButton& button = *allResearchButtons[static_cast<std::size_t>(i)];
        updateButtonState(button, button.researchStruct.researchType, isUnlock(i));
    }
    displayNewLevel = false;
}

// Writes the two lines at the top: the science units owned and the price of the next research. The
// price is asked for without naming a research, so one price applies whichever is selected.
void ResearchUI::updateBuyButton()
{
    const GameInfo* game = GameInfo::Instance();
    if (!game) {
        return;
    }
    const Resource units(Constants::RESOURCE_TYPES::SCIENCE_UNIT,
                         game->allResources.getResourceQuantity(Constants::RESOURCE_TYPES::SCIENCE_UNIT));
    if (scienceUnitText) {
        scienceUnitText->displayResource(&units);
    }
    if (scienceUnitCostText) {
        const Resource price(Constants::RESOURCE_TYPES::SCIENCE_UNIT, game->getPriceForNextResearch());
        scienceUnitCostText->displayResourcePlusText(LocalisationDatabase::Instance().getString("cost_next_research"),
                                                     &price);
    }
}

void ResearchUI::selectResearch(ResearchButton& pCurrentButton)
{
    currentButton = &pCurrentButton;
    if (popupResearchInfo) {
        engine::Transform& popup = popupResearchInfo->transform();
        const engine::Vec3 at = pCurrentButton.transform().position();
        // Moves the popup onto the button in world space, keeping its own depth. display then
        // starts from there and slides it to the middle.
        popup.setPosition({at.x, at.y, popup.position().z});
        popupResearchInfo->display(pCurrentButton.researchStruct);
    }
    if (popupBackgroundImage) {
        // update does nothing while the backdrop is inactive, so it has to be switched on here for
        // the fade to begin.
        popupBackgroundImage->gameObject().setActive(true);
    }
}

void ResearchUI::buyResearch()
{
    GameInfo* game = GameInfo::Instance();
    // The price condition is checked again at the moment of buying, whatever the popup's button
    // showed when it opened.
    if (!currentButton || !game || !game->canBuyNextResearch()) {
        return;
    }
    // This refers into the button itself, and updateAllButtons writes that row again, so it is
    // used only before the refresh.
    const ResearchSO::ResearchStruct& row = currentButton->researchStruct;
    // The button may be shown over a research already at its last level; that one is not sold again.
    const auto* hub = ScriptableObjectManager::Instance;
    const int max = hub && hub->researchSo ? hub->researchSo->getMaxLevel(row.researchType) : 0;
    // With a maximum of 5, level 4 can still be bought and level 5 is refused. If the table is
    // absent the maximum is 0 and nothing is sold.
    if (game->getResearchLevel(row.researchType) >= max) {
        return;
    }
    game->AcquiredResearch(row, game->getPriceForNextResearch());
    if (SoundManager* sound = SoundManager::Instance) {
        sound->playSound(SoundManager::SOUND_ID::CIV_AFFECTED_BONUS);
    }
    // Both refreshes follow the purchase because they read the new level, the remaining units and
    // the next price from the game record.
    updateAllButtons();
    updateBuyButton();
    if (popupResearchInfo) {
        popupResearchInfo->hide();
    }
}

void ResearchUI::BuyAscensionLevel()
{
    // The Ascension level decides which rows are open, so the buttons are refreshed when the
    // purchase reports success.
    if (AscensionPurchase::buy()) {
        updateAllButtons();
    }
}

// Refreshes at every opening, as the record may have changed while the screen was hidden.
void ResearchUI::onEnable()
{
    updateBuyButton();
    updateAllButtons();
}

void ResearchUI::start()
{
    buildGrid();
}

void ResearchUI::buildGrid()
{
    allResearchButtons.clear();
    const GameInfo* game = GameInfo::Instance();
    const auto rows = game ? game->getListOfResearchStructOrderByUnlock() : std::vector<ResearchSO::ResearchStruct>{};
    engine::Transform* content = scrollRect && scrollRect->content() ? &scrollRect->content()->transform() : nullptr;
    // The button made by build serves as the first one, so filling starts in its parent row and
    // new rows are added only after that.
    engine::Transform* row = firstResearchButton ? firstResearchButton->transform().parent() : nullptr;
    for (int i = 0; i < static_cast<int>(rows.size()) && firstResearchButton && content && row; ++i) {
        const int column = i % BUTTONS_PER_ROW;
        ResearchButton* button = firstResearchButton;
        if (i > 0) {
            // Were BUTTONS_PER_ROW 3, index 3 would start a new row with heading 1 +
            // FIRST_ROW_LEVEL, and index 4 would follow in its column 1. The heading is created
            // before the row so that it comes first in the content.
            if (column == 0) {
                levelBlock(*content).setText(std::to_string(i / BUTTONS_PER_ROW + FIRST_ROW_LEVEL));
                row = &buttonRow(*content);
            }
            button = &ResearchButton::build(*row, *this);
        }
        placeInRow(*button, column);
        updateButtonState(*button, rows[static_cast<std::size_t>(i)].researchType, isUnlock(i));
        allResearchButtons.push_back(button);
    }
    // The loop writes headings only for the rows it adds, so the first one gets its number here,
    // even when there are no researches.
    if (firstTxtLevelObject) {
        firstTxtLevelObject->setText(std::to_string(FIRST_ROW_LEVEL));
    }
    mBuilt = true;
    updateBuyButton();
    if (popupBackgroundImage) {
        // build leaves the backdrop active, so it is put away until a research is selected.
        popupBackgroundImage->gameObject().setActive(false);
    }
    if (scrollRect) {
        // The first rows first: 1 shows the top of the grid.
        scrollRect->setVerticalNormalizedPosition(1);
    }
}

void ResearchUI::update()
{
    if (!popupBackgroundImage || !popupBackgroundImage->gameObject().activeSelf()) {
        return;
    }
    const ControleManager* control = ControleManager::Instance;
    // The shared state is read and not the popup itself. As the popup gives its lock back only
    // after shrinking, the backdrop starts to fade out once that has ended.
    const bool shown = control && control->ControlState() == STATE::DURING_POPUP;
    const engine::Color target = shown ? engine::Color{0, 0, 0, BACKDROP_ALPHA} : engine::Color{0, 0, 0, 0};
    // Each update covers a fixed share of the remaining distance: with a factor of 0.1, an alpha
    // of 0.5 would go to 0.45 and then 0.405.
    const engine::Color now = engine::lerp(popupBackgroundImage->color(), target, BACKDROP_FACTOR);
    popupBackgroundImage->setColor(now);
    // Such a fade gets ever closer to zero without a clear end, so below this small alpha the
    // backdrop is switched off, which also ends the work in update.
    if (!shown && now.a <= BACKDROP_HIDDEN_ALPHA) {
        popupBackgroundImage->gameObject().setActive(false);
    }
}
