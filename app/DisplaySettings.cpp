/*
 * Fills the display options that the command line left unset from a JSON file, so Apply must run
 * after AppOptions::Parse. Each key is checked on its own: a bad value costs one warning and the
 * other keys still count.
 */
#include "DisplaySettings.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "AppOptions.h"
#include "engine/core/Log.h"
#include "engine/io/JsonText.h"

void DisplaySettings::Apply(const std::string& path, AppOptions& options) {
    std::error_code ec;
    // With the error code, exists reports a failed lookup as false instead of throwing.
    if (!std::filesystem::exists(path, ec)) return;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    std::optional<eng::Json> json = eng::JsonText::Parse(text.str(), &error);
    if (!json || !json->is_object()) {
        eng::Log::Warning("settings: " + path + " is not a JSON object, ignored " + error);
        return;
    }
    for (const auto& [key, value] : json->items()) {
        if (key == "fps") {
            if (!value.is_number_integer() || value.get<int>() < 1 || value.get<int>() > 1000)
                eng::Log::Warning("settings: " + path + ": \"fps\" takes frames per second, 1 to 1000");
            else if (options.fps == 0)
                options.fps = value.get<int>();
        } else if (key == "renderer") {
            // An empty name is refused, since an empty options.renderer means no choice was made.
            if (!value.is_string() || value.get<std::string>().empty())
                eng::Log::Warning("settings: " + path + ": \"renderer\" takes a renderer name");
            else if (options.renderer.empty())
                options.renderer = value.get<std::string>();
        } else {
            eng::Log::Warning("settings: " + path + ": unknown key \"" + key + "\"");
        }
    }
}
