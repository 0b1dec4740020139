#pragma once
// The native alert for tests: what was asked is recorded; Answer(index) plays the player's
// press, delivered on the next Tick.
#include <string>

#include "engine/services/CallbackQueue.h"
#include "engine/services/NativeAlert.h"

namespace eng {

class TestNativeAlert : public NativeAlert {
public:
    std::string title, message, button0, button1;
    int shownCount = 0;

    void Answer(int buttonIndex);

    void Tick(float) override { answers.Deliver(); }
    void ShowTwoButtonAlert(std::string_view title, std::string_view message, std::string_view button0,
                            std::string_view button1, CompleteCallback onComplete) override;
    bool IsShowing() const override { return showing; }

private:
    CallbackQueue answers;
    CompleteCallback pending;
    bool showing = false;
};

}  // namespace eng
