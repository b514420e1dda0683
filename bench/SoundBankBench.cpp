// The shipped sound bank rendered: by the synthesiser as it is, by the per-sample renderer it replaced, and a
// slice at a time as the sound manager prepares it over frames.

#include "../tests/support/ReferenceSynthesizer.h"

#include "game/SoundBank.h"
#include "game/SoundManager.h"
#include "platform/io/Assets.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <vector>

namespace {

// Flattens the bank's JSON into one list of sound descriptions, sounds first and then music, so
// that both rendering benchmarks work through the same input in the same order. A missing or
// malformed file makes the parser throw, and so does a missing "sounds", "music" or "voices" key,
// so an empty bank is not measured by mistake.
std::vector<engine::SoundDescription> shippedVoices()
{
    std::ifstream in(engine::Assets::path(SoundBank::SHIPPED_FILE));
    const nlohmann::json document = nlohmann::json::parse(in);
    std::vector<engine::SoundDescription> out;
    const auto add = [&out](const std::string& pName, const nlohmann::json& pEntry) {
        for (const SoundBank::Voice& voice : SoundBank::voices(pName, pEntry.at("voices"))) {
            out.push_back(voice.sound);
        }
    };
    for (const auto& [name, entry] : document.at("sounds").items()) {
        add(name, entry);
    }
    for (const auto& [name, entry] : document.at("music").items()) {
        // A music entry is either an array of tracks, each with voices of its own, or a single
        // track written as the object itself.
        if (entry.is_array()) {
            for (const auto& track : entry) {
                add(name, track);
            }
        } else {
            add(name, entry);
        }
    }
    return out;
}

// Takes the renderer as a template parameter so that both benchmarks share one loop and one way of
// counting. The voices are loaded before the loop and stay out of the measured time.
template <class Render>
void renderEveryVoice(benchmark::State& pState, Render pRender)
{
    const auto voices = shippedVoices();
    std::size_t samples = 0;
    for (auto _ : pState) {
        // Starts again each pass: the counter below needs the samples of one pass, not the sum
        // over all of them.
        samples = 0;
        for (const auto& voice : voices) {
            const engine::AudioClipRef clip = pRender(voice);
            samples += clip->samples().size();
            benchmark::DoNotOptimize(clip->samples().data());
        }
    }
    // The library multiplies the value by the iterations, divides by the time and inverts the
    // result. With 2,000,000 samples rendered in 0.01 s a pass, 0.002 / 0.01 is 0.2, which inverts
    // to 5 ns a sample.
    pState.counters["ns_per_sample"] =
        benchmark::Counter(static_cast<double>(samples) * 1e-9,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ShippedVoicesRendered(benchmark::State& pState)
{
    renderEveryVoice(pState,
                     [](const engine::SoundDescription& pVoice) { return engine::Synthesizer::render(pVoice); });
}
BENCHMARK(BM_ShippedVoicesRendered)->Unit(benchmark::kMillisecond);

void BM_ShippedVoicesRenderedPerSample(benchmark::State& pState)
{
    renderEveryVoice(pState, [](const engine::SoundDescription& pVoice) { return reference::render(pVoice); });
}
BENCHMARK(BM_ShippedVoicesRenderedPerSample)->Unit(benchmark::kMillisecond);

// The bank as the sound manager prepares it, a frame's slice at a time: the longest slice, and how many frames.
void BM_ShippedBankInFrameSlices(benchmark::State& pState)
{
    std::ifstream in(engine::Assets::path(SoundBank::SHIPPED_FILE));
    const nlohmann::json document = nlohmann::json::parse(in);
    // Kept over all iterations, so it reports the worst slice of the whole run, while the frame
    // count is that of the last iteration.
    double longest = 0;
    int frames = 0;
    for (auto _ : pState) {
        // A prepared bank has nothing left to do, so each iteration parses a new one with the
        // clock stopped.
        pState.PauseTiming();
        std::vector<std::string> reports;
        SoundBank bank = SoundBank::parse(document, reports, SoundBank::Rendering::LATER);
        // The music at the rate SDL's device plays, as the game makes it.
        bank.setMusicRate(44100);
        pState.ResumeTiming();
        frames = 0;
        while (!bank.allPrepared()) {
            // Each slice is timed by its own clock, because the benchmark's time covers the whole
            // loop and would hide one long slice among short ones.
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(bank.prepareNext(SoundManager::PREPARE_SAMPLES_PER_FRAME));
            longest = std::max(
                longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            ++frames;
        }
    }
    pState.counters["longest_slice_ms"] = longest;
    pState.counters["frames"] = frames;
}
BENCHMARK(BM_ShippedBankInFrameSlices)->Unit(benchmark::kMillisecond);

}  // namespace
