#pragma once
// A frame-by-frame animation asset: named clips of sprites with a fixed time per frame and
// per-frame marks with event payloads. Loaded from JSON files in the "Animations" folder;
// field names follow the stored format ("animatoins" is spelled so).
#include <string>
#include <vector>

#include "engine/io/Json.h"

namespace eng {
struct Sprite;
class SpriteAtlas;
}  // namespace eng

struct Simple2DAnimatorDataList {
    std::string nameID;
    float step = 0.1f;  // seconds per frame
    bool loop = false;
    std::vector<const eng::Sprite*> sprites;
    std::vector<std::string> sendString;  // per frame
    std::vector<char> active;             // per frame: marked
    std::vector<float> sendFloat;         // per frame
    std::vector<int> sendInt;             // per frame

    int LastFrame() const { return static_cast<int>(sprites.size()) - 1; }
    // The frame clock every player of a clip shares: `timer` runs up by `dt`; once it is past one
    // step the clip moves on one frame and the timer starts again from zero (the rest is dropped,
    // as the clips were timed). True when the frame moved. What happens past the last frame is
    // the player's own rule: loop, stop, clear, or chain the next clip.
    bool Tick(float& timer, int& frame, float dt) const {
        timer += dt;
        if (timer <= step) return false;
        ++frame;
        timer = 0;
        return true;
    }
    bool Marked(int frame) const {
        return frame >= 0 && frame < static_cast<int>(active.size()) && active[frame];
    }
};

struct Simple2DAnimatorData {
    std::vector<Simple2DAnimatorDataList> animatoins;
};

class Simple2DAnimatorController {
public:
    std::string name;
    Simple2DAnimatorData animatorData;

    // The clip that code stepping an asset directly always uses.
    const Simple2DAnimatorDataList* First() const {
        return animatorData.animatoins.empty() ? nullptr : &animatorData.animatoins.front();
    }
    // Parses one asset; every sprite name must exist in the atlas and every per-frame list
    // must have one entry per sprite (or be left out). False with the reason in `error`.
    static bool FromJson(const eng::Json& json, const eng::SpriteAtlas& atlas,
                         Simple2DAnimatorController& out, std::string& error);
};
