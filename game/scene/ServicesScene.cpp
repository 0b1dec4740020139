/*
 * Creates the advert and reminder objects, the consent window and the developer console, and wires
 * them to the services in the environment. Build is the entry point: it makes the service holders
 * first, then a canvas with both windows hidden on it, and last the invisible tap spot and the key
 * handler, which need the finished console. The helpers return components that live on scene
 * objects, and button callbacks keep plain pointers to those components, so the callbacks must not
 * outlive them. The environment may come without services, and the windows are still built then.
 */
#include "game/scene/ServicesScene.h"

#include <array>
#include <string>
#include <utility>

#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Manager.h"
#include "game/scene/DrawOrders.h"
#include "game/scene/ScreenWidgets.h"
#include "game/services/ADSControl.h"
#include "game/services/AppNotificationsMenegar.h"
#include "game/services/Dev.h"
#include "game/services/DevConsoleKey.h"
#include "game/services/DevModeActive.h"
#include "game/services/DevModeActivePass.h"
#include "game/services/NPAConsent.h"
#include "game/ui/Localization.h"
#include "game/ui/LocalizationComponent.h"

namespace {

// The dropdown counts from 1 while its options count from 0: index 0 reads "Location 1" and index
// 9 reads "Location 10".
constexpr int MaxLocations = 10;
const eng::Color DimColor(0, 0, 0, 0.65f);
const eng::Color PanelColor = eng::Color::Hex(0x16203a, 0.98f);
const eng::Color ConsoleColor = eng::Color::Hex(0x070a12, 0.97f);
const eng::Color FieldColor = eng::Color::Hex(0x1c2438);
const eng::Color ButtonColor = eng::Color::Hex(0x2e86de);
const eng::Color QuietButtonColor = eng::Color::Hex(0x3a4660);
const eng::Color LogColor = eng::Color::Hex(0x9fe8a8);
const eng::Color TextColor = eng::Color::Hex(0xdfe7f5);

// Either pointer may be null when the font assets are absent. The struct is copied into the
// access-code callback, so it should stay a plain pair of pointers.
struct Fonts {
    const eng::Font* regular;
    const eng::Font* bold;
};

// The text takes no pointers, so a label lying over a control does not swallow its touches. The
// smallest font size is half the requested one: a 40-unit title may shrink to 20 to stay in its
// box.
eng::Text& PlainText(eng::RectTransform& parent, const char* name, std::string_view text,
                     const eng::Font* font, float size, eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 box,
                     eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter,
                     eng::Color color = TextColor) {
    eng::Text& t = eng::UiBuilder::CreateText(parent, name, text, font, size, color);
    t.Rect().Place(anchor, position, box);
    t.alignment = alignment;
    t.raycastTarget = false;
    t.bestFit = true;  // a translation may run longer
    t.minFontSize = size * 0.5f;
    return t;
}

// The label starts at size 30 and may shrink to 15, the same half-size rule as PlainText. Callers
// that pass an empty label mark it with a localization key afterwards, through
// ScreenWidgets::LabelOf.
eng::Button& FlatButton(eng::RectTransform& parent, const char* name, const char* label,
                        const eng::Font* font, eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size,
                        eng::Color color = ButtonColor) {
    eng::Button& b = eng::UiBuilder::CreateButton(parent, name, label, font, 30, color);
    b.GetObject().GetComponent<eng::RectTransform>()->Place(anchor, position, size);
    eng::Text& text = ScreenWidgets::LabelOf(b);
    text.bestFit = true;
    text.minFontSize = 15;
    return b;
}

// A full-screen window: a dim layer that takes every touch below it, and a panel on it.
eng::RectTransform& Window(eng::RectTransform& parent, const char* name, eng::Vec2 size, eng::Color panel) {
    eng::RectTransform& root = eng::UiBuilder::CreateRect(parent, name);
    root.Stretch();
    eng::UiBuilder::CreateImage(root, "Dim", DimColor).Rect().Stretch();
    eng::Image& p = eng::UiBuilder::CreateImage(root, "Panel", panel);
    p.Rect().Place({0.5f, 0.5f}, {0, 0}, size);
    // Callers get the panel, to put their controls on. The root, which is the object to hide, show
    // or carry the window's component, is reached as the panel's ParentRect.
    return p.Rect();
}

// The field component sits on the background image, so the whole box is its touch area, and the
// text inside is only its display. `limit` counts characters: 3 allows levels up to 999. The field
// starts empty, so whoever reads it must cope with no digits at all.
eng::TextField& NumberField(eng::RectTransform& parent, const char* name, const Fonts& fonts,
                            eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size, int limit) {
    eng::Image& back = eng::UiBuilder::CreateImage(parent, name, FieldColor);
    back.Rect().Place(anchor, position, size);
    eng::Text& shown = eng::UiBuilder::CreateText(back.Rect(), "Text", "", fonts.bold, 34);
    shown.Rect().Stretch(12);
    shown.alignment = eng::TextAnchor::MiddleCenter;
    auto* field = back.GetObject().AddComponent<eng::TextField>();
    field->textComponent = &shown;
    field->contentType = eng::ContentType::DigitsOnly;
    field->characterLimit = limit;
    return *field;
}

// Returns the consent component and also sets `accept` to the OK button, which the caller hands on
// in its parts. Texts are created empty and marked with localization keys instead of being given
// wording here.
NPAConsent& BuildConsent(eng::RectTransform& canvas, const GameEnvironment& env, const Fonts& fonts,
                         eng::Button*& accept) {
    eng::RectTransform& panel = Window(canvas, "Consent", {640, 700}, PanelColor);
    // The window's root, not the panel: hiding it takes away the dim layer together with the
    // panel.
    eng::Object& menu = panel.ParentRect()->GetObject();
    LocalizationComponent::Mark(PlainText(panel, "Title", "", fonts.bold, 40, {0.5f, 1}, {0, -60}, {580, 60}),
                                "consent.title");
    LocalizationComponent::Mark(PlainText(panel, "Body", "", fonts.regular, 27, {0.5f, 1}, {0, -130},
                                          {560, 200}, eng::TextAnchor::UpperLeft),
                                "consent.body");

    eng::Image& box = eng::UiBuilder::CreateImage(panel, "Toggle", FieldColor);
    box.Rect().Place({0.5f, 0.5f}, {-230, -20}, {60, 60});
    eng::Image& check = eng::UiBuilder::CreateImage(box.Rect(), "Checkmark", eng::Color::Hex(0x3fd070));
    check.Rect().Stretch(10);
    // The mark covers most of the box, so it must let touches through to the box, which carries
    // the toggle.
    check.raycastTarget = false;
    auto* toggle = box.GetObject().AddComponent<eng::Toggle>();
    toggle->checkmark = &check;
    eng::Text& label = PlainText(box.Rect(), "Label", "", fonts.regular, 30, {1, 0.5f}, {20, 0}, {440, 60},
                                 eng::TextAnchor::MiddleLeft);
    LocalizationComponent::Mark(label, "consent.toggle");
    // With the pivot at the middle of its left edge, the label starts 20 units to the right of the
    // box and runs away from it.
    label.Rect().pivot = {0, 0.5f};

    // The component lives on the same object that it knows as `menu`, so getting the component's
    // object gives the whole window. Build relies on this for the tap spot's list.
    auto* consent = menu.AddComponent<NPAConsent>();
    consent->toggle = toggle;
    consent->menu = &menu;
    consent->privacyPolicyURL = settings::PrivacyPolicyUrl;
    consent->targetIdentifier = settings::PromotedAppIdentifier;
    consent->preferences = env.preferences;
    // Without services both pointers keep their default values, while the window and its buttons
    // are still made.
    if (env.services) {
        consent->consent = env.services->consent.get();
        consent->urlOpener = env.services->urlOpener.get();
    }
    eng::Button& privacy =
        FlatButton(panel, "Privacy", "", fonts.regular, {0.5f, 0}, {-150, 200}, {270, 70}, QuietButtonColor);
    LocalizationComponent::Mark(ScreenWidgets::LabelOf(privacy), "consent.privacy");
    privacy.onClick.Add([consent] { consent->ClickPrivacyPolicy(); });
    eng::Button& promotion =
        FlatButton(panel, "Promotion", "", fonts.regular, {0.5f, 0}, {150, 200}, {270, 70}, QuietButtonColor);
    LocalizationComponent::Mark(ScreenWidgets::LabelOf(promotion), "consent.promo");
    promotion.onClick.Add([consent] { consent->TargetURL(); });
    accept = &FlatButton(panel, "Accept", "", fonts.bold, {0.5f, 0}, {0, 80}, {300, 84});
    LocalizationComponent::Mark(ScreenWidgets::LabelOf(*accept), "ok");
    accept->onClick.Add([consent] { consent->ClickAccept(); });
    // Hidden last, once everything is wired. Nothing here shows the window again; that is left to
    // the code that holds the component.
    menu.SetActive(false);
    return *consent;
}

// Puts the Dev component on the console's root, then gives it the log view, the dropdown, the
// level field and the load button to work with. The other buttons only call its methods. The
// console's wording is fixed English, without localization keys.
Dev& BuildConsole(eng::RectTransform& canvas, const Fonts& fonts, Manager& manager,
                  std::function<bool(int, int)> loadLevel) {
    eng::RectTransform& root = eng::UiBuilder::CreateRect(canvas, "Dev");
    root.Stretch();
    eng::UiBuilder::CreateImage(root, "Back", ConsoleColor).Rect().Stretch();
    PlainText(root, "Title", "Developer console", fonts.bold, 38, {0.5f, 1}, {0, -50}, {660, 56});

    // The log: a masked viewport whose content grows with the text.
    eng::ScrollView* scroll = nullptr;
    // The content starts at 780, exactly the height of the view, so there is nothing to scroll
    // until it is made taller.
    eng::RectTransform& content =
        ScreenWidgets::ScrollArea(root, {0.5f, 1}, {0, -100}, {680, 780}, 780, &scroll);
    // The log's view darkens the console behind it.
    content.ParentRect()->GetObject().GetComponent<eng::Image>()->color = eng::Color::Hex(0x000000, 0.6f);
    eng::Text& logger = eng::UiBuilder::CreateText(content, "Log", "", fonts.regular, 22, LogColor);
    // The text is stretched over the content instead of having a size of its own, so it follows
    // when the content grows.
    logger.Rect().Stretch(14);
    logger.alignment = eng::TextAnchor::UpperLeft;
    logger.raycastTarget = false;

    auto* dev = root.GetObject().AddComponent<Dev>();
    dev->scroll = scroll;
    dev->logger = &logger;
    // The path is read from the manager while the console is being built, so the manager must know
    // it by then.
    dev->levelsPath = manager.LevelsPath();
    dev->loadLevel = std::move(loadLevel);

    // Level loading: location, level number, load.
    PlainText(root, "Where", "Location / level", fonts.regular, 26, {0, 0}, {40, 350}, {400, 40},
              eng::TextAnchor::MiddleLeft);
    eng::Image& dropBack = eng::UiBuilder::CreateImage(root, "Location", FieldColor);
    dropBack.Rect().Place({0, 0}, {40, 270}, {260, 70});
    eng::Text& caption = eng::UiBuilder::CreateText(dropBack.Rect(), "Caption", "", fonts.regular, 28);
    caption.Rect().Stretch(14);
    caption.alignment = eng::TextAnchor::MiddleCenter;
    auto* dropdown = dropBack.GetObject().AddComponent<eng::Dropdown>();
    dropdown->captionText = &caption;
    for (int i = 1; i <= MaxLocations; ++i) dropdown->options.push_back("Location " + std::to_string(i));
    dev->dropdown = dropdown;
    eng::TextField& input = NumberField(root, "Level", fonts, {0, 0}, {320, 270}, {140, 70}, 3);
    dev->input = &input;
    eng::Button& load = FlatButton(root, "Load", "Load", fonts.bold, {1, 0}, {-40, 270}, {200, 70});
    dev->load = &load;
    // The capture refers to the field component itself, not to the local name, so it stays valid
    // after this function returns, for as long as the field exists.
    input.onValueChanged.Add([dev, &input](const std::string&) { dev->FieldCheck(input); });
    load.onClick.Add([dev] { dev->Load(); });

    FlatButton(root, "Money", "+1000 crystals", fonts.regular, {0.5f, 0}, {-170, 170}, {300, 76},
               QuietButtonColor)
        .onClick.Add([dev] { dev->AddMoney(); });
    FlatButton(root, "Boosts", "+30 boosts", fonts.regular, {0.5f, 0}, {170, 170}, {300, 76},
               QuietButtonColor)
        .onClick.Add([dev] { dev->AddBoost(); });
    FlatButton(root, "Close", "Close", fonts.bold, {0.5f, 0}, {0, 70}, {300, 76}).onClick.Add([dev] {
        dev->Close();
    });
    return *dev;
}

// The access-code window, made each time twelve taps ask for it.
DevModeActivePass* BuildCodeWindow(eng::RectTransform& parent, const Fonts& fonts) {
    eng::RectTransform& panel = Window(parent, "DevModeActivePass", {560, 420}, PanelColor);
    PlainText(panel, "Title", "Access code", fonts.bold, 38, {0.5f, 1}, {0, -60}, {500, 56});
    // As with the consent window, the component goes on the root and is told separately which
    // rectangle is the panel.
    auto* pass = panel.ParentRect()->GetObject().AddComponent<DevModeActivePass>();
    pass->rect = &panel;
    // At most eight digits fit; the check of the code happens in the component's OK, not here.
    pass->field = &NumberField(panel, "Code", fonts, {0.5f, 0.5f}, {0, 20}, {360, 76}, 8);
    FlatButton(panel, "OK", "OK", fonts.bold, {0.5f, 0}, {-120, 70}, {210, 76}).onClick.Add([pass] {
        pass->OK();
    });
    FlatButton(panel, "Exit", "Cancel", fonts.regular, {0.5f, 0}, {120, 70}, {210, 76}, QuietButtonColor)
        .onClick.Add([pass] { pass->Exit(); });
    return pass;
}

}  // namespace

// `loadLevel` is moved into the console and cannot be used here afterwards. The returned parts are
// plain pointers to components owned by the scene's objects.
ServicesSceneParts ServicesScene::Build(eng::Scene& scene, const GameEnvironment& env,
                                        eng::RectTransform& mainScreen, Manager& manager,
                                        std::function<bool(int, int)> loadLevel) {
    ServicesSceneParts parts;
    const Fonts fonts{ScreenWidgets::Font(scene, env, "regular"), ScreenWidgets::Font(scene, env, "bold")};

    // The get() calls here and below hand out pointers without ownership, so the services must
    // outlive the components that use them.
    parts.ads = scene.CreateObject("ADSControl")
                    .AddComponent<ADSControl>(env.services ? env.services->adverts.get() : nullptr);

    auto* notifications =
        scene.CreateObject("AppNotificationsMenegar").AddComponent<AppNotificationsMenegar>();
    notifications->service = env.services ? env.services->notifications.get() : nullptr;
    // The reminders hold localization keys, and this function turns a key into text when it is
    // called. The texts therefore follow the language at that moment, not the one in use while the
    // scene is built.
    notifications->localize = [](const std::string& key) { return Localization::Get(key); };
    // Adds three reminders whose keys end in 1 to 3: the first pairs "notify.title.1" with
    // "notify.text.1". Each number needs both keys in the localization data.
    for (int i = 1; i <= 3; ++i) {
        const std::string n = std::to_string(i);
        notifications->notifications.push_back(
            {"notify.title." + n, "notify.text." + n, "icon_small", "icon_large"});
    }
    parts.notifications = notifications;
    // The manager shares the component returned in the parts; there is no second copy to keep in
    // step.
    manager.appNotifications = notifications;

    eng::Canvas& canvas = eng::UiBuilder::CreateCanvas(scene, "Services");
    canvas.sortingLayer = DrawOrders::ServiceWindowsCanvas;
    parts.canvas = &canvas;
    parts.consent = &BuildConsent(canvas.Rect(), env, fonts, parts.consentAccept);
    parts.dev = &BuildConsole(canvas.Rect(), fonts, manager, std::move(loadLevel));
    parts.dev->ListenToLog();
    eng::Object* console = &parts.dev->GetObject();
    // Hidden only after ListenToLog has been called. Keep the pointer to the object, since the
    // spot below uses it too.
    console->SetActive(false);

    // The hidden spot: the top-left corner of the main screen, drawn in nothing.
    eng::Image& spotImage = eng::UiBuilder::CreateImage(mainScreen, "DevModeActive", eng::Color(1, 1, 1, 0));
    spotImage.Rect().Place({0, 1}, {60, -60}, {120, 120});
    auto* spot = spotImage.GetObject().AddComponent<DevModeActive>();
    spot->parent = &canvas.Rect();
    spot->obj = console;
    spot->preferences = env.preferences;
    // Both entries are window roots, because the Dev and consent components were added to the
    // roots and not to the panels.
    spot->actived = {console, &parts.consent->GetObject()};
    // The fonts are captured by value: this runs long after Build has returned, when a reference
    // to the local struct would dangle.
    spot->activePass = [fonts](eng::RectTransform& parent) { return BuildCodeWindow(parent, fonts); };
    auto* tap = spotImage.GetObject().AddComponent<eng::Button>();
    tap->onClick.Add([spot] { spot->DoHit(); });
    parts.devSpot = spot;

    // The handler sits on the canvas object and not on the console, which starts inactive, so the
    // key does not depend on the console being open.
    auto* key = canvas.GetObject().AddComponent<DevConsoleKey>();
    key->input = scene.GetSystem<eng::Input>();
    key->console = parts.dev;
    key->spot = spot;
    return parts;
}
