// Tessaron: parse the flags, build the one scene, run it.
#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "Runner.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/Assets.h"
#include "engine/io/Storage.h"
#include "engine/platform/Platform.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "game/scene/GameScene.h"

namespace {

void BuildScene(eng::Scene& scene, eng::Platform& platform, const AppOptions& options) {
    auto* render = scene.GetSystem<eng::RenderSystem>();
    if (!render->Atlas().Load(render->GetDisplay()->Renderer(), options.assetsDir))
        eng::Log::Warning("tessaron: running without sprites");
    GameEnvironment env;
    env.storage = platform.storage;
    env.preferences = platform.preferences;
    env.assets = platform.assets;
    env.resources = platform.resources;
    env.services = platform.services;
    env.web = platform.web;
    env.reachability = platform.reachability;
    env.screenHeight = render->GetDisplay()->Height();
    // Headless there is no finger: the run taps the start button itself.
    env.tapStart = options.headless || options.autoplay;
    env.applicationPause = &platform.applicationPause;
    env.autoplay = options.autoplay;
    if (options.level) {
        env.levelLoc = options.level->first;
        env.levelLvl = options.level->second;
    }
    GameScene::Build(scene, env);
}

}  // namespace

int main(int argc, char** argv) {
    AppOptions options;
    std::string error;
    if (!AppOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::fprintf(stderr, "tessaron: %s\n%s", error.c_str(), AppOptions::Usage());
        return 2;
    }
    if (options.help) {
        std::fputs(AppOptions::Usage(), stdout);
        return 0;
    }
    if (options.assetsDir.empty()) options.assetsDir = eng::Assets::DefaultFolder();
    Runner runner(options);
    int code = runner.Run([&](eng::Scene& scene, eng::Platform& platform) { BuildScene(scene, platform, options); });
    GameScene::ResetClassState();
    SDL_Quit();
    return code;
}
