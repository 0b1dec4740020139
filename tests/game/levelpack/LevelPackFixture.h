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
#include "game/levelpack/LevelPackLoader.h"
#include "tests/engine/archive/ZipMaker.h"
#include "tests/engine/net/TlsTestServer.h"
#include "tests/support/TempFolder.h"

class LevelPackTest : public ::testing::Test {
protected:
    static constexpr int Folders = 3;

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
        loader = scene.CreateObject("Loader").AddComponent<LevelPackLoader>();
        loader->folders = Folders;
        LevelPackLoader::Setup setup;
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

    // A pack of `Folders` locations, one level each, whose files read `tag`.
    static std::string Pack(const std::string& tag, std::vector<ZipEntry> extra = {}, int folders = Folders) {
        std::vector<ZipEntry> entries;
        for (int loc = 1; loc <= folders; ++loc)
            entries.push_back({"Location_" + std::to_string(loc), "", true});
        for (int loc = 1; loc <= Folders; ++loc)
            entries.push_back({"Location_" + std::to_string(loc) + "/001.json", tag + std::to_string(loc)});
        for (auto& e : extra) entries.push_back(std::move(e));
        TempFolder scratch;
        EXPECT_TRUE(MakeZip(scratch / "p.zip", entries));
        const auto bytes = eng::Files::ReadBytes(scratch / "p.zip");
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
    }
    void WritePackaged(const std::string& tag) {
        const std::string pack = Pack(tag);
        ASSERT_TRUE(eng::Files::WriteText(dir / "assets/levels.zip", pack));
    }
    // Levels from an earlier start, with the archive they came from unless `withArchive` is false.
    void WriteOldLevels(const std::string& tag, bool withArchive = true) {
        for (int loc = 1; loc <= Folders; ++loc) {
            const std::string folder = dir / ("data/Levels/Location_" + std::to_string(loc));
            ASSERT_TRUE(eng::Files::CreateFolders(folder));
            ASSERT_TRUE(eng::Files::WriteText(folder + "/001.json", tag + std::to_string(loc)));
        }
        if (withArchive) {
            ASSERT_TRUE(eng::Files::WriteText(dir / "data/Levels/levels.zip", Pack(tag)));
        }
    }
    std::string Level(int loc, const std::string& file = "001.json") const {
        return eng::Files::ReadText(dir / ("data/Levels/Location_" + std::to_string(loc) + "/" + file))
            .value_or("<none>");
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
