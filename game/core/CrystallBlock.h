#pragma once
// The crystal block: an item that takes many hits, glitters while whole, and when it breaks lets
// its own crystal fall. It leaves the board (freeing its cells) once that crystal is caught or
// lost. A whole crystal block never holds up the win; its falling crystal does.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/io/DataReader.h"
#include "engine/io/Json.h"

namespace eng {
class AudioClip;
class Collider2D;
class Object;
class SpriteAtlas;
class SpriteRenderer;
class Transform;
}  // namespace eng
class Crystall;
class Item;
class Simple2DAnimatorController;
class Simple2DAnimatorLibrary;

class CrystallBlock : public eng::Component {
public:
    Item* item = nullptr;
    Crystall* crystall = nullptr;
    int HP = 50;
    float blinkTimer = 5;
    float blinkSpeed = 10;
    eng::SpriteRenderer* blinks = nullptr;     // the glitter overlay
    eng::SpriteRenderer* blinkBody = nullptr;  // the hit flash; also where the break effect plays
    std::vector<eng::Object*> objects;         // hidden when it breaks
    eng::Collider2D* coll = nullptr;
    eng::Transform* parent = nullptr;                        // where the crystal is released
    const Simple2DAnimatorController* controller = nullptr;  // the break effect
    std::shared_ptr<const eng::AudioClip> clip;              // the break sound
    float blinkTimeout = 0;
    float blinkTime = 0;
    float hitBody = 0;
    eng::Color colorBlink = eng::Color::White();
    bool stop = false;

    void Hit(int d);
    void Die();
    void GetDie();
    void MyUpdate();
    // Its crystal has been released and is still in play.
    bool CrystallFalling() const;

    void OnDestroy() override;

    // The template's "crystall" record (at `entry`): known keys, numbers and names of the right
    // kinds. False with the reason recorded in `r`.
    static bool CheckSettings(eng::DataReader& r, const eng::Json& json, const std::string& entry);
    // Gives `on` a crystal block from its settings: the looks from `atlas`, the break effect from
    // `library`, a crystal copied from `crystallTemplate` (none: it releases nothing).
    static CrystallBlock* Make(Item& on, const eng::Json& settings, const eng::SpriteAtlas* atlas,
                               const Simple2DAnimatorLibrary* library, const Crystall* crystallTemplate);

private:
    void Flash();
    void Glitter();
};
