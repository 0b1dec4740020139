#pragma once
// The upgrade screen and its table: a row per upgrade of the paddle (maximum health, laser
// time, medkit strength, the two shields' times) bought level by level for crystals. The rows
// write their values into the player's numbers at start and at every purchase, so the level
// flow plays with what was bought. A purchase is kept with the game's next save.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/progress/UpgradeData.h"

namespace eng {
class AudioClip;
class Image;
class Object;
class Preferences;
class SpriteAtlas;
class Text;
}  // namespace eng
class UpgradeBlock;

class UpgradeManager : public eng::Component {
public:
    static constexpr const char* StartKey = "StartUpgrade";  // plain preference: started once
    static inline UpgradeManager* use = nullptr;

    std::shared_ptr<const eng::AudioClip> clip;  // a purchase
    eng::Color normalPrice = eng::Color::White();
    eng::Color alertPrice = eng::Color(1, 0.3f, 0.3f, 1);
    eng::Object* menu = nullptr;  // the screen's panel
    UpgradeData setups;
    std::vector<UpgradeBlock*> blocks;        // row i uses setups.data[i]
    eng::Preferences* preferences = nullptr;  // none: the first-visit message on every run
    const eng::SpriteAtlas* atlas = nullptr;  // the rows' icons; none: no icons
    eng::Text* money = nullptr;               // the crystals owned, shown on the screen
    bool isStart = false;                     // the first-visit message was handled

    void Init();
    // The main menu's UPGRADE.
    void Open();
    // The header's close.
    void Exit();
    void CheckPrice();
    // The price of the block's next level; `param` gets the value of its level.
    int GetPrice(const UpgradeBlock& block, float& param) const;
    void SwitchLocale();
    void Save();
    bool Shown() const;
    bool AllAtTop() const;
    void PlayClip();
};
