#pragma once
// The gameplay backdrop's static layers flattened into one opaque picture, once, by the renderer
// itself: every full-screen layer blended per frame costs about a millisecond on a renderer that
// blends on the CPU, and a phone's fill rate as well. Layers that scroll or follow a parallax are
// not flattened: they are drawn over this picture as they are.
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
    // Null (with a log line) when the renderer cannot draw into a picture: the layers are then
    // drawn one by one.
    static const eng::Sprite* Make(eng::SpriteAtlas& atlas, const Layer* layers, int count, float width,
                                   float height, const char* name = "backdrop_gameplay_flat");
};
