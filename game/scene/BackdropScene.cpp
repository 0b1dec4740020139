#include "game/scene/BackdropScene.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ui/BackdropCover.h"

namespace {

// Behind the board, walls, paddle and balls, which all draw at order 0 and above.
constexpr int BackdropOrder = -400;
constexpr eng::Vec2 CoverSize{10, 22.25f};    // the backdrops' painted size
constexpr int StarColumns = 3, StarRows = 6;  // tiles of 4 x 4 units over a little more than that

eng::SpriteRenderer& Layer(eng::Scene& scene, eng::Transform& parent, const char* name,
                           const eng::Sprite* sprite, int order) {
    eng::Object& o = scene.CreateObject(name, &parent);
    auto* sr = o.AddComponent<eng::SpriteRenderer>();
    sr->sprite = sprite;
    sr->sortingOrder = order;
    return *sr;
}

void StarTiles(eng::Scene& scene, eng::Transform& parent, const eng::Sprite* tile, const char* name,
               int order, eng::Vec2 shift) {
    if (!tile) return;
    const eng::Vec2 size = tile->WorldSize();
    for (int y = 0; y < StarRows; ++y)
        for (int x = 0; x < StarColumns; ++x) {
            eng::SpriteRenderer& sr = Layer(scene, parent, name, tile, order);
            sr.GetTransform().localPosition = {(x - (StarColumns - 1) * 0.5f) * size.x + shift.x,
                                               (y - (StarRows - 1) * 0.5f) * size.y + shift.y};
        }
}

}  // namespace

BackdropCover* BackdropScene::Build(eng::Scene& scene, eng::Camera* camera) {
    auto* render = scene.GetSystem<eng::RenderSystem>();
    const eng::Sprite* deep = render ? render->Atlas().Find("backdrop_gameplay") : nullptr;
    if (!camera || !deep) return nullptr;
    eng::Object& root = scene.CreateObject("Backdrop");
    Layer(scene, root.GetTransform(), "Deep", deep, BackdropOrder);
    if (const eng::Sprite* nebula = render->Atlas().Find("backdrop_gameplay_nebula"))
        Layer(scene, root.GetTransform(), "Nebula", nebula, BackdropOrder + 1);
    // The near layer is shifted half a tile so its stars never line up with the far ones.
    StarTiles(scene, root.GetTransform(), render->Atlas().Find("backdrop_stars_far"), "StarsFar",
              BackdropOrder + 2, {0, 0});
    StarTiles(scene, root.GetTransform(), render->Atlas().Find("backdrop_stars_near"), "StarsNear",
              BackdropOrder + 3, {1, 1});
    auto* cover = root.AddComponent<BackdropCover>();
    cover->camera = camera;
    cover->size = CoverSize;
    return cover;
}
