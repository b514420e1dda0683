/*
 * Drives two kinds of carousel that share one way of announcing the current choice. In the column,
 * MoveButtons() renumbers the buttons and tweens each to its new row, and the button reaching
 * index 0 is announced by a delayed routine. In the endless list, a scroll or bringCellToTop()
 * starts a settling phase that update() ends on a whole cell, where SelectFirstButton() reads the
 * choice. Both paths call the page's UpdateContent() first and then showAsCurrent(), which copies
 * the button's picture to the current-item image and punches it when the page reports a change.
 */
#include "screens/CarousselMenu.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/EndlessList.h"
#include "platform/ui/Image.h"
#include "platform/ui/VerticalCarousel.h"
#include "screens/CarousselButton.h"
#include "screens/CarousselContent.h"

#include <cmath>

namespace {

using engine::Axes;
using engine::Space;
using engine::Tweens;

constexpr engine::Vec3 WRAP_TURN{90, 0, 0};
constexpr engine::Vec3 CURRENT_PUNCH{-0.1f, -0.1f, 0};
constexpr float CURRENT_PUNCH_TIME = 0.1f;
// How fast a list let go of glides onto the nearest cell, in cells a second, and how near counts as there.
constexpr float SETTLE_SPEED = 8;
constexpr float SETTLE_NEAR = 0.001f;

void placeAt(CarousselButton& pButton, float pX, float pY)
{
    engine::Transform& transform = pButton.transform();
    transform.setLocalPosition({pX, pY, transform.localPosition().z});
}

}  // namespace

float CarousselMenu::getYPosition(int pIndex) const
{
    return engine::VerticalCarousel::cellY(pIndex, cellHeight);
}

int CarousselMenu::getIndex(float pY) const
{
    return engine::VerticalCarousel::cellAt(pY, cellHeight);
}

// Counts the children of this object, not the entries of carousselButtons, and gives -1 when there
// are none.
int CarousselMenu::lastCell() const
{
    return static_cast<int>(gameObject().transform().childCount()) - 1;
}

// Rows follow the order of the vector. The buttons' index values are left untouched and the page
// is not told.
void CarousselMenu::Init()
{
    for (std::size_t i = 0; i < carousselButtons.size(); ++i) {
        const int cell = static_cast<int>(i);
        placeAt(*carousselButtons[i], cell == 0 ? CURRENT_X : 0, getYPosition(cell));
    }
    currentButton = carousselButtons.empty() ? nullptr : carousselButtons.front();
}

// The index values change at once and just the movement is delayed, so several calls in a row can
// queue steps, each starting from the numbering the last one left. With four buttons and
// lastCell() at 3, indices 0, 1, 2, 3 become 3, 0, 1, 2.
void CarousselMenu::MoveButtons(float pTime, float pDelay)
{
    const int last = lastCell();
    for (std::size_t k = 0; k < carousselButtons.size(); ++k) {
        CarousselButton& button = *carousselButtons[k];
        engine::GameObject& object = button.gameObject();
        const float delay = static_cast<float>(k) * BUTTON_DELAY + pDelay;
        // Both values must be zero: a delayed step is still tweened.
        const bool atOnce = pTime <= 0 && pDelay <= 0;
        if (button.index >= 1) {
            button.index -= 1;
            if (atOnce) {
                // A move still running would carry the button away from the place set here.
                Tweens::kill(object, engine::TweenKind::Move);
                placeAt(button, button.transform().localPosition().x, getYPosition(button.index));
            } else {
                Tweens::moveTo(object, {0, getYPosition(button.index), 0}, pTime, Space::Local, Axes::Y)
                    .setDelay(delay);
            }
            if (button.index == 0) {
                currentButton = &button;
                // The page hears of the new button when that button starts to move, not when the
                // step is requested. A step placed at once goes through the same routine, with
                // just the small delay of its rank in the column.
                startRoutine(changeCurrentContent(button, delay));
            }
        } else {
            button.index = last;
            if (atOnce) {
                Tweens::kill(object, engine::TweenKind::Move);
                placeAt(button, button.transform().localPosition().x, getYPosition(last));
            } else {
                // The jump to the bottom takes WRAP_TIME, so the button is not seen crossing the
                // column, while its turn lasts the whole step.
                Tweens::moveTo(object, {0, getYPosition(last), 0}, WRAP_TIME, Space::Local, Axes::Y).setDelay(delay);
                Tweens::punchRotation(object, WRAP_TURN, pTime, 10, 0).setDelay(delay);
            }
        }
        const float x = button.index == 0 ? CURRENT_X : 0;
        if (atOnce) {
            placeAt(button, x, button.transform().localPosition().y);
        } else {
            // Separate from the move along Y because each tween is limited to one axis. It slides
            // the new current button out to CURRENT_X and the others back to 0.
            Tweens::moveTo(object, {x, 0, 0}, button.index == last ? WRAP_TIME : pTime, Space::Local, Axes::X)
                .setDelay(delay);
        }
    }
}

void CarousselMenu::SelectNextButton()
{
    MoveButtons(STEP_TIME, 0);
}

void CarousselMenu::SelectPreviousButton()
{
    // The column only turns one way.
    MoveButtons(STEP_TIME, 0);
}

void CarousselMenu::UpdateDisplay()
{
    MoveButtons(0, 0);
}

// The steps share SELECT_TIME, so a far cell takes as long as a near one: cell 2 gives two steps
// of 0.25 s, delayed by 0.01 and 0.26 s. Choosing the current cell moves nothing but still locks
// the buttons for that time.
void CarousselMenu::SelectButton(int pIndex)
{
    startRoutine(lockButtons(false, 0));
    // Counted before the loop, since each MoveButtons() call changes currentButton.
    const int steps = pIndex - (currentButton ? currentButton->index : 0);
    const float stepTime = steps > 0 ? SELECT_TIME / static_cast<float>(steps) : 0;
    for (int i = 0; i < steps; ++i) {
        MoveButtons(stepTime, static_cast<float>(i) * stepTime + FIRST_STEP_DELAY);
    }
    startRoutine(lockButtons(true, SELECT_TIME));
}

void CarousselMenu::turnTo(int pCell)
{
    const int count = static_cast<int>(carousselButtons.size());
    if (count == 0) {
        return;
    }
    // Brings any cell number into range, a negative one counting from the bottom: -1 with five
    // buttons is 4 steps.
    const int steps = ((pCell % count) + count) % count;
    for (CarousselButton* button : carousselButtons) {
        Tweens::kill(button->gameObject(), engine::TweenKind::Move);
        // With five buttons and 4 steps, index 4 becomes 0 and index 0 becomes 1.
        button->index = ((button->index - steps) % count + count) % count;
        placeAt(*button, button->index == 0 ? CURRENT_X : 0, getYPosition(button->index));
        if (button->index == 0) {
            currentButton = button;
        }
    }
    if (currentButton) {
        // Done after the loop, when every button has its final row.
        const bool changed = carousselContent && carousselContent->UpdateContent(*currentButton);
        showAsCurrent(*currentButton, changed);
    }
}

void CarousselMenu::UpdateButtonsPosition()
{
    for (CarousselButton* button : carousselButtons) {
        Tweens::moveTo(button->gameObject(), {0, getYPosition(button->index), 0}, PLACE_TIME, Space::Local, Axes::Y);
    }
}

// Works the other way from the methods above: the index is read back from where the button stands.
// One above the top goes to the last row and one below the bottom to the first.
void CarousselMenu::CheckIndex()
{
    const int last = lastCell();
    for (CarousselButton* button : carousselButtons) {
        const int cell = getIndex(button->transform().localPosition().y);
        const float x = button->transform().localPosition().x;
        if (cell == button->index) {
            continue;
        }
        if (cell < 0) {
            button->index = last;
            placeAt(*button, x, getYPosition(last));
        } else if (cell > last) {
            button->index = 0;
            placeAt(*button, x, getYPosition(0));
        } else {
            button->index = cell;
        }
    }
}

void CarousselMenu::showAsCurrent(CarousselButton& pButton, bool pChanged)
{
    if (!currentMenuItemImage) {
        return;
    }
    if (pButton.image) {
        currentMenuItemImage->setSprite(pButton.image->sprite());
        currentMenuItemImage->setColor(pButton.image->color());
    }
    if (pChanged) {
        engine::GameObject& object = currentMenuItemImage->gameObject();
        // A new punch begins from full size; otherwise quick changes would start from a
        // half-shrunk image and leave it at the wrong scale.
        Tweens::kill(object, engine::TweenKind::PunchScale);
        const engine::Vec3 scale = object.transform().localScale();
        object.transform().setLocalScale({1, 1, scale.z});
        Tweens::punchScale(object, CURRENT_PUNCH, CURRENT_PUNCH_TIME, 10, 1);
    }
}

engine::Routine CarousselMenu::changeCurrentContent(CarousselButton& pButton, float pDelay)
{
    // The button is held by reference across the wait and must still exist when it ends.
    co_await engine::waitSeconds(pDelay);
    const bool changed = carousselContent && carousselContent->UpdateContent(pButton);
    showAsCurrent(pButton, changed);
}

engine::Routine CarousselMenu::lockButtons(bool pInteractable, float pDelay)
{
    co_await engine::waitSeconds(pDelay);
    setInteractable(pInteractable);
}

void CarousselMenu::setInteractable(bool pInteractable)
{
    mLocked = !pInteractable;
    for (CarousselButton* button : carousselButtons) {
        if (button->button) {
            button->button->setInteractable(pInteractable);
        }
    }
}

void CarousselMenu::SelectFirstButton()
{
    if (transform().childCount() == 0 || transform().child(0).childCount() == 0) {
        return;
    }
    // The cells are grandchildren of this object: the first child holds them, and its own first
    // child is the top cell.
    auto* button = transform().child(0).child(0).gameObject().getComponent<CarousselButton>();
    if (!button) {
        return;
    }
    const bool changed = carousselContent && carousselContent->UpdateContent(*button);
    if (changed && currentMenuItemImage) {
        Tweens::killAll(currentMenuItemImage->gameObject());
    }
    showAsCurrent(*button, changed);
}

// ---- The endless list ----

void CarousselMenu::useList(engine::EndlessList& pList)
{
    mList = &pList;
    pList.onScrolled.add([this](float) {
        // The current cell moves off the top: it is drawn again until the list rests on another.
        if (carousselContent) {
            carousselContent->releaseCurrent();
        }
        mSettling = true;
        // Scrolling drops a target set by bringCellToTop(), and the list then rests on the nearest
        // cell.
        mHasTarget = false;
    });
    // A drag that ends without a further scroll still has to settle.
    pList.onDragEnded.add([this] { mSettling = true; });
}

void CarousselMenu::bringCellToTop(int pCell)
{
    if (!mList || pCell == 0) {
        return;
    }
    if (carousselContent) {
        carousselContent->releaseCurrent();
    }
    // Rounding first keeps the target on a whole cell even when the list stands between two: from
    // 3.2, cell 2 leads to 5.
    mSettleTarget = std::round(mList->position()) + static_cast<float>(pCell);
    mHasTarget = true;
    mSettling = true;
}

void CarousselMenu::restOnCell()
{
    mSettling = false;
    mHasTarget = false;
    SelectFirstButton();
}

void CarousselMenu::update()
{
    // The glide waits until the finger is off and the list's own speed is spent, so the two do not
    // pull against each other.
    if (!mList || !mSettling || mList->dragging() || mList->velocity() != 0) {
        return;
    }
    const float position = mList->position();
    const float target = mHasTarget ? mSettleTarget : std::round(position);
    const float left = target - position;
    // Unscaled time lets the list settle even while the game's time is stopped.
    const float move = SETTLE_SPEED * engine::Time::unscaledDeltaTime();
    // Snaps when the rest is shorter than this frame's move, which would overshoot and swing back.
    // SETTLE_NEAR covers a frame of almost no duration.
    if (std::abs(left) <= std::max(move, SETTLE_NEAR)) {
        // The exact position comes first, because restOnCell() reads whichever cell is then at the
        // top.
        mList->setPosition(target);
        restOnCell();
        return;
    }
    // The list reports its own scrolls only; a glide moves it quietly and keeps its target.
    mList->setPosition(position + std::copysign(move, left));
}

// Disabling in the middle of a selection leaves no button locked, whatever becomes of the pending
// unlock.
void CarousselMenu::onDisable()
{
    setInteractable(true);
}
