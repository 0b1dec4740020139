// Tessaron: parse the flags, build the one scene, run it.
#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdio>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "Runner.h"
#include "engine/io/Assets.h"
#include "game/scene/GameScene.h"

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Loading makes and frees pictures of several megabytes. glibc raises its mmap threshold past
    // each one freed, so the next ones come from the heap and are never given back: some 20 MB of
    // the load peak stayed resident. A fixed threshold keeps them mapped and returned on free.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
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
    int code = Runner(options).Run();
    GameScene::ResetClassState();
    SDL_Quit();
    return code;
}
