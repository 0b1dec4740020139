/*
 * Builds the objects that carry a level's flow and ties them to the manager. The timers come
 * first, then the HUD with the countdown on its canvas, then the screen fitting and the warning
 * border, whose strips are entered in the fitting's list. The finished parts go two ways: the
 * manager gets the ones it drives, and the caller gets the whole set for later build steps. Events
 * are connected last, when both ends of each connection exist.
 */
#include "game/scene/FlowScene.h"

#include <string>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/io/Assets.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSystem.h"
#include "game/core/DangerAnimBord.h"
#include "game/core/GameParam.h"
#include "game/core/GameTimer.h"
#include "game/core/Killzone.h"
#include "game/core/Manager.h"
#include "game/core/StartTimer.h"
#include "game/play/AutoPlay.h"
#include "game/scene/AnimatorAssets.h"
#include "game/scene/DrawOrders.h"
#include "game/scene/HudScene.h"
#include "game/ui/GameplayMenu.h"
#include "game/ui/Responsive2D.h"
#include "game/ui/SoundManager.h"

namespace {

// The field is 10 units wide; the camera is fitted to that width.
constexpr eng::Vec2 FieldSize{10, 22.25f};

// Null when the scene has no render system, so each caller brings its own fallback.
const eng::Sprite* FindSprite(eng::Scene& scene, const char* name) {
    auto* render = scene.GetSystem<eng::RenderSystem>();
    return render ? render->Atlas().Find(name) : nullptr;
}

// Interface sprites are painted at 1.5 times their size on the reference canvas.
eng::Vec2 UiSize(const eng::Sprite* sprite, eng::Vec2 fallback) {
    // A sprite 300 wide and 390 high gives 200 by 260; without a sprite the fallback keeps the
    // layout's size.
    return sprite ? eng::Vec2{sprite->w / 1.5f, sprite->h / 1.5f} : fallback;
}

eng::Image& Picture(eng::RectTransform& parent, const char* name, const eng::Sprite* sprite, eng::Vec2 anchor,
                    eng::Vec2 position, eng::Vec2 size) {
    // Not a raycast target: a decoration must not take the taps meant for a control under it.
    eng::Image& image = eng::UiBuilder::CreateImage(parent, name);
    image.sprite = sprite;
    image.raycastTarget = false;
    image.Rect().Place(anchor, position, size);
    return image;
}

// The countdown starts hidden twice over: its object is inactive and its digit has alpha 0.
// Switching the object on therefore shows no digit until the alpha is raised as well.
StartTimer* BuildStartTimer(eng::Scene& scene, const GameEnvironment& env, eng::Canvas& canvas) {
    eng::RectTransform& rect = eng::UiBuilder::CreateRect(canvas.Rect(), "StartTimer");
    rect.Place({0.5f, 0.5f}, {0, 0}, {200, 260});
    eng::Object& obj = rect.GetObject();
    obj.SetActive(false);
    const eng::Sprite* digit = FindSprite(scene, "countdown_3");
    eng::Image& count = Picture(rect, "Count", digit, {0.5f, 0.5f}, {0, 0}, UiSize(digit, {200, 260}));
    count.color.a = 0;
    auto* timer = obj.AddComponent<StartTimer>();
    timer->obj = &obj;
    timer->animator = obj.AddComponent<eng::Animator>();
    timer->animator->SetController(AnimatorAssets::Load(env.assets, "StartTimer"));
    // The events component sits on the same object as the animator whose clips raise the events.
    timer->Bind(*obj.AddComponent<eng::AnimationEvents>());
    return timer;
}

// Enters its two strips in the fitting's list, so the Responsive2D must exist before this runs.
// The strips are additive with alpha 0 and add no light until their alpha is raised.
DangerAnimBord* BuildDangerBorder(eng::Scene& scene, const GameEnvironment& env, Responsive2D& responsive,
                                  const eng::Sprite* white) {
    eng::Object& obj = scene.CreateObject("DangerAnimBord");
    obj.SetActive(false);
    const eng::Sprite* strip = FindSprite(scene, "fx_border_flik");
    // The white sprite stands in for missing art, but it can be null itself, hence the check again
    // before the scaling below.
    if (!strip) strip = white;
    const char* names[] = {"Left", "Right"};
    for (int side = 0; side < 2; ++side) {
        eng::Object& o = scene.CreateObject(names[side], &obj.GetTransform());
        auto* sr = o.AddComponent<eng::SpriteRenderer>();
        sr->sprite = strip;
        sr->color = eng::Color(1, 0.15f, 0.1f, 0);
        sr->blend = eng::BlendMode::Additive;
        sr->sortingOrder = DrawOrders::DangerBorder;
        // The strip runs along x; turned upright it covers the field's whole height.
        o.GetTransform().localRotation = 90;
        // The scale applies along the strip's own x, before the turn: a strip 2 units long gets
        // 22.25 / 2 = 11.125. The thickness keeps the sprite's own size.
        if (strip) o.GetTransform().localScale = {FieldSize.y / strip->WorldSize().x, 1};
        // Side 0 is pinned to the middle of the left edge, side 1 to the middle of the right. The
        // entry holds plain pointers, so a strip must not be destroyed while the fitting still
        // uses it.
        responsive.objectPrefs.push_back(
            {sr, &o.GetTransform(),
             side == 0 ? Responsive2D::Anchor::MiddleLeft : Responsive2D::Anchor::MiddleRight, false});
    }
    auto* border = obj.AddComponent<DangerAnimBord>();
    border->obj = &obj;
    border->animator = obj.AddComponent<eng::Animator>();
    border->animator->SetController(AnimatorAssets::Load(env.assets, "DangerAnimBord"));
    border->Bind(*obj.AddComponent<eng::AnimationEvents>());
    // Found by name, so the sound step has to run before this build.
    border->clip = SoundManager::Find("danger_warning");
    return border;
}

}  // namespace

// Needs the manager, the camera and the sounds in place. Later steps read the returned parts: the
// bosses take the warning border, the result screens the HUD, the loader the fitting.
FlowSceneParts FlowScene::Build(eng::Scene& scene, const GameEnvironment& env, Manager& manager,
                                const eng::Sprite* white) {
    FlowSceneParts parts;
    auto* render = scene.GetSystem<eng::RenderSystem>();
    // Without a render system the camera is null, and the fitting and the autoplay below receive
    // that null.
    eng::Camera* camera = render ? render->mainCamera : nullptr;
    // The fitting measures the screen before anything is drawn.
    if (camera && render->GetDisplay())
        camera->screenSize = {static_cast<float>(render->GetDisplay()->Width()),
                              static_cast<float>(render->GetDisplay()->Height())};

    eng::Object& params = scene.CreateObject("GameParam");
    parts.gameParam = params.AddComponent<GameParam>();
    parts.gameTimer = scene.CreateObject("GameTimer").AddComponent<GameTimer>();
    // Both hooks are optional: without a pause event the timer is not subscribed, and without a
    // given clock it keeps its own.
    if (env.applicationPause) parts.gameTimer->Listen(*env.applicationPause);
    if (env.wallClock) parts.gameTimer->now = env.wallClock;

    eng::UiSystem* ui = scene.GetSystem<eng::UiSystem>();
    const char* fontFile = "fonts/DejaVuSans-Bold.ttf";
    eng::Font* font = nullptr;
    // The interface system, the assets and the file itself must all be there before loading.
    // Otherwise the font stays null and the HUD is still built.
    if (ui && env.assets && env.assets->Exists(fontFile))
        font = ui->LoadFont("bold", env.assets->Folder() + "/" + fontFile);
    else
        eng::Log::Warning("FlowScene: no HUD font among the assets; the HUD shows no texts");
    eng::Canvas& canvas = eng::UiBuilder::CreateCanvas(scene, "HUD");
    eng::RectTransform* topPanel = nullptr;
    // The last two arguments are filled in by the call: the top panel goes to the fitting below,
    // the pause window to the caller.
    parts.gameplayMenu = HudScene::Build(scene, canvas, font, topPanel, parts.pausePanel);
    parts.startTimer = BuildStartTimer(scene, env, canvas);

    // The field's outline: never drawn, its width is the visible width.
    eng::Object& border = scene.CreateObject("FieldBorder");
    auto* borderSprite = border.AddComponent<eng::SpriteRenderer>();
    borderSprite->sprite = white;
    borderSprite->color = eng::Color::Clear();
    // Dividing by the sprite's size makes the outline exactly the field's size: a sprite of 1 by 1
    // unit is scaled by 10 and 22.25.
    if (white)
        border.GetTransform().localScale = {FieldSize.x / white->WorldSize().x,
                                            FieldSize.y / white->WorldSize().y};

    // Made before the warning border, which adds to its list.
    parts.responsive = scene.CreateObject("Responsive2D").AddComponent<Responsive2D>();
    parts.responsive->border = borderSprite;
    parts.responsive->_camera = camera;
    parts.responsive->top = topPanel;
    parts.responsive->manager = &manager;
    parts.dangerAnimBord = BuildDangerBorder(scene, env, *parts.responsive, white);

    // Across the bottom of the play frame; NewGame fits it to the measured frame.
    eng::Object& killzone = scene.CreateObject("Killzone");
    // A trigger reports what enters it without pushing it back.
    killzone.AddComponent<eng::BoxCollider2D>()->SetTrigger(true);
    manager.killzone = killzone.AddComponent<Killzone>();

    manager.gameParam = parts.gameParam;
    manager.gameTimer = parts.gameTimer;
    manager.gameplayMenu = parts.gameplayMenu;
    manager.startTimer = parts.startTimer;
    // Only borrowed: the services keep ownership. Null when the run has no services.
    manager.analytics = env.services ? env.services->analytics.get() : nullptr;

    if (env.autoplay) {
        auto* autoplay = scene.CreateObject("AutoPlay").AddComponent<AutoPlay>();
        autoplay->input = scene.GetSystem<eng::Input>();
        autoplay->camera = camera;
    }

    // The handlers run long after this method returns, so they capture pointers by value; a
    // reference to a local here would dangle.
    Manager* m = &manager;
    GameplayMenu* hud = parts.gameplayMenu;
    parts.startTimer->complete.Add([m] { m->LevelStartComplete(); });
    // The reward calendar and the prize wheel join this same event in a later build step.
    parts.gameTimer->inGame.Add([hud](int seconds) { hud->ResumeApp(seconds); });
    return parts;
}
