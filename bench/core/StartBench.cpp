// What start-up spends before the first screen: the atlas pages it reads decoded and made into
// textures (most of it), once in the headless target's layout and once per single picture, so
// a slower decoder or a larger atlas shows here.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/render/Display.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"

namespace {

void AtlasLoad(benchmark::State& state) {
    auto display = eng::Display::OpenHeadless(720, 1280);
    for (auto _ : state) {
        eng::SpriteAtlas atlas;
        if (!atlas.Load(display->Renderer(), TESSARON_ASSETS_DIR)) state.SkipWithError("no atlas");
        // The pages the game reads before its first screen (GameScene); the others wait.
        if (!atlas.ReadGroups({"start", "menu", "play", "backdrop"}))
            state.SkipWithError("a page is missing");
        benchmark::DoNotOptimize(atlas.Count());
    }
}
BENCHMARK(AtlasLoad)->Unit(benchmark::kMillisecond)->MinTime(2);

void DecodeOneAtlasPicture(benchmark::State& state) {
    for (auto _ : state) {
        eng::Texture::Decoded d = eng::Texture::DecodeImage(
            std::string(TESSARON_ASSETS_DIR) + "/sprites/atlas_0.qoi", SDL_PIXELFORMAT_RGBA32);
        if (!d.surface) state.SkipWithError("no picture");
        benchmark::DoNotOptimize(d.surface);
    }
}
BENCHMARK(DecodeOneAtlasPicture)->Unit(benchmark::kMillisecond)->MinTime(2);

// The first frame's biggest piece of work: the start screen's backdrop copied at the size a
// 720 x 1280 window shows it (it is stored smaller and covers more than the window).
void StartBackdropCopy(benchmark::State& state) {
    auto display = eng::Display::OpenHeadless(720, 1280);
    eng::SpriteAtlas atlas;
    if (!atlas.Load(display->Renderer(), TESSARON_ASSETS_DIR) || !atlas.ReadGroups({"start"}))
        state.SkipWithError("no atlas");
    const eng::Sprite* backdrop = atlas.Find("backdrop_start");
    if (!backdrop) return state.SkipWithError("no backdrop_start");
    for (auto _ : state) {
        auto copy =
            backdrop->texture->Resampled(backdrop->x, backdrop->y, backdrop->w, backdrop->h, 720, 1602);
        benchmark::DoNotOptimize(copy.get());
    }
}
BENCHMARK(StartBackdropCopy)->Unit(benchmark::kMillisecond)->MinTime(1);

}  // namespace
