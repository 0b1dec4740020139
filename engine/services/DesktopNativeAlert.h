#pragma once
// The native two-button alert on the desktop: a modal overlay; the pressed button's index
// reaches the caller on the next Tick.
#include "engine/services/CallbackQueue.h"
#include "engine/services/NativeAlert.h"
#include "engine/services/ServiceOverlayQueue.h"

namespace eng {

class DesktopNativeAlert : public NativeAlert {
public:
    explicit DesktopNativeAlert(ServiceOverlayQueue& overlays) : overlays(overlays) {}
    ~DesktopNativeAlert() override { overlays.Close(overlayId); }

    void Tick(float) override { answers.Deliver(); }
    void ShowTwoButtonAlert(std::string_view title, std::string_view message, std::string_view button0,
                            std::string_view button1, CompleteCallback onComplete) override;
    bool IsShowing() const override { return overlays.Find(overlayId) != nullptr; }

private:
    ServiceOverlayQueue& overlays;
    CallbackQueue answers;
    int overlayId = 0;
};

}  // namespace eng
