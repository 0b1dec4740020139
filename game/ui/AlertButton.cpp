#include "game/ui/AlertButton.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/Alert.h"
#include "game/ui/ButtonSpriteState.h"

void AlertButton::Setup(std::string_view str, std::function<void()> callback, const AlertSpriteState* data) {
    if (data) {
        if (title) title->outlineColor = data->outline;
        if (image) image->color = data->face;
    }
    if (title) title->SetText(str);
    if (obj) obj->SetActive(true);
    action = std::move(callback);
}

void AlertButton::Click() {
    // Taken first: the action may open the next alert, which sets an action of its own.
    std::function<void()> run = std::move(action);
    action = nullptr;
    if (alert) alert->Click();
    if (run) run();
}
