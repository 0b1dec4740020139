#pragma once
// The game messages: pages read from "Localization/Message/<language>" and shown on the normal
// panel (tutorials, the upgrade screen's introduction, the start) or the boss panel (a boss's
// introduction). The start of every run shows the welcome once per device ("Mess_Start"), then
// the reward calendar; the first levels show their tutorial pages once each ("Mess_Tutorial_N"),
// and each boss its introduction before its first fight ("Mess_Boss_NN").
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/ui/GameMessageData.h"

namespace eng {
class AudioClip;
class Preferences;
class Resources;
}  // namespace eng
class GameMessageComp;

class GameMessage : public eng::Component {
public:
    static inline GameMessage* use = nullptr;  // set by the start of the run

    // Marks a message key kept in a table, for the build's key check.
    static constexpr const char* Key(const char* key) { return key; }

    std::function<void()> daily;  // opens the reward calendar; none until the calendar is in
    std::shared_ptr<const eng::AudioClip> clip, bossClip;
    GameMessageComp* comp = nullptr;
    GameMessageComp* boss = nullptr;
    GameMessageData data;
    const eng::Resources* resources = nullptr;
    eng::Preferences* preferences = nullptr;

    void ClickStart();
    // Shows the pages of `keys`; `action` runs when the last is closed. Before the run has
    // started (or in a scene without messages) nothing shows and the action runs at once.
    static void Send(std::vector<std::string> keys, std::function<void()> action, bool isBoss);
    static void Send(const std::string& key, std::function<void()> action, bool isBoss);
    // The tutorial pages of a level of the first location, the first time it is played here.
    static void Tutorial(int loc, int lvl);
    // A boss's introduction ("boss_01" ...), before its first fight here.
    static void BossIntro(int bossType);
    // The preference keys that remember a message shown once (the start, tutorials, bosses).
    static std::vector<std::string> OnceKeys();
    const GameMessageItem* Get(std::string_view key) const;
    void SwitchLocale();
    bool Showing() const;

private:
    static bool FirstTime(const std::string& seen);
    static std::string TutorialKey(int lvl);
};
