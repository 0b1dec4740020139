#pragma once
// The backdrop behind the board for the screen in play (a level or a boss fight) and an overlay
// copy of it that cross-fades in or out. Each entry of `list` names the pictures of one screen;
// the menus draw their own backdrops on their canvas, so only the world's screens have entries.
// The fade runs on unscaled time, so it also runs over a paused game.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace eng {
class SpriteRenderer;
struct Sprite;
}  // namespace eng

enum class BackgroundType { Gameplay = 0, Main = 1, Start = 2, Boss = 3 };

class Background : public eng::Component {
public:
    static inline Background* use = nullptr;

    struct BG {
        BackgroundType type = BackgroundType::Gameplay;
        const eng::Sprite* background = nullptr;
        const eng::Sprite* backgroundHover = nullptr;
        int sortingOrder = 0;
        // Makes `background` the first time the screen is shown (a picture only some levels
        // need, flattened when first needed rather than held from the start).
        std::function<const eng::Sprite*()> make;
    };
    float fade = 2;  // overlay alpha per second
    eng::SpriteRenderer* background = nullptr;
    eng::SpriteRenderer* backgroundHover = nullptr;  // none: the screens have no upper layer
    eng::SpriteRenderer* backgroundCopy = nullptr;
    eng::SpriteRenderer* backgroundHoverCopy = nullptr;
    std::vector<BG> list;
    bool IsFader = false;

    void Init();
    void Switch(BackgroundType type);
    // Toggles the overlay (a shown one fades out, a hidden one in), showing `type`'s pictures;
    // `complete` runs at the end. Dropped, `complete` with it, while a fade runs.
    void Fader(BackgroundType type, std::function<void()> complete = nullptr);
    void FaderClear();
    // Makes `type`'s picture on the next frame if it is still to be made, so that the first
    // screen showing it does not wait for it.
    void MakeSoon(BackgroundType type);

private:
    const eng::Sprite* Picture(BG& entry);
    static eng::Routine Fading(Background* self, float target, std::function<void()> complete);
    static eng::Routine MakeNextFrame(Background* self, BackgroundType type);
};
