/*
 * Turns a profile string into 100 level values and back, and draws the map marker from them. Init
 * loads the values and calls Setup, which works out the marker's state from Manager::locID and the
 * last level, so it has to run again when either changes. MyUpdate animates a marker that Setup
 * gave a halo, and a tap goes through Click to LocationManager::Open.
 */
#include "game/progress/Location.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/Manager.h"
#include "game/progress/GameGPS.h"
#include "game/progress/LocationManager.h"

void Location::Init() {
    // Parse leaves entries it can't read untouched, so they have to start at -1 here; the 0 the
    // array is created with would mean lost.
    levels.fill(NeverPlayed);
    const std::string text = GameGPS::GetString(Key(ID));
    if (!text.empty() && !Parse(text, levels))
        eng::Log::Warning("Location " + std::to_string(ID) + ": stored levels unreadable in part: \"" + text +
                          "\"; the unreadable ones count as never played");
    Setup();
}

void Location::Setup() {
    if (parent) parent->GetTransform().localScale = {1, 1};
    if (coll) coll->interactable = false;
    const LocationManager* m = manager;
    if (body && m) body->sprite = m->locked;
    if (blink) blink->sprite = nullptr;
    if (ID == Manager::locID) {
        if (blink && m) blink->sprite = m->blink;
        if (body && m) body->sprite = m->actived;
        if (coll) coll->interactable = true;
    }
    // Checked after the current location so that the completed ring wins: at the final location,
    // where the pointer stays, the halo goes on over it.
    if (levels[LevelCount - 1] > 0) {
        if (body && m) body->sprite = m->complited;
        if (coll) coll->interactable = true;
    }
    if (blink) blink->GetObject().SetActive(blink->sprite != nullptr);
}

void Location::MyUpdate(float dt) {
    if (!blink || !blink->sprite || !manager) return;
    // Under a window the blink holds still: the window's dim covers it, and a blink there would
    // draw the map under the window again every frame.
    if (Manager::IsAdvisor) return;
    time = eng::math::Clamp(time + dt * manager->speed, 0.0f, 1.0f);
    const float a = LocationManager::Blinked(time);
    blink->color = eng::Color(color.r, color.g, color.b, a);
    const float s = 1 + manager->zoomOffset * a;
    if (parent) parent->GetTransform().localScale = {s, s};
    // Clamp makes the last step land on exactly 1, where the halo's alpha is 0 and the scale is
    // back at 1, before the cycle starts over.
    if (time == 1) time = 0;
}

bool Location::Tappable() const { return coll && coll->interactable; }

void Location::Click() {
    if (Manager::IsAdvisor || !Tappable() || !manager) return;
    manager->Open(*this);
}

void Location::Save() const { GameGPS::SetString(Key(ID), Join(levels)); }

std::string Location::Join(const std::array<int, LevelCount>& values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(values[i]);
    }
    return text;
}

bool Location::Parse(std::string_view text, std::array<int, LevelCount>& out) {
    bool whole = true;
    size_t start = 0;
    int i = 0;
    for (; i < LevelCount && start <= text.size(); ++i) {
        size_t end = text.find(',', start);
        if (end == std::string_view::npos) end = text.size();
        int value = NeverPlayed;
        const auto [ptr, ec] = std::from_chars(text.data() + start, text.data() + end, value);
        if (ec == std::errc() && ptr == text.data() + end && end > start)
            out[static_cast<size_t>(i)] = value;
        else
            whole = false;
        // Past the last entry start is text.size() + 1. A comma after the 100th value leaves it at
        // text.size(), and the result is false.
        start = end + 1;
    }
    // Fewer entries than levels, or more than that.
    return whole && i == LevelCount && start == text.size() + 1;
}
