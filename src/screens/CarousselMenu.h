#pragma once
// A title carousel: a column of icon buttons one cell apart whose top cell is the current choice, stepped up a
// cell at a time (the top one wrapping to the bottom with a turn), or the endless list whose first cell, once the
// list comes to rest, is the current choice. Its page is told each time the current button changes; while a
// selection runs the buttons refuse taps.

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

#include <functional>
#include <vector>

namespace engine {
class EndlessList;
class Image;
}  // namespace engine

class CarousselButton;
class CarousselContent;

class CarousselMenu : public engine::Component {
public:
    static constexpr float CURRENT_X = 25;
    static constexpr float STEP_TIME = 0.5f;
    static constexpr float SELECT_TIME = 0.5f;
    static constexpr float FIRST_STEP_DELAY = 0.01f;
    // Each button starts its step a little after the one before it.
    static constexpr float BUTTON_DELAY = 0.001f;
    static constexpr float WRAP_TIME = 0.01f;
    static constexpr float PLACE_TIME = 0.1f;

    std::vector<CarousselButton*> carousselButtons;
    float cellHeight = 50;
    CarousselButton* currentButton = nullptr;
    CarousselButton* firstCarousselButton = nullptr;
    CarousselContent* carousselContent = nullptr;
    engine::Image* currentMenuItemImage = nullptr;
    // The title's choice between the modes and the challenges, which the mission cells fill from.
    std::function<bool()> isModeList;

    // The buttons placed by their list position, the first current.
    void Init();
    void MoveButtons(float pTime, float pDelay);
    void SelectNextButton();
    void SelectPreviousButton();
    // One step, placed at once.
    void UpdateDisplay();
    // The button of that cell brought to the top.
    void SelectButton(int pIndex);
    void UpdateButtonsPosition();
    void CheckIndex();
    // The endless list's first cell becomes the current choice.
    void SelectFirstButton();
    void DragButtons(float, int) {}

    float getYPosition(int pIndex) const;
    int getIndex(float pY) const;
    int lastCell() const;
    // Taps are refused while a selection runs.
    bool locked() const { return mLocked; }

    // The endless list this carousel's first cell is read from; the carousel brings it to rest on a cell.
    void useList(engine::EndlessList& pList);
    // The list scrolled so that the cell at that position of the window comes to the top.
    void bringCellToTop(int pCell);
    bool listAtRest() const { return !mSettling; }

    // The column turned at once so that the button of that cell is at the top, its page told once.
    void turnTo(int pCell);

protected:
    void update() override;
    void onDisable() override;

private:
    engine::Routine changeCurrentContent(CarousselButton& pButton, float pDelay);
    engine::Routine lockButtons(bool pInteractable, float pDelay);
    void setInteractable(bool pInteractable);
    void showAsCurrent(CarousselButton& pButton, bool pChanged);
    void restOnCell();

    engine::EndlessList* mList = nullptr;
    bool mLocked = false;
    bool mSettling = false;
    float mSettleTarget = 0;
    bool mHasTarget = false;
};
