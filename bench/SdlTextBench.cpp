// What a popup of 300 glyphs costs the SDL backend per frame: still, and scaling in over 0.3 s at 60 frames a
// second, with the fonts and glyph pages already warm or as at the popup's first showing.

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/sdl/SdlFontLibrary.h"
#include "platform/sdl/SdlUiDrawer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SvgTextureCache.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FontMetrics.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiLayout.h"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <optional>

namespace {

using engine::UiFactory;

constexpr int SCALE_IN_FRAMES = 18;  // 0.3 s at 60 frames a second

// 300 letters, blanks aside, in two scripts.
constexpr const char* POPUP_TEXT =
    "The colony of Terra has grown to forty settlers. Wood and stone arrive every morning, the farms feed everyone, "
    "and the first starship waits on its pad for a crew brave enough to cross the dark toward the red planet. "
    "Колония растёт, склады полны, корабль готов к полёту. Settlers ask for a school, a clinic and a theatre, "
    "and the council must choose wisely before the cold season.";

class Stage {
public:
    Stage()
    {
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
        SDL_Init(SDL_INIT_VIDEO);
        mWindow.open({.title = "bench", .width = 720, .height = 1280, .fixedTarget = true});
        mTextures.setRenderer(mWindow.renderer());
        engine::Engine::reset();
        engine::Screen::setSize({720, 1280});
        warmUp(false);
        auto& canvas = UiFactory::canvas("Canvas");
        auto& panel = UiFactory::image("Popup", canvas.transform(), {640, 420});
        panel.setColor(engine::Color::hex(0x203050));
        mPopup = &panel.transform();
        UiFactory::label("Text", panel.transform(), {600, 380}, POPUP_TEXT, 24).setColor(engine::Color::white());
        engine::UiLayout::layout(canvas);
    }
    ~Stage()
    {
        engine::Engine::reset();
        mDrawer.reset();
        engine::FontMetrics::setActive(nullptr);
        mFonts.reset();
        mWindow.close();
        SDL_Quit();
    }

    // New fonts and glyph pages, as at the first showing; with pRedoLayout the labels measure again with them.
    void warmUp(bool pRedoLayout)
    {
        mDrawer.reset();
        engine::FontMetrics::setActive(nullptr);
        mFonts.emplace();
        mDrawer.emplace(mWindow.renderer(), mTextures, *mFonts);
        engine::FontMetrics::setActive(&*mFonts);
        if (pRedoLayout) {
            engine::UiLayout::update();
        }
    }

    void frame(float pScale)
    {
        mPopup->setLocalScale({pScale, pScale, 1});
        mWindow.beginFrame();
        mDrawer->draw({720, 1280});
        // Not shown: showing the frame costs the same whatever it holds.
    }
    // The popup's scale on frame pFrame of its scaling in: an ease out, from nearly nothing to its full size.
    static float scaleIn(int pFrame)
    {
        const float t = static_cast<float>(pFrame + 1) / SCALE_IN_FRAMES;
        return 1 - (1 - t) * (1 - t) * (1 - t);
    }

private:
    engine::SdlWindow mWindow;
    engine::SvgTextureCache mTextures;
    std::optional<engine::SdlFontLibrary> mFonts;
    std::optional<engine::SdlUiDrawer> mDrawer;
    engine::Transform* mPopup = nullptr;
};

// Frames after the first of a popup that does not move.
void BM_PopupUnchanging(benchmark::State& pState)
{
    Stage stage;
    stage.frame(1);
    for (auto _ : pState) {
        stage.frame(1);
    }
}
BENCHMARK(BM_PopupUnchanging)->Unit(benchmark::kMicrosecond);

// Frames of a popup scaling in again and again, after its first scaling in.
void BM_PopupScalingIn(benchmark::State& pState)
{
    Stage stage;
    for (int i = 0; i < SCALE_IN_FRAMES; ++i) {
        stage.frame(Stage::scaleIn(i));
    }
    int at = 0;
    for (auto _ : pState) {
        stage.frame(Stage::scaleIn(at));
        at = (at + 1) % SCALE_IN_FRAMES;
    }
}
BENCHMARK(BM_PopupScalingIn)->Unit(benchmark::kMicrosecond);

// A first showing of 18 frames, fonts and glyph pages new: the popup still, or scaling in.
void firstShowing(benchmark::State& pState, bool pScaling)
{
    Stage stage;
    for (auto _ : pState) {
        pState.PauseTiming();
        stage.warmUp(true);
        pState.ResumeTiming();
        for (int i = 0; i < SCALE_IN_FRAMES; ++i) {
            stage.frame(pScaling ? Stage::scaleIn(i) : 1.f);
        }
    }
}

void BM_PopupFirstShowingUnchanging(benchmark::State& pState)
{
    firstShowing(pState, false);
}
BENCHMARK(BM_PopupFirstShowingUnchanging)->Unit(benchmark::kMillisecond);

void BM_PopupFirstShowingScalingIn(benchmark::State& pState)
{
    firstShowing(pState, true);
}
BENCHMARK(BM_PopupFirstShowingScalingIn)->Unit(benchmark::kMillisecond);

}  // namespace
