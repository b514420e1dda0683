#pragma once
// The ring menu of a tapped slot: for an empty slot the categories the player may build in, its biome, ground pie
// and the scan, terraform and grow buttons; a category opens the ring of its structures with a description of
// the selected one. A built slot gets the camera and the structure panel instead. With no slot open it carries
// the home ring. Buttons are pooled and laid out clockwise from the top.

#include "data/Constants.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include <vector>

class CamembertGauge;
class CircleHomeMenu;
class CircleMenuButton;
class GrowTreeButton;
class AllResourcesText;
class ScanGauge;
class SlotView;
class StructureInfo;
class TerraformButton;

namespace engine {
class Canvas;
class GameObject;
class Image;
class Label;
class Transform;
}  // namespace engine

class SlotMenu : public engine::Component {
public:
    using BUTTON = Constants::CIRCLE_MENU_BUTTON_TYPES;

    // Null once its scene is gone.
    static inline SlotMenu* Instance = nullptr;

    // The scene's parts; the scene sets them (any may be missing).
    engine::Canvas* canvas = nullptr;
    engine::Transform* bgCircle = nullptr;
    CircleHomeMenu* homeMenuButtons = nullptr;
    StructureInfo* descriptionInfo = nullptr;
    engine::Image* selectedButtonCursor = nullptr;
    ScanGauge* scanButton = nullptr;
    engine::Transform* ScanResourceTransform = nullptr;
    AllResourcesText* allScanResourcesText = nullptr;
    TerraformButton* terraformButton = nullptr;
    GrowTreeButton* growButton = nullptr;
    engine::Transform* slotInfo = nullptr;
    engine::Label* slotName = nullptr;
    engine::Label* slotDescription = nullptr;
    CamembertGauge* slotResourcePieChart = nullptr;
    engine::GameObject* buyButton = nullptr;

    void selectSlot(SlotView* pSlotView);
    void selectSlot(SlotView& pSlotView) { selectSlot(&pSlotView); }
    void hideMenu();
    void Back();
    void displayBuildStructureMenu(Constants::STRUCTURE_TYPES pType);
    void selectButton(CircleMenuButton& pButton);
    void setCanBuyStructure(CircleMenuButton& pSelectedButton, bool pValue);
    void displayHomeMenuButton(bool pDisplay) { displayHomeMenuButton(pDisplay, 0); }
    // true: shows the home ring after pDelay (nothing while it shows already); false: hides it at once.
    void displayHomeMenuButton(bool pDisplay, float pDelay);
    // The home ring's figures and free-civ button refreshed.
    void refreshHomeMenu();
    // The home ring shown at once (the planet HUD's refresh).
    void showHomeMenu();
    void toggleActivationStructure(bool pValue);
    void DisplaySlotResourcesPieChart(bool pValue);
    void displayHomeMenu();
    void scan();
    void hideScan();
    void hideScanButton();
    void DisplayScanResult();
    // The free-civ button lays the free civs out again.
    void updateFreeCivs();

    bool isDisplayed() const { return displayed; }
    SlotView* CurrentSlotView() const { return currentSlotView; }
    bool DuringTransistion() const { return duringTransistion; }
    // From a slot selection until the menu closes.
    bool isOpen() const { return displayed; }
    const CircleMenuButton* selectedButton() const { return mSelectedButton; }
    bool canBuyStructure() const { return mCanBuyStructure; }
    Constants::STRUCTURE_TYPES currentBuildStructureType() const { return mCurrentBuildStructureType; }
    const std::vector<CircleMenuButton*>& buttons() const { return listOfButtons; }
    const std::vector<CircleMenuButton*>& pooledButtons() const { return listOfInactiveButton; }
    // Every ring button ever made, pooled or shown.
    int buttonsMade() const { return mButtonsMade; }
    // Lay-outs of the free civs asked for.
    int freeCivRelays = 0;
    // The home ring is shown.
    bool homeButtonShown = false;
    // Taps passed to the menu, whatever it made of them.
    int tapsTaken = 0;

    // A category has a structure the player may build (the slot's ground is not asked); none without an open slot.
    bool HaveOneOrMoreStructureInCategorie(Constants::STRUCTURE_TYPES pType) const;

    // The category ring's order, and each category's button.
    struct Category {
        Constants::STRUCTURE_TYPES type;
        BUTTON button;
    };
    static const std::vector<Category>& categories();
    // The offset of position p of a ring of pSlots positions: clockwise from the top.
    static engine::Vec2 ringOffset(int pPosition, int pSlots, float pRadius);
    // The offsets of a ring of those buttons in order: at least eight positions, back and close on the last.
    static std::vector<engine::Vec2> layout(const std::vector<BUTTON>& pButtons, float pRadius);

    static constexpr float CATEGORY_RADIUS = 2;
    static constexpr float STRUCTURE_RADIUS = 2.6f;
    static constexpr float HOME_RADIUS = 1.8f;
    static constexpr int MIN_POSITIONS = 8;
    static constexpr float HIDE_SECONDS = 0.3f;
    static constexpr float STEP_SECONDS = 0.05f;
    static constexpr float SCALE_IN_SECONDS = 0.4f;
    static constexpr float FOCUS_WAIT = 0.5f;
    static constexpr float CATEGORY_ZOOM = 6.4f;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    float hideMenuItems();
    void waitAndHideButtons(float pDelay);
    void waitAndShowMenu(SlotView* pSlotView, float pDelay);
    void displayBuildMenu();
    void generateBuildStructureMenu();
    void generateBuildStructureMenu(Constants::STRUCTURE_TYPES pType);
    void addButton(BUTTON pType, Constants::STRUCTURE_NAMES pName = Constants::STRUCTURE_NAMES::NONE, int pLevel = 0);
    void placeMenuItem(engine::Vec2 pCentre, float pRadius);
    void finishTransition(float pDelay);
    void deselectButton();
    void showBgCircle(float pScale, float pPlanetScale);
    void hideBgCircle();
    void hideSlotButtons();
    engine::Vec2 centre() const;
    CircleMenuButton& takeButton();

    std::vector<CircleMenuButton*> listOfButtons;
    std::vector<CircleMenuButton*> listOfInactiveButton;
    SlotView* currentSlotView = nullptr;
    bool duringTransistion = false;
    bool displayed = false;
    CircleMenuButton* mSelectedButton = nullptr;
    bool mCanBuyStructure = false;
    Constants::STRUCTURE_TYPES mCurrentBuildStructureType = Constants::STRUCTURE_TYPES::NONE;
    int mButtonsMade = 0;
};
