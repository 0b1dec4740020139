// tessaron-gallery OUT.png: draws the sample window headless at the portrait reference size
// and saves it, so the interface can be looked at without running the game.
#include <cstdio>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"
#include "tools/gallery/sample/GallerySample.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tessaron-gallery OUT.png\n");
        return 2;
    }
    std::unique_ptr<eng::Display> display = eng::Display::OpenHeadless(720, 1280);
    if (!display) return 1;
    eng::Scene scene;
    auto& input = scene.AddSystem<eng::Input>();
    auto& ui = scene.AddSystem<eng::UiSystem>(input);
    auto& render = scene.AddSystem<eng::RenderSystem>(display.get());
    if (!GallerySample::LoadFonts(ui, TESSARON_ASSETS_DIR)) {
        eng::Log::Error("gallery: no fonts");
        return 1;
    }
    GallerySample::Build(scene, ui);
    render.RequestScreenshot(argv[1]);
    scene.RunFrame(1 / 60.0f);
    if (!render.LastScreenshotOk()) return 1;
    std::printf("gallery: wrote %s\n", argv[1]);
    return 0;
}
