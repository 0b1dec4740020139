#include "game/boss/BossField.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Manager.h"

void BossField::Init() {
    const float half = based ? based->WorldBounds().Size().y / 2 : 0;
    startPoint = {0, Manager::screenRamka[2].y + half - 0.5f};
    parent->SetPosition(startPoint);
    obj->SetActive(false);
}

void BossField::Active(bool value) {
    if (!value) {
        Stop = true;
        return;
    }
    coll->SetEnabled(true);
    obj->SetActive(true);
    Stop = false;
    shown_ = 0;
    StartRoutine(Animate());
}

eng::Routine BossField::Animate() {
    // "IN": it flickers up to full strength; with "Stop" it fades out, and its last frame calls
    // OUT and switches it off, so the boss may fire again.
    for (;;) {
        const float step = GetScene().time.deltaTime / fadeTime;
        shown_ = eng::math::Clamp01(shown_ + (Stop ? -step : step));
        if (based) based->color.a = shown_ * (0.85f + 0.15f * eng::math::Clamp01(GetScene().random.Value()));
        if (Stop && shown_ <= 0) break;
        co_await eng::NextFrame();
    }
    OUT();
    obj->SetActive(false);
}

void BossField::OUT() { coll->SetEnabled(false); }

void BossField::Clear() {
    Stop = false;
    parent->SetPosition(startPoint);
    obj->SetActive(false);
}
