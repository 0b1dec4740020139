#pragma once
// One row of the upgrade screen: the upgrade's icon, name and description with the value it
// gives now, a segment per level (lit up to the level owned), and the price of the next level
// beside the buy button. A purchase spends the crystals, raises the level, writes the new value
// into the player's numbers and plays the row's animation. At the top level the button stops
// answering and the price makes way for "max".
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Button;
class Image;
class Text;
struct Sprite;
}  // namespace eng
class UpgradeEvent;
class UpgradeManager;
struct UpgradeDataPart;

class UpgradeBlock : public eng::Component {
public:
    std::string ID;
    eng::Text* title = nullptr;
    eng::Text* price = nullptr;
    eng::Text* description = nullptr;
    eng::Button* buy = nullptr;
    UpgradeEvent* upgradeEvent = nullptr;
    eng::Image* icon = nullptr;
    eng::Image* iconHover = nullptr;        // the icon's glow copy
    eng::Image* cristall = nullptr;         // the crystal sign beside the price
    const eng::Sprite* normal = nullptr;    // a bought segment
    const eng::Sprite* disabled = nullptr;  // a segment not bought yet
    const eng::Sprite* clear = nullptr;     // an empty glow
    bool isHP = false;                      // the value is in health points, else in seconds
    std::vector<eng::Image*> segments, segmentsAdditive;
    eng::Vec2 pricePosition;  // where the price sits beside the crystal sign
    int Level = 0;
    bool Active = false;  // the player can afford Price
    int Price = 0;        // of the next level
    float param = 0;      // the value at the current level
    UpgradeManager* manager = nullptr;
    eng::Color color = eng::Color::White();  // glow colour

    float Value() const { return param; }
    int MaxLevel() const { return static_cast<int>(segments.size()); }
    bool AtMax() const { return Level >= MaxLevel(); }

    void Init(const UpgradeDataPart& data, UpgradeManager& upgradeManager, const eng::Sprite* iconSprite);
    // Raises the level by j (0 or 1), paints the segments and applies the level's value.
    void Setup(int j);
    void CheckButton();
    // The buy button.
    void Click();
    // Glow off, animation stopped, price refreshed (the screen is opening).
    void Clear();
    void GetPrice();
    void SwitchLocale();
    void Save();
    // The glow of the bought segments and the icon (the purchase animation drives it).
    void Glow(eng::Color c);

private:
    void Apply();
};
