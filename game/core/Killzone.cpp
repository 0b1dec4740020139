/*
 * Lays a trigger over the bottom edge of the play frame and makes each ball that enters it cost
 * score and die, then has the Manager check for a loss.
 */
#include "game/core/Killzone.h"

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "game/core/Manager.h"
#include "game/play/Ball.h"
#include "game/progress/Journal.h"
#include "game/progress/LocationManager.h"

void Killzone::Fit(const std::array<eng::Vec2, 4>& frame) {
    const float left = frame[0].x, right = frame[1].x, bottom = frame[0].y;
    if (right <= left) return;  // not measured yet
    // With the bottom at -5, the centre is -5.825 and the height 2.35, spanning -7 to -4.65.
    GetTransform().SetPosition({(left + right) / 2, bottom + (height - depth) / 2});
    if (auto* box = GetObject().GetComponent<eng::BoxCollider2D>())
        box->SetSize({right - left + 2, height + depth});
}

void Killzone::OnTriggerEnter2D(eng::Collider2D& other) {
    if (!other.GetObject().CompareTag("Ball")) return;
    LocationManager::Score -= 3;
    if (Journal::use) Journal::use->Add(24);
    if (Ball* ball = other.GetObject().GetComponentInParent<Ball>()) ball->Die();
    if (Manager::use) Manager::use->CheckLose();
}
