#include "game/scene/LocaleScene.h"

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/scene/ScreenWidgets.h"
#include "game/ui/LocaleButtom.h"
#include "game/ui/Localization.h"
#include "game/ui/LocalizationComponent.h"

namespace {

constexpr eng::Vec2 Centre{0.5f, 0.5f};
constexpr float EntryStep = 110;
const eng::Color DimColor = eng::Color(0, 0, 0, 0.6f);
const eng::Color CheckColor = eng::Color::Hex(0x3fd070);
const eng::Color ClearColor = eng::Color::Hex(0x3a4660);

// The languages the chooser offers: the files of the folder, in its order (as Load reads them).
int LanguageCount(const GameEnvironment& env) {
    if (!env.resources) return 0;
    auto files = env.resources->List(Localization::Folder);
    int n = 0;
    if (files)
        for (const std::string& f : *files)
            if (f.size() > 5 && f.ends_with(".json") && f.find('/') == std::string::npos) ++n;
    return n;
}

void BuildChooser(eng::Scene& scene, const GameEnvironment& env, Localization& loc) {
    eng::Canvas& canvas = eng::UiBuilder::CreateCanvas(scene, "Locale");
    eng::RectTransform& root = eng::UiBuilder::CreateRect(canvas.Rect(), "LocaleMenu");
    root.Stretch();
    eng::Image& dim = eng::UiBuilder::CreateImage(root, "Dim", DimColor);
    dim.Rect().Stretch();
    auto* dimButton = dim.GetObject().AddComponent<eng::Button>();
    eng::Object* menu = &root.GetObject();
    dimButton->onClick.Add([menu] { menu->SetActive(false); });  // a tap beside the panel closes it

    const int count = LanguageCount(env);
    const eng::Font* bold = ScreenWidgets::Font(scene, env, "bold");
    const eng::Sprite* panelSprite = ScreenWidgets::Find(scene, "ui_panel");
    const float height = 220 + EntryStep * static_cast<float>(count);
    eng::Image& panel =
        eng::UiBuilder::CreateImage(root, "Panel", panelSprite ? eng::Color::White() : ClearColor);
    panel.sprite = panelSprite;
    panel.Rect().Place(Centre, {0, 0}, {560, height});
    eng::Text& title =
        ScreenWidgets::Label(panel.Rect(), "Title", "", bold, 40, {0.5f, 1}, {0, -70}, {480, 60});
    LocalizationComponent::Mark(title, "lang.title");

    for (int i = 0; i < count; ++i) {
        const float y = height / 2 - 160 - EntryStep * static_cast<float>(i);
        eng::Button& b =
            ScreenWidgets::PillButton(scene, panel.Rect(), "Language", "", bold, Centre, {30, y});
        auto* entry = b.GetObject().AddComponent<LocaleButtom>();
        entry->rect = b.GetObject().GetComponent<eng::RectTransform>();
        entry->button = &b;
        entry->title = b.GetObject().GetTransform().Children().empty()
                           ? nullptr
                           : b.GetObject().GetComponentInChildren<eng::Text>(true);
        entry->check = &eng::UiBuilder::CreateImage(panel.Rect(), "Check", CheckColor);
        entry->check->Rect().Place(Centre, {-220, y}, {36, 36});
        entry->check->raycastTarget = false;
        entry->localization = &loc;
        entry->id = i;
        b.onClick.Add([entry] { entry->Click(); });
        loc.locales.push_back(entry);
    }
    loc.localeMenu = menu;
    menu->SetActive(false);
}

}  // namespace

Localization& LocaleScene::Build(eng::Scene& scene, const GameEnvironment& env) {
    auto* loc = scene.CreateObject("Localization").AddComponent<Localization>();
    loc->preferences = env.preferences;
    loc->resources = env.resources;
    loc->appInfo = env.services ? env.services->appInfo.get() : nullptr;
    loc->language = env.language;
    BuildChooser(scene, env, *loc);
    return *loc;
}

void LocaleScene::CollectTexts(eng::Scene& scene, Localization& localization) {
    localization.canvas.clear();
    for (const auto& o : scene.Objects())
        if (auto* c = o->GetComponent<eng::Canvas>()) localization.canvas.push_back(c);
    localization.SetComponents();
}
