#pragma once
// The journal: a list of tasks, each counted by a gameplay event (Add with the task's id) up to
// its target. A task that reaches its target shows a take button in its row and lights the
// attention marker on the journal's button; taking it grants 10 crystals and the task is done
// for good (its value becomes -1). The values are kept in the profile ("Journal", one integer
// per task joined by ","), the targets and pictures in the JournalStore table, the texts in the
// localized journal files.
//
// Task ids, with the event that counts each:
//   0 a boss beaten again         9 a bonus caught               18 a block frozen
//   1 a boost used               10 the very first level won     19 every upgrade at its maximum
//   2 a gun bullet hits a block  11 a level reaches 10 crystals  20 a ball destroys a swarm ship
//   3 the magnet catches a ball  12 the paddle damaged or healed 21 a level won for the first time
//   4 a frozen block breaks      13 a lost level continued       22 the ball bounces off the paddle
//   5 a fire ball breaks a block 14 boosts bought in the shop    23 a block destroyed
//   6 an upgrade bought          15 a swarm ship rams the paddle 24 a ball lost
//   7 the game started           16 a radioactive blob hits the paddle
//   8 a level won for the first time                             17 the game completed
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/progress/JournalData.h"
#include "game/progress/JournalStore.h"

namespace eng {
class Object;
class Resources;
class ScrollView;
struct Sprite;
}  // namespace eng
class JournalComp;

class Journal : public eng::Component {
public:
    static constexpr int Taken = -1;
    static constexpr int Reward = 10;  // crystals for a taken task

    static inline Journal* use = nullptr;

    // Set by the scene.
    const eng::Sprite* crisIco = nullptr;  // the crystal picture of crystal rewards
    eng::Color takeColor = eng::Color::Hex(0x7bed9f);
    eng::Color progressColor = eng::Color::Hex(0xfdf6e3);
    eng::Object* menu = nullptr;      // the journal window
    eng::Object* atten = nullptr;     // on the journal's button: a task can be taken
    std::vector<JournalComp*> comps;  // row i is task i
    JournalStoreData store;
    eng::ScrollView* scroll = nullptr;
    const eng::Resources* resources = nullptr;  // the localized journal files

    // The texts of the current language.
    JournalData data;
    std::string progressTXT, completeTXT;

    void Init();
    // One more for task i; nothing for a task already taken or an id that is not a task.
    void Add(int i);
    bool IsComplete(int i) const;
    void Open();
    void Exit();
    // With the marker on, the first task that can be taken comes to the middle of the list.
    void JumpTo();
    void SwitchLocale();
    // After a row's take button has marked its task taken.
    void Click(JournalComp& comp);
    void Save();

    int Target(int i) const;
    bool Ready(const JournalComp& comp) const;

private:
    void Refresh(JournalComp& comp);
    // Lights the marker when a task can be taken; the first such row, or none.
    JournalComp* CheckAtten();
};
