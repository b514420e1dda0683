// What one frame of a crowded planet costs when the software renderer draws it, and when the opengl one does: every
// slot holds a level-3 building worked by all its civs, each swinging its tool and flashing in danger, against the
// same planet with its slots left empty; the crowded planet with everything else on screen at once at the top speed
// (x100: the HUD, a slot's ring menu open, every slot bursting blocks); and the map in a fight (20 planets, four of
// them rival factions', 40 shots in flight). The software renderer draws into the offscreen driver's window unless
// SDL_VIDEODRIVER names another; the opengl one needs a display: the one DISPLAY names, else an Xvfb server the
// benchmark starts (skipped with a message where neither is there).

#include "MapFight.h"
#include "app/NewGameStart.h"
#include "data/ListExtension.h"
#include "game/GameManager.h"
#include "hud/SlotMenu.h"
#include "model/ArtificialStructure.h"
#include "model/Civ.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/PlayerInfo.h"
#include "model/Slot.h"
#include "model/SolarSystem.h"
#include "planet/CivView.h"
#include "planet/PlanetView.h"
#include "planet/SlotView.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/pool/ObjectPool.h"
#include "platform/pool/Templates.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/tween/Tweens.h"
#include "support/XvfbServer.h"

#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using SN = Constants::STRUCTURE_NAMES;
using RT = Constants::RESOURCE_TYPES;

constexpr float STEP = 1.f / 60;
constexpr float TOP_SPEED = 100;
// Blocks go back to the pool after 4.5 s: the bursts are thrown again before that.
constexpr int BURST_EVERY = 240;
// 20 planets on the map, of which a seeded new game's system holds 12: four new colonies shoot at four factions.
constexpr int MAP_PLANETS = 20;
constexpr int MAP_PAIRS = 4;
// The map's camera zooms out for a while once opened.
constexpr int MAP_SETTLING_FRAMES = 120;
// Buildings with places for workers, whose civs hold different tools.
constexpr SN WORKED[] = {SN::BASIC_FARM, SN::BASIC_MINE,  SN::PRESS,           SN::FOUNDRY,
                         SN::WELL,       SN::FOOD_CENTER, SN::RESEARCH_CENTER, SN::JEWELERY_CENTER};

void reset()
{
    GameInfo::setInstance(nullptr);
    engine::Engine::reset();
    engine::ObjectPool::reset();
    engine::Templates::reset();
    engine::Tweens::reset();
    engine::Physics::reset();
}

// The first planet of a seeded new game drawn by that renderer; crowded or bare.
bool startScene(bool pCrowded, const char* pDriver, const std::filesystem::path& pUser)
{
    reset();
    engine::Random::seed(3);
    ListExtension::seed(3);
    PlayerInfo::Instance() = PlayerInfo();
    engine::Tweens::install();
    engine::Physics::install();
    if (!engine::SdlBackend::start({.fixedFrame = true, .fixedDriver = pDriver, .userDir = pUser})) {
        return false;
    }
    app::NewGameStart::registerScenes();
    app::NewGameStart::loadTitle();
    engine::Engine::frame(0);
    const bool landed = app::NewGameStart::run(Constants::SCENARIO_NAME::BUILDER, [] {
        engine::Engine::frame(STEP);
        return STEP;
    });
    if (!landed) {
        return false;
    }
    PlanetView& view = *PlanetView::Instance;
    Planet& planet = *view.planet();
    const int slots = static_cast<int>(view.ArrayOfSlots().size());
    for (int i = 0; i < slots; ++i) {
        Slot& slot = *planet.slots[static_cast<std::size_t>(i)];
        SlotView& slotView = *view.slotViewAt(i);
        slot.isVisibleByPlayer = true;
        slotView.setVisibleByPlayer(true);
        if (!pCrowded) {
            continue;
        }
        if (slot.hasStructure()) {
            slot.removeStructure();
        }
        Constants::DEBUG_ALL_STRUCTURES_GRATIS = true;
        slotView.construct(WORKED[static_cast<std::size_t>(i) % std::size(WORKED)], 3);
        Constants::DEBUG_ALL_STRUCTURES_GRATIS = false;
        auto& building = dynamic_cast<ArtificialStructure&>(*slot.structure);
        building.construct();
        while (building.hasRoomForNewWorker()) {
            Civ& civ = planet.addAResident(std::make_unique<Civ>(Constants::CIV_TYPES::BEAR), true);
            slotView.addACiv(*view.getCivView(civ), false);
        }
        // Volcanic ground puts every worker in danger.
        slot.ground_type = Constants::GROUND_TYPE::VOLCANIC;
        for (Civ* civ : slot.listOfAffectedCiv) {
            view.getCivView(*civ)->UpdateTaskDisplay();
        }
    }
    // Past the arrivals' bounces and the score texts.
    for (int frame = 0; frame < 240; ++frame) {
        engine::Engine::frame(STEP);
    }
    return true;
}

// Whether SDL draws with that renderer under the video driver the environment names now.
bool probeDriver(const char* pDriver)
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return false;
    }
    SDL_Window* window = SDL_CreateWindow("probe", 0, 0, 8, 8, SDL_WINDOW_HIDDEN);
    bool found = false;
    if (window) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, pDriver);
        if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0)) {
            SDL_RendererInfo info{};
            found = SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == pDriver;
            SDL_DestroyRenderer(renderer);
        }
        SDL_DestroyWindow(window);
    }
    SDL_Quit();
    return found;
}

// Sets the video driver that renderer draws under: software the one SDL_VIDEODRIVER named at the start, else the
// offscreen one; opengl X11's, on DISPLAY, else on an Xvfb server started for it. Found once a renderer (probing
// each repetition under Xvfb sometimes failed); false where that renderer cannot draw.
bool useDriver(const char* pDriver)
{
    static const std::optional<std::string> named = [] {
        const char* video = std::getenv("SDL_VIDEODRIVER");
        return video ? std::optional<std::string>(video) : std::nullopt;
    }();
    static std::unique_ptr<xvfb::Server> server;
    static std::map<std::string, std::string, std::less<>> drivers;
    auto known = drivers.find(pDriver);
    if (known == drivers.end()) {
        const bool software = std::string_view(pDriver) == "software";
        std::string video = software ? named.value_or("offscreen") : "x11";
        ::setenv("SDL_VIDEODRIVER", video.c_str(), 1);
        if (!software && !std::getenv("DISPLAY")) {
            server = std::make_unique<xvfb::Server>(720, 1280, "/dev/null");
            if (!server->display().empty()) {
                ::setenv("DISPLAY", server->display().c_str(), 1);
            }
        }
        known = drivers.emplace(pDriver, probeDriver(pDriver) ? video : "").first;
    }
    if (!known->second.empty()) {
        ::setenv("SDL_VIDEODRIVER", known->second.c_str(), 1);
    }
    return !known->second.empty();
}

// What is on screen besides the planet, and how fast the game runs, in the frames measured.
enum class Scene { BARE, CROWDED, EVERYTHING_AT_TOP_SPEED, MAP_IN_A_FIGHT };
constexpr const char* SHOT_NAMES[] = {"bare_planet_", "crowded_planet_", "everything_x100_", "map_fight_"};

// Every slot throws out blocks of a resource of its own, as its extractions do.
void burstEverySlot()
{
    PlanetView& view = *PlanetView::Instance;
    const int size = static_cast<int>(view.ArrayOfSlots().size());
    for (int slot = 0; slot < size; ++slot) {
        view.DisplayResourceBlocExtract(slot, {static_cast<RT>(slot % 10), 50});
    }
}

void frame(benchmark::State& pState, Scene pScene, const char* pDriver)
{
    if (!useDriver(pDriver)) {
        pState.SkipWithError(
            (std::string("no ") + pDriver + " renderer here (it needs a display: DISPLAY, or Xvfb installed)").c_str());
        return;
    }
    const auto user = std::filesystem::temp_directory_path() / "orbolith-slot-frame-bench";
    const bool everything = pScene == Scene::EVERYTHING_AT_TOP_SPEED;
    if (!startScene(pScene == Scene::CROWDED || everything, pDriver, user)) {
        pState.SkipWithError("no SDL backend, or the new game did not land");
        return;
    }
    mapfight::Fight fight;
    if (everything) {
        SlotMenu::Instance->selectSlot(*PlanetView::Instance->slotViewAt(0));
        burstEverySlot();
        engine::Time::setTimeScale(TOP_SPEED);
        engine::Engine::frame(STEP);
    } else if (pScene == Scene::MAP_IN_A_FIGHT) {
        fight = mapfight::setUp(MAP_PLANETS, MAP_PAIRS, STEP);
        if (!fight.complete()) {
            pState.SkipWithError("the fight's planets are not on the map");
            return;
        }
        for (int settling = 0; settling < MAP_SETTLING_FRAMES; ++settling) {
            mapfight::topUp(fight, STEP);
        }
    }
    // ORBOLITH_SHOTS names a folder where the frame is kept to be looked at.
    if (const char* folder = std::getenv("ORBOLITH_SHOTS")) {
        engine::SdlBackend::keepFrames(true);
        engine::Engine::frame(STEP);
        engine::SdlBackend::writeScreenshot(std::filesystem::path(folder) /
                                            (std::string(SHOT_NAMES[static_cast<int>(pScene)]) + pDriver + ".png"));
        engine::SdlBackend::keepFrames(false);
    }
    const PlanetView& view = *PlanetView::Instance;
    pState.counters["slots"] = static_cast<double>(view.ArrayOfSlots().size());
    pState.counters["civs"] = static_cast<double>(view.civViewCount());
    int frames = 0;
    int leastShots = fight.fullVolley();
    const std::size_t rasterisedBefore = engine::SdlBackend::rasterisedCount();
    for (auto _ : pState) {
        if (everything && ++frames % BURST_EVERY == 0) {
            pState.PauseTiming();
            burstEverySlot();
            pState.ResumeTiming();
        }
        if (fight.complete()) {
            if (mapfight::shotsInFlight() < fight.fullVolley()) {
                pState.PauseTiming();
                mapfight::topUp(fight, STEP);
                pState.ResumeTiming();
            }
            leastShots = std::min(leastShots, mapfight::shotsInFlight());
        }
        engine::Engine::frame(STEP);
    }
    pState.counters["rasterised"] =
        benchmark::Counter(static_cast<double>(engine::SdlBackend::rasterisedCount() - rasterisedBefore),
                           benchmark::Counter::kAvgIterations);
    if (everything) {
        pState.counters["ring_open"] = SlotMenu::Instance->isOpen() ? 1 : 0;
        pState.counters["tracked"] = static_cast<double>(view.trackedObjectCount());
    }
    if (fight.complete()) {
        pState.counters["planets"] = static_cast<double>(GameInfo::Instance()->CurrentSolarSystem()->planets.size());
        pState.counters["shots"] = leastShots;
    }
    engine::Time::setTimeScale(1);
    engine::SdlBackend::stop();
    reset();
    std::filesystem::remove_all(user);
}

void BM_CrowdedPlanetFrame(benchmark::State& pState, const char* pDriver)
{
    frame(pState, Scene::CROWDED, pDriver);
}

void BM_BarePlanetFrame(benchmark::State& pState, const char* pDriver)
{
    frame(pState, Scene::BARE, pDriver);
}

void BM_EverythingOnScreenX100(benchmark::State& pState, const char* pDriver)
{
    frame(pState, Scene::EVERYTHING_AT_TOP_SPEED, pDriver);
}

void BM_MapFrameInAFight(benchmark::State& pState, const char* pDriver)
{
    frame(pState, Scene::MAP_IN_A_FIGHT, pDriver);
}

}  // namespace

BENCHMARK_CAPTURE(BM_CrowdedPlanetFrame, software, "software")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BarePlanetFrame, software, "software")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EverythingOnScreenX100, software, "software")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MapFrameInAFight, software, "software")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CrowdedPlanetFrame, opengl, "opengl")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BarePlanetFrame, opengl, "opengl")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EverythingOnScreenX100, opengl, "opengl")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MapFrameInAFight, opengl, "opengl")->Unit(benchmark::kMicrosecond);
