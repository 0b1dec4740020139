// The paddle's twin guns: the Shooter bonus raises them, three volleys of one bullet per gun
// go up, each fired at the muzzle clip's marked frame and spaced by gunsRateOfFire, and the
// guns sink again. The clips "GunIN" and "GunOUT" hand over by their end events.
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/Platform.h"
#include "game/play/Simple2DAnimatorController.h"
#include "game/ui/SoundManager.h"

namespace {
constexpr int Volleys = 3;
constexpr float FirstVolleyAtOnce = 100;  // the shot clock starts far past the rate
}  // namespace

void Platform::GunSet() {
    isGun = true;
    if (!animator) return;
    animator->SetEnabled(true);
    animator->Play("GunIN");
}

void Platform::GetGunShot() { gunRoutine_ = StartRoutine(GunShot()); }

void Platform::EndGunShot() {
    isGun = false;
    for (eng::SpriteRenderer* g : guns) g->sprite = nullptr;
    for (eng::SpriteRenderer* m : muzzle) m->sprite = nullptr;
    if (!animator) return;
    animator->Play("Null");
    animator->SetEnabled(false);
}

void Platform::Volley() {
    if (bulletClip) SoundManager::Play(bulletClip);
    for (eng::SpriteRenderer* g : guns)
        if (GunBullet* b = gunBullet.Get()) b->Fire(g->GetTransform().Position(), {0, gunsBulletSpeed});
}

eng::Routine Platform::GunShot() {
    const Simple2DAnimatorDataList* clip = muzzleController ? muzzleController->First() : nullptr;
    if (clip && clip->sprites.empty()) clip = nullptr;  // without a muzzle flash the volleys still go
    float f = FirstVolleyAtOnce, t = 0;
    int frame = 0, c = 0;
    bool shot = false;
    while (c < Volleys) {
        const float dt = GetScene().time.deltaTime;
        f += dt;
        if (f > gunsRateOfFire && !clip) {
            Volley();
            f = 0;
            ++c;
        } else if (f > gunsRateOfFire) {
            clip->Tick(t, frame, dt);
            bool cycleEnded = false;
            if (frame > clip->LastFrame()) {
                frame = 0;
                if (shot) {
                    shot = false;
                    f = 0;
                    ++c;
                    cycleEnded = true;
                    for (eng::SpriteRenderer* m : muzzle) m->sprite = nullptr;
                }
            }
            if (!cycleEnded) {
                if (!shot && clip->Marked(frame)) {
                    shot = true;
                    Volley();
                }
                for (eng::SpriteRenderer* m : muzzle) m->sprite = clip->sprites[static_cast<size_t>(frame)];
            }
        }
        if (c < Volleys) co_await eng::NextFrame{};
    }
    if (animator) animator->Play("GunOUT");
}
