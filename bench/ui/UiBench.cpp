// The interface and effects per frame, headless at 720 x 1280: the gallery's sample window
// (texts cached after the first frame), the same window with one text changing every frame,
// and 256 live particles plus a trail being simulated and drawn.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tools/gallery/sample/GallerySample.h"

namespace {

// The display is declared first and so destroyed last, because the render system in the scene is
// given its raw pointer. Input is added before the interface, whose constructor takes it.
struct Screen {
    std::unique_ptr<eng::Display> display = eng::Display::OpenHeadless(720, 1280);
    eng::Scene scene;
    eng::UiSystem* ui;
    eng::RenderSystem* render;
    Screen() {
        auto& input = scene.AddSystem<eng::Input>();
        ui = &scene.AddSystem<eng::UiSystem>(input);
        render = &scene.AddSystem<eng::RenderSystem>(display.get());
        render->mainCamera = scene.CreateObject("cam").AddComponent<eng::Camera>();
        render->mainCamera->orthographicSize = 11.1f;
    }
};

void SampleWindowFrame(benchmark::State& state) {
    Screen s;
    GallerySample::LoadFonts(*s.ui, TESSARON_ASSETS_DIR);
    GallerySample::Build(s.scene, *s.ui);
    // The first frame fills the text cache, so it runs untimed and the loop sees only cached
    // texts.
    s.scene.RunFrame(1 / 60.0f);
    for (auto _ : state) s.scene.RunFrame(1 / 60.0f);
}
BENCHMARK(SampleWindowFrame)->Unit(benchmark::kMicrosecond);

void SampleWindowWithChangingCounter(benchmark::State& state) {
    Screen s;
    GallerySample::LoadFonts(*s.ui, TESSARON_ASSETS_DIR);
    SampleWindow w = GallerySample::Build(s.scene, *s.ui);
    w.title->outline = false;
    int n = 0;
    std::string counter;
    for (auto _ : state) {
        // The text runs from "0/10" to "10/10" and then starts over, so two frames in a row never
        // show the same one and the title has to be laid out anew each time.
        counter = std::to_string(n++ % 11) + "/10";
        w.title->SetText(counter);
        s.scene.RunFrame(1 / 60.0f);
    }
}
BENCHMARK(SampleWindowWithChangingCounter)->Unit(benchmark::kMicrosecond);

void ParticlesAndTrail(benchmark::State& state) {
    Screen s;
    eng::Object& o = s.scene.CreateObject("Sparks");
    auto* fx = o.AddComponent<eng::ParticleEmitter>(256);
    // At 1000 particles a second living one second each, the emitter would want about 1000 alive.
    // The limit of 256 is reached after roughly a quarter of a second and keeps the load constant.
    fx->rateOverTime = 1000;
    fx->startLifetime = 1;
    fx->gravity = {0, -5};
    eng::Object& ball = s.scene.CreateObject("Ball");
    auto* trail = ball.AddComponent<eng::TrailRenderer>();
    trail->time = 0.3f;
    float t = 0;
    // Two seconds of untimed frames fill the emitter. The ball stands still meanwhile, so its
    // trail takes shape only in the timed loop.
    for (int i = 0; i < 120; ++i) s.scene.RunFrame(1 / 60.0f);
    for (auto _ : state) {
        t += 1 / 60.0f;
        // The path is a closed curve within 3 units sideways and 5 up and down. Its time advances
        // by the frame's own step, so the motion does not depend on how fast the machine runs.
        ball.GetTransform().localPosition = {3 * std::sin(t * 3), 5 * std::cos(t * 2)};
        s.scene.RunFrame(1 / 60.0f);
    }
    state.counters["particles"] = fx->ParticleCount();
}
BENCHMARK(ParticlesAndTrail)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
