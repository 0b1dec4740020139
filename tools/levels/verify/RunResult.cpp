/*
 * Finds a run's result in all the text the game printed, going line by line and trying as JSON
 * just those lines that open with a brace. A later result line replaces an earlier one; missing
 * numbers count as 0, while bossSeconds stays empty.
 */
#include "tools/levels/verify/RunResult.h"

#include <sstream>

#include "engine/io/JsonText.h"

namespace levels {

std::optional<RunResult> RunResult::FromOutput(const std::string& output) {
    std::optional<RunResult> found;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line.front() != '{') continue;
        const auto json = eng::JsonText::Parse(line);
        if (!json || !json->is_object() || !json->contains("result")) continue;
        RunResult r;
        r.location = eng::JsonText::GetInt(*json, "location", 0);
        r.level = eng::JsonText::GetInt(*json, "level", 0);
        // A seed written as -1, 2.5 or a string is no unsigned number and leaves the seed at 0.
        if (const auto it = json->find("seed"); it != json->end() && it->is_number_unsigned())
            r.seed = it->get<unsigned>();
        r.result = eng::JsonText::GetString(*json, "result", "");
        if (const auto it = json->find("game_seconds"); it != json->end() && it->is_number())
            r.gameSeconds = it->get<double>();
        r.ballsLost = eng::JsonText::GetInt(*json, "balls_lost", 0);
        r.healthLeft = eng::JsonText::GetInt(*json, "health_left", 0);
        r.crystals = eng::JsonText::GetInt(*json, "crystals", 0);
        r.errors = eng::JsonText::GetInt(*json, "errors", 0);
        r.blocksLeft = eng::JsonText::GetInt(*json, "blocks_left", 0);
        r.turretsLeft = eng::JsonText::GetInt(*json, "turrets_left", 0);
        if (const auto it = json->find("boss_seconds"); it != json->end() && it->is_number())
            r.bossSeconds = it->get<double>();
        // A line without a location, a level or a result text doesn't count and leaves an earlier
        // find in place.
        if (r.location > 0 && r.level > 0 && !r.result.empty()) found = r;
    }
    return found;
}

}  // namespace levels
