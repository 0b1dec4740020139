#include "game/progress/Location.h"

#include <charconv>

#include "engine/core/Log.h"
#include "game/progress/GameGPS.h"

void Location::Init() {
    levels.fill(NeverPlayed);
    const std::string text = GameGPS::GetString(Key(ID));
    if (!text.empty() && !Parse(text, levels))
        eng::Log::Warning("Location " + std::to_string(ID) + ": stored levels unreadable in part: \"" + text +
                          "\"; the unreadable ones count as never played");
    // The map marker is set up here once the location map exists.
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
        start = end + 1;
    }
    // Fewer entries than levels, or more than that.
    return whole && i == LevelCount && start == text.size() + 1;
}
