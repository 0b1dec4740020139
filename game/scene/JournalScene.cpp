/*
 * Builds every part of the journal and ties the parts to one Journal component. Build reads the
 * task table into the component first, since the window takes its scroll height and its number of
 * rows from it. The window and the main screen's button are then attached to the same component,
 * and their clicks call back into it. The achievement counters and the fixed pool of crystal
 * pop-ups follow as separate objects. A missing or unreadable table costs the journal its tasks,
 * while the rest is still built.
 */
#include "game/scene/JournalScene.h"

#include <optional>
#include <string>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/io/Assets.h"
#include "engine/io/Resources.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/progress/AchievementManager.h"
#include "game/progress/Journal.h"
#include "game/progress/JournalComp.h"
#include "game/progress/JournalStore.h"
#include "game/scene/AnimatorAssets.h"
#include "game/scene/GameEnvironment.h"
#include "game/scene/ScreenWidgets.h"
#include "game/ui/CrystallAwards.h"
#include "game/ui/CrystallAwardsManager.h"
#include "game/ui/LocalizationComponent.h"
#include "game/ui/PopIn.h"

namespace {

constexpr eng::Vec2 Centre{0.5f, 0.5f};
constexpr eng::Vec2 PanelSize{680, 1120};
// At y -40 the view spans 430 down to -510 inside a panel that spans 560 to -560. That leaves 130
// units above for the header and the close button, and 50 below.
constexpr eng::Vec2 ViewSize{640, 940};
constexpr float ViewY = -40;
constexpr eng::Vec2 RowSize{620, 132};
// Distance between row centres; with cards 132 high it leaves a gap of 12 between neighbours.
constexpr float RowStep = 144;
// The journal's button sits under the top bar's right end on the main screen (the left corner is the
// developer console's hidden spot).
constexpr eng::Vec2 ButtonAt{290, 385};  // under the settings gear
constexpr eng::Vec2 ButtonSize{104, 104};
// PillButton is not given a size, so the button is scaled to half to fit the right end of a row.
constexpr float TakeScale = 0.5f;

// The counters' targets: medkits used, negative bonuses caught, wins on the last health point.
constexpr float MedkitsForDoctor = 10, BadBonusesForKarma = 50, RiskyWins = 5;

// Loads the task table and resolves each task's icon name to a sprite. Every failure is logged and
// ends in an empty store, so callers need no error path: no items simply means no rows.
JournalStoreData ReadStore(eng::Scene& scene, const GameEnvironment& env) {
    // An assets folder without the table (a test's own) has a journal without tasks.
    const std::string file = std::string(JournalStore::Resource) + ".json";
    if (!env.assets->Exists(file)) {
        eng::Log::Warning("Journal: no " + file + " in the assets; the journal has no tasks");
        return {};
    }
    std::string why;
    std::optional<std::string> text = env.resources->LoadText(JournalStore::Resource);
    // Read runs only when there is text; a failed load and a failed parse both end as nullopt and
    // share the branch below.
    std::optional<JournalStoreData> store = text ? JournalStore::Read(*text, &why) : std::nullopt;
    if (!store) {
        eng::Log::Error("Journal: " + why + "; the journal has no tasks");
        return {};
    }
    // The loop takes items by reference because the icon is written into the store that is
    // returned.
    for (JournalStoreItem& item : store->items) {
        item.icon = ScreenWidgets::Find(scene, item.iconName.c_str());
        // The journal's own sprite serves as the probe for whether the art is there at all.
        // Without it the icons are left null quietly instead of logging one warning per task.
        if (!item.icon && ScreenWidgets::Find(scene, "ui_journal"))  // art is in, the name is not
            eng::Log::Warning("Journal: no sprite " + item.iconName + " for a task's icon");
    }
    return *store;
}

// Adds the card of task i and appends its JournalComp to the journal. BuildWindow calls this with
// i rising from 0, so comps[i] stands at the place of store.items[i]; keep that order. Texts and
// icon start empty here, as only the layout and the references are set up.
void BuildRow(eng::Scene& scene, const GameEnvironment& env, eng::RectTransform& content, Journal& journal,
              int i) {
    eng::Font* bold = ScreenWidgets::Font(scene, env, "bold");
    eng::Font* regular = ScreenWidgets::Font(scene, env, "regular");
    // Positions count down from the content's top edge to the card's centre: row 0 lies at -72,
    // row 1 at -216. The slot of the last of n rows ends at -144 * n, which is exactly the content
    // height BuildWindow asks for.
    eng::Image& card = ScreenWidgets::Picture(content, "Task", ScreenWidgets::Find(scene, "ui_journal_row"),
                                              {0.5f, 1}, {0, -RowStep * i - RowStep / 2}, RowSize);
    if (!card.sprite) card.color = eng::Color::Hex(0x1d2452);
    auto* comp = card.GetObject().AddComponent<JournalComp>();
    comp->icon = &ScreenWidgets::Picture(card.Rect(), "Icon", nullptr, Centre, {-246, 0}, {88, 88});
    comp->title = &ScreenWidgets::Label(card.Rect(), "Title", "", bold, 30, Centre, {-20, 30}, {340, 44});
    comp->description =
        &ScreenWidgets::Label(card.Rect(), "Description", "", regular, 22, Centre, {-20, -20}, {340, 60});
    for (eng::Text* t : {comp->title, comp->description}) t->alignment = eng::TextAnchor::MiddleLeft;
    // The progress text and the take button share the same spot at x 222, so they overlap if both
    // are shown.
    comp->progress =
        &ScreenWidgets::Label(card.Rect(), "Progress", "", bold, 30, Centre, {222, 0}, {150, 60});
    comp->button = &ScreenWidgets::PillButton(scene, card.Rect(), "Take", "", bold, Centre, {222, 0});
    comp->button->GetObject().GetTransform().localScale = {TakeScale, TakeScale};
    comp->buttonText = comp->button->GetObject().GetComponentInChildren<eng::Text>();
    // The pointer is captured by value, since the local variable is gone when the click comes. The
    // component sits on the card above the button, so the two belong to the same row.
    comp->button->onClick.Add([comp] { comp->Click(); });
    journal.comps.push_back(comp);
}

// Builds the window hidden. Needs journal.store to be filled, and leaves the window's root, the
// scroll view and the rows in the journal and the close button in parts.
void BuildWindow(eng::Scene& scene, const GameEnvironment& env, eng::RectTransform& screens, Journal& journal,
                 JournalSceneParts& parts) {
    eng::RectTransform& root = eng::UiBuilder::CreateRect(screens, "Journal");
    root.Stretch();
    journal.menu = &root.GetObject();
    // Takes every tap: nothing under the window may be worked while it is open.
    eng::Image& blocker = eng::UiBuilder::CreateImage(root, "Blocker", eng::Color::Clear());
    blocker.Rect().Stretch();
    ScreenWidgets::Picture(root, "Fon", ScreenWidgets::Find(scene, "ui_dim"), Centre, {0, 0}, {720, 1280})
        .Rect()
        .Stretch();
    eng::Image& panel = ScreenWidgets::Picture(root, "Panel", ScreenWidgets::Find(scene, "ui_panel"), Centre,
                                               {0, 0}, PanelSize);
    // The group belongs to the panel, not to the root, so the blocker and the dimming lie outside
    // what PopIn is given. The right side of an assignment is evaluated first, so the CanvasGroup
    // is already on the panel when PopIn is added.
    panel.GetObject().AddComponent<PopIn>()->group = panel.GetObject().AddComponent<eng::CanvasGroup>();
    LocalizationComponent::Mark(
        ScreenWidgets::Label(panel.Rect(), "Header", "JOURNAL", ScreenWidgets::Font(scene, env, "bold"), 44,
                             {0.5f, 1}, {0, -58}, {440, 64}),
        "journal.title");
    eng::Image& close = ScreenWidgets::Picture(panel.Rect(), "Close", ScreenWidgets::Find(scene, "ui_close"),
                                               {1, 1}, {-46, -56}, {72, 72});
    // The picture has to be a raycast target for the button on it to receive taps.
    close.raycastTarget = true;
    parts.close = close.GetObject().AddComponent<eng::Button>();
    // The capture refers to the Journal component itself, not to this function's parameter, so it
    // holds after the return for as long as the component lives.
    parts.close->onClick.Add([&journal] { journal.Exit(); });

    // The content is as high as all row slots together: 10 tasks need 1440 units and scroll in the
    // 940 of the view, 6 tasks need 864 and fit.
    eng::RectTransform& content =
        ScreenWidgets::ScrollArea(panel.Rect(), Centre, {0, ViewY}, ViewSize,
                                  RowStep * static_cast<float>(journal.store.items.size()), &journal.scroll);
    for (int i = 0; i < static_cast<int>(journal.store.items.size()); ++i)
        BuildRow(scene, env, content, journal, i);
    // Hidden last, once all children are in place; journal.menu is this same object.
    root.GetObject().SetActive(false);
}

void BuildButton(eng::Scene& scene, eng::RectTransform& mainScreen, Journal& journal,
                 JournalSceneParts& parts) {
    // Without the round sprite the face is a plain coloured square; with it the tint is white,
    // which leaves the art's colours unchanged.
    const eng::Sprite* round = ScreenWidgets::Find(scene, "ui_button_round");
    eng::Image& face = eng::UiBuilder::CreateImage(mainScreen, "JournalButton",
                                                   round ? eng::Color::White() : eng::Color::Hex(0x8e5be8));
    face.sprite = round;
    face.Rect().Place(Centre, ButtonAt, ButtonSize);
    ScreenWidgets::Picture(face.Rect(), "Book", ScreenWidgets::Find(scene, "ui_journal"), Centre, {0, 4},
                           {76, 76});
    // The marker lies over the button's upper right corner. The journal gets its object rather
    // than the image, so it can be switched on and off as a whole.
    journal.atten = &ScreenWidgets::Picture(face.Rect(), "Atten", ScreenWidgets::Find(scene, "ui_attention"),
                                            Centre, {34, 34}, {38, 38})
                         .GetObject();
    parts.journalButton = face.GetObject().AddComponent<eng::Button>();
    parts.journalButton->onClick.Add([&journal] { journal.Open(); });
}

// Creates the pop-ups up front, all hidden, and hands them to the manager together with the layer
// they live on and the camera.
CrystallAwardsManager* BuildAwards(eng::Scene& scene, const GameEnvironment& env, eng::RectTransform& hud,
                                   eng::Camera* camera) {
    eng::RectTransform& layer = eng::UiBuilder::CreateRect(hud, "CrystallAwards");
    layer.Stretch();
    auto* manager = layer.GetObject().AddComponent<CrystallAwardsManager>();
    manager->camera = camera;
    manager->layer = &layer;
    eng::Font* bold = ScreenWidgets::Font(scene, env, "bold");
    const eng::Sprite* gem = ScreenWidgets::Find(scene, "hud_crystal_icon");
    // Loaded once and shared by all the animators of the pool.
    std::shared_ptr<const eng::AnimatorController> clip = AnimatorAssets::Load(env.assets, "CrystallAwards");
    for (int i = 0; i < JournalScene::Awards; ++i) {
        eng::RectTransform& parent = eng::UiBuilder::CreateRect(layer, "Award");
        parent.Place(Centre, {0, 0}, {150, 60});
        // The component sits on the parent, which stays active; only the body under it is switched
        // off. On the body itself it would be deactivated along with the picture and the text.
        auto* award = parent.GetObject().AddComponent<CrystallAwards>();
        award->parent = &parent;
        eng::RectTransform& body = eng::UiBuilder::CreateRect(parent, "Body");
        body.Stretch();
        award->obj = &body.GetObject();
        ScreenWidgets::Picture(body, "Icon", gem, Centre, {-34, 0}, {40, 40});
        award->text = &ScreenWidgets::Label(body, "Text", "+1", bold, 40, Centre, {26, 0}, {100, 56});
        award->text->outline = true;
        award->animator = body.GetObject().AddComponent<eng::Animator>();
        award->animator->SetController(clip);
        // The events component goes on the same object as the animator, and the award is bound to
        // it before the body is hidden.
        award->Bind(*body.GetObject().AddComponent<eng::AnimationEvents>());
        body.GetObject().SetActive(false);
        manager->awards.push_back(award);
    }
    return manager;
}

}  // namespace

JournalSceneParts JournalScene::Build(eng::Scene& scene, const GameEnvironment& env,
                                      eng::RectTransform& screens, eng::RectTransform& mainScreen,
                                      eng::RectTransform& hud, eng::Camera* camera) {
    JournalSceneParts parts;
    eng::Object& holder = scene.CreateObject("Journal");
    auto* journal = holder.AddComponent<Journal>();
    parts.journal = journal;
    journal->resources = env.resources;
    journal->crisIco = ScreenWidgets::Find(scene, "hud_crystal_icon");
    // Must come before BuildWindow, which reads the number of tasks and builds no rows for an
    // empty store.
    journal->store = ReadStore(scene, env);
    BuildWindow(scene, env, screens, *journal, parts);
    BuildButton(scene, mainScreen, *journal, parts);

    auto* achievements = scene.CreateObject("AchievementManager").AddComponent<AchievementManager>();
    achievements->store = {MedkitsForDoctor, BadBonusesForKarma, RiskyWins};
    // A plain pointer that owns nothing: the environment's services keep the object, and it is
    // null when there are none.
    achievements->gameServices = env.services ? env.services->gameServices.get() : nullptr;
    parts.achievements = achievements;

    parts.awards = BuildAwards(scene, env, hud, camera);
    return parts;
}
