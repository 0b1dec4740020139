/*
 * Makes the common pieces of the game's screens, from fonts and labels up to whole windows. The
 * larger pieces are put together from the smaller: PillButton uses Label, and Window and Backdrop
 * use Picture. Sprites are looked up by name in the render system's atlas and may be null, in
 * which case buttons and windows fall back to flat colours. The scene must already hold its
 * RenderSystem and UiSystem, or art and fonts come back null.
 */
#include "game/scene/ScreenWidgets.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/io/Assets.h"
#include "engine/net/Reachability.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSystem.h"
#include "game/scene/GameEnvironment.h"
#include "game/scene/Wiring.h"
#include "game/ui/CoverImage.h"
#include "game/ui/PopIn.h"
#include "game/ui/PressedLook.h"

namespace {

constexpr float LabelSize = 44;
const eng::Color BackdropColor = eng::Color::Hex(0x0b0f1e);
const eng::Color LabelColor = eng::Color::Hex(0xfdf6e3);

}  // namespace

const eng::Sprite* ScreenWidgets::Find(eng::Scene& scene, const char* name) {
    auto* render = scene.GetSystem<eng::RenderSystem>();
    return render ? render->Atlas().Find(name) : nullptr;
}

// Divides the sprite's size by 1.5 to get its size in the layout: 540 by 144 becomes 360 by 96.
// Without a sprite the caller's fallback is used as it stands.
eng::Vec2 ScreenWidgets::UiSize(const eng::Sprite* sprite, eng::Vec2 fallback) {
    return sprite ? eng::Vec2{sprite->w / 1.5f, sprite->h / 1.5f} : fallback;
}

// Returns null when the scene has no UI system or the file is not in the assets. A font the UI
// already has under this name is returned first, so its file is not loaded again. A name other
// than "bold" selects the regular face.
eng::Font* ScreenWidgets::Font(eng::Scene& scene, const GameEnvironment& env, const char* name) {
    eng::UiSystem* ui = scene.GetSystem<eng::UiSystem>();
    if (!ui) return nullptr;
    if (eng::Font* known = ui->FindFont(name)) return known;
    const std::string file =
        std::string("fonts/") + (std::string_view(name) == "bold" ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
    if (!env.assets || !env.assets->Exists(file)) return nullptr;
    return ui->LoadFont(name, env.assets->Folder() + "/" + file);
}

eng::Image& ScreenWidgets::Picture(eng::RectTransform& parent, const char* name, const eng::Sprite* sprite,
                                   eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size) {
    eng::Image& image = eng::UiBuilder::CreateImage(parent, name);
    image.sprite = sprite;
    // Pictures let taps through by default; a caller that needs clicks or drags on one turns this
    // back on.
    image.raycastTarget = false;
    image.Rect().Place(anchor, position, size);
    return image;
}

eng::Text& ScreenWidgets::Label(eng::RectTransform& parent, const char* name, const char* text,
                                const eng::Font* font, float size, eng::Vec2 anchor, eng::Vec2 position,
                                eng::Vec2 box) {
    eng::Text& label = eng::UiBuilder::CreateText(parent, name, text, font, size, LabelColor);
    label.Rect().Place(anchor, position, box);
    label.alignment = eng::TextAnchor::MiddleCenter;
    label.raycastTarget = false;
    label.shadow = true;
    // Translations run longer than the words the boxes were drawn around.
    label.bestFit = true;
    // Shrinking stops at half the asked size, so a label of 44 goes down to 22 at the least.
    label.minFontSize = size * 0.5f;
    return label;
}

eng::Text& ScreenWidgets::LabelOf(const eng::Button& button) {
    return Wiring::Require(button.GetObject().GetComponentInChildren<eng::Text>(true), "a button's label");
}

eng::Image& ScreenWidgets::Backdrop(eng::RectTransform& parent, const eng::Sprite* art) {
    eng::Image& flat = eng::UiBuilder::CreateImage(parent, "Backdrop", BackdropColor);
    flat.Rect().Stretch();
    if (art) {
        // The art covers the whole screen: the flat colour under it only takes the pointers, and
        // painting it too would blend a second full screen for nothing.
        flat.color.a = 0;
        eng::Image& picture = Picture(flat.Rect(), "Art", art, {0.5f, 0.5f}, {0, 0}, {720, 1280});
        auto* cover = picture.GetObject().AddComponent<CoverImage>();
        cover->image = &picture;
        // Called once here so the cover does its work at build time, without waiting for a frame.
        cover->Update();
    }
    return flat;
}

eng::Button& ScreenWidgets::PillButton(eng::Scene& scene, eng::RectTransform& parent, const char* name,
                                       const char* label, const eng::Font* font, eng::Vec2 anchor,
                                       eng::Vec2 position) {
    const eng::Sprite* normal = Find(scene, "ui_button");
    const eng::Sprite* pressed = Find(scene, "ui_button_pressed");
    // White leaves the sprite's colours alone; without the sprite the face is a plain blue
    // rectangle of 360 by 96.
    eng::Image& face =
        eng::UiBuilder::CreateImage(parent, name, normal ? eng::Color::White() : eng::Color::Hex(0x2e86de));
    face.sprite = normal;
    face.Rect().Place(anchor, position, UiSize(normal, {360, 96}));
    // The label sits a little above the middle, on the painted face rather than its base.
    eng::Text& text = Label(face.Rect(), "Label", label, font, LabelSize, {0.5f, 0.5f}, {0, 4}, {310, 80});
    text.wrap = false;  // one line on the face, smaller when the words run long
    auto* button = face.GetObject().AddComponent<eng::Button>();
    button->pressedColor = eng::Color::White();  // the pressed sprite shows it
    auto* look = face.GetObject().AddComponent<PressedLook>();
    look->button = button;
    look->face = &face;
    look->normal = normal;
    look->pressed = pressed;
    look->label = &text.Rect();
    // Read after Label has placed the text, so it holds the resting offset of {0, 4}.
    look->labelRest = text.Rect().anchoredPosition;
    return *button;
}

std::function<bool()> ScreenWidgets::OnlineCheck(const GameEnvironment& env) {
    // Only the pointer is copied into the function, not a reference to env, so the function may
    // outlive env but not the Reachability it points to. With a null pointer, each call asks a
    // fresh default Reachability.
    const eng::Reachability* reachability = env.reachability;
    return
        [reachability] { return reachability ? reachability->IsOnline() : eng::Reachability().IsOnline(); };
}

// Returns the panel to fill and passes back through window the object to show or hide, which is
// the blocker with everything else beneath it. It comes back already inactive, so the contents are
// added to a hidden window.
eng::RectTransform& ScreenWidgets::Window(eng::Scene& scene, eng::RectTransform& parent, const char* name,
                                          eng::Vec2 size, eng::Object*& window) {
    eng::Image& blocker = eng::UiBuilder::CreateImage(parent, name, eng::Color::Clear());
    blocker.Rect().Stretch();
    window = &blocker.GetObject();
    eng::Image& fon =
        Picture(blocker.Rect(), "Fon", Find(scene, "ui_dim"), {0.5f, 0.5f}, {0, 0}, {720, 1280});
    fon.Rect().Stretch();
    if (!fon.sprite) fon.color = eng::Color(0, 0, 0, 0.6f);
    eng::Image& panel = Picture(blocker.Rect(), "Panel", Find(scene, "ui_panel"), {0.5f, 0.5f}, {0, 0}, size);
    if (!panel.sprite) panel.color = eng::Color(0.05f, 0.07f, 0.16f, 0.95f);
    panel.GetObject().AddComponent<PopIn>()->group = panel.GetObject().AddComponent<eng::CanvasGroup>();
    window->SetActive(false);
    return panel.Rect();
}

eng::RectTransform& ScreenWidgets::ScrollArea(eng::RectTransform& parent, eng::Vec2 anchor,
                                              eng::Vec2 position, eng::Vec2 size, float height,
                                              eng::ScrollView** scroll) {
    eng::Image& view = eng::UiBuilder::CreateImage(parent, "View", eng::Color::Clear());
    view.Rect().Place(anchor, position, size);
    view.GetObject().AddComponent<eng::RectMask>();
    eng::RectTransform& content = eng::UiBuilder::CreateRect(view.Rect(), "Content");
    // Anchored along the top edge across the full width: a sizeDelta x of 0 means as wide as the
    // view, and y is the content's own height. In a view 600 wide, a height of 1500 gives 600 by
    // 1500, and with the pivot at the top any extra height grows downwards.
    content.SetAnchors({0, 1}, {1, 1});
    content.pivot = {0.5f, 1};
    content.anchoredPosition = {0, 0};
    content.sizeDelta = {0, height};
    auto* scroller = view.GetObject().AddComponent<eng::ScrollView>();
    scroller->content = &content;
    // scroll is optional; a caller that does not need the ScrollView passes null.
    if (scroll) *scroll = scroller;
    return content;
}
