/*
 * Builds and runs the panel that lists the current tasks, one row for each. Enabling the panel
 * takes a row per task from the TaskManager and hands it to TaskUI::Init; disabling it, or Despaw
 * for a single row, puts rows into freeRows for the next use instead of destroying them.
 * listOfTaskUI holds the rows on show in display order, and they are stacked anew from it in every
 * lateUpdate, so a gap closes by itself. The close button and the back key both go through
 * ScreenManager::displayTaskUI.
 */
#include "hud/ListOfTasksUI.h"

#include "data/LocalisationDatabase.h"
#include "data/PrefabSO.h"
#include "game/Task.h"
#include "game/TaskManager.h"
#include "hud/AllResourcesText.h"
#include "hud/LogUI.h"
#include "hud/ScreenManager.h"
#include "hud/TaskUI.h"
#include "planet/ControleManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "screens/BackKey.h"

namespace {

using engine::UiFactory;

// Under the event log's panel, so that a notice shown over the task screen hides none of the list: neither its
// title nor its close button, which a tap on the notice's buttons would otherwise reach while it folds.
constexpr float PANEL_TOP = LogUI::PANEL_MARGIN + LogUI::PANEL_HEIGHT + 8;
constexpr engine::Vec2 PANEL{660, 980};
// Leaves 20 free on both sides of the 660 wide panel.
constexpr float ROW_WIDTH = 620;
// Where the rows begin, below the title, whose box ends at 55 + 30 = 85.
constexpr float COLUMN_TOP = 110;
constexpr engine::Vec2 CLOSE{64, 64};
constexpr engine::Vec2 CLAIM{150, 56};
constexpr engine::Vec2 GAUGE{400, 30};
constexpr float ICON = 40;
constexpr float TEXT = 22;

std::string text(std::string_view pKey)
{
    return LocalisationDatabase::Instance().getString(pKey);
}

// A node placed from its parent's top-left corner by its own top-left corner.
void topLeft(engine::RectTransform& pRect, engine::Vec2 pAt)
{
    pRect.setAnchors({0, 1}, {0, 1});
    // The offset goes to the node's centre, with y turned round because it grows upwards. A 100 by
    // 40 node placed at (500, 18) gets the position (550, -38). The size has to be set before this
    // call.
    pRect.setAnchoredPosition({pAt.x + pRect.sizeDelta().x * 0.5f, -pAt.y - pRect.sizeDelta().y * 0.5f});
}

// The result is not checked, so the part must belong to an object with a RectTransform.
engine::RectTransform& rectOf(engine::Component& pPart)
{
    return *pPart.gameObject().getComponent<engine::RectTransform>();
}

}  // namespace

ListOfTasksUI& ListOfTasksUI::build(engine::Transform& pParent)
{
    engine::Sprite back{.name = PrefabSO::currentPicture(&PrefabSO::popupPanel)};
    // The borders are the parts of the picture that keep their size when the sliced image is
    // stretched, so its corners do not distort.
    back.border = {24, 24, 24, 24};
    engine::Image& panel = UiFactory::image("ListOfTasksUI", pParent, PANEL, back);
    panel.setType(engine::Image::Type::SLICED);
    panel.rectTransform().setAnchors({0.5f, 1}, {0.5f, 1});
    // With the pivot on the top edge, the offset below is the distance to the panel's top and
    // holds for any panel height.
    panel.rectTransform().setPivot({0.5f, 1});
    panel.rectTransform().setAnchoredPosition({0, -PANEL_TOP});
    ListOfTasksUI& list = panel.gameObject().addComponent<ListOfTasksUI>();
    // 660 - 128 - 40 = 492 wide, which leaves 84 on either side; the close button reaches 80 in
    // from the right edge.
    engine::Label& title =
        UiFactory::label("Title", panel.transform(), {PANEL.x - 2 * CLOSE.x - 40, 60}, text("TASKS_TITLE"), 36);
    title.setAlignment(engine::HorizontalAlignment::CENTER, engine::VerticalAlignment::MIDDLE);
    title.rectTransform().setAnchors({0.5f, 1}, {0.5f, 1});
    title.rectTransform().setAnchoredPosition({0, -55});
    engine::Button& close = UiFactory::button("Close", panel.transform(), CLOSE, "\u00D7", 40);
    rectOf(close).setAnchors({1, 1}, {1, 1});
    rectOf(close).setAnchoredPosition({-CLOSE.x * 0.75f, -CLOSE.y * 0.75f});
    close.onClick.add([] {
        if (ScreenManager* screens = ScreenManager::Instance) {
            // Closing goes through the screen manager, not straight to the panel, so that opening
            // and closing share one path.
            screens->displayTaskUI();
        }
    });
    engine::RectTransform& column = UiFactory::node("Tasks", panel.transform(), {ROW_WIDTH, PANEL.y - COLUMN_TOP});
    column.setAnchors({0.5f, 1}, {0.5f, 1});
    // Hung by its top edge, so that row offsets start at 0 and run downwards.
    column.setPivot({0.5f, 1});
    column.setAnchoredPosition({0, -COLUMN_TOP});
    // The parent of the rows. onEnable adds none while this is null, so an enable that comes
    // before this line does no harm.
    list.listOfTaskTransform = &column.transform();
    list.emptyText = &UiFactory::label("Empty", panel.transform(), {ROW_WIDTH, 80}, text("TASKS_NONE"), 26);
    list.emptyText->setAlignment(engine::HorizontalAlignment::CENTER, engine::VerticalAlignment::MIDDLE);
    list.emptyText->setWrap(true);
    list.emptyText->setRaycastTarget(false);
    return list;
}

// Flips the panel and returns the new state. setActive brings on onEnable or onDisable, which fill
// and empty the list. Once the panel is in use, showing or hiding it another way would leave the
// flag out of step.
bool ListOfTasksUI::toggle()
{
    shown = !shown;
    gameObject().setActive(shown);
    return shown;
}

// Returns an active row, the one freed last if there is any, otherwise a new one. The caller must
// call Init on it, since a reused row has served another task before. listOfTaskTransform must be
// set, which onEnable checks.
TaskUI& ListOfTasksUI::takeRow()
{
    if (!freeRows.empty()) {
        TaskUI* row = freeRows.back();
        freeRows.pop_back();
        row->gameObject().setActive(true);
        return *row;
    }
    engine::Sprite back{.name = PrefabSO::currentPicture(&PrefabSO::popupPanel)};
    back.border = {24, 24, 24, 24};
    engine::Image& face = UiFactory::image("TaskUI", *listOfTaskTransform, {ROW_WIDTH, ROW_HEIGHT}, back);
    face.setType(engine::Image::Type::SLICED);
    face.rectTransform().setAnchors({0.5f, 1}, {0.5f, 1});
    face.rectTransform().setPivot({0.5f, 1});
    engine::Transform& in = face.transform();
    TaskUI& row = face.gameObject().addComponent<TaskUI>();

    engine::Label& objective = UiFactory::label("Objective", in, {ROW_WIDTH - 130, 110}, "", TEXT);
    objective.setRichText(true);
    objective.setWrap(true);
    objective.setAlignment(engine::HorizontalAlignment::LEFT, engine::VerticalAlignment::MIDDLE);
    topLeft(objective.rectTransform(), {20, 14});
    row.objectifTxt = &objective.gameObject().addComponent<AllResourcesText>();
    row.objectifTxt->resourceText = &objective;

    // Stays inactive, so nothing is drawn for it, but rewardTxt still has a text to point to.
    engine::Label& reward = UiFactory::label("Reward", in, {1, 1}, "", TEXT);
    reward.gameObject().setActive(false);
    row.rewardTxt = &reward.gameObject().addComponent<AllResourcesText>();
    row.rewardTxt->resourceText = &reward;

    engine::Image& gaugeBack =
        UiFactory::image("GaugeBack", in, GAUGE, {.name = PrefabSO::currentPicture(&PrefabSO::gaugeBack)});
    gaugeBack.setType(engine::Image::Type::SLICED);
    topLeft(gaugeBack.rectTransform(), {20, ROW_HEIGHT - GAUGE.y - 22});
    // 392 by 22, centred in the 400 by 30 back, so a rim of 4 shows all round. The fill grows from
    // the left.
    row.imageButton = &UiFactory::image("Gauge", gaugeBack.transform(), GAUGE - engine::Vec2{8, 8},
                                        {.name = PrefabSO::currentPicture(&PrefabSO::gaugeFill)});
    row.imageButton->setType(engine::Image::Type::FILLED);
    row.imageButton->setFillMethod(engine::Image::FillMethod::HORIZONTAL);
    row.imageButton->setFillOrigin(engine::Image::FillOrigin::LEFT);
    row.imageButton->setColor(engine::Color::hex(UiFactory::ACCENT));
    row.imageButton->setRaycastTarget(false);
    // Made after the gauge and therefore drawn over it.
    row.percentTxt = &UiFactory::label("Percent", gaugeBack.transform(), GAUGE, "", TEXT);
    row.percentTxt->setAlignment(engine::HorizontalAlignment::CENTER, engine::VerticalAlignment::MIDDLE);
    row.percentTxt->setRaycastTarget(false);

    // Icon and number share a parent, so that daysLeftGroup can switch both at once. The icon
    // covers -45 to -5 from the centre and the number starts at -3.
    engine::RectTransform& days = UiFactory::node("DaysLeft", in, {100, ICON});
    topLeft(days, {ROW_WIDTH - 120, 18});
    engine::Image& hourglass = UiFactory::image("Icon", days.transform(), {ICON, ICON},
                                                {.name = PrefabSO::currentPicture(&PrefabSO::taskDaysLeft)});
    hourglass.setPreserveAspect(true);
    hourglass.rectTransform().setAnchoredPosition({-25, 0});
    row.nbCycleLeftTxt = &UiFactory::label("Days", days.transform(), {56, ICON}, "", 28);
    row.nbCycleLeftTxt->setAlignment(engine::HorizontalAlignment::LEFT, engine::VerticalAlignment::MIDDLE);
    row.nbCycleLeftTxt->rectTransform().setAnchoredPosition({25, 0});
    row.daysLeftGroup = &days.gameObject();

    row.claimButton = &UiFactory::button("Claim", in, CLAIM, text("TASK_CLAIM"), TEXT);
    // Lower right corner of the row, 20 from the side and 10 from the bottom.
    topLeft(rectOf(*row.claimButton), {ROW_WIDTH - CLAIM.x - 20, ROW_HEIGHT - CLAIM.y - 10});
    // Capturing the row is sound because the button is its child and exists no longer than it
    // does.
    row.claimButton->onClick.add([&row] { row.Reclaim(); });
    return row;
}

// Reads the tasks afresh at each opening. Without a task manager the list stays empty and the
// notice for an empty list appears.
void ListOfTasksUI::onEnable()
{
    listOfTaskUI.clear();
    const TaskManager* tasks = TaskManager::Instance;
    if (tasks && listOfTaskTransform) {
        for (const auto& task : tasks->ListOfTasks()) {
            TaskUI& row = takeRow();
            row.Init(*task, *this);
            listOfTaskUI.push_back(&row);
        }
    }
    // Places the rows at once, so they do not depend on the next lateUpdate for their first
    // position.
    placeRows();
}

void ListOfTasksUI::onDisable()
{
    for (TaskUI* row : listOfTaskUI) {
        // activeSelf is the row's own switch and stays true when only the panel above it is turned
        // off. The test keeps a row from entering freeRows twice, after which takeRow could give
        // it to two tasks.
        if (row->gameObject().activeSelf()) {
            row->gameObject().setActive(false);
            freeRows.push_back(row);
        }
    }
    listOfTaskUI.clear();
}

// Takes one row off the list and frees it; a second call for the same row changes nothing. It
// erases from listOfTaskUI, so it must not be called from inside a loop over that vector.
void ListOfTasksUI::Despaw(TaskUI& pRow)
{
    std::erase(listOfTaskUI, &pRow);
    if (pRow.gameObject().activeSelf()) {
        pRow.gameObject().setActive(false);
        freeRows.push_back(&pRow);
    }
}

void ListOfTasksUI::update()
{
    // Topmost first: the back key closes the list before the bottom bar would pause the game under it, and leaves
    // a popup opened over the list to that popup.
    const ControleManager* control = ControleManager::Instance;
    // Without a ControleManager no popup is taken to be open. Taking the key marks it as used for
    // whoever asks BackKey later.
    if (engine::Input::backPressed() && !BackKey::taken() && (!control || control->popupHolds() == 0)) {
        BackKey::take();
        if (ScreenManager* screens = ScreenManager::Instance) {
            screens->displayTaskUI();
        }
    }
}

void ListOfTasksUI::lateUpdate()
{
    // Runs after the updates, so a row scaled or removed during this frame is already counted.
    placeRows();
}

void ListOfTasksUI::placeRows()
{
    float y = 0;
    for (TaskUI* row : listOfTaskUI) {
        rectOf(*row).setAnchoredPosition({0, -y});
        // A row takes up room in proportion to its scale: with scales 1, 0.5 and 1 the third row
        // starts at 1.5 times height plus gap. A shrinking row thus draws the ones below it up
        // smoothly.
        y += (ROW_HEIGHT + ROW_GAP) * row->transform().localScale().y;
    }
    // The notice follows the rows on show, so it also appears once the last one has been removed.
    if (emptyText) {
        emptyText->gameObject().setActive(listOfTaskUI.empty());
    }
}
