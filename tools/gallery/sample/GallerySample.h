#pragma once
// A sample window with one of each widget, for looking at the interface outside the game:
// the gallery tool saves it as a picture and the interface tests check its pixels.
#include <string>

namespace eng {
class Button;
class Canvas;
class Dropdown;
class Image;
class Scene;
class Slider;
class Text;
class TextField;
class Toggle;
class UiSystem;
}  // namespace eng

struct SampleWindow {
    eng::Canvas* canvas = nullptr;
    eng::Image* panel = nullptr;
    eng::Text* title = nullptr;  // Cyrillic, bold, blue outline
    eng::Text* body = nullptr;   // wrapped, with a shadow
    eng::Image* fillTrack = nullptr;
    eng::Image* fill = nullptr;  // horizontal fill at 0.6
    eng::Image* radial = nullptr;
    eng::Button* button = nullptr;
    eng::Slider* slider = nullptr;
    eng::Toggle* toggle = nullptr;
    eng::TextField* field = nullptr;
    eng::Dropdown* dropdown = nullptr;
};

class GallerySample {
public:
    // The packaged fonts, or the system's DejaVu copies when the packaged ones are missing.
    // False when neither can be read.
    static bool LoadFonts(eng::UiSystem& ui, const std::string& assetsDir);
    static SampleWindow Build(eng::Scene& scene, eng::UiSystem& ui);
};
