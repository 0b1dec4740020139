#pragma once
// The overlay that asks the player to touch the screen: before play starts and while the
// in-play boost menu is open. A touch on it hands the finger to the paddle.
//
// Like any interface widget it hears its pointer from the engine (its own per-frame callback
// looks for a finger that goes down on it); its show and hide calls come from the game.
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class Animator;
class BoxCollider2D;
class Camera;
class Object;
class SpriteRenderer;
}  // namespace eng
class Platform;

class TouchpadUI : public eng::Component {
public:
    eng::Object* animations = nullptr;  // the animated hint
    eng::Object* boost = nullptr;       // the in-play boost menu, once it exists
    eng::BoxCollider2D* coll = nullptr;
    eng::Animator* animator = nullptr;  // plays "IN"
    eng::Camera* camera = nullptr;
    Platform* platform = nullptr;
    std::vector<eng::SpriteRenderer*> graphics;  // what "shown" makes visible

    void Open();
    void NewGame();
    void Pause();
    void Resume();
    void OnPointerDown();

    bool Showing() const { return shown_; }

    void Awake() override;
    void Update() override;

private:
    void Show(bool shown);
    bool shown_ = false;
};
