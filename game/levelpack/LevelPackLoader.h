#pragma once
// The level-pack phase at every start. It checks whether a newer pack is published, downloads
// and unpacks it, or keeps the levels it has, or on a first start without network unpacks the
// copy packaged with the app; a watchdog bounds the whole phase. It ends by calling GetWorker
// once (the loader then lets the game run).
//
// Unpacking never touches the levels in use until the new ones are whole: the archive is
// extracted into a fresh folder beside them and the location folders are then swapped in, so a
// failed or refused archive leaves the previous levels playable.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Component.h"
#include "engine/io/Preferences.h"
#include "engine/net/WebClient.h"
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
    };

    static constexpr const char* PackVersionKey = "LPV";
    static constexpr const char* ArchiveName = "levels.zip";

    ~LevelPackLoader() override;

    void Init(Setup setup);
    void SetOnComplete(std::function<void()> onComplete) { setup.onComplete = std::move(onComplete); }

    // Tuning values (the scene may override them).
    int timeout = 15;  // seconds for each request; the watchdog allows twice that
    int folders = 10;  // directory entries of a pack: one per location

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
    std::string ArchivePath() const;

private:
    eng::Routine Wait();
    eng::Routine DownloadInfo();
    eng::Routine DownloadZipFile();
    eng::Routine RestoreZipFile();
    eng::Routine Unpack();
    void UnpackFunc(std::string archive, std::string levels);
    bool SwapIn(const std::string& staging, std::string& error) const;
    void Log(const std::string& line) const;
    void ShowBar() const {
        if (setup.onBar) setup.onBar(bar);
    }

    Setup setup;
    std::unique_ptr<eng::WebClient> ownWeb;
    std::atomic<int> progress{0};  // files extracted so far, written by the worker
    std::atomic<bool> workerDone{false};
    std::string zerror;    // why the extraction failed, written by the worker
    bool barBusy = false;  // a download, restore or unpacking shows its own progress
    std::thread worker;
};
