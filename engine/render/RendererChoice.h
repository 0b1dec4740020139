#pragma once
// Which of SDL's renderers a window should use. A GPU draws the game for next to nothing; an
// OpenGL that rasterises on the CPU (Mesa's llvmpipe under a virtual X server, a machine without
// a GPU driver) costs several times what SDL's own software renderer does for the same frame,
// and its driver alone is some 75 MB. So: the software renderer whenever the only OpenGL draws
// on the CPU, a GPU renderer otherwise, and a name given by the player wins over both.
#include <string>

struct SDL_Renderer;

namespace eng {

class RendererChoice {
public:
    // True when, without asking a GL driver (which loads it), this machine plainly has no GPU
    // to draw with: software GL forced, or on desktop Linux no GPU device node at all.
    static bool NoGpuHere();
    // The GL_RENDERER text of an OpenGL renderer's context ("" for other renderers).
    static std::string GlRendererText(SDL_Renderer* renderer);
    // True for the names CPU rasterisers give themselves (llvmpipe, softpipe, swrast, ...).
    static bool IsCpuRasteriser(const std::string& glRenderer);
    // SDL's driver index for a name, or -1 (with a log line naming the ones there are).
    static int DriverIndex(const std::string& name);
};

}  // namespace eng
