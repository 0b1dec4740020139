/*
 * Keeps each task's value from its first event to the taken reward and makes the rows and the
 * marker follow it. Init reads the values, gives the rows their ids and ends in SwitchLocale,
 * which fills in the texts. Add counts up; a tap on a ready row comes back through
 * JournalComp::Click to Click, which pays. Refresh draws one row, while CheckAtten draws them all
 * and settles the marker that JumpTo goes by. Neither Add nor Click calls Save itself.
 */
#include "game/progress/Journal.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/io/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/core/GM.h"
#include "game/core/GameParam.h"
#include "game/core/Manager.h"
#include "game/progress/GameGPS.h"
#include "game/progress/JournalComp.h"
#include "game/ui/GMEvent.h"
#include "game/ui/Localization.h"
#include "game/ui/MainMenu.h"

namespace {

std::string Join(const std::vector<JournalComp*>& comps) {
    std::string out;
    for (const JournalComp* comp : comps) {
        if (!out.empty()) out += ',';
        out += std::to_string(comp->value);
    }
    return out;
}

}  // namespace

void Journal::Init() {
    use = this;
    if (atten) atten->SetActive(false);
    // One integer per row. A profile of a version with fewer tasks leaves the new ones at 0; a
    // value beyond a target lowered since is held at the target, never more.
    const std::string stored = GameGPS::GetString("Journal", "");
    std::size_t at = 0;
    for (JournalComp* comp : comps) {
        comp->value = 0;
        // After the last entry `at` is stored.size() + 1, so the rows left over keep 0: "3,-1"
        // with three rows gives 3, -1 and 0.
        if (stored.empty() || at > stored.size()) continue;
        const std::size_t comma = std::min(stored.find(',', at), stored.size());
        comp->value = GameGPS::intParse(std::string_view(stored).substr(at, comma - at));
        at = comma + 1;
    }
    for (std::size_t i = 0; i < comps.size(); ++i) {
        JournalComp& comp = *comps[i];
        // The id is set before the clamp because Target looks the task up by it. A stored 12 under
        // a target of 10 becomes 10 and can be taken at once; -1 stays -1.
        comp.id = static_cast<int>(i);
        comp.journal = this;
        comp.value = std::clamp(comp.value, Taken, Target(comp.id));
        if (comp.icon && i < store.items.size()) comp.icon->sprite = store.items[i].icon;
    }
    SwitchLocale();
}

// A row without an entry in the store gets a target of 1, so its first event completes it.
int Journal::Target(int i) const {
    return i >= 0 && i < static_cast<int>(store.items.size()) ? store.items[static_cast<size_t>(i)].target
                                                              : 1;
}

bool Journal::Ready(const JournalComp& comp) const { return comp.value == Target(comp.id); }

bool Journal::IsComplete(int i) const {
    return i >= 0 && i < static_cast<int>(comps.size()) && comps[static_cast<size_t>(i)]->value == Taken;
}

// The range is tested here as well because IsComplete answers false for an id that is no row. With
// a target of 3 the value goes 2, 3, 3 and waits there to be taken.
void Journal::Add(int i) {
    if (i < 0 || i >= static_cast<int>(comps.size()) || IsComplete(i)) return;
    JournalComp& comp = *comps[static_cast<size_t>(i)];
    comp.value = std::min(comp.value + 1, Target(i));
    if (Ready(comp) && atten) atten->SetActive(true);
    Refresh(comp);
}

void Journal::Refresh(JournalComp& comp) {
    const bool ready = Ready(comp);
    if (comp.progress) {
        // Taken is asked before the target of 1, or a finished one-step task would go on showing
        // the in-progress text.
        if (comp.value == Taken)
            comp.progress->SetText(completeTXT);
        else if (Target(comp.id) == 1)
            comp.progress->SetText(progressTXT);
        else
            comp.progress->SetText(std::to_string(comp.value) + "/" + std::to_string(Target(comp.id)));
        comp.progress->color = comp.value == Taken ? takeColor : progressColor;
        comp.progress->GetObject().SetActive(!ready);
    }
    if (comp.button) comp.button->GetObject().SetActive(ready);
}

JournalComp* Journal::CheckAtten() {
    JournalComp* first = nullptr;
    for (JournalComp* comp : comps) {
        Refresh(*comp);
        // The loop doesn't stop at the first hit, since the rows after it need their Refresh too.
        if (!first && Ready(*comp)) first = comp;
    }
    if (atten) atten->SetActive(first != nullptr);
    return first;
}

void Journal::Open() {
    if (MainMenu::use) MainMenu::use->PlayMenuOpen();
    // Location reads this flag: while it is set, the map markers neither blink nor take a tap.
    Manager::IsAdvisor = true;
    if (menu) menu->SetActive(true);
    JumpTo();
}

void Journal::Exit() {
    Manager::IsAdvisor = false;
    if (menu) menu->SetActive(false);
}

void Journal::JumpTo() {
    if (!atten || !atten->ActiveSelf() || !scroll) return;
    for (JournalComp* comp : comps)
        if (Ready(*comp)) {
            if (auto* rect = comp->GetObject().GetComponent<eng::RectTransform>())
                GM::ScrollToCeneter(*scroll, *rect, 1);
            return;
        }
}

void Journal::Click(JournalComp& comp) {
    (void)comp;  // its value is -1 already
    if (atten) atten->SetActive(false);
    GameParam::AdjustMoney(Reward);
    // The taken row no longer counts as ready, so the marker lights again only for another task.
    // JumpTo has to follow CheckAtten because it does nothing while the marker is off.
    if (CheckAtten()) JumpTo();
    GMEvent::Add(std::to_string(Reward), crisIco, nullptr, false);
}

void Journal::SwitchLocale() {
    // The texts of a language whose journal file is missing or damaged stay as they were.
    const std::string file = std::string(JournalData::Folder) + Localization::Current;
    if (resources && !comps.empty()) {
        std::string why;
        std::optional<std::string> text = resources->LoadText(file);
        std::optional<JournalData> read =
            text ? JournalData::Read(*text, file + ".json", &why) : std::nullopt;
        if (read)
            data = std::move(*read);
        else
            eng::Log::Error("Journal: " + (text ? why : file + " is missing") +
                            "; the texts stay as they were");
    }
    progressTXT = Localization::Get("journal.progress");
    completeTXT = Localization::Get("journal.complete");
    for (std::size_t i = 0; i < comps.size(); ++i) {
        JournalComp& comp = *comps[i];
        if (comp.buttonText) comp.buttonText->SetText(Localization::Get("take.bt"));
        if (i < data.items.size()) {
            if (comp.title) comp.title->SetText(data.items[i].title);
            if (comp.description) comp.description->SetText(data.items[i].description);
        }
    }
    // Comes last because Refresh writes progressTXT and completeTXT into the rows.
    CheckAtten();
}

void Journal::Save() { GameGPS::SetString("Journal", Join(comps)); }
