#pragma once
// The platform keyboard through SDL's text input (the soft keyboard on Android).
#include "engine/ui/Keyboard.h"

namespace eng {

class SdlKeyboard : public Keyboard {
public:
    void Show() override;
    void Hide() override;
    bool Shown() const override { return shown_; }

private:
    bool shown_ = false;
};

}  // namespace eng
