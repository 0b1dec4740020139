#pragma once
// A particle system: particles emitted at a rate and in timed bursts from a point or a small
// circle into a cone around the object's up direction, moving under gravity, with size and
// colour over their lifetime. Particles live in a fixed pool (SetCapacity): emission beyond
// it is dropped, and nothing is allocated while it runs.
#include <cstdint>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Gradient.h"
#include "engine/core/Animatable.h"
#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"

namespace eng {

class RenderSystem;
struct Sprite;

enum class SimulationSpace { Local, World };

struct FloatRange {
    float min = 0, max = 0;
    constexpr FloatRange() = default;
    constexpr FloatRange(float both) : min(both), max(both) {}
    constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

struct ParticleBurst {
    float time = 0;  // seconds into the cycle
    int count = 10;
    int cycles = 1;
    float interval = 0.01f;  // between the cycles of one burst
};

class ParticleEmitter : public Component, public Drawable, public ColorTarget {
public:
    explicit ParticleEmitter(int capacity = 256);
    ~ParticleEmitter() override;

    // Cycle
    float duration = 1;
    bool looping = true;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    // Start values, each picked at random within its range
    FloatRange startLifetime{1};
    FloatRange startSpeed{2};
    FloatRange startSize{0.1f};
    Color startColorA = Color::White(), startColorB = Color::White();
    // Motion
    Vec2 gravity{0, 0};  // world units per second squared
    SimulationSpace simulationSpace = SimulationSpace::Local;
    // Emission and shape
    float rateOverTime = 10;  // particles per second
    std::vector<ParticleBurst> bursts;
    float shapeAngle = 25;  // half-angle of the cone around the object's up, degrees
    float shapeRadius = 0;  // particles start within this circle
    // Over lifetime (normalised age 0..1); an empty curve leaves the size as it started
    AnimationCurve sizeOverLifetime;
    Gradient colorOverLifetime;
    // Look
    const Sprite* sprite = nullptr;  // none: square of plain colour
    BlendMode blend = BlendMode::Normal;
    Color tint = Color::White();

    void SetCapacity(int capacity);  // drops live particles
    int Capacity() const { return static_cast<int>(particles_.size()); }
    void Seed(std::uint32_t seed) { random_.Seed(seed); }

    // Play restarts the cycle unless already playing; Stop only ends emission (live particles
    // finish their lives) unless clear is asked for.
    void Play();
    void Stop(bool clear = false);
    void Clear() { count_ = 0; }
    void Emit(int count);
    bool IsPlaying() const { return playing_; }
    bool IsAlive() const { return playing_ || count_ > 0; }
    int ParticleCount() const { return count_; }
    float CycleTime() const { return cycleTime_; }
    // Where a live particle is, in world units.
    Vec2 ParticlePosition(int index) const;

    // One step of the simulation; Update calls it with the frame's step.
    void Simulate(float dt);

    Color GetColor() const override { return tint; }
    void SetColor(Color c) override { tint = c; }

    void Awake() override;
    void Update() override;
    bool Visible() const override;
    void Draw(DrawList& list) override;

private:
    struct Particle {
        Vec2 position;  // in the simulation space
        Vec2 velocity;
        float age;
        float lifetime;
        float size;
        Color color;
    };
    void EmitOne();
    void EmitBursts(float from, float to);

    RenderSystem* system_ = nullptr;
    std::vector<Particle> particles_;
    int count_ = 0;
    bool playing_ = false;
    float cycleTime_ = 0;
    float emitDebt_ = 0;
    std::vector<int> burstCyclesDone_;
    Random random_;
};

}  // namespace eng
