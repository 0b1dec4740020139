/*
 * Builds the overlay widgets on one canvas and wires them to the components that run them. Each
 * builder creates its objects, adds the controlling component, fills that component's pointers to
 * texts, pictures and buttons, and connects clicks through lambdas that hold the component's raw
 * pointer. AlertScene::Build calls the builders in drawing order, runs Init on the event and the
 * rating menu once they are wired, and hands the components back as plain pointers, so the caller
 * owns none of them.
 */
#include "game/scene/AlertScene.h"

#include <string>

#include "BuildSettings.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/services/AppInfo.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/scene/DrawOrders.h"
#include "game/scene/SceneSounds.h"
#include "game/scene/ScreenWidgets.h"
#include "game/ui/Alert.h"
#include "game/ui/AlertButton.h"
#include "game/ui/GMEvent.h"
#include "game/ui/GMEventComp.h"
#include "game/ui/GameMessage.h"
#include "game/ui/GameMessageComp.h"
#include "game/ui/LocalizationComponent.h"
#include "game/ui/PopIn.h"
#include "game/ui/RateMenu.h"

namespace {

// Used as an anchor: the offset that follows it counts from the middle of the parent, while {0.5f,
// 1} counts from the top edge and {0.5f, 0} from the bottom edge.
constexpr eng::Vec2 Centre{0.5f, 0.5f};
// Pictures made up front for the reward event; BuildEvent puts exactly this many into
// comp->particle.
constexpr int Sparks = 16;
const eng::Color TitleColor = eng::Color::Hex(0xFFD45A);
const eng::Color BossTitleColor = eng::Color::Hex(0xFF6A5A);

// The button colours of the four alert types: face tint and title outline.
const AlertSpriteState AlertStates[] = {
    {AlertType::blue, eng::Color::Hex(0x6FB8FF), eng::Color::Hex(0x0B3A78)},
    {AlertType::red, eng::Color::Hex(0xFF7A6E), eng::Color::Hex(0x6E1010)},
    {AlertType::magenta, eng::Color::Hex(0xE07BFF), eng::Color::Hex(0x4E0F66)},
    {AlertType::yellow, eng::Color::Hex(0xFFD86A), eng::Color::Hex(0x6A4A00)},
};

// The text starts empty. The alert and message components keep a pointer to it for their own
// wording, while BuildRate marks it with a localization key instead.
eng::Text& Body(eng::RectTransform& panel, const eng::Font* font, float size, eng::Vec2 at, eng::Vec2 box) {
    eng::Text& t = ScreenWidgets::Label(panel, "Content", "", font, size, Centre, at, box);
    t.shadow = false;
    return t;
}

// One button serves all four alert types: the colour table is copied into alert->state.data, and
// the single AlertButton holds the image and title those colours belong to. The alert and its
// button point at each other, so both must exist before either is wired fully.
Alert& BuildAlert(eng::Scene& scene, const GameEnvironment& env, eng::RectTransform& canvas) {
    const eng::Font* bold = ScreenWidgets::Font(scene, env, "bold");
    const eng::Font* regular = ScreenWidgets::Font(scene, env, "regular");
    eng::Object* window = nullptr;
    // Window returns the panel to put widgets on and also sets window to the object that carries
    // the component; the pointer is null until this call has run.
    eng::RectTransform& panel = ScreenWidgets::Window(scene, canvas, "Alert", {600, 440}, window);
    auto* alert = window->AddComponent<Alert>();
    alert->menu = window;
    alert->clip = LoadSound(scene, env.assets, "menu_open");
    alert->state.data.assign(std::begin(AlertStates), std::end(AlertStates));
    // A missing regular font falls back to the bold one, here and in the other windows.
    alert->content = &Body(panel, regular ? regular : bold, 32, {0, 60}, {520, 220});
    eng::Button& b = ScreenWidgets::PillButton(scene, panel, "Button", "", bold, Centre, {0, -140});
    auto* button = b.GetObject().AddComponent<AlertButton>();
    button->alert = alert;
    button->obj = &b.GetObject();
    button->image = b.GetObject().GetComponent<eng::Image>();
    button->button = &b;
    button->title = &ScreenWidgets::LabelOf(b);
    // The outline has to be on for the outline colours in AlertStates to show.
    button->title->outline = true;
    b.onClick.Add([button] { button->Click(); });
    eng::Image& close = ScreenWidgets::Picture(panel, "Close", ScreenWidgets::Find(scene, "ui_close"), {1, 1},
                                               {-34, -34}, {72, 72});
    // The cross is a bare picture, so it must accept pointer hits itself before the Button added
    // to it can be clicked.
    close.raycastTarget = true;
    // The cross calls the alert directly, while the main button goes through AlertButton::Click,
    // so the two presses can be handled differently.
    close.GetObject().AddComponent<eng::Button>()->onClick.Add([alert] { alert->Click(); });
    button->exit_ = &close.GetObject();
    alert->buttons = button;
    return *alert;
}

// Called twice by Build. Both panels point back to the same GameMessage, and the boss flag changes
// only the object's name and the title colour; layout and click handling are shared.
GameMessageComp& BuildPanel(eng::Scene& scene, const GameEnvironment& env, eng::RectTransform& canvas,
                            GameMessage& message, bool boss) {
    const eng::Font* bold = ScreenWidgets::Font(scene, env, "bold");
    const eng::Font* regular = ScreenWidgets::Font(scene, env, "regular");
    eng::Object* window = nullptr;
    eng::RectTransform& panel =
        ScreenWidgets::Window(scene, canvas, boss ? "BossMessage" : "Message", {620, 620}, window);
    auto* comp = window->AddComponent<GameMessageComp>();
    comp->panel = window;
    comp->message = &message;
    comp->title = &ScreenWidgets::Label(panel, "Title", "", bold, 44, {0.5f, 1}, {0, -80}, {540, 70});
    comp->title->color = boss ? BossTitleColor : TitleColor;
    comp->title->outline = true;
    comp->content = &Body(panel, regular ? regular : bold, 30, {0, 30}, {540, 320});
    eng::Button& b = ScreenWidgets::PillButton(scene, panel, "Next", "", bold, {0.5f, 0}, {0, 90});
    comp->button = &b;
    comp->next = &ScreenWidgets::LabelOf(b);
    b.onClick.Add([comp] { comp->Click(); });
    return *comp;
}

// Unlike the windows, the event is a full-screen root holding a dimming picture and a 400 by 400
// body. GMEvent and GMEventComp both sit on the root, so switching the root off hides everything
// at once.
GMEvent& BuildEvent(eng::Scene& scene, const GameEnvironment& env, eng::RectTransform& canvas) {
    eng::RectTransform& root = eng::UiBuilder::CreateRect(canvas, "GMEvent");
    root.Stretch();
    eng::Image& blocker = eng::UiBuilder::CreateImage(root, "Blocker", eng::Color(0, 0, 0, 0.45f));
    blocker.Rect().Stretch();
    // Only a picture: the window under it stays in the player's hands (a second purchase while
    // the first is still celebrated); the map and the paddle wait for it (IsAdvisor).
    blocker.raycastTarget = false;
    auto* event = root.GetObject().AddComponent<GMEvent>();
    auto* comp = root.GetObject().AddComponent<GMEventComp>();
    event->comp = comp;
    event->clip = LoadSound(scene, env.assets, "star_3");
    comp->panel = &root.GetObject();
    eng::RectTransform& body = eng::UiBuilder::CreateRect(root, "Body");
    body.Place(Centre, {0, 60}, {400, 400});
    // The right side of the assignment runs first, so the CanvasGroup exists before PopIn is
    // added. Both are on Body, which leaves the dimming picture, a sibling, outside the pop-in.
    body.GetObject().AddComponent<PopIn>()->group = body.GetObject().AddComponent<eng::CanvasGroup>();
    comp->tr = &body;
    const eng::Sprite* spark = ScreenWidgets::Find(scene, "ui_star");
    // The sparks are made before the icon and the title so that they are drawn beneath them; all
    // start at the body's centre.
    for (int i = 0; i < Sparks; ++i) {
        eng::Image& s = ScreenWidgets::Picture(body, "Spark", spark, Centre, {0, 0}, {34, 34});
        // Without the star art the spark has no picture of its own, so it takes the title's gold.
        if (!spark) s.color = TitleColor;
        comp->particle.push_back(&s.Rect());
    }
    // Icon and boss pictures share one spot, 40 above the centre, and get no sprite here. The
    // cross is made after them at the same spot, so it lies over either one.
    comp->icon = &ScreenWidgets::Picture(body, "Icon", nullptr, Centre, {0, 40}, {200, 200});
    comp->boss = &ScreenWidgets::Picture(body, "Boss", nullptr, Centre, {0, 40}, {320, 320});
    // The address taken is that of the cross's object, not of its Image, because the member call
    // binds before the ampersand.
    comp->cross = &ScreenWidgets::Picture(body, "Cross", ScreenWidgets::Find(scene, "ui_level_cross"), Centre,
                                          {0, 40}, {240, 240})
                       .GetObject();
    comp->title = &ScreenWidgets::Label(body, "Title", "", ScreenWidgets::Font(scene, env, "bold"), 72,
                                        Centre, {0, -130}, {380, 90});
    comp->title->color = TitleColor;
    comp->title->outline = true;
    // Switched off last, after all the pointers are filled; Build calls Init on the event while
    // its root is inactive.
    root.GetObject().SetActive(false);
    return *event;
}

// The wording here is fixed, so each text is marked with a localization key rather than handed to
// the component.
RateMenu& BuildRate(eng::Scene& scene, const GameEnvironment& env, eng::RectTransform& canvas) {
    const eng::Font* bold = ScreenWidgets::Font(scene, env, "bold");
    const eng::Font* regular = ScreenWidgets::Font(scene, env, "regular");
    eng::Object* window = nullptr;
    eng::RectTransform& panel = ScreenWidgets::Window(scene, canvas, "RateMenu", {600, 560}, window);
    auto* rate = window->AddComponent<RateMenu>();
    rate->menu = window;
    rate->preferences = env.preferences;
    // Services are optional: without them urlOpener and appIdentifier keep their defaults. The
    // opener is borrowed through get(), so the services must outlive the menu.
    if (env.services) {
        rate->urlOpener = env.services->urlOpener.get();
        if (env.services->appInfo) rate->appIdentifier = env.services->appInfo->AppIdentifier();
    }
    LocalizationComponent::Mark(
        ScreenWidgets::Label(panel, "Title", "", bold, 44, {0.5f, 1}, {0, -80}, {520, 70}), "rate.title");
    LocalizationComponent::Mark(Body(panel, regular ? regular : bold, 30, {0, 50}, {520, 180}),
                                "rate.content");
    eng::Button& yes = ScreenWidgets::PillButton(scene, panel, "Rate", "", bold, Centre, {0, -110});
    LocalizationComponent::Mark(ScreenWidgets::LabelOf(yes), "rate.yes");
    yes.onClick.Add([rate] { rate->ToMarket(); });
    eng::Button& no = ScreenWidgets::PillButton(scene, panel, "Decline", "", bold, Centre, {0, -215});
    // The scale shrinks the whole button, label included, to 72 percent, which makes declining the
    // less prominent choice.
    no.GetObject().GetTransform().localScale = {0.72f, 0.72f};
    LocalizationComponent::Mark(ScreenWidgets::LabelOf(no), "rate.no");
    no.onClick.Add([rate] { rate->NoMarket(); });
    return *rate;
}

}  // namespace

AlertSceneParts AlertScene::Build(eng::Scene& scene, const GameEnvironment& env) {
    AlertSceneParts parts;
    eng::Canvas& canvas = eng::UiBuilder::CreateCanvas(scene, "Alerts");
    canvas.sortingLayer = DrawOrders::AlertsCanvas;
    // Drawn in the order made: the reward event over a message (a message's end may grant one),
    // the alert over both, the rating request last.
    eng::Object& holder = scene.CreateObject("GameMessage");
    // The message controller sits on an object of its own outside the canvas, so switching a panel
    // off does not switch the controller off.
    parts.message = holder.AddComponent<GameMessage>();
    parts.message->resources = env.resources;
    parts.message->preferences = env.preferences;
    parts.message->clip = LoadSound(scene, env.assets, "menu_open");
    parts.message->bossClip = LoadSound(scene, env.assets, "danger_warning");
    parts.message->comp = &BuildPanel(scene, env, canvas.Rect(), *parts.message, false);
    parts.message->boss = &BuildPanel(scene, env, canvas.Rect(), *parts.message, true);
    parts.event = &BuildEvent(scene, env, canvas.Rect());
    parts.event->Init();
    parts.alert = &BuildAlert(scene, env, canvas.Rect());
    parts.rate = &BuildRate(scene, env, canvas.Rect());
    // Init runs only after BuildRate has set the preferences, the opener and the identifier.
    parts.rate->Init();
    return parts;
}
