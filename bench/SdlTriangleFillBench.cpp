// What the software path's own triangle filler costs a pixel: a window-sized layer turned with the camera, halved as
// the frame drawer halves it, blended from a picture as large as the planet's backdrops, clear in most places (as the
// star fields) or half-seen everywhere (as the glow around the star). Turned a little, a quarter and not at all.

#include "platform/sdl/SoftwareTriangles.h"

#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int WIDTH = 720;
constexpr int HEIGHT = 1280;
constexpr int PICTURE = 1280;

SurfacePtr picture(bool pSparse)
{
    SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, PICTURE, PICTURE, 32, SDL_PIXELFORMAT_ARGB8888),
                       &SDL_FreeSurface};
    std::mt19937 random(44);
    std::uniform_int_distribution<std::uint32_t> any;
    for (int y = 0; y < PICTURE; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < PICTURE; ++x) {
            const std::uint32_t value = any(random);
            const std::uint32_t alpha = pSparse ? (value % 97 == 0 ? 0xFFu : 0u) : 0x60u + (x + y) % 64;
            row[x] = (value & 0x00FFFFFFu) | alpha << 24;
        }
    }
    return surface;
}

// A square twice the window's height, centred on it and turned by pDegrees, as two triangles halved to the filler.
std::vector<SDL_Vertex> turnedLayer(float pDegrees)
{
    const float turn = pDegrees * 3.14159265f / 180;
    const float half = HEIGHT;
    const auto corner = [&](float pX, float pY, float pU, float pV) {
        const float x = pX * std::cos(turn) - pY * std::sin(turn) + WIDTH / 2.f;
        const float y = pX * std::sin(turn) + pY * std::cos(turn) + HEIGHT / 2.f;
        return SDL_Vertex{{x, y}, {255, 255, 255, 255}, {pU, pV}};
    };
    const std::vector<SDL_Vertex> corners{corner(-half, -half, 0, 0), corner(half, -half, 1, 0),
                                          corner(half, half, 1, 1), corner(-half, half, 0, 1)};
    const std::vector<int> indices{0, 1, 2, 0, 2, 3};
    std::vector<SDL_Vertex> halved;
    if (!engine::halveLargeTurned(corners, indices, halved)) {
        for (const int index : indices) {
            halved.push_back(corners[static_cast<std::size_t>(index)]);
        }
    }
    return halved;
}

void BM_TurnedLayer(benchmark::State& pState, bool pSparse)
{
    const SurfacePtr from = picture(pSparse);
    SurfacePtr target{SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_RGB888), &SDL_FreeSurface};
    const std::vector<SDL_Vertex> layer = turnedLayer(static_cast<float>(pState.range(0)) + 0.5f);
    for (auto _ : pState) {
        engine::blendTriangles(*from, *target, layer.data(), static_cast<int>(layer.size()));
        benchmark::DoNotOptimize(target->pixels);
    }
    pState.counters["ns_per_pixel"] = benchmark::Counter(static_cast<double>(pState.iterations()) * WIDTH * HEIGHT,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK_CAPTURE(BM_TurnedLayer, sparse, true)->Arg(0)->Arg(10)->Arg(90)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TurnedLayer, halfSeen, false)->Arg(0)->Arg(10)->Arg(90)->Unit(benchmark::kMillisecond);
