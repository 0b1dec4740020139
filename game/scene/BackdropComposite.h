#pragma once
// The gameplay backdrop's layers flattened into one opaque picture, for renderers that blend in
// software: there every full-screen layer costs about a millisecond a frame, and the layers do not
// move relative to each other yet.
namespace eng {
struct Sprite;
class SpriteAtlas;
struct Vec2;
}  // namespace eng

class BackdropComposite {
public:
    struct Layer {
        const eng::Sprite* sprite;
        float x, y;  // centre in backdrop units
    };
    // Null when the sprites keep no pixels (GPU renderers draw the layers as they are).
    static const eng::Sprite* Make(eng::SpriteAtlas& atlas, const Layer* layers, int count, float width,
                                   float height);
};
