// What laying out and painting a planet HUD costs per frame: 33 resource cells, 10 buttons and 5 rich-text labels.

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteSheets.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiPainter.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using engine::UiFactory;

// Borrowed pointers into the engine's object tree. Each benchmark resets the engine only after its
// last use of them.
struct Hud {
    engine::Canvas* canvas = nullptr;
    std::vector<engine::Label*> cells;
    std::vector<engine::Label*> texts;
};

// Builds the HUD on a freshly reset engine, so nothing is carried over from the benchmark before.
// The labels start empty and get their words from refresh(), which the callers run before they
// measure or as part of the frame.
Hud buildHud()
{
    engine::Engine::reset();
    engine::Screen::setSize({720, 1280});
    std::vector<engine::Sprite> icons;
    // One icon for each resource cell: refresh() writes sprite tags with indices 0 to 32 into this
    // sheet, so the count must keep up with the cells.
    for (int i = 0; i < 33; ++i) {
        icons.push_back(engine::Sprite{"icon_" + std::to_string(i)});
    }
    engine::SpriteSheets::define("icons_ressources", icons);

    Hud hud;
    hud.canvas = &UiFactory::canvas("HUD");
    // Comes to 832 / 947, about 0.88.
    hud.canvas->setScaleFactor(1280 * 0.65f / 947);
    auto& bar = UiFactory::image("Resource bar", hud.canvas->transform(), {0, 0});
    bar.rectTransform().setAnchors({0, 1}, {1, 1});
    bar.rectTransform().setPivot({0.5f, 1});
    auto& grid = bar.gameObject().addComponent<engine::GridLayoutGroup>();
    grid.setCellSize({70, 34});
    grid.setSpacing({4, 4});
    // 33 cells in 11 columns make three rows.
    grid.setConstraint(engine::GridLayoutGroup::Constraint::FIXED_COLUMN_COUNT, 11);
    // The anchors already span the canvas's width, so only the height is given: three rows of a
    // 34-high cell and its 4 of spacing, 114 in all.
    bar.rectTransform().setSizeDelta({0, 3 * 38});
    for (int i = 0; i < 33; ++i) {
        auto& cell = UiFactory::image("Cell", bar.transform(), {70, 34});
        auto& text = UiFactory::label("Text", cell.transform(), {0, 0}, "", 20);
        text.rectTransform().stretch();
        hud.cells.push_back(&text);
    }

    auto& buttons = UiFactory::node("Bottom bar", hud.canvas->transform(), {0, 90});
    buttons.setAnchors({0, 0}, {1, 0});
    buttons.setPivot({0.5f, 0});
    auto& row = buttons.gameObject().addComponent<engine::HorizontalLayoutGroup>();
    // The buttons below are created with a size of zero, so the row has to size them, and the
    // forced expansion shares out the bar's space among them.
    row.setChildControlSize(true, true);
    row.setChildForceExpand(true, true);
    row.setSpacing(6);
    for (int i = 0; i < 10; ++i) {
        UiFactory::button("Button", buttons.transform(), {0, 0}, "B" + std::to_string(i), 22);
    }

    for (int i = 0; i < 5; ++i) {
        auto& text = UiFactory::label("Info", hud.canvas->transform(), {600, 120}, "", 24);
        // A step of 130 for labels 120 high leaves a gap of 10 between them: they sit at 300, 170,
        // 40, -90 and -220.
        text.rectTransform().setAnchoredPosition({0, 300.f - 130.f * static_cast<float>(i)});
        hud.texts.push_back(&text);
    }
    // Lays the tree out once here, so the first pass over the new objects is not part of any
    // measurement.
    engine::UiLayout::layout(*hud.canvas);
    return hud;
}

// The stock as the bar writes it: a short number and the resource's icon.
void refresh(Hud& pHud, int pFrame)
{
    // The number moves on by 7, modulo 999, from one frame to the next, so a cell never gets the
    // text it already shows. In frame 1, cell 2 gives (7 + 26) % 999, written as "33.2k" and icon
    // 2.
    for (std::size_t i = 0; i < pHud.cells.size(); ++i) {
        pHud.cells[i]->setText(std::to_string((pFrame * 7 + static_cast<int>(i) * 13) % 999) + "." +
                               std::to_string(i % 10) + "k<sprite=\"icons_ressources\" index=" + std::to_string(i) +
                               ">");
    }
    // Colour, bold, link and sprite tags are mixed with Latin and Chinese text in one string. The
    // day number makes it differ each frame.
    for (std::size_t i = 0; i < pHud.texts.size(); ++i) {
        pHud.texts[i]->setText(
            "<color=#FFCC33>Day " + std::to_string(pFrame) +
            "</color> the colony of <b>Terra</b> "
            "needs <link=ENCYCLOPEDIA-RESOURCES-WOOD>" +
            std::to_string(40 + pFrame % 9) +
            "<sprite=\"icons_ressources\" index=0></link> and <color=#FF0000>2k"
            "<sprite=\"icons_ressources\" index=2></color> before the night; 木材一千五百，文明正在发展。");
    }
}

// Every cell and label gets new text each frame, as when the clock runs at full speed.
void BM_HudFrameWithNewTexts(benchmark::State& pState)
{
    Hud hud = buildHud();
    engine::UiDrawList list;
    int frame = 0;
    for (auto _ : pState) {
        refresh(hud, ++frame);
        engine::UiLayout::update();
        // The list is reused from frame to frame; without the clear, each paint would add to the
        // commands of the frames before.
        list.clear();
        engine::UiPainter::paint(list, {720, 1280});
        benchmark::DoNotOptimize(list.commands().data());
    }
    // The commands of the last frame alone, since the list is emptied before each paint.
    pState.counters["commands"] = static_cast<double>(list.commands().size());
    engine::Engine::reset();
}
BENCHMARK(BM_HudFrameWithNewTexts);

// Nothing changed: the layout pass only checks the tree's shape, and the HUD is painted again.
void BM_HudFrameUnchanged(benchmark::State& pState)
{
    Hud hud = buildHud();
    refresh(hud, 1);
    // Settles the new texts before the loop, so that the timed updates find nothing changed.
    engine::UiLayout::update();
    engine::UiDrawList list;
    for (auto _ : pState) {
        engine::UiLayout::update();
        list.clear();
        engine::UiPainter::paint(list, {720, 1280});
        benchmark::DoNotOptimize(list.commands().data());
    }
    engine::Engine::reset();
}
BENCHMARK(BM_HudFrameUnchanged);

// A full layout pass of the HUD, forced, without painting.
void BM_HudLayoutPass(benchmark::State& pState)
{
    Hud hud = buildHud();
    refresh(hud, 1);
    for (auto _ : pState) {
        // Called on the canvas directly rather than through update(), which the unchanged frame
        // above uses, so the texts can stay the same between passes.
        engine::UiLayout::layout(*hud.canvas);
    }
    engine::Engine::reset();
}
BENCHMARK(BM_HudLayoutPass);

}  // namespace
