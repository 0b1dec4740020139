// levelcodec: level files from the command line, with the game's own codec.
//   levelcodec decode FILE                      print the JSON of a level file
//   levelcodec encode FILE [-o OUT]             scramble a JSON file (to OUT, or to the output)
//   levelcodec check DIR [--assets DIR] [--grid WxH]
//                                           check every .json under DIR against the board and
//                                           the templates; exit 1 when any is bad
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "game/core/LevelFile.h"
#include "game/core/LevelTemplates.h"

namespace {

// Returns 2, so a script can tell a wrong command line from a bad file, which gives 1.
int Usage() {
    std::fprintf(stderr,
                 "usage: levelcodec decode FILE\n"
                 "       levelcodec encode FILE [-o OUT]\n"
                 "       levelcodec check DIR [--assets DIR] [--grid WxH]\n");
    return 2;
}

// Reading and unscrambling share one error string, and the second step runs only if the first
// succeeded, so the message belongs to the step that failed.
int Decode(const std::string& path) {
    std::string error;
    std::optional<std::string> text = eng::Files::ReadText(path, &error);
    std::optional<std::string> json = text ? LevelFile::Unscramble(*text, &error) : std::nullopt;
    if (!json) {
        std::fprintf(stderr, "levelcodec: %s: %s\n", path.c_str(), error.c_str());
        return 1;
    }
    // Adds a line break that is not part of the level's JSON.
    std::printf("%s\n", json->c_str());
    return 0;
}

// An empty out means standard output. Every failure before the writing empties the optional, so
// all of them end in the single report below.
int Encode(const std::string& path, const std::string& out) {
    std::string error;
    std::optional<std::string> json = eng::Files::ReadText(path, &error);
    // Only a real level is worth writing.
    if (json && !LevelFile::Parse(*json, &error)) json.reset();
    // The original text is scrambled, not a rewritten form of the parsed level: Parse serves only
    // as a test.
    std::optional<std::string> scrambled = json ? LevelFile::Scramble(*json, &error) : std::nullopt;
    if (!scrambled) {
        std::fprintf(stderr, "levelcodec: %s: %s\n", path.c_str(), error.c_str());
        return 1;
    }
    if (out.empty()) {
        // Writes exactly the scrambled bytes, with no line break added, so redirected output
        // equals what -o would write.
        std::fwrite(scrambled->data(), 1, scrambled->size(), stdout);
        return 0;
    }
    if (!eng::Files::WriteText(out, *scrambled, &error)) {
        std::fprintf(stderr, "levelcodec: %s: %s\n", out.c_str(), error.c_str());
        return 1;
    }
    return 0;
}

// Gathers the block and item names from the file names in the two folders, without opening the
// templates themselves. False means the set may be half filled and must not be used for checking.
bool LoadTemplates(const std::string& assetsDir, LevelTemplates& templates) {
    eng::Assets assets(assetsDir);
    eng::Resources resources(assets);
    for (const char* folder : {"Block", "Item"}) {
        if (!assets.Exists(std::string(folder) + "/" + eng::Resources::IndexName)) {
            std::fprintf(stderr, "levelcodec: no \"%s\" templates under %s: template names are not checked\n",
                         folder, assetsDir.c_str());
            return false;
        }
        // A folder that cannot be listed counts as empty and adds no names.
        for (const std::string& file : resources.List(folder).value_or(std::vector<std::string>{})) {
            // Only files directly in the folder count; a path with a slash lies in a subfolder.
            if (!file.ends_with(".json") || file.find('/') != std::string::npos) continue;
            // Cuts the five characters of ".json": "Brick.json" has 10, so the first 5 remain,
            // "Brick".
            std::string name = file.substr(0, file.size() - 5);
            if (folder[0] == 'B')
                templates.AddBlock(std::move(name));
            else
                templates.AddItem(std::move(name));
        }
    }
    return true;
}

// Bad levels are listed on standard output together with the totals, while trouble with the folder
// itself goes to the error stream.
int Check(const std::string& dir, const std::string& assetsDir, int width, int height) {
    std::error_code ec;
    std::vector<std::string> files;
    // The error_code forms keep the walk from throwing. An error ends the loop and is reported
    // after it, so a partly read folder is never checked as if it were whole.
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path().string());
    if (ec) {
        std::fprintf(stderr, "levelcodec: %s: %s\n", dir.c_str(), ec.message().c_str());
        return 1;
    }
    // Directory order is unspecified; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());
    LevelTemplates templates;
    // Missing templates do not stop the check: Load then gets a null pointer and the names go
    // unchecked.
    const bool withTemplates = LoadTemplates(assetsDir, templates);
    int bad = 0;
    for (const std::string& file : files) {
        std::string error;
        if (!LevelFile::Load(file, width, height, withTemplates ? &templates : nullptr, &error)) {
            std::printf("%s: %s\n", file.c_str(), error.c_str());
            ++bad;
        }
    }
    std::printf("%zu level files, %d bad\n", files.size(), bad);
    // A folder without any level file also fails, so a mistyped path cannot pass for a good
    // result.
    return bad == 0 && !files.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    eng::Log::SetQuiet(true);  // the tool reports for itself
    // The program name is dropped, so args[0] is the command and args[1] its file or folder.
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() < 2) return Usage();
    if (args[0] == "decode" && args.size() == 2) return Decode(args[1]);
    if (args[0] == "encode" && (args.size() == 2 || (args.size() == 4 && args[2] == "-o")))
        return Encode(args[1], args.size() == 4 ? args[3] : std::string());
    if (args[0] != "check") return Usage();
    std::string assetsDir = eng::Assets::DefaultFolder();
    int width = LevelFile::DefaultGridWidth, height = LevelFile::DefaultGridHeight;
    // Options come in pairs of name and value, hence the step of 2; a name without a value ends in
    // the usage text.
    for (size_t i = 2; i < args.size(); i += 2) {
        if (i + 1 >= args.size()) return Usage();
        if (args[i] == "--assets") {
            assetsDir = args[i + 1];
        } else if (args[i] == "--grid") {
            // "11x17" sets width 11 and height 17. "11" alone fills only one number and is
            // refused, as is a zero or negative size.
            if (std::sscanf(args[i + 1].c_str(), "%dx%d", &width, &height) != 2 || width < 1 || height < 1)
                return Usage();
        } else {
            return Usage();
        }
    }
    return Check(args[1], assetsDir, width, height);
}
