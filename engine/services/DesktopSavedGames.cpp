/*
 * Imitates a cloud save service on a folder: each saved game has its own subfolder, and each
 * version is a JSON file named after its id. Opening picks one version, removes the rest and
 * issues a handle, which ReadData, WriteData and Delete need along with a signed-in account.
 * Writing or deleting uses the handle up, so the game must be opened again afterwards. The chooser
 * works without handles and keeps its state in `selection`. Results are queued in `answers` and
 * reach the caller from Tick.
 */
#include "engine/services/DesktopSavedGames.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/core/Log.h"

namespace eng {
namespace {

const char* const NotSignedIn = "not signed in to the game services";
const char* const NotOpen = "the saved game is not open";

std::chrono::system_clock::time_point FromMs(std::int64_t ms) {
    return std::chrono::system_clock::time_point(std::chrono::milliseconds(ms));
}

std::int64_t ToMs(std::chrono::system_clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

}  // namespace

DesktopSavedGames::DesktopSavedGames(std::filesystem::path cloudDir, const GameServices& account_,
                                     ServiceOverlayQueue& overlays_, ServiceClock clock_)
    : cloud(std::move(cloudDir)), account(account_), overlays(overlays_), clock(std::move(clock_)) {}

void DesktopSavedGames::Tick(float) { answers.Deliver(); }

// `versions` must not be empty, since the result of max_element is dereferenced unchecked. The
// returned reference points into the vector and is valid only as long as it is.
const CloudSnapshot& DesktopSavedGames::Winner(const std::vector<CloudSnapshot>& versions,
                                               ConflictResolution resolution) {
    // The id breaks the last tie, so every install picks the same version.
    auto key = [resolution](const CloudSnapshot& s) {
        // The chosen criterion comes first and the other breaks ties. If A has 600 s played and
        // was saved at 2000, and B has 900 s and was saved at 1000, LongestPlaytime keeps B and
        // the other order keeps A.
        return resolution == ConflictResolution::LongestPlaytime
                   ? std::make_tuple(s.playedSeconds, static_cast<double>(s.modifiedMs))
                   : std::make_tuple(static_cast<double>(s.modifiedMs), s.playedSeconds);
    };
    return *std::max_element(versions.begin(), versions.end(),
                             [&](const CloudSnapshot& a, const CloudSnapshot& b) {
                                 if (key(a) != key(b)) return key(a) < key(b);
                                 // The comparison is reversed, so the smallest id counts as the
                                 // greatest element: of "a1" and "b1", "a1" wins.
                                 return a.id > b.id;
                             });
}

void DesktopSavedGames::OpenWithAutomaticConflictResolution(std::string_view name,
                                                            ConflictResolution resolution,
                                                            OpenCallback done) {
    if (!account.IsSignedIn() || name.empty()) {
        const std::string error = name.empty() ? "no saved game name" : NotSignedIn;
        answers.Post([done = std::move(done), error] { done(SavedGame{}, error); });
        return;
    }
    const std::filesystem::path folder = CloudSnapshot::FolderOf(cloud, name);
    std::vector<CloudSnapshot> versions = CloudSnapshot::ReadAll(folder);
    // With no version on disk this stays a blank snapshot with just a name and an empty id. The
    // game still opens, and nothing is written until WriteData.
    CloudSnapshot kept;
    kept.name = std::string(name);
    if (!versions.empty()) {
        kept = Winner(versions, resolution);
        if (versions.size() > 1) {
            Log::Info("cloud: " + std::to_string(versions.size()) + " versions of " + kept.name + ", kept " +
                      kept.id);
            // Removal errors are ignored; a version left behind is simply resolved again at the
            // next open.
            std::error_code ec;
            for (const auto& loser : versions)
                if (loser.id != kept.id) std::filesystem::remove(folder / (loser.id + ".json"), ec);
        }
    }
    const int handle = nextHandle++;
    // Must come before the next line, which moves `kept` away.
    SavedGame savedGame = ToSavedGame(kept, handle);
    open[handle] = OpenGame{std::move(kept)};
    answers.Post([done = std::move(done), savedGame] { done(savedGame, ""); });
}

// Handle and name must both match, so a stale handle or a changed name gives null. The pointer
// leads into `open` and is dead once that entry is erased.
DesktopSavedGames::OpenGame* DesktopSavedGames::FindOpen(const SavedGame& savedGame) {
    auto it = open.find(savedGame.handle);
    return it != open.end() && it->second.snapshot.name == savedGame.name ? &it->second : nullptr;
}

void DesktopSavedGames::ReadData(const SavedGame& savedGame, ReadCallback done) {
    OpenGame* game = FindOpen(savedGame);
    const std::string error = !account.IsSignedIn() ? NotSignedIn : game ? "" : NotOpen;
    // An empty error implies that `game` is not null, so the dereference depends on the checks in
    // the line above.
    std::vector<std::uint8_t> data = error.empty() ? game->snapshot.data : std::vector<std::uint8_t>{};
    answers.Post(
        [done = std::move(done), savedGame, data = std::move(data), error] { done(savedGame, data, error); });
}

void DesktopSavedGames::WriteData(const SavedGame& savedGame, std::vector<std::uint8_t> data,
                                  SavedGameChange change, WriteCallback done) {
    OpenGame* game = FindOpen(savedGame);
    if (!account.IsSignedIn() || !game) {
        const std::string error = account.IsSignedIn() ? NotOpen : NotSignedIn;
        answers.Post([done = std::move(done), savedGame, error] { done(savedGame, error); });
        return;
    }
    const CloudSnapshot& before = game->snapshot;
    CloudSnapshot next;
    // A version is never dated before the one it replaces, even if the clock was set back: with
    // 5000 stored and the clock at 3000 it gets 5000. Otherwise the older version could win as the
    // most recent.
    next.modifiedMs = std::max(ToMs(clock()), before.modifiedMs);
    next.id = CloudSnapshot::NewId(next.modifiedMs);
    next.name = before.name;
    // An empty description or a negative play time means "unchanged" and carries the previous
    // value over.
    next.description = change.description.empty() ? before.description : change.description;
    next.playedSeconds = change.playedSeconds >= 0 ? change.playedSeconds : before.playedSeconds;
    // Records which version this one was made from; empty for a game's first save.
    next.base = before.id;
    next.data = std::move(data);

    const std::filesystem::path folder = CloudSnapshot::FolderOf(cloud, next.name);
    const bool written = next.Write(folder);
    // Only after the new version is safely there does the one it replaces go away.
    if (written && !before.id.empty()) {
        std::error_code ec;
        std::filesystem::remove(folder / (before.id + ".json"), ec);
    }
    // Handle 0 marks the result as closed. After a failed write it describes the previous version,
    // which is what remains on disk.
    SavedGame result = ToSavedGame(written ? next : before, 0);
    // The handle is gone after a failed write too, so a retry has to open the game again.
    open.erase(savedGame.handle);  // `before` dies here
    const std::string error = written ? "" : "cannot write to the cloud folder " + cloud.string();
    answers.Post([done = std::move(done), result, error] { done(result, error); });
}

void DesktopSavedGames::Delete(const SavedGame& savedGame, DeleteCallback done) {
    OpenGame* game = FindOpen(savedGame);
    std::string error = !account.IsSignedIn() ? NotSignedIn : game ? "" : NotOpen;
    if (error.empty()) {
        std::error_code ec;
        // Removes the folder with every version in it. The path is taken from `game` before the
        // erase below invalidates that pointer.
        std::filesystem::remove_all(CloudSnapshot::FolderOf(cloud, game->snapshot.name), ec);
        if (ec) error = "cannot delete: " + ec.message();
        open.erase(savedGame.handle);
    }
    answers.Post([done = std::move(done), error] { done(error); });
}

SavedGame DesktopSavedGames::ToSavedGame(const CloudSnapshot& snapshot, int handle) {
    SavedGame savedGame;
    savedGame.name = snapshot.name;
    savedGame.description = snapshot.description;
    savedGame.playedSeconds = snapshot.playedSeconds;
    savedGame.lastModified = FromMs(snapshot.modifiedMs);
    savedGame.handle = handle;
    savedGame.isOpen = handle != 0;
    return savedGame;
}

std::vector<SavedGame> DesktopSavedGames::ListSaves(int maxDisplayed) const {
    std::vector<SavedGame> saves;
    std::error_code ec;
    // If the cloud folder cannot be read, the error_code overload yields an end iterator and the
    // list is empty.
    for (const auto& entry : std::filesystem::directory_iterator(cloud, ec)) {
        // rfind from position 0 tests only the beginning of the name, so folders without the
        // "save-" prefix are passed over.
        if (!entry.is_directory(ec) || entry.path().filename().string().rfind("save-", 0) != 0) continue;
        std::vector<CloudSnapshot> versions = CloudSnapshot::ReadAll(entry.path());
        // The chooser only looks; resolving is left to the next open.
        if (!versions.empty())
            saves.push_back(ToSavedGame(Winner(versions, ConflictResolution::MostRecentlySaved), 0));
    }
    // Newest first, with names deciding between equal times, so the order does not depend on how
    // the directory is enumerated.
    std::sort(saves.begin(), saves.end(), [](const SavedGame& a, const SavedGame& b) {
        return a.lastModified != b.lastModified ? a.lastModified > b.lastModified : a.name < b.name;
    });
    // Cut after sorting, so the newest saves remain. Zero or a negative maximum means no limit.
    if (maxDisplayed > 0 && saves.size() > static_cast<std::size_t>(maxDisplayed)) saves.resize(maxDisplayed);
    return saves;
}

void DesktopSavedGames::ShowSelectSavedGameUI(std::string_view title, int maxDisplayed, bool allowCreate,
                                              bool allowDelete, SelectCallback done) {
    if (!account.IsSignedIn()) {
        answers.Post([done = std::move(done)] { done(SelectStatus::Error, SavedGame{}, NotSignedIn); });
        return;
    }
    // A second request replaces the first chooser, which then answers Cancelled.
    if (selection.overlayId != 0) FinishSelection(SelectStatus::Cancelled, SavedGame{});
    // Starting afresh also clears the delete mode and the list left by an earlier chooser.
    selection = Selection{};
    selection.title = std::string(title);
    selection.maxDisplayed = maxDisplayed;
    selection.allowCreate = allowCreate;
    selection.allowDelete = allowDelete;
    selection.done = std::move(done);
    ServiceOverlay chooser;
    chooser.kind = OverlayKind::SavedGameSelection;
    selection.overlayId = overlays.Open(std::move(chooser), [this](int button) { PressSelection(button); });
    // Needs `selection.overlayId`, by which it finds the overlay to fill, so it must follow Open.
    RefreshSelection();
}

// Buttons, in order: one per listed save, then "New" (allowCreate), "Delete" (allowDelete),
// "Cancel".
void DesktopSavedGames::RefreshSelection() {
    ServiceOverlay* chooser = overlays.Find(selection.overlayId);
    if (!chooser) return;
    // PressSelection uses button numbers as indexes into this list, so list and buttons must
    // always be rebuilt together.
    selection.listed = ListSaves(selection.maxDisplayed);
    chooser->title = selection.deleting ? selection.title + ": tap a save to delete it" : selection.title;
    chooser->lines.clear();
    chooser->buttons.clear();
    for (const auto& save : selection.listed) {
        // Whole minutes, rounded down: 119 seconds show as 1.
        const auto minutes = static_cast<long long>(save.playedSeconds / 60);
        chooser->lines.push_back(save.name + ": " + std::to_string(minutes) + " min played" +
                                 (save.description.empty() ? "" : ", " + save.description));
        chooser->buttons.push_back({save.name});
    }
    if (selection.listed.empty()) chooser->lines.emplace_back("No saved games");
    if (selection.allowCreate) chooser->buttons.push_back({"New"});
    if (selection.allowDelete) chooser->buttons.push_back({selection.deleting ? "Done" : "Delete"});
    chooser->buttons.push_back({"Cancel"});
}

void DesktopSavedGames::PressSelection(int button) {
    const int saves = static_cast<int>(selection.listed.size());
    // With three saves and both extras allowed, 0 to 2 are saves, 3 is "New", 4 "Delete" and 5
    // "Cancel". Button 4 gives extra = 1: the "New" test fails and lowers it to 0, so the "Delete"
    // test matches. When creating is not allowed, && skips the decrement and button 3 is "Delete".
    int extra = button - saves;
    if (button < saves) {
        const SavedGame& chosen = selection.listed[button];
        if (!selection.deleting) return FinishSelection(SelectStatus::Selected, chosen);
        std::error_code ec;
        // `chosen` refers into `selection.listed`, which RefreshSelection replaces, so it must not
        // be used after that call.
        std::filesystem::remove_all(CloudSnapshot::FolderOf(cloud, chosen.name), ec);
        Log::Info("cloud: deleted saved game " + chosen.name);
        return RefreshSelection();
    }
    if (selection.allowCreate && extra-- == 0) return FinishSelection(SelectStatus::CreateNew, SavedGame{});
    if (selection.allowDelete && extra-- == 0) {
        // Delete mode stays on after each removal, so several saves can go in a row; the same
        // button, now "Done", ends it. The caller is not told about these deletions.
        selection.deleting = !selection.deleting;
        return RefreshSelection();
    }
    FinishSelection(SelectStatus::Cancelled, SavedGame{});
}

void DesktopSavedGames::FinishSelection(SelectStatus status, SavedGame chosen) {
    overlays.Close(selection.overlayId);
    // Marks that no chooser is open, so the next ShowSelectSavedGameUI does not answer this
    // finished one again as Cancelled.
    selection.overlayId = 0;
    answers.Post([done = std::move(selection.done), status, chosen = std::move(chosen)] {
        if (done) done(status, chosen, "");
    });
}

}  // namespace eng
