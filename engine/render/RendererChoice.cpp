/*
 * Gathers what is needed to pick a renderer: signs that the machine has no GPU, the name OpenGL
 * gives its renderer, whether such a name means drawing on the CPU, and the index of an SDL driver
 * by name. The functions share no state. GlRendererText gives an empty text when it cannot tell,
 * and IsCpuRasteriser answers false for that.
 */
#include "engine/render/RendererChoice.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"

namespace eng {

bool RendererChoice::NoGpuHere() {
    const char* forced = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    // Unset, empty, "0" and "false" leave the answer to the checks below; another value, such as
    // "1", settles it.
    if (forced && *forced && std::string(forced) != "0" && std::string(forced) != "false") return true;
#if defined(__linux__) && !defined(__ANDROID__)
    // Every Linux GPU driver has a device node: DRM render or card nodes, or NVIDIA's own.
    std::error_code ec;
    // With the error code passed in, a missing directory gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return false;
    }
    return !std::filesystem::exists("/dev/nvidia0", ec);
#else
    return false;
#endif
}

std::string RendererChoice::GlRendererText(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return {};
    const std::string name = info.name ? info.name : "";
    // A prefix test, so that SDL's "opengles2" passes as well as "opengl".
    if (name.rfind("opengl", 0) != 0) return {};
    // The renderer's context is current after SDL_CreateRenderer.
    using GetString = const unsigned char* (*)(unsigned int);
    // Looked up at run time, so nothing here links to OpenGL directly; a failed lookup ends as an
    // empty text.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int GlRenderer = 0x1F01;
    const unsigned char* text = getString ? getString(GlRenderer) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
}

bool RendererChoice::IsCpuRasteriser(const std::string& glRenderer) {
    std::string lower = glRenderer;
    // Taking unsigned char matters, as tolower is undefined for negative values other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "swiftshader", "software rasterizer"})
        if (lower.find(cpu) != std::string::npos) return true;
    return false;
}

// The name must match exactly, case included. The names passed over are collected, so that the
// error can list what there is. Callers should check for -1 before using the result, because
// SDL_CreateRenderer takes -1 as "pick any suitable driver".
int RendererChoice::DriverIndex(const std::string& name) {
    std::string known;
    for (int i = 0, n = SDL_GetNumRenderDrivers(); i < n; ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) != 0 || !info.name) continue;
        if (name == info.name) return i;
        known += (known.empty() ? "" : ", ") + std::string(info.name);
    }
    Log::Error("render: no renderer called '" + name + "'; there are: " + known);
    return -1;
}

}  // namespace eng
