#pragma once
// The level-pack phase at every start. It checks whether a newer pack is published, downloads
// and unpacks it, or keeps the levels it has, or on a first start without network unpacks the
// copy packaged with the app, or, when the levels came from that copy and an update of the app
// changed it, unpacks the new one; a watchdog bounds the whole phase. It ends by calling GetWorker
// once (the loader then lets the game run).
//
// Unpacking is a transaction (LevelPackInstall): a pack replaces the levels only once it is
// whole and checked, and a start first repairs what a kill left. Levels that are not whole, or
// a refused download with nothing whole to fall back on, bring back the packaged copy.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Component.h"
#include "engine/io/Preferences.h"
#include "engine/net/WebClient.h"
#include "game/core/LevelPackCheck.h"
#include "game/core/LevelTemplates.h"
#include "game/levelpack/LoadingBar.h"

class LevelPackLoader : public eng::Component {
public:
    struct Setup {
        std::string ppath;       // the private storage folder
        std::string versionUrl;  // empty: no version check (plays on the packaged copy)
        std::string packUrl;
        const eng::WebClient* web = nullptr;  // none: one of its own, reading `assetsFolder`
        std::string assetsFolder;
        eng::Preferences* preferences = nullptr;       // holds "LPV"
        std::function<bool()> isOnline;                // carrier data or local network
        std::function<void(const std::string&)> log;   // the developer console's log
        std::function<void()> onComplete;              // the loader's GetWorker
        std::function<void(const LoadingBar&)> onBar;  // the loading screen mirrors the bar
        // What a pack must hold: the board's grid and the template names of the packaged assets.
        int gridWidth = LevelFile::DefaultGridWidth;
        int gridHeight = LevelFile::DefaultGridHeight;
        LevelTemplates templates;  // empty: ids are not checked
    };

    static constexpr const char* PackVersionKey = "LPV";
    static constexpr const char* ArchiveName = "levels.zip";
    static constexpr const char* PackagedSource = "packaged";

    ~LevelPackLoader() override;

    void Init(Setup setup);
    void SetOnComplete(std::function<void()> onComplete) { setup.onComplete = std::move(onComplete); }

    // Tuning values (the scene may override them).
    int timeout = 15;                    // seconds for each request; the watchdog allows twice that
    int folders = 10;                    // directory entries of a pack: one per location
    int levels = LevelPaths::BossLevel;  // level files of each location

    // Run-time state.
    float timer = 0;
    bool unpack = false;
    bool complete = false;
    std::string zlog;
    std::string ppath;
    LoadingBar bar;

    void CheckLevels();
    void GetWorker();

    std::string LevelsPath() const;
    // Beside the levels, not inside them: the levels folder is replaced whole.
    std::string ArchivePath() const;
    // The rules of a whole pack, from the tuning values and the setup.
    LevelPackRules Rules() const;

private:
    eng::Routine Wait();
    eng::Routine DownloadInfo();
    eng::Routine DownloadZipFile();
    eng::Routine RestoreZipFile();
    eng::Routine RefreshPackaged(bool online);
    // Reads the copy of the pack packaged with the app.
    std::unique_ptr<eng::WebRequest> PackagedRequest() const;
    eng::Routine Unpack(std::string source);
    void UnpackFunc(std::string archive, std::string levels, std::string source);
    void Log(const std::string& line) const;
    void ShowBar() const {
        if (setup.onBar) setup.onBar(bar);
    }

    Setup setup;
    LevelPackRules rules;  // fixed when the phase starts, read by the worker
    std::unique_ptr<eng::WebClient> ownWeb;
    std::atomic<int> progress{0};  // files extracted so far, written by the worker
    std::atomic<bool> workerDone{false};
    std::string zerror;    // why the extraction failed, written by the worker
    bool barBusy = false;  // a download, restore or unpacking shows its own progress
    std::thread worker;
};
