// What one frame of a crowded planet costs when the software renderer draws it, and when the opengl one does (where
// a display is open, such as Xvfb's): every slot holds a level-3 building worked by all its civs, each swinging its
// tool and flashing in danger, against the same planet with its slots left empty.

#include "app/NewGameStart.h"
#include "data/ListExtension.h"
#include "game/GameManager.h"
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
#include "platform/physics/Physics.h"
#include "platform/pool/ObjectPool.h"
#include "platform/pool/Templates.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace {

using SN = Constants::STRUCTURE_NAMES;

constexpr float STEP = 1.f / 60;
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

// Whether SDL draws with that renderer here: opengl needs a display. Asked once a renderer.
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

bool driverWorks(const char* pDriver)
{
    static std::map<std::string, bool, std::less<>> known;
    const auto found = known.find(pDriver);
    return found != known.end() ? found->second : known.emplace(pDriver, probeDriver(pDriver)).first->second;
}

void frame(benchmark::State& pState, bool pCrowded, const char* pDriver)
{
    if (!driverWorks(pDriver)) {
        pState.SkipWithError(
            (std::string("no ") + pDriver + " renderer here (it needs a display, such as Xvfb's)").c_str());
        return;
    }
    const auto user = std::filesystem::temp_directory_path() / "orbolith-slot-frame-bench";
    if (!startScene(pCrowded, pDriver, user)) {
        pState.SkipWithError("no SDL backend, or the new game did not land");
        return;
    }
    // ORBOLITH_SHOTS names a folder where the frame is kept to be looked at.
    if (const char* folder = std::getenv("ORBOLITH_SHOTS")) {
        engine::SdlBackend::keepFrames(true);
        engine::Engine::frame(STEP);
        engine::SdlBackend::writeScreenshot(
            std::filesystem::path(folder) /
            (std::string(pCrowded ? "crowded_planet_" : "bare_planet_") + pDriver + ".png"));
        engine::SdlBackend::keepFrames(false);
    }
    const PlanetView& view = *PlanetView::Instance;
    pState.counters["slots"] = static_cast<double>(view.ArrayOfSlots().size());
    pState.counters["civs"] = static_cast<double>(view.civViewCount());
    for (auto _ : pState) {
        engine::Engine::frame(STEP);
    }
    engine::SdlBackend::stop();
    reset();
    std::filesystem::remove_all(user);
}

void BM_CrowdedPlanetFrame(benchmark::State& pState, const char* pDriver)
{
    frame(pState, true, pDriver);
}

void BM_BarePlanetFrame(benchmark::State& pState, const char* pDriver)
{
    frame(pState, false, pDriver);
}

}  // namespace

BENCHMARK_CAPTURE(BM_CrowdedPlanetFrame, software, "software")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BarePlanetFrame, software, "software")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CrowdedPlanetFrame, opengl, "opengl")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BarePlanetFrame, opengl, "opengl")->Unit(benchmark::kMicrosecond);
