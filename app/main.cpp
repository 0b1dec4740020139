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
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/io/Storage.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/ServiceFactory.h"
#include "game/scene/GameScene.h"

namespace {

std::string DefaultAssetsDir() {
    // The desktop build keeps the packaged assets beside the executable's folder.
    char* base = SDL_GetBasePath();
    std::string dir = base ? std::string(base) + "../assets" : "assets";
    SDL_free(base);
    return dir;
}

// The platform pieces the game stands on; they outlive the scene.
struct Platform {
    explicit Platform(const AppOptions& options)
        : storage(options.dataDir),
          preferences(storage.PreferencesFile()),
          assets(options.assetsDir),
          resources(assets) {
        eng::DesktopServiceOptions serviceOptions;
        serviceOptions.storageDir = storage.PrivateFolder();
        if (!options.cloudDir.empty()) serviceOptions.cloudDir = options.cloudDir;
        serviceOptions.language = options.lang;
        services = eng::ServiceFactory::MakeDesktop(serviceOptions);
    }
    eng::Storage storage;
    eng::Preferences preferences;
    eng::Assets assets;
    eng::Resources resources;
    eng::Services services;
};

void BuildScene(eng::Scene& scene, Platform& platform, const AppOptions& options) {
    auto* render = scene.GetSystem<eng::RenderSystem>();
    if (!render->Atlas().Load(render->GetDisplay()->Renderer(), options.assetsDir))
        eng::Log::Warning("tessaron: running without sprites");
    GameEnvironment env;
    env.storage = &platform.storage;
    env.preferences = &platform.preferences;
    env.assets = &platform.assets;
    env.resources = &platform.resources;
    env.services = &platform.services;
    env.screenHeight = render->GetDisplay()->Height();
    // Headless there is no finger: the run taps the start button itself.
    env.tapStart = options.headless || options.autoplay;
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
    if (options.assetsDir.empty()) options.assetsDir = DefaultAssetsDir();
    int code = 0;
    {
        Platform platform(options);
        if (!platform.storage.IsReady()) {
            std::fprintf(stderr, "tessaron: no private storage folder\n");
            return 1;
        }
        Runner runner(options);
        code = runner.Run([&](eng::Scene& scene, eng::Display*) { BuildScene(scene, platform, options); });
        GameScene::ResetClassState();
    }
    SDL_Quit();
    return code;
}
