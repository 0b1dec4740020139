/*
 * Chooses the panel for a list of page keys and keeps track, in the preferences, of which messages
 * have been shown. ClickStart comes first: it sets `use`, which the static calls go through, and
 * loads the pages of the current language. Tutorial and BossIntro then ask FirstTime before they
 * call Send.
 */
#include "game/ui/GameMessage.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "game/core/BossType.h"
#include "game/ui/GameMessageComp.h"
#include "game/ui/Localization.h"
#include "game/ui/SoundManager.h"

namespace {

constexpr const char* StartKey = "Mess_Start";

// The first levels teach the game a few pages at a time.
struct TutorialPages {
    int lvl;
    std::vector<const char*> keys;
};
const TutorialPages Tutorials[] = {
    {1,
     {GameMessage::Key("tutorial.aim"), GameMessage::Key("tutorial.launch"),
      GameMessage::Key("tutorial.goal")}},
    {2, {GameMessage::Key("tutorial.crystals"), GameMessage::Key("tutorial.bonus")}},
    {3, {GameMessage::Key("tutorial.boost")}},
};

}  // namespace

void GameMessage::ClickStart() {
    if (use) return;  // once a run
    use = this;
    SwitchLocale();
    // On a device that has had the welcome, `daily` runs directly; otherwise it becomes the
    // welcome's end action, so the calendar waits for the message to close.
    if (preferences && preferences->HasKey(StartKey)) {
        if (daily) daily();
        return;
    }
    GameMessage::Send("start", daily, false);
    // Stored once the message is sent, not when it is closed, so leaving the game halfway through
    // does not bring the welcome back.
    if (preferences) {
        preferences->SetInt(StartKey, 1);
        preferences->Flush();
    }
}

void GameMessage::Send(std::vector<std::string> keys, std::function<void()> action, bool isBoss) {
    GameMessageComp* panel = use ? (isBoss ? use->boss : use->comp) : nullptr;
    if (!panel) {
        if (action) action();
        return;
    }
    SoundManager::Play(isBoss ? use->bossClip : use->clip, true);
    panel->Setup(std::move(keys), std::move(action));
}

void GameMessage::Send(const std::string& key, std::function<void()> action, bool isBoss) {
    Send(std::vector<std::string>{key}, std::move(action), isBoss);
}

// True the first time `seen` is asked for on this device; remembered at once.
bool GameMessage::FirstTime(const std::string& seen) {
    // Before the run has started the answer is false and nothing is marked, so the message keeps
    // its turn. Without preferences nothing can be remembered and the answer is true every time.
    if (!use) return false;
    if (!use->preferences) return true;
    if (use->preferences->HasKey(seen)) return false;
    use->preferences->SetInt(seen, 1);
    use->preferences->Flush();
    return true;
}

void GameMessage::Tutorial(int loc, int lvl) {
    if (!use || loc != 1) return;
    // The level is compared first because FirstTime marks the key it is asked about; the other
    // order would use up the tutorials of other levels.
    for (const TutorialPages& t : Tutorials)
        if (t.lvl == lvl && FirstTime(TutorialKey(lvl)))
            Send(std::vector<std::string>(t.keys.begin(), t.keys.end()), nullptr, false);
}

void GameMessage::BossIntro(int bossType) {
    // The number indexes the enum's name table, so one outside it is ignored.
    if (bossType < 0 || bossType >= static_cast<int>(EnumNames<BossType>::names.size())) return;
    const std::string key(EnumNames<BossType>::names[static_cast<std::size_t>(bossType)]);
    // The key ends in the last two characters of the boss's name, so "boss_01" is remembered as
    // "Mess_Boss_01". A name needs at least two characters, or substr throws.
    if (FirstTime("Mess_Boss_" + key.substr(key.size() - 2))) Send(key, nullptr, true);
}

std::string GameMessage::TutorialKey(int lvl) { return "Mess_Tutorial_" + std::to_string(lvl); }

// Builds the keys by the same rules as ClickStart, Tutorial and BossIntro; a change to the naming
// there has to be made here too.
std::vector<std::string> GameMessage::OnceKeys() {
    std::vector<std::string> keys{StartKey};
    for (const TutorialPages& t : Tutorials) keys.push_back(TutorialKey(t.lvl));
    for (std::string_view name : EnumNames<BossType>::names)
        keys.push_back("Mess_Boss_" + std::string(name.substr(name.size() - 2)));
    return keys;
}

const GameMessageItem* GameMessage::Get(std::string_view key) const { return data.Find(key); }

void GameMessage::SwitchLocale() {
    if (!resources) return;
    const std::string name = std::string(GameMessageData::Folder) + "/" + Localization::Current;
    auto text = resources->LoadText(name);
    std::string error;
    if (!text) return;  // logged by the resources; the last language's pages stay
    // A failed read leaves `data` alone, so the earlier pages stay in this case as well. The
    // extension is added just for the error text.
    if (!GameMessageData::Read(name + ".json", *text, data, error)) eng::Log::Error("GameMessage: " + error);
}

bool GameMessage::Showing() const { return (comp && comp->Showing()) || (boss && boss->Showing()); }
