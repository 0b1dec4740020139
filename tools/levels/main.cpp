// levels: the level pack's designer and checker, and level files from the command line.
//   levels build --data DIR --out levels.zip      design all levels, check them, write the pack
//                [--verdicts FILE]                (designs the autoplay never won are refused;
//                                                 every level needs a verdict: see `prove`)
//   levels check --data DIR levels.zip            read a pack back and check every rule and
//                [--verdicts FILE]                that the autoplay won every level
//   levels prove [--jobs J] [--verdicts FILE] [--out DIR] [--game PATH] [--assets DIR]
//                                                 play the levels without a verdict, design
//                                                 again, until every level is proven
//   levels check DIR [--assets DIR] [--grid WxH]  check every .json under DIR against the board
//                                                 and the packaged templates
//   levels decode FILE                            print the JSON of a level file
//   levels encode FILE [-o OUT]                   scramble a JSON file (to OUT, or to the output)
//   levels preview --location N --out FILE.png [--data DIR] [--pack levels.zip]
//   levels preview --all --out-dir DIR [--data DIR]
//   levels stats [--data DIR]                     the difficulty of each location, in numbers
//   levels verify [--seeds N] [--jobs J] [--location L] [--levels 1,50,100] [--out DIR]
//                 [--game PATH] [--assets DIR] [--max-seconds S] [--verdicts FILE]
//                                                 play every level to its end with N seeds and
//                                                 report wins, game seconds and curves (and
//                                                 record them as the levels' verdicts)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "game/core/LevelFile.h"
#include "game/core/LevelPackCheck.h"
#include "game/core/LevelTemplates.h"
#include "tools/levels/FileCommands.h"
#include "tools/levels/design/Board.h"
#include "tools/levels/design/Catalogue.h"
#include "tools/levels/design/PackArchive.h"
#include "tools/levels/design/PackBuilder.h"
#include "tools/levels/design/PackRules.h"
#include "tools/levels/design/PreviewSheet.h"
#include "tools/levels/design/Verdicts.h"
#include "tools/levels/verify/Prove.h"
#include "tools/levels/verify/Verify.h"

namespace {

struct Args {
    std::string command;
    std::map<std::string, std::string> options;
    std::vector<std::string> positional;
    std::string Get(const std::string& key, const std::string& fallback = {}) const {
        const auto it = options.find(key);
        return it == options.end() ? fallback : it->second;
    }
};

Args Parse(int argc, char** argv) {
    Args a;
    if (argc > 1) a.command = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string s = argv[i];
        if (s == "--all")
            a.options[s] = "1";
        else if ((s.rfind("--", 0) == 0 || s == "-o") && i + 1 < argc)
            a.options[s] = argv[++i];
        else
            a.positional.push_back(s);
    }
    return a;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: levels build --data DIR --out levels.zip [--verdicts FILE]\n"
                 "       levels check --data DIR levels.zip [--verdicts FILE]\n"
                 "       levels prove [--jobs J] [--verdicts FILE] [--out DIR] [--game PATH] [--assets DIR]\n"
                 "       levels check DIR [--assets DIR] [--grid WxH]\n"
                 "       levels decode FILE\n"
                 "       levels encode FILE [-o OUT]\n"
                 "       levels preview --location N --out FILE.png [--data DIR] [--pack levels.zip]\n"
                 "       levels preview --all --out-dir DIR [--data DIR]\n"
                 "       levels stats [--data DIR]\n"
                 "       levels verify [--seeds N] [--jobs J] [--location L] [--levels 1,50,100]\n"
                 "                     [--out DIR] [--game PATH] [--assets DIR] [--max-seconds S]\n"
                 "                     [--verdicts FILE]\n");
    return 2;
}

int Fail(const std::string& why) {
    std::fprintf(stderr, "levels: %s\n", why.c_str());
    return 1;
}

int Refuse(const std::vector<std::string>& problems) {
    for (const std::string& p : problems) std::fprintf(stderr, "levels: %s\n", p.c_str());
    std::fprintf(stderr, "levels: %zu rule(s) broken, no pack written\n", problems.size());
    return 1;
}

// A fresh folder of our own under the temporary folder; empty when none can be made.
std::string PrivateWorkFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

std::string DefaultData() { return std::string(TESSARON_SOURCE_DIR) + "/assets/data"; }
// The committed verdicts: what the autoplay made of each level design.
std::string DefaultVerdicts() { return std::string(TESSARON_SOURCE_DIR) + "/tools/levels/verdicts.json"; }

std::string ProveCommand() {
    const std::string bin = TESSARON_BINARY_DIR;
    return "cmake --build " + bin + " --target tessaron levels && " + bin +
           "/tools/levels/levels prove --jobs 6";
}

// Every normal level of the pack won by the autoplay with one seed of the fixed set at least.
std::vector<std::string> UnwonLevels(const levels::Pack& pack, const levels::Verdicts& verdicts) {
    std::vector<std::string> problems;
    for (int loc = 1; loc <= levels::Pack::Locations; ++loc)
        for (int lvl = 1; lvl < levels::Pack::Levels; ++lvl) {
            const levels::Verdict* v = verdicts.Find(pack.At(loc, lvl));
            const std::string where = "location " + std::to_string(loc) + " level " + std::to_string(lvl);
            if (!v)
                problems.push_back(where + ": no verdict yet");
            else if (!v->Won())
                problems.push_back(where + ": the autoplay won it with no seed of 1.." +
                                   std::to_string(levels::Verdicts::Seeds));
        }
    return problems;
}

// The commands on single files and folders of files.
int FileCommand(const Args& args) {
    if (args.command == "decode" && args.positional.size() == 1)
        return levels::DecodeFile(args.positional[0]);
    if (args.command == "encode" && args.positional.size() == 1)
        return levels::EncodeFile(args.positional[0], args.Get("-o"));
    if (args.command != "check" || args.positional.size() != 1) return Usage();
    int width = LevelFile::DefaultGridWidth, height = LevelFile::DefaultGridHeight;
    const std::string grid = args.Get("--grid");
    if (!grid.empty() &&
        (std::sscanf(grid.c_str(), "%dx%d", &width, &height) != 2 || width < 1 || height < 1))
        return Usage();
    return levels::CheckFolder(args.positional[0], args.Get("--assets", eng::Assets::DefaultFolder()), width,
                               height);
}

bool IsFileCommand(const Args& args) {
    if (args.command == "decode" || args.command == "encode") return true;
    return args.command == "check" && args.positional.size() == 1 &&
           std::filesystem::is_directory(args.positional[0]);
}

}  // namespace

int main(int argc, char** argv) {
    const Args args = Parse(argc, argv);
    if (args.command.empty()) return Usage();
    eng::Log::SetQuiet(true);  // the tool reports for itself
    if (IsFileCommand(args)) return FileCommand(args);
    if (args.command == "verify")
        return levels::Verify::Main(args.options, TESSARON_GAME_PATH, TESSARON_PACKAGED_ASSETS,
                                    settings::LevelKey);
    levels::Catalogue catalogue;
    std::string error;
    if (!catalogue.Load(args.Get("--data", DefaultData()), error)) return Fail(error);
    const int key = settings::LevelKey;
    levels::Verdicts verdicts;
    if (!verdicts.Load(args.Get("--verdicts", DefaultVerdicts()), error)) return Fail(error);

    if (args.command == "prove") {
        levels::ProveSettings prove;
        prove.verdicts = args.Get("--verdicts", DefaultVerdicts());
        prove.game = TESSARON_GAME_PATH;
        prove.assets = TESSARON_PACKAGED_ASSETS;
        prove.key = key;
        prove.jobs = 6;
        if (!levels::Prove::ReadOptions(args.options, prove)) return 2;
        return levels::Prove::Run(catalogue, prove);
    }

    if (args.command == "check") {
        if (args.positional.size() != 1) return Usage();
        // A private folder, so two checks at once never share one.
        const std::string work = PrivateWorkFolder("tessaron-levels-check");
        if (work.empty())
            return Fail("cannot make a work folder under " + std::filesystem::temp_directory_path().string());
        levels::Pack pack;
        bool read = levels::PackArchive::Read(args.positional[0], key, work, pack, error);
        // The game's own check of an unpacked pack, with the templates and the board of the game.
        LevelTemplates templates;
        for (const auto& [name, info] : catalogue.All())
            name.starts_with("item_") ? templates.AddItem(name) : templates.AddBlock(name);
        LevelPackRules rules;
        rules.locations = levels::Pack::Locations;
        rules.levels = levels::Pack::Levels;
        rules.gridWidth = levels::Board::Width;
        rules.gridHeight = levels::Board::Height;
        rules.templates = &templates;
        rules.strictIds = true;
        read = read && LevelPackCheck::Check(work, rules, error);
        std::error_code ec;
        std::filesystem::remove_all(work, ec);
        if (!read) return Fail(args.positional[0] + ": " + error);
        auto problems = levels::PackRules::Check(pack, catalogue);
        for (std::string& p : UnwonLevels(pack, verdicts)) problems.push_back(std::move(p));
        if (!problems.empty()) return Refuse(problems);
        std::printf("levels: %s keeps every rule (%d levels)\n", args.positional[0].c_str(),
                    levels::Pack::Locations * levels::Pack::Levels);
        return 0;
    }

    levels::Pack pack;
    levels::PackNotes notes;
    const bool fromFile = args.command == "preview" && !args.Get("--pack").empty();
    if (fromFile) {
        const std::string work = PrivateWorkFolder("tessaron-levels-preview");
        if (work.empty()) return Fail("cannot make a work folder");
        std::error_code ec;
        const bool read = levels::PackArchive::Read(args.Get("--pack"), key, work, pack, error);
        std::filesystem::remove_all(work, ec);
        if (!read) return Fail(error);
    } else if (!levels::PackBuilder::Design(catalogue, pack, notes, error, &verdicts)) {
        return Fail(error);
    }

    if (args.command == "build") {
        const std::string out = args.Get("--out");
        if (out.empty()) return Usage();
        const auto problems = levels::PackRules::Check(pack, catalogue);
        if (!problems.empty()) return Refuse(problems);
        const auto unproven = levels::PackBuilder::Unproven(pack, verdicts);
        if (!unproven.empty()) {
            std::fprintf(stderr, "levels: %zu level(s) have no verdict of the autoplay yet, first %s\n",
                         unproven.size(), unproven.front().c_str());
            std::fprintf(stderr, "levels: play them with: %s\n", ProveCommand().c_str());
            return 1;
        }
        if (!levels::PackArchive::Write(pack, key, out, error)) return Fail(error);
        std::printf("levels: wrote %s\n", out.c_str());
        return 0;
    }
    if (args.command == "preview") {
        const levels::PackNotes* n = fromFile ? nullptr : &notes;
        if (!args.Get("--all").empty()) {
            const std::string dir = args.Get("--out-dir");
            if (dir.empty()) return Usage();
            std::filesystem::create_directories(dir);
            for (int loc = 1; loc <= levels::Pack::Locations; ++loc) {
                const std::string path =
                    dir + "/location_" + (loc < 10 ? "0" : "") + std::to_string(loc) + ".png";
                if (!levels::PreviewSheet::Write(pack, n, catalogue, loc, path, error)) return Fail(error);
                std::printf("levels: %s\n", path.c_str());
            }
            return 0;
        }
        const std::string out = args.Get("--out");
        if (out.empty() || args.Get("--location").empty()) return Usage();
        if (!levels::PreviewSheet::Write(pack, n, catalogue, std::atoi(args.Get("--location").c_str()), out,
                                         error))
            return Fail(error);
        std::printf("levels: %s\n", out.c_str());
        return 0;
    }
    if (args.command == "stats") {
        for (int loc = 1; loc <= levels::Pack::Locations; ++loc) {
            double thirds[3] = {0, 0, 0};
            for (int lvl = 1; lvl < levels::Pack::Levels; ++lvl)
                thirds[(lvl - 1) / 33] += levels::PackRules::Rating(pack.At(loc, lvl), catalogue) / 33;
            std::printf("location %2d: mean rating %6.1f %6.1f %6.1f (levels 1-33, 34-66, 67-99)\n", loc,
                        thirds[0], thirds[1], thirds[2]);
        }
        const auto problems = levels::PackRules::Check(pack, catalogue);
        for (const std::string& p : problems) std::printf("  %s\n", p.c_str());
        return 0;
    }
    return Usage();
}
