/*
 * Shows a two-button alert as an overlay, closing the previous one first, and queues the pressed
 * index so that the callback runs from Tick and not inside the button handler.
 */
#include "engine/services/DesktopNativeAlert.h"

#include <string>
#include <utility>

namespace eng {

void DesktopNativeAlert::ShowTwoButtonAlert(std::string_view title, std::string_view message,
                                            std::string_view button0, std::string_view button1,
                                            CompleteCallback onComplete) {
    overlays.Close(overlayId);
    ServiceOverlay alert;
    alert.kind = OverlayKind::Alert;
    alert.title = std::string(title);
    alert.lines = {std::string(message)};
    alert.buttons = {{std::string(button0)}, {std::string(button1)}};
    overlayId = overlays.Open(std::move(alert), [this, onComplete = std::move(onComplete)](int index) {
        overlays.Close(overlayId);
        overlayId = 0;
        // Copied, not moved, because captures are const in a lambda without `mutable`.
        answers.Post([onComplete, index] {
            if (onComplete) onComplete(index);
        });
    });
}

}  // namespace eng
