#pragma once
// The real scene, built headless without a display: a private folder and an assets folder of
// its own, test phone services, touch input, and every log line of the run.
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
#include "engine/io/Assets.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/io/Storage.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/ServiceFactory.h"
#include "game/scene/GameScene.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

class SceneFixture : public ::testing::Test {
protected:
    LogCapture captured;  // every log line of the run, kept off stderr
    static constexpr float Step = 1.0f / 60.0f;

    void SetUp() override {
        storage = std::make_unique<eng::Storage>(data.Path());
        prefs = std::make_unique<eng::Preferences>(storage->PreferencesFile());
        WriteFile(assetsDir / "Block/index.json", "[\"block_simple.json\", \"block_steel.json\"]");
        WriteFile(assetsDir / "Item/index.json", "[\"item_turel.json\"]");
        // Small templates of each folder: a plain block, steel, and a turret over four cells.
        WriteFile(assetsDir / "Block/block_simple.json", "{\"walls\": []}");
        WriteFile(assetsDir / "Block/block_steel.json", "{\"isSteel\": true}");
        WriteFile(assetsDir / "Item/item_turel.json",
                  "{\"cells\": [[0,0],[1,0],[0,1],[1,1]], \"turel\": {\"isTurel\": true}}");
        assets = std::make_unique<eng::Assets>(assetsDir.Path());
        resources = std::make_unique<eng::Resources>(*assets);
        test = eng::ServiceFactory::MakeTest();
    }
    void TearDown() override {
        scene.reset();
        GameScene::ResetClassState();
    }

    void Build(bool tapStart = false) {
        scene = std::make_unique<eng::Scene>();
        input = &scene->AddSystem<eng::Input>();
        scene->AddSystem<eng::RenderSystem>(nullptr);
        GameEnvironment env;
        env.storage = storage.get();
        env.preferences = prefs.get();
        env.assets = assets.get();
        env.resources = resources.get();
        env.services = &test.services;
        env.tapStart = tapStart;
        parts = GameScene::Build(*scene, env);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene->RunFrame(Step);
    }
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
    std::unique_ptr<eng::Storage> storage;
    std::unique_ptr<eng::Preferences> prefs;
    std::unique_ptr<eng::Assets> assets;
    std::unique_ptr<eng::Resources> resources;
    eng::TestServices test;
    std::unique_ptr<eng::Scene> scene;
    eng::Input* input = nullptr;
    GameSceneParts parts;
    std::vector<std::string>& lines = captured.lines;
    std::vector<std::string>& errors = captured.errors;
};
