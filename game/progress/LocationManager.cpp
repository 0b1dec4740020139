#include "game/progress/LocationManager.h"

#include <charconv>
#include <string>

#include "game/progress/GameGPS.h"

int LocationManager::CheckCrystals(int lvl, int loc) {
    if (lvl < 1 || lvl > LevelsPerLocation) return -1;
    // "Location_<id>": the location's 100 values joined by ",".
    const std::string text = GameGPS::GetString("Location_" + std::to_string(loc));
    size_t start = 0;
    for (int i = 1; start <= text.size(); ++i) {
        size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        if (i == lvl) {
            int value = -1;
            const auto [ptr, ec] = std::from_chars(text.data() + start, text.data() + end, value);
            return ec == std::errc() && ptr == text.data() + end ? value : -1;
        }
        start = end + 1;
    }
    return -1;
}
