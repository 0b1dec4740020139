#pragma once
// Runs the interface: routes this frame's touches to the widgets (down, up, click, drag to
// the topmost widget hit; windows in front block the ones behind), keeps the fonts, and owns
// the keyboard for text fields. Touches still reach the game through Input; the game asks
// IsTouchOverWidget to ignore taps the interface took. Add it after Input.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerHandler.h"

namespace eng {

class Button;
class Canvas;
class Font;
class Graphic;
class Keyboard;
class RenderSystem;
class TextField;

class UiSystem : public System {
public:
    explicit UiSystem(Input& input);
    ~UiSystem() override;

    Input& GetInput() const { return input_; }
    float dragThreshold = 10;  // pixels a finger moves before a press becomes a drag

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);

    // The topmost graphic that takes pointers at this screen point, over every canvas.
    Graphic* Raycast(Vec2 screen) const;
    bool IsPointOverWidget(Vec2 screen) const { return Raycast(screen) != nullptr; }
    // The finger went down on a widget: the interface took this touch. Stays true up to and
    // including the frame in which the finger lifts.
    bool IsTouchOverWidget(int fingerId) const;
    bool AnyTouchOverWidget() const;

    // Fonts by name ("regular", "bold"), read once.
    Font* LoadFont(const std::string& name, const std::string& path);
    Font* FindFont(std::string_view name) const;

    // The platform's keyboard unless one is given (tests); the given one must outlive this.
    void SetKeyboard(Keyboard* keyboard);
    Keyboard& GetKeyboard() const { return *keyboard_; }
    void Focus(TextField* field);
    TextField* Focused() const { return focused_.Get(); }

    // Every button click, after the button's own event: one place to hang the click sound.
    Event<Button&> buttonClicked;

    void Update() override;

private:
    struct Press {
        bool used = false;
        int fingerId = 0;
        bool overWidget = false;
        bool dragging = false;
        Vec2 pressPosition, lastPosition;
        Ref<PointerHandler> press;  // took the down; hears up and maybe click
        Ref<PointerHandler> drag;   // would take a drag from here
    };
    Press* Find(int fingerId);
    void Began(const Touch& t);
    void Moved(Press& p, const Touch& t);
    void Ended(Press& p, const Touch& t, bool canceled);

    Input& input_;
    std::vector<Canvas*> canvases_;
    std::array<Press, Input::MaxTouches> presses_{};
    std::vector<std::pair<std::string, std::unique_ptr<Font>>> fonts_;
    std::unique_ptr<Keyboard> ownKeyboard_;
    Keyboard* keyboard_ = nullptr;
    Ref<TextField> focused_;
};

}  // namespace eng
