#include "game/scene/BackdropScene.h"

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/scene/AnimatorAssets.h"
#include "game/scene/BackdropComposite.h"
#include "game/scene/DrawOrders.h"
#include "game/ui/BackdropCover.h"
#include "game/ui/Background.h"
#include "game/ui/MoveBackground.h"
#include "game/ui/Parallax.h"

namespace {

constexpr eng::Vec2 CoverSize{10, 22.25f};    // the backdrops' painted size
constexpr int StarColumns = 3, StarRows = 6;  // tiles of 4 x 4 units over a little more than that
constexpr float StarSpeed = 0.02f;            // near-star periods per second: one every 50 s
// The near stars drift against the anchor, within a circle of half a unit; the follow is
// immediate at 60 frames a second (speed x step / index reaches 1).
constexpr float ParallaxSpeed = 60, ParallaxOffset = 1;

eng::SpriteRenderer& Layer(eng::Scene& scene, eng::Transform& parent, const char* name,
                           const eng::Sprite* sprite, int order) {
    eng::Object& o = scene.CreateObject(name, &parent);
    auto* sr = o.AddComponent<eng::SpriteRenderer>();
    sr->sprite = sprite;
    sr->sortingOrder = order;
    return *sr;
}

// Where the tiles of a star layer sit.
std::vector<eng::Vec2> TilePositions(const eng::Sprite* tile, eng::Vec2 shift) {
    std::vector<eng::Vec2> at;
    if (!tile) return at;
    const eng::Vec2 size = tile->WorldSize();
    for (int y = 0; y < StarRows; ++y)
        for (int x = 0; x < StarColumns; ++x)
            at.push_back({(x - (StarColumns - 1) * 0.5f) * size.x + shift.x,
                          (y - (StarRows - 1) * 0.5f) * size.y + shift.y});
    return at;
}

// One screen's picture: its sky and nebula with the far stars over them, flattened once where the
// renderer can (the layers do not move relative to each other); else the sky alone.
const eng::Sprite* Flat(eng::RenderSystem& render, const char* sky, const char* nebula,
                        const char* flatName) {
    const eng::Sprite* deep = render.Atlas().Find(sky);
    if (!deep) return nullptr;
    std::vector<BackdropComposite::Layer> layers{{deep, 0, 0}};
    if (const eng::Sprite* n = render.Atlas().Find(nebula)) layers.push_back({n, 0, 0});
    const eng::Sprite* far = render.Atlas().Find("backdrop_stars_far");
    for (eng::Vec2 at : TilePositions(far, {0, 0})) layers.push_back({far, at.x, at.y});
    const eng::Sprite* flat = BackdropComposite::Make(
        render.Atlas(), layers.data(), static_cast<int>(layers.size()), CoverSize.x, CoverSize.y, flatName);
    return flat ? flat : deep;
}

// The near stars: copies of the strip stacked one period apart, a period more than the view, on a
// holder that the scrolling moves down by up to one period.
eng::Transform* StarStrip(eng::Scene& scene, eng::Transform& parent, const eng::Sprite* strip,
                          float& period) {
    if (!strip) return nullptr;
    eng::Object& holder = scene.CreateObject("StarsNear", &parent);
    period = strip->WorldSize().y;
    const int copies = static_cast<int>(CoverSize.y / period) + 2;
    for (int i = 0; i < copies; ++i)
        Layer(scene, holder.GetTransform(), "Strip", strip, DrawOrders::BackdropStarsScroll)
            .GetTransform()
            .localPosition = {0, -CoverSize.y / 2 + period * (i + 0.5f)};
    return &holder.GetTransform();
}

}  // namespace

BackdropParts BackdropScene::Build(eng::Scene& scene, eng::Camera* camera, const eng::Assets* assets) {
    BackdropParts parts;
    auto* render = scene.GetSystem<eng::RenderSystem>();
    if (!camera || !render || !render->Atlas().Find("backdrop_gameplay")) return parts;
    eng::Object& root = scene.CreateObject("Backdrop");
    // The world is not drawn before a level starts (the menus draw their own backdrops), and
    // every level start shows its picture, so both are flattened when first shown. The levels'
    // is made early, just after START is up (Background::MakeSoon, from the start chain); the
    // boss levels' when the first one starts: most runs never need it. The layers' page is read
    // for each and given back after.
    auto flatThenGiveBack = [render](const char* sky, const char* nebula, const char* flatName) {
        const eng::Sprite* flat = Flat(*render, sky, nebula, flatName);
        render->Atlas().Release({"backdrop"});
        return flat;
    };
    auto gameplay = [flatThenGiveBack] {
        return flatThenGiveBack("backdrop_gameplay", "backdrop_gameplay_nebula", "backdrop_gameplay_flat");
    };
    auto boss = [flatThenGiveBack, render]() -> const eng::Sprite* {
        const eng::Sprite* flat =
            flatThenGiveBack("backdrop_boss", "backdrop_boss_nebula", "backdrop_boss_flat");
        return flat ? flat : render->Atlas().Find("backdrop_gameplay");
    };

    auto* background = root.AddComponent<Background>();
    background->background = &Layer(scene, root.GetTransform(), "Deep", nullptr, DrawOrders::Backdrop);
    background->backgroundCopy =
        &Layer(scene, root.GetTransform(), "DeepCopy", nullptr, DrawOrders::BackdropFade);
    background->list = {{BackgroundType::Gameplay, nullptr, nullptr, DrawOrders::Backdrop, gameplay},
                        {BackgroundType::Boss, nullptr, nullptr, DrawOrders::Backdrop, boss}};
    background->FaderClear();
    parts.background = background;

    auto* parallax = root.AddComponent<Parallax>();
    parallax->obj = &root;
    parallax->speed = ParallaxSpeed;
    parallax->offset = ParallaxOffset;
    parallax->cam = camera;
    parallax->flow = &scene.CreateObject("Flow", &root.GetTransform()).GetTransform();
    parallax->animator = root.AddComponent<eng::Animator>();
    parallax->animator->SetController(AnimatorAssets::Load(assets, "ParallaxFlow"));
    eng::Object& near = scene.CreateObject("ParallaxNear", &root.GetTransform());
    parallax->comps.push_back({&near.GetTransform(), 1, -1, {}});
    parts.parallax = parallax;

    auto* move = root.AddComponent<MoveBackground>();
    float period = 0;
    if (eng::Transform* strip =
            StarStrip(scene, near.GetTransform(), render->Atlas().Find("backdrop_stars_near_strip"), period))
        move->targets.push_back({BackgroundMode::moveY, strip, StarSpeed, period, {}});
    parts.moveBackground = move;

    auto* cover = root.AddComponent<BackdropCover>();
    cover->camera = camera;
    cover->size = CoverSize;
    parts.cover = cover;
    return parts;
}
