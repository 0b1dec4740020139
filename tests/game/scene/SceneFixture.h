#pragma once
// The real scene through the headless harness, without a display: a private folder and an
// assets folder of its own, test phone services, touch input, and every log line of the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/io/Preferences.h"
#include "engine/io/Storage.h"
#include "engine/services/ServiceFactory.h"
#include "game/scene/GameScene.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

class SceneFixture : public ::testing::Test {
protected:
    LogCapture captured;  // every log line of the run, kept off stderr

    void SetUp() override {
        WriteFile(assetsDir / "Block/index.json", "[\"block_simple.json\", \"block_steel.json\"]");
        WriteFile(assetsDir / "Item/index.json", "[\"item_turel.json\"]");
        // Small templates of each folder: a plain block, steel, and a turret over four cells.
        WriteFile(assetsDir / "Block/block_simple.json", "{\"walls\": []}");
        WriteFile(assetsDir / "Block/block_steel.json", "{\"isSteel\": true}");
        WriteFile(assetsDir / "Item/item_turel.json",
                  "{\"cells\": [[0,0],[1,0],[0,1],[1,1]], \"turel\": {\"isTurel\": true}}");
        // The game's own texts, as the app ships them.
        std::filesystem::copy(std::string(TESSARON_ASSETS_DIR) + "/Localization", assetsDir / "Localization",
                              std::filesystem::copy_options::recursive);
    }
    void TearDown() override { game.Drop(); }

    void Build(bool tapStart = false) {
        game.choices.tapStart = tapStart;
        game.Build();
    }
    void Frames(int count) { game.Frames(count); }
    bool Logged(std::string_view line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // Index of the first line that starts with `prefix`, or -1.
    int LineIndex(std::string_view prefix) const {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].starts_with(prefix)) return static_cast<int>(i);
        return -1;
    }
    static void WriteFile(const std::string& path, std::string_view text) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    TempFolder data, assetsDir;
    HeadlessGame game{{.assetsDir = assetsDir.Path(), .dataDir = data.Path(), .display = false}};
    // The harness's pieces under the names the tests use.
    std::unique_ptr<eng::Storage>& storage = game.storage;
    std::unique_ptr<eng::Preferences>& prefs = game.prefs;
    eng::TestServices& test = game.test;
    std::unique_ptr<eng::Scene>& scene = game.scene;
    eng::Input*& input = game.input;
    GameSceneParts& parts = game.parts;
    std::vector<std::string>& lines = captured.lines;
    std::vector<std::string>& errors = captured.errors;
};
