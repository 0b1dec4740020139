// One frame of the engine with nothing in the scene but a camera, headless: the floor under
// every later figure. And the same frame with 200 sprites drawn into the headless target.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace {

struct World {
    std::unique_ptr<eng::Display> display = eng::Display::OpenHeadless(720, 1280);
    eng::Scene scene;
    eng::RenderSystem* render;
    World() {
        scene.AddSystem<eng::Input>();
        render = &scene.AddSystem<eng::RenderSystem>(display.get());
        render->mainCamera = scene.CreateObject("cam").AddComponent<eng::Camera>();
        render->mainCamera->orthographicSize = 11.1f;
    }
};

void EmptyFrame(benchmark::State& state) {
    World w;
    for (auto _ : state) w.scene.RunFrame(1 / 60.0f);
}
BENCHMARK(EmptyFrame);

// The frame loop alone: input, clocks, fixed steps, routines, no drawing.
void EmptyFrameNoDrawing(benchmark::State& state) {
    eng::Scene scene;
    scene.AddSystem<eng::Input>();
    scene.AddSystem<eng::RenderSystem>(nullptr);
    for (auto _ : state) scene.RunFrame(1 / 60.0f);
}
BENCHMARK(EmptyFrameNoDrawing);

void FrameWith200Sprites(benchmark::State& state) {
    World w;
    std::vector<std::uint32_t> px(116 * 58, 0xff3080e0u);
    const eng::Sprite* block =
        w.render->Atlas().Add("block", eng::Texture::FromPixels(w.display->Renderer(), 116, 58, px.data()));
    for (int i = 0; i < 200; ++i) {
        auto& o = w.scene.CreateObject("b");
        o.GetTransform().localPosition = {-4.5f + (i % 11) * 0.9f, 8 - (i / 11) * 0.45f};
        o.AddComponent<eng::SpriteRenderer>()->sprite = block;
    }
    for (auto _ : state) w.scene.RunFrame(1 / 60.0f);
}
BENCHMARK(FrameWith200Sprites)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
