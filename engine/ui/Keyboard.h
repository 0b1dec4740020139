#pragma once
// The on-screen keyboard (or the desktop's text input), shown while a text field is being
// edited. Typed text arrives through Input; this only asks the platform to start or stop.
namespace eng {

class Keyboard {
public:
    virtual ~Keyboard() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool Shown() const = 0;
};

}  // namespace eng
