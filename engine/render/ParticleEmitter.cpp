/*
 * Ages, moves and draws a pool of particles while adding new ones at a steady rate and in timed
 * bursts. Update hands the frame's step to Simulate, which first advances the live particles and
 * then, while playing, emits for the stretch of the cycle the step covers, so new particles are
 * first moved in the next step. The live particles are packed into the first count_ entries of
 * particles_, and emission, simulation and drawing all rely on that. Awake registers the emitter
 * for drawing and the destructor removes it.
 */
#include "engine/render/ParticleEmitter.h"

#include <cmath>
#include <functional>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace eng {

ParticleEmitter::ParticleEmitter(int capacity) { SetCapacity(capacity); }

ParticleEmitter::~ParticleEmitter() {
    if (system_) system_->Unregister(this);
}

void ParticleEmitter::SetCapacity(int capacity) {
    // At least one slot is made, even for zero or a negative capacity.
    particles_.assign(static_cast<size_t>(capacity < 1 ? 1 : capacity), {});
    count_ = 0;
}

void ParticleEmitter::Awake() {
    system_ = GetScene().GetSystem<RenderSystem>();
    if (system_) system_->Register(this);
    // Each emitter its own sequence, the same on every run: effects never disturb the game's
    // own random numbers.
    random_.Seed(static_cast<std::uint32_t>(std::hash<std::string_view>{}(GetObject().name)) ^ 0x9e3779b9u);
    WantUpdate(true);
    if (playOnAwake) Play();
}

void ParticleEmitter::Play() {
    if (playing_) return;
    playing_ = true;
    cycleTime_ = 0;
    emitDebt_ = 0;
    // One counter per burst, matched to bursts by index.
    burstCyclesDone_.assign(bursts.size(), 0);
}

void ParticleEmitter::Stop(bool clear) {
    playing_ = false;
    if (clear) Clear();
}

void ParticleEmitter::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleEmitter::EmitOne() {
    if (count_ >= static_cast<int>(particles_.size())) return;  // the pool is full: dropped
    Vec2 dir = Vec2{0, 1}.Rotated(random_.Range(-shapeAngle, shapeAngle));
    Vec2 spawn;
    if (shapeRadius > 0) {
        // The square root spreads particles evenly over the area: a random value of 0.25 gives
        // half the radius, and the circle within half the radius holds a quarter of the area.
        float r = shapeRadius * std::sqrt(random_.Value());
        spawn = Vec2{r, 0}.Rotated(random_.Range(0.0f, 360.0f));
    }
    Particle& p = particles_[count_++];
    float speed = random_.Range(startSpeed.min, startSpeed.max);
    if (simulationSpace == SimulationSpace::World) {
        // The object's transform is applied once, at birth, so a world-space particle does not
        // follow the object later. Normalising the direction keeps the object's scale out of the
        // speed.
        const Affine m = GetObject().GetTransform().LocalToWorld();
        p.position = m.Apply(spawn);
        p.velocity = m.ApplyVector(dir).Normalized() * speed;
    } else {
        p.position = spawn;
        p.velocity = dir * speed;
    }
    p.age = 0;
    p.lifetime = random_.Range(startLifetime.min, startLifetime.max);
    p.size = random_.Range(startSize.min, startSize.max);
    p.color = Color::Lerp(startColorA, startColorB, random_.Value());
}

Vec2 ParticleEmitter::ParticlePosition(int index) const {
    const Vec2 p = particles_[index].position;
    return simulationSpace == SimulationSpace::Local ? GetObject().GetTransform().TransformPoint(p) : p;
}

void ParticleEmitter::EmitBursts(float from, float to) {
    for (size_t b = 0; b < bursts.size(); ++b) {
        const ParticleBurst& burst = bursts[b];
        int& done = burstCyclesDone_[b];
        // done is also the number of the next cycle to fire: time 0.2, interval 0.1 and 3 cycles
        // fire at 0.2, 0.3 and 0.4. The window includes from but not to, so a cycle on the border
        // of two steps is not fired by both.
        while (done < burst.cycles) {
            float at = burst.time + done * burst.interval;
            if (at >= to || at < from) break;
            Emit(burst.count);
            ++done;
        }
    }
}

void ParticleEmitter::Update() {
    const Time& t = GetScene().time;
    Simulate(useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

void ParticleEmitter::Simulate(float dt) {
    if (dt < 0) dt = 0;
    Vec2 g = gravity;
    // Gravity is given in world directions, while local particles move in the object's space.
    // Converting it keeps the pull the same way in the world when the object is turned.
    if (simulationSpace == SimulationSpace::Local && g != Vec2{})
        g = GetObject().GetTransform().WorldToLocal().ApplyVector(gravity);
    // i moves on only for a survivor, since the particle swapped into a dead one's place has not
    // been aged yet.
    for (int i = 0; i < count_;) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            p = particles_[--count_];  // order does not matter: swap the last one in
            continue;
        }
        p.velocity += g * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    if (!playing_) return;
    // bursts is public and may change length after Play; the counters must match it before
    // EmitBursts indexes them.
    if (burstCyclesDone_.size() != bursts.size()) burstCyclesDone_.assign(bursts.size(), 0);
    float from = cycleTime_, to = cycleTime_ + dt;
    // Each pass covers the part of the step that lies in one cycle. With duration 1, cycleTime_
    // 0.9 and dt 0.3, a looping emitter emits for 0.9 to 1, then for 0 to 0.2, and ends at
    // cycleTime_ 0.2.
    for (;;) {
        float end = duration > 0 ? std::min(to, duration) : to;
        EmitBursts(from, end);
        // The fraction of a particle is carried over: at rate 10, steps of 0.25 s each add 2.5, so
        // 2 are emitted, then 3.
        emitDebt_ += rateOverTime * (end - from);
        int n = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(n);
        Emit(n);
        // A duration of zero or less means one cycle without end, which also keeps this loop from
        // running forever.
        if (duration <= 0 || to < duration) {
            cycleTime_ = to;
            return;
        }
        if (!looping) {
            cycleTime_ = duration;
            playing_ = false;
            return;
        }
        // The next cycle starts where this one ended, bursts and all.
        to -= duration;
        from = 0;
        for (int& done : burstCyclesDone_) done = 0;
    }
}

bool ParticleEmitter::Visible() const { return count_ > 0 && tint.a > 0 && IsActiveAndEnabled(); }

void ParticleEmitter::Draw(DrawList& list) {
    SDL_Texture* tex = nullptr;
    Vec2 uvMin{0, 0}, uvMax{1, 1};
    if (sprite && sprite->texture) {
        tex = sprite->texture->Handle();
        if (!tex) return;  // its page could not be read: nothing rather than a white shape
        sprite->Uv(uvMin, uvMax);
    }
    const bool local = simulationSpace == SimulationSpace::Local;
    const Affine m = GetObject().GetTransform().RenderMatrix();
    for (int i = 0; i < count_; ++i) {
        const Particle& p = particles_[i];
        float t = p.lifetime > 0 ? p.age / p.lifetime : 1;
        float half = p.size * (sizeOverLifetime.Empty() ? 1 : sizeOverLifetime.Evaluate(t)) * 0.5f;
        Color c = p.color * colorOverLifetime.Evaluate(t) * tint;
        Affine at{1, 0, 0, 1, p.position.x, p.position.y};
        // A local quad goes through the object's matrix and takes on its rotation and scale; a
        // world quad is only moved to its position.
        list.Quad(tex, blend, local ? m * at : at, {-half, -half}, {half, half}, uvMin, uvMax, c);
    }
}

}  // namespace eng
