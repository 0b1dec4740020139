#include "game/progress/AchievementManager.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "engine/services/GameServices.h"
#include "game/progress/GameGPS.h"

void AchievementManager::Init() {
    last.assign(store.size(), 0.0f);
    use = this;
    // A float text per counter, held within the counter's target; an entry that is not a
    // number counts as 0, and entries beyond the counters of this version are ignored.
    const std::string stored = GameGPS::GetString("Achiev", "");
    std::size_t at = 0;
    for (std::size_t i = 0; i < last.size() && !stored.empty() && at <= stored.size(); ++i) {
        const std::size_t comma = std::min(stored.find(',', at), stored.size());
        const float value = GameGPS::floatParse(std::string_view(stored).substr(at, comma - at));
        last[i] = std::clamp(value, 0.0f, std::max(store[i], 0.0f));
        at = comma + 1;
    }
}

float AchievementManager::Get(int i, float step) {
    if (i < 0 || i >= static_cast<int>(store.size()) || !(store[static_cast<size_t>(i)] > 0)) return 0;
    const auto k = static_cast<size_t>(i);
    last[k] = std::min(last[k] + step, store[k]);
    return last[k] / store[k] * 100.0f;
}

void AchievementManager::Save() {
    std::string out;
    for (float value : last) {
        if (!out.empty()) out += ',';
        char text[32];
        // The shortest text that reads back the same float, with a '.' whatever the locale.
        const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
        out.append(text, ec == std::errc() ? end : text);
    }
    GameGPS::SetString("Achiev", out);
}

void AchievementManager::Advance(int i) {
    if (!use) return;
    const float percent = use->Get(i, 1);
    if (use->gameServices && i >= 0 && i < static_cast<int>(Names.size()))
        use->gameServices->ReportProgress(Names[static_cast<size_t>(i)], percent);
}

void AchievementManager::Unlock(std::string_view name) {
    if (use && use->gameServices) use->gameServices->UnlockAchievement(name);
}
