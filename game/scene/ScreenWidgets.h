#pragma once
// The building blocks the screens share: atlas pictures at their painted size, a full-screen
// backdrop that hides the world behind it, a painted pill button with a label, a window over the
// screen, a scrolling area, and the fonts.
#include <functional>

namespace eng {
class Button;
class Font;
class Image;
class Object;
class RectTransform;
class Scene;
class ScrollView;
class Text;
struct Sprite;
struct Vec2;
}  // namespace eng
struct GameEnvironment;

class ScreenWidgets {
public:
    static const eng::Sprite* Find(eng::Scene& scene, const char* name);
    // Interface sprites are painted at 1.5 times their size on the reference canvas.
    static eng::Vec2 UiSize(const eng::Sprite* sprite, eng::Vec2 fallback);
    // "regular" or "bold", loaded from the assets if the app has not; none without them.
    static eng::Font* Font(eng::Scene& scene, const GameEnvironment& env, const char* name);

    // A picture that takes no pointers.
    static eng::Image& Picture(eng::RectTransform& parent, const char* name, const eng::Sprite* sprite,
                               eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size);
    static eng::Text& Label(eng::RectTransform& parent, const char* name, const char* text,
                            const eng::Font* font, float size, eng::Vec2 anchor, eng::Vec2 position,
                            eng::Vec2 box);
    // Stretched over the parent: a flat colour that takes every pointer, under the art that covers
    // it at its own proportions.
    static eng::Image& Backdrop(eng::RectTransform& parent, const eng::Sprite* art);
    // ui_button with a centred label; the pressed sprite while the finger is down.
    static eng::Button& PillButton(eng::Scene& scene, eng::RectTransform& parent, const char* name,
                                   const char* label, const eng::Font* font, eng::Vec2 anchor,
                                   eng::Vec2 position);
    // A window over everything under it: a layer that takes every tap (`window`, hidden at first),
    // the dim, and a panel of `size` that pops in. Returns the panel.
    static eng::RectTransform& Window(eng::Scene& scene, eng::RectTransform& parent, const char* name,
                                      eng::Vec2 size, eng::Object*& window);
    // A masked view ("View", pivot on its anchor) scrolling a content as wide as the view and
    // `height` tall from its top ("Content", returned). The view's ScrollView in `scroll`.
    static eng::RectTransform& ScrollArea(eng::RectTransform& parent, eng::Vec2 anchor, eng::Vec2 position,
                                          eng::Vec2 size, float height, eng::ScrollView** scroll = nullptr);
    // The label of a button made here (PillButton, UiBuilder::CreateButton).
    static eng::Text& LabelOf(const eng::Button& button);
    // Whether the device is online now (the advert buttons ask at every opening).
    static std::function<bool()> OnlineCheck(const GameEnvironment& env);
};
