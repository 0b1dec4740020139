// tessaron-locale DATA SOURCE... [--stamp FILE]
// Checks the language files under DATA/Localization against the keys the sources under each
// SOURCE folder use (see LocalizationGenerator.h); prints every problem and exits 1 on any.
// The build runs it, so a missing translation fails the build naming it.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/locale/LocalizationGenerator.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& path) {
    // Binary mode keeps the bytes as they are on every platform, with no translation of line ends.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<LocalizationGenerator::LanguageFile> Languages(const fs::path& folder) {
    std::vector<LocalizationGenerator::LanguageFile> files;
    std::error_code ec;
    // With `ec` a missing folder yields an empty list instead of throwing, and Check then reports
    // that there is no English.json. index.json is not taken for a language and is left out.
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json" && entry.path().stem() != "index")
            files.push_back({entry.path().stem().string(), ReadAll(entry.path())});
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string stamp;
    // The stamp is taken off the end before the arguments are counted, so DATA --stamp FILE, with
    // no source folder, leaves one argument and gets the usage text.
    if (args.size() >= 2 && args[args.size() - 2] == "--stamp") {
        stamp = args.back();
        args.resize(args.size() - 2);
    }
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: tessaron-locale DATA SOURCE... [--stamp FILE]\n");
        return 2;
    }
    const fs::path data = args[0];
    LocalizationGenerator::Keys keys;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const fs::path root = args[i];
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            // Paths are shown from the source folder's own name on: with SOURCE /repo/game a use
            // reads game/scene/ResultScene.cpp, not the full path.
            const std::string shown = fs::relative(entry.path(), root.parent_path()).generic_string();
            LocalizationGenerator::CollectKeys(ReadAll(entry.path()), shown, keys);
        }
    }
    const auto problems = LocalizationGenerator::Check(keys, Languages(data / "Localization/GUI"),
                                                       Languages(data / "Localization/Message"));
    for (const std::string& p : problems) std::fprintf(stderr, "tessaron-locale: %s\n", p.c_str());
    if (!problems.empty()) return 1;
    // These numbers count uses, not distinct keys: a key asked for in three places adds three.
    std::printf("tessaron-locale: %zu interface and %zu message keys used, every language has them\n",
                keys.gui.size(), keys.messages.size());
    // Reached only when no problem was found, so a failed check leaves the stamp file untouched.
    if (!stamp.empty()) std::ofstream(stamp) << "ok\n";
    return 0;
}
