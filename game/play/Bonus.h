#pragma once
// The bonus controller: decides whether a broken block or a hit item drops a bonus and which,
// keeps the pool of falling bonuses, and runs the effects of the caught ones: starts them the
// frame after the catch, ends the timed ones by themselves (at most one per frame). The game
// manager's frame loop calls MyUpdate after the ball manager.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/play/BonusData.h"
#include "game/play/BonusMode.h"

namespace eng {
class Assets;
class AudioClip;
class Resources;
class SpriteAtlas;
class Transform;
}  // namespace eng
class BonusComp;

class Bonus : public eng::Component {
public:
    using Clip = std::shared_ptr<const eng::AudioClip>;
    Clip posetiveClip, negativeClip;
    std::vector<BonusComp*> comps;  // the templates, one per mode
    static inline Bonus* use = nullptr;
    std::vector<BonusComp*> last;   // every bonus object made so far; active ones fall
    std::vector<BonusMode> arr;     // working list of the modes that may drop now
    std::vector<BonusData> datas;   // the running effects
    static inline int Counter = 0;  // bonuses falling now

    // Where the templates come from and where they wait, set by the scene.
    const eng::Assets* assets = nullptr;
    const eng::Resources* resources = nullptr;
    const eng::SpriteAtlas* atlas = nullptr;
    eng::Transform* templatesParent = nullptr;
    int layer = 0;

    static constexpr float DropChance = 0.1f;  // per attempt
    static constexpr int MaxFalling = 2;

    // Publishes use and loads the templates from the "Bonus" folder.
    void Init();
    // One drop attempt at `pos`.
    void Setup(eng::Vec2 pos);
    // Starts (or restarts) the effect of a caught bonus.
    void Add(const BonusComp& comp);
    void MyUpdate();
    void Activate(BonusMode mode);
    void Deactivate(BonusMode mode);
    // Stops every running effect of `mode` without its end action.
    void ToReset(BonusMode mode);
    BonusComp* GetBonus(BonusMode mode) const;
    BonusComp* GetBonusInst(BonusMode mode) const;
    // New game: every bonus off, every effect dropped without its end action.
    void Clear();
    // The running entry of `mode`, or none.
    const BonusData* Running(BonusMode mode) const;
    // Plays the catch sound of a positive or a negative bonus.
    void PlayCatch(bool negative) const;

    // Fills `arr` with the modes that may drop now (steps 2 and 3 of a drop).
    void Candidates();

private:
    void LoadTemplates();
    bool Offered(BonusMode mode) const;
};
