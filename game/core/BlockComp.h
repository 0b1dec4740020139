#pragma once
// One breakable block on the board, and also the template it is made from: the "Block"
// resource folder holds one template per kind. A live block is a pooled generic block painted
// with a template's looks and flags (or, for `setupOnly` kinds, a copy of the template). Hits
// take hit points by kind; a block that drops below 0 breaks with its kind's effect and leaves
// the board in DestroyBlock.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/io/Json.h"
#include "engine/render/DrawList.h"

namespace eng {
class AudioClip;
class BoxCollider2D;
class DataReader;
class Object;
class SpriteAtlas;
class SpriteRenderer;
class Transform;
struct Sprite;
}  // namespace eng
class Block;
class Crystall;
class Simple2DAnimatorController;
class Simple2DAnimatorLibrary;

class BlockComp : public eng::Component {
public:
    // --- template fields (copied onto a pooled block by Block::Setup) ---
    bool setupOnly = false;
    using Clip = std::shared_ptr<const eng::AudioClip>;
    std::vector<Clip> clips;  // [0] swarm release and TNT blast, [1] loot box blast; none: silent
    // --- the block object ---
    eng::Transform* parent = nullptr;
    eng::Object* obj = nullptr;
    eng::SpriteRenderer* body = nullptr;   // the face (template sprite)
    eng::SpriteRenderer* add = nullptr;    // additive hit flash (template sprite)
    eng::SpriteRenderer* hover = nullptr;  // damage-stage overlay (template sprite)
    eng::BoxCollider2D* coll = nullptr;
    std::vector<const eng::Sprite*> walls;  // damage stages (template); their count is the hit points
    bool isGravity = false;
    bool isLootbox = false;
    bool isSteel = false;
    bool isBlink = false;
    bool isSwarm = false;
    bool animBody = false;
    bool isGlitch = false;
    bool isTNT = false;
    float blinkTime = 0.2f;
    float blinkTimeFade = 3;
    float blinkColorA = 0.5f;
    bool isRadioactiv = false;
    float radioactivTimer = 3;
    eng::Transform* bulletPoint = nullptr;
    const Simple2DAnimatorController* controller = nullptr;  // template
    eng::SpriteRenderer* toAnim = nullptr;
    eng::BlendMode material = eng::BlendMode::Additive;  // template; of the hit flash
    // --- run-time ---
    float blinkTimeout = 0;
    int hp = 0;
    bool fireHit = false;
    Crystall* crystall = nullptr;  // hidden under this block; falls when it is removed
    eng::Color color;
    float timeout = 0;
    float time = 0;
    float radioactivTimerTMP = 0;
    int ix = 0;
    bool locker = false;
    bool isAnim = false;
    bool isBlob = false;
    Block* block = nullptr;

    void Init(Block& current);
    void Hit(int dmg, bool ignoreSteel);
    void PreDestroyBlock();
    void Expl();
    void DestroyBlock();
    void Clear();
    void MyUpdate();
    void Radioactiv(float f);
    void MyAnim();
    void MyAnimGlitch();
    // Waits for the end of the frame, then hits everything in the blast box around `center`.
    static eng::Routine GetExpl(eng::Vec2 center);

    // The shape every block shares: a root on `layer` tagged "Block" with the collider, and the
    // face, overlays and drip point under it. Made inactive.
    static BlockComp* Build(eng::Scene& scene, eng::Transform* mapParent, std::string name, int layer,
                            eng::Vec2 size);
    // A new block object like `original`, carrying its template fields.
    static BlockComp* Instantiate(const BlockComp& original, eng::Transform* mapParent, std::string name);
    void CopyTemplate(const BlockComp& from);
    // Reads a template record; an unknown key, sprite or animation is an error (the template
    // is then left out by its loader). The error names the file after the object.
    bool ReadTemplate(const eng::Json& json, const eng::SpriteAtlas* atlas,
                      const Simple2DAnimatorLibrary* library, std::string& error);

    static constexpr float BlastSize = 2.9f;
    static constexpr int SwarmSideColumn = 6;  // a swarm block from a column left of this loops right

private:
    bool ReadFields(eng::DataReader& r, const eng::Json& json, const eng::SpriteAtlas* atlas,
                    const Simple2DAnimatorLibrary* library);
    void Break();
    void Blast(const Clip& clip);
    void ReleaseSwarm(const Clip& clip);
    Clip ClipAt(std::size_t i) const { return i < clips.size() ? clips[i] : nullptr; }
    void ShowStage();
    // Plays a one-shot effect whose marked frame calls `done`; without the effect (no pool, no
    // clip), `done` runs at once so the rules still hold.
    void PlayEffect(const Simple2DAnimatorController* anim, float rotation, float scale,
                    std::function<void()> done);
};
