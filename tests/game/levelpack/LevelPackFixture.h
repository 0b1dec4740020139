#pragma once
// One start of the game's level-pack phase: a private storage folder, a packaged assets folder,
// a preference store, a real HTTPS server on loopback and a scene whose clock the test drives.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/net/WebClient.h"
#include "game/core/LevelFile.h"
#include "game/core/LevelPaths.h"
#include "game/levelpack/LevelPackLoader.h"
#include "tests/engine/archive/ZipMaker.h"
#include "tests/engine/net/TlsTestServer.h"
#include "tests/support/TempFolder.h"

class LevelPackTest : public ::testing::Test {
public:  // the pack makers serve parameter tables too
    // A small pack: three locations of two one-cell levels each.
    static constexpr int Folders = 3;
    static constexpr int Levels = 2;

    TempFolder dir;
    TestCertificate certificate{"IP:127.0.0.1,DNS:localhost"};
    TlsTestServer server{certificate};
    std::unique_ptr<eng::WebClient> web;
    std::unique_ptr<eng::Preferences> prefs;
    eng::Scene scene;
    LevelPackLoader* loader = nullptr;
    bool online = true;
    std::vector<std::string> log;
    int completions = 0;

    void SetUp() override {
        ASSERT_TRUE(server.IsRunning());
        ASSERT_TRUE(certificate.WritePem(dir / "ca.pem"));
        ASSERT_TRUE(eng::Files::CreateFolders(dir / "assets"));
        ASSERT_TRUE(eng::Files::CreateFolders(dir / "data"));
        eng::WebSettings settings;
        settings.assetsFolder = dir / "assets";
        settings.extraCaFile = dir / "ca.pem";
        web = std::make_unique<eng::WebClient>(settings);
        prefs = std::make_unique<eng::Preferences>(dir / "data/prefs.json");
        Start();
    }

    // A start of the game on these folders: a loader of its own (the log and count start again).
    void Start() {
        if (loader) scene.Destroy(&loader->GetObject());  // the earlier start is over
        log.clear();
        completions = 0;
        loader = scene.CreateObject("Loader").AddComponent<LevelPackLoader>();
        loader->folders = Folders;
        loader->levels = Levels;
        LevelPackLoader::Setup setup;
        setup.gridWidth = 1;
        setup.gridHeight = 1;
        setup.ppath = dir / "data";
        setup.versionUrl = server.Url("/version");
        setup.packUrl = server.Url("/levels.zip");
        setup.web = web.get();
        setup.preferences = prefs.get();
        setup.isOnline = [this] { return online; };
        setup.log = [this](const std::string& line) { log.push_back(line); };
        setup.onComplete = [this] { ++completions; };
        loader->Init(setup);
    }

    // A level file whose one cell names `tag` (no templates are checked here).
    static std::string LevelText(const std::string& tag) {
        LevelMap map;
        map.blocks.push_back({tag});
        return LevelFile::Scramble(LevelFile::ToJson(map)).value();
    }
    // The entries of a whole pack whose level files read `tag` + location.
    static std::vector<ZipEntry> PackEntries(const std::string& tag) {
        std::vector<ZipEntry> entries;
        for (int loc = 1; loc <= Folders; ++loc)
            entries.push_back({"Location_" + std::to_string(loc), "", true});
        for (int loc = 1; loc <= Folders; ++loc)
            for (int lvl = 1; lvl <= Levels; ++lvl)
                entries.push_back(
                    {"Location_" + std::to_string(loc) + "/" + LevelPaths::LevelName(lvl) + ".json",
                     LevelText(tag + std::to_string(loc))});
        return entries;
    }
    static std::string Zip(const std::vector<ZipEntry>& entries) {
        TempFolder scratch;
        EXPECT_TRUE(MakeZip(scratch / "p.zip", entries));
        const auto bytes = eng::Files::ReadBytes(scratch / "p.zip");
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
    }
    static std::string Pack(const std::string& tag, std::vector<ZipEntry> extra = {}) {
        std::vector<ZipEntry> entries = PackEntries(tag);
        for (auto& e : extra) entries.push_back(std::move(e));
        return Zip(entries);
    }
    void WritePackaged(const std::string& tag) {
        const std::string pack = Pack(tag);
        ASSERT_TRUE(eng::Files::WriteText(dir / "assets/levels.zip", pack));
    }
    // Whole levels from an earlier version of the game (no record), with the archive they came
    // from inside the levels folder as that version kept it, unless `withArchive` is false.
    void WriteOldLevels(const std::string& tag, bool withArchive = true) {
        for (int loc = 1; loc <= Folders; ++loc) {
            const std::string folder = dir / ("data/Levels/Location_" + std::to_string(loc));
            ASSERT_TRUE(eng::Files::CreateFolders(folder));
            for (int lvl = 1; lvl <= Levels; ++lvl)
                ASSERT_TRUE(eng::Files::WriteText(folder + "/" + LevelPaths::LevelName(lvl) + ".json",
                                                  LevelText(tag + std::to_string(loc))));
        }
        if (withArchive) {
            ASSERT_TRUE(eng::Files::WriteText(dir / "data/Levels/levels.zip", Pack(tag)));
        }
    }
    // What the one cell of a level names, or "<none>".
    std::string Level(int loc, const std::string& file = "001.json") const {
        const auto map = LevelFile::Read(dir / ("data/Levels/Location_" + std::to_string(loc) + "/" + file));
        return map && !map->blocks.empty() ? map->blocks[0].id : "<none>";
    }
    bool Logged(const std::string& piece) const {
        for (const auto& line : log)
            if (line.find(piece) != std::string::npos) return true;
        return false;
    }
    // One frame of `dt` simulated seconds; the real pause lets the server and the worker move.
    void Frame(float dt) {
        scene.RunFrame(dt);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Frames of `dt` until the phase is over (and a few more, so late calls would show).
    void RunToEnd(float dt = 0.02f, int maxFrames = 20000) {
        for (int i = 0; i < maxFrames && !loader->complete; ++i) Frame(dt);
        ASSERT_TRUE(loader->complete) << "the phase never ended";
        for (int i = 0; i < 60; ++i) Frame(dt);
        EXPECT_EQ(completions, 1) << "GetWorker's work happens once";
    }
    // Frames that do not move the clock, until `done` holds.
    template <class F>
    void PumpUntil(F done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done() && std::chrono::steady_clock::now() < giveUp) Frame(0);
        ASSERT_TRUE(done());
    }
};
