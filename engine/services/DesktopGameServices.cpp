/*
 * Holds achievements and best scores in memory and saves the whole record after every accepted
 * report. Each report first passes CanReport, which refuses it until sign-in is done; then the
 * maps are updated, Store runs, and its result is queued for the caller. Tick drives both the
 * sign-in countdown and the delivery of those queued answers, so without Tick nobody signs in and
 * no callback runs. The two screens are snapshots of the maps, shown in one overlay slot.
 */
#include "engine/services/DesktopGameServices.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/core/Log.h"
#include "engine/services/JsonFile.h"

namespace eng {

DesktopGameServices::DesktopGameServices(std::filesystem::path storageDir, ServiceOverlayQueue& overlays_,
                                         Options options_)
    : file(std::move(storageDir) / "game_services.json"),
      overlays(overlays_),
      options(std::move(options_)),
      signInLeft(options.signInSeconds) {
    // The record is read before sign-in, so the stored progress and scores can be queried from the
    // start.
    Load();
}

void DesktopGameServices::Tick(float unscaledDt) {
    if (!signedIn && !options.offline) {
        // With signInSeconds at 0 the first Tick signs in; reports made before it are still
        // refused.
        signInLeft -= unscaledDt;
        if (signInLeft <= 0) {
            signedIn = true;
            Log::Info("game services: signed in as " + options.playerName);
        }
    }
    answers.Deliver();
}

// Takes `done` by reference and moves it away only on refusal, when the false answer is queued
// here. After a true result the caller still owns the callback and must answer it. An empty name
// is refused too.
bool DesktopGameServices::CanReport(std::string_view what, ReportCallback& done) {
    if (signedIn && !what.empty()) return true;
    Log::Warning("game services: not signed in, dropped " + std::string(what));
    answers.Post([done = std::move(done)] {
        if (done) done(false);
    });
    return false;
}

void DesktopGameServices::UnlockAchievement(std::string_view name, ReportCallback done) {
    ReportProgress(name, 100.0, std::move(done));
}

void DesktopGameServices::ReportProgress(std::string_view name, double percent, ReportCallback done) {
    if (!CanReport(name, done)) return;
    // A new name starts at 0 percent and locked. Reports of 40 and then 25 leave 40; a report of
    // 130 is clamped to 100 and unlocks.
    Achievement& achievement = achievements[std::string(name)];
    // Reports arrive out of order on phones too; progress never goes back.
    achievement.percent = std::max(achievement.percent, std::clamp(percent, 0.0, 100.0));
    // Once set, the flag stays, even if the loaded record says unlocked at a lower percentage.
    achievement.unlocked = achievement.unlocked || achievement.percent >= 100.0;
    // A failed save does not undo the change in memory. As Store writes everything, the next
    // successful save includes it.
    const bool stored = Store();
    answers.Post([done = std::move(done), stored] {
        if (done) done(stored);
    });
}

void DesktopGameServices::ReportScore(std::string_view leaderboard, std::int64_t score, ReportCallback done) {
    if (!CanReport(leaderboard, done)) return;
    // The first score is taken as it is, even below zero; comparing it with a default 0 would turn
    // a first -5 into 0.
    auto [it, added] = scores.try_emplace(std::string(leaderboard), score);
    if (!added) it->second = std::max(it->second, score);
    const bool stored = Store();
    answers.Post([done = std::move(done), stored] {
        if (done) done(stored);
    });
}

void DesktopGameServices::ShowAchievementsUI() {
    if (!signedIn) {
        Log::Warning("game services: not signed in, no achievements screen");
        return;
    }
    std::vector<std::string> lines;
    for (const auto& [name, achievement] : achievements) {
        // Percentages are clamped to 0..100, so the text is at most "100%" and fits easily.
        char percent[32];
        std::snprintf(percent, sizeof percent, "%.0f%%", achievement.percent);
        lines.push_back(name + ": " +
                        (achievement.unlocked ? std::string("unlocked") : std::string(percent)));
    }
    if (lines.empty()) lines.emplace_back("No achievements yet");
    OpenScreen("Achievements", std::move(lines));
}

void DesktopGameServices::ShowLeaderboardUI() {
    if (!signedIn) {
        Log::Warning("game services: not signed in, no leaderboard screen");
        return;
    }
    std::vector<std::string> lines;
    for (const auto& [name, score] : scores)
        lines.push_back(name + ": " + options.playerName + " " + std::to_string(score));
    if (lines.empty()) lines.emplace_back("No scores yet");
    OpenScreen("Leaderboard", std::move(lines));
}

void DesktopGameServices::OpenScreen(const std::string& title, std::vector<std::string> lines) {
    overlays.Close(screenId);  // one screen at a time
    ServiceOverlay screen;
    screen.kind = OverlayKind::GameServicesScreen;
    screen.title = title;
    screen.lines = std::move(lines);
    screen.buttons = {{"Close"}};
    // The handler reads `screenId` when the button is pressed, because the id is known only once
    // Open has returned. It captures `this`, so the overlay must not outlive this object; the
    // destructor closes it.
    screenId = overlays.Open(std::move(screen), [this](int) {
        overlays.Close(screenId);
        screenId = 0;
    });
}

double DesktopGameServices::AchievementProgress(std::string_view name) const {
    // The maps use std::less<>, so a string_view is looked up without building a string.
    auto it = achievements.find(name);
    return it == achievements.end() ? 0.0 : it->second.percent;
}

bool DesktopGameServices::IsUnlocked(std::string_view name) const {
    auto it = achievements.find(name);
    return it != achievements.end() && it->second.unlocked;
}

std::int64_t DesktopGameServices::BestScore(std::string_view leaderboard) const {
    auto it = scores.find(leaderboard);
    return it == scores.end() ? 0 : it->second;
}

// A missing or unusable file leaves the maps empty, and malformed entries are skipped one by one,
// so one bad record does not cost the others.
void DesktopGameServices::Load() {
    auto json = JsonFile::Load(file);
    if (!json || !json->is_object()) return;
    if (auto it = json->find("achievements"); it != json->end() && it->is_object()) {
        for (const auto& [name, entry] : it->items()) {
            if (!entry.is_object()) continue;
            Achievement achievement;
            achievement.percent = std::clamp(JsonFile::Number(entry, "percent", 0.0), 0.0, 100.0);
            achievement.unlocked = JsonFile::Flag(entry, "unlocked", false);
            achievements[name] = achievement;
        }
    }
    if (auto it = json->find("leaderboards"); it != json->end() && it->is_object()) {
        for (const auto& [name, entry] : it->items())
            if (entry.is_number_integer()) scores[name] = entry.get<std::int64_t>();
    }
}

bool DesktopGameServices::Store() {
    // Both sections start as empty objects, so they are written as {} even when there is nothing
    // to store.
    Json json = {{"achievements", Json::object()}, {"leaderboards", Json::object()}};
    for (const auto& [name, achievement] : achievements)
        json["achievements"][name] = {{"percent", achievement.percent}, {"unlocked", achievement.unlocked}};
    for (const auto& [name, score] : scores) json["leaderboards"][name] = score;
    return JsonFile::Save(file, json);
}

}  // namespace eng
