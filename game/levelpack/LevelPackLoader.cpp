/*
 * Runs the phase as a chain of frame-stepped routines: CheckLevels repairs the disk and picks the
 * first one, and each then starts a successor, ends the phase through GetWorker or leaves the end
 * to Wait. Wait runs beside them and is steered through shared fields: a timer set to twice the
 * timeout makes it decide on its next step, unpack tells it to leave the ending to others, and
 * barBusy keeps it from writing the bar. Init has to come before CheckLevels, which relies on
 * ppath and the setup.
 */
#include "game/levelpack/LevelPackLoader.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/crypto/Sha256.h"
#include "engine/io/Files.h"
#include "game/core/LevelPaths.h"
#include "game/levelpack/LevelPackInstall.h"

namespace {

// The body of the version address: a decimal number, surrounding white space allowed.
bool ParseVersion(std::string_view text, int& version) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), version);
    // The number must fill the whole trimmed text: "12" with a line break after it gives 12, while
    // "12a" and a value too large for an int are refused.
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

LevelPackLoader::~LevelPackLoader() {
    // The worker runs a member function on this object, so it has to finish before the fields go.
    // Destroying a thread that is still joinable would also end the program.
    if (worker.joinable()) worker.join();
}

void LevelPackLoader::Init(Setup s) {
    setup = std::move(s);
    ppath = setup.ppath;
    if (!setup.web) {
        eng::WebSettings web;
        web.assetsFolder = setup.assetsFolder;
        // ownWeb keeps this client alive as long as the loader; setup.web only points at it.
        ownWeb = std::make_unique<eng::WebClient>(web);
        setup.web = ownWeb.get();
    }
}

std::string LevelPackLoader::LevelsPath() const { return LevelPaths::LevelsPath(ppath); }
std::string LevelPackLoader::ArchivePath() const { return ppath + "/" + ArchiveName; }

LevelPackRules LevelPackLoader::Rules() const {
    LevelPackRules r;
    r.locations = folders;
    r.levels = levels;
    r.gridWidth = setup.gridWidth;
    r.gridHeight = setup.gridHeight;
    r.templates = setup.templates.Empty() ? nullptr : &setup.templates;
    return r;
}

void LevelPackLoader::Log(const std::string& line) const {
    if (setup.log)
        setup.log(line);
    else
        eng::Log::Info(line);
}

void LevelPackLoader::GetWorker() {
    // Wait and the other routines can each reach the end, so later calls are ignored. The flag is
    // set before the callback, so a call made from inside it returns at once.
    if (complete) return;
    complete = true;
    if (setup.onComplete) setup.onComplete();
}

void LevelPackLoader::CheckLevels() {
    rules = Rules();
    // Wait is started before the others because its first lines reset timer and unpack, which the
    // routines started below set for it.
    StartRoutine(Wait());
    const bool online = setup.isOnline && setup.isOnline();
    std::string error;
    if (!eng::Files::CreateFolders(ppath, &error)) Log("Levels folder: " + error);
    std::string note;
    const bool whole = LevelPackInstall::Recover(LevelsPath(), rules, note);
    if (!whole || !note.empty()) Log("Levels: " + note);
    if (!whole) {
        if (!online) {
            StartRoutine(RestoreZipFile());
            return;
        }
    } else if (LevelPackCheck::RecordField(LevelsPath(), "source") == PackagedSource) {
        // Levels that came from the packaged copy are compared with the app's present copy first,
        // online or not; the version check can follow from there.
        StartRoutine(RefreshPackaged(online));
        return;
    } else if (!online) {
        GetWorker();  // play the levels that are there
        return;
    }
    StartRoutine(DownloadInfo());
}

std::unique_ptr<eng::WebRequest> LevelPackLoader::PackagedRequest() const {
    return setup.web ? setup.web->Get(eng::WebClient::AssetAddress(ArchiveName), 0)
                     : eng::WebRequest::Failed("no way to read the packaged assets");
}

eng::Routine LevelPackLoader::RefreshPackaged(bool online) {
    std::unique_ptr<eng::WebRequest> request = PackagedRequest();
    for (request->Poll(); !request->IsDone(); request->Poll()) co_await eng::NextFrame();
    const std::string digest = request->Succeeded() ? eng::Sha256::Hex(request->Body()) : std::string();
    std::string error;
    // The digest is empty when the read failed, so an unreadable copy does not count as a changed
    // one.
    if (!digest.empty() && digest != LevelPackCheck::RecordField(LevelsPath(), "archive")) {
        // An update of the app brought other levels: they replace the ones its last version
        // unpacked (a refused copy leaves those in place).
        if (eng::Files::WriteBytes(ArchivePath(), request->Body(), &error)) {
            Log("Packaged levels changed: unpacking them");
            unpack = true;
            StartRoutine(Unpack(PackagedSource));
            co_return;
        }
        Log("Packaged levels changed: " + error);
    } else if (!request->Succeeded()) {
        Log("Packaged levels: " + request->Error());
    }
    // A failed write gets here too: the installed levels were found whole, so the phase goes on
    // with them.
    if (online) {
        StartRoutine(DownloadInfo());
    } else {
        GetWorker();
    }
}

eng::Routine LevelPackLoader::Wait() {
    unpack = false;
    timer = 0;
    bar.SetInfo("loader.check");
    bar.SetRange(0, 1);
    bar.SetValue(0);
    bar.Show(true);
    ShowBar();
    const float span = 2.0f * static_cast<float>(timeout);
    for (;;) {
        co_await eng::NextFrame();
        timer += GetScene().time.deltaTime;
        // Until another routine takes the bar, it shows the time used: a timeout of 15 gives a
        // span of 30 seconds, so 6 seconds fill a fifth of it.
        if (!barBusy) bar.SetValue(timer / span);
        ShowBar();
        if (timer < span) continue;
        if (unpack) co_return;  // the unpacking ends the phase
        // The levels on disk decide, not how the download went: whole ones are played, and
        // anything less brings back the packaged copy.
        if (LevelPackCheck::IsComplete(LevelsPath(), rules)) {
            GetWorker();
        } else {
            StartRoutine(RestoreZipFile());
        }
        co_return;
    }
}

eng::Routine LevelPackLoader::DownloadInfo() {
    const int stored = setup.preferences ? setup.preferences->GetInt(PackVersionKey, 0) : 0;
    if (setup.versionUrl.empty() || !setup.web) {
        Log("Download Info: no version address");
        // Using up the remaining time makes Wait end the phase on its next step instead of letting
        // the player sit through the full span.
        timer = 2.0f * static_cast<float>(timeout);
        co_return;
    }
    std::unique_ptr<eng::WebRequest> request = setup.web->Get(setup.versionUrl, timeout);
    for (request->Poll(); !request->IsDone(); request->Poll()) co_await eng::NextFrame();
    if (!request->Succeeded()) {
        Log("Download Info: " + request->Error());
        timer = 2.0f * static_cast<float>(timeout);
        co_return;
    }
    int version = 0;
    if (!ParseVersion(request->BodyText(), version)) {
        // The watchdog ends the phase when its time is up.
        Log("Download Info: the version is not a number");
        co_return;
    }
    // Only a higher number counts as news: with 3 stored, a published 3 or 2 ends the check here.
    // Nothing stored reads as 0, so the first pack needs at least 1.
    if (version <= stored) {
        timer = 2.0f * static_cast<float>(timeout);
        co_return;
    }
    // Stored before the archive is fetched: a failed download is not retried until a newer one.
    setup.preferences->SetInt(PackVersionKey, version);
    setup.preferences->Flush();
    Log("Level pack version: " + std::to_string(version));
    // Gives the download at least one full timeout before the watchdog acts. With a timeout of 15,
    // a check that took 4 seconds moves the timer to 15 and leaves 15 seconds; one that took 16
    // sets it to 0 and leaves 30.
    timer = timer < static_cast<float>(timeout) ? static_cast<float>(timeout) : 0.0f;
    StartRoutine(DownloadZipFile());
}

eng::Routine LevelPackLoader::DownloadZipFile() {
    std::string error;
    if (!eng::Files::Remove(ArchivePath(), &error)) Log("Download File: " + error);
    barBusy = true;
    bar.SetRange(0, 1);
    bar.SetValue(0);
    std::unique_ptr<eng::WebRequest> request = setup.packUrl.empty()
                                                   ? eng::WebRequest::Failed("no pack address")
                                                   : setup.web->Get(setup.packUrl, timeout);
    for (request->Poll(); !request->IsDone(); request->Poll()) {
        bar.SetValue(request->Progress());
        // The text changes only once data arrives; while the server has sent nothing, the earlier
        // text stays.
        if (request->Progress() > 0) bar.SetInfo("loader.load");
        ShowBar();
        co_await eng::NextFrame();
    }
    const float end = 2.0f * static_cast<float>(timeout);
    if (!request->Succeeded() || !eng::Files::WriteBytes(ArchivePath(), request->Body(), &error)) {
        Log("Download File: " + (request->Succeeded() ? error : request->Error()));
        timer = end;  // the watchdog, finding no archive, restores the packaged copy
        barBusy = false;
        co_return;
    }
    Log("Download Done!");
    timer = end;
    // Set in the same step as the timer, with no wait between them: if Wait saw the time used up
    // without this flag, it would end the phase while the unpacking is still running.
    unpack = true;
    StartRoutine(Unpack(
        "download " + std::to_string(setup.preferences ? setup.preferences->GetInt(PackVersionKey, 0) : 0)));
}

eng::Routine LevelPackLoader::RestoreZipFile() {
    unpack = true;  // the watchdog leaves the end of the phase to the restore
    barBusy = true;
    bar.Show(true);
    bar.SetInfo("loader.load");
    bar.SetRange(0, 1);
    bar.SetValue(0);
    std::unique_ptr<eng::WebRequest> request = PackagedRequest();
    for (request->Poll(); !request->IsDone(); request->Poll()) {
        bar.SetValue(request->Progress());
        ShowBar();
        co_await eng::NextFrame();
    }
    std::string error;
    if (!request->Succeeded() || !eng::Files::WriteBytes(ArchivePath(), request->Body(), &error)) {
        Log("Restore Zip Error: " + (request->Succeeded() ? error : request->Error()));
        // The phase must end even here, or the game would stay on the loading screen.
        GetWorker();  // no level files: the main menu refuses to play
        co_return;
    }
    Log("Restore Done!");
    // This source name also stops a loop: Unpack falls back to RestoreZipFile only for other
    // sources, so a packaged copy that is refused ends the phase.
    StartRoutine(Unpack(PackagedSource));
}
