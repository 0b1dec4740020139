#pragma once
// One cell of the board. Cells live for the whole run; a cell holds at most one live block and
// one item, and carries the claims other objects put on free space: a block about to be
// generated, a vortex, the spot of a boss clone. Its own overlay sprite plays the ice.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Object;
class SpriteRenderer;
class Transform;
}  // namespace eng
class BlockComp;
class Item;
class Simple2DAnimatorController;

class Block : public eng::Component {
public:
    eng::Transform* parent = nullptr;        // the cell's root; its position is the cell position
    eng::SpriteRenderer* overlay = nullptr;  // the ice animation
    int x = 0, y = 0;                        // column from the left, row from the top
    const BlockComp* toCreate = nullptr;     // a block template waiting to be created here
    BlockComp* comp = nullptr;               // the live block
    eng::Ref<Item> item;                     // the live item placed here
    eng::Ref<eng::Object> form;              // what occupies the cell: the live block or a covering item
    bool marker = false;                     // reserved for a boss clone
    bool vortex = false;                     // reserved by a vortex
    bool isCreate = false;                   // reserved for a block being generated
    float timeout = 0;                       // clock of the overlay frame
    float timer = 0;                         // seconds frozen
    int ix = 0;                              // overlay frame
    bool anim = false;                       // the overlay animation runs
    bool ice = false;                        // frozen
    const Simple2DAnimatorController* controller = nullptr;  // iceIn or iceOut

    bool Ice() const { return ice; }
    // No block waiting and nothing covering it; a destroyed cover counts as none.
    bool IsFree() const { return !toCreate && !form; }

    void Setup(const BlockComp& blockComp);
    void Setup(const Item& i);
    void Create();
    void Clear();
    void ClearBlock();
    void SetIce(bool val);
    void MyUpdate();

    void Awake() override;

private:
    void ShowOverlayFrame();
};
