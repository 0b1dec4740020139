/*
 * Steps through the explanation pages with `value` as the only position: Open shows the intro at
 * -1, Click moves on one page at a time, and Exit hides the panel after the last.
 */
#include "game/play/BoostFAQ.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/Localization.h"
#include "game/ui/SoundManager.h"

namespace {
void Show(eng::Object* o, bool shown) {
    if (o) o->SetActive(shown);
}
}  // namespace

bool BoostFAQ::Showing() const { return menu && menu->ActiveSelf(); }

void BoostFAQ::Open() {
    value = -1;
    eng::Scene& scene = GetScene();
    SoundManager::Play(openClip, true);
    // Saved before the scale is zeroed, since Exit restores this value.
    time = scene.time.timeScale;
    scene.time.timeScale = 0;
    if (title) title->SetText(Localization::Get(openTitle));
    Show(sep, false);
    Show(icon, false);
    if (header) header->GetObject().SetActive(false);
    Show(iconStart, true);
    if (button) button->SetText(Localization::Get(lists.empty() ? okLabel : nextLabel));
    Show(menu, true);
}

void BoostFAQ::Click() {
    // The cast keeps the comparison signed: with no pages it reads -1 >= -1, so the first click
    // closes the panel. With three pages, the click at value 2 closes it.
    if (value >= static_cast<int>(lists.size()) - 1) {
        Exit();
        return;
    }
    ++value;
    const ListFAQ& page = lists[static_cast<size_t>(value)];
    if (title) title->SetText(Localization::Get(page.title));
    if (header) header->SetText(Localization::Get(page.header));
    if (ico) ico->sprite = page.icon;
    // The first page swaps the intro picture for the page layout; later pages keep that layout.
    if (value == 0) {
        Show(sep, true);
        Show(icon, true);
        if (header) header->GetObject().SetActive(true);
        Show(iconStart, false);
    }
    if (button)
        button->SetText(Localization::Get(value == static_cast<int>(lists.size()) - 1 ? okLabel : nextLabel));
}

void BoostFAQ::Exit() {
    GetScene().time.timeScale = time;
    Show(menu, false);
}
