/*
 * Drives a particle emitter with fixed time steps and checks how many particles live and where
 * they are. Most tests call Simulate directly, which leaves scene time out of play; the last one
 * goes through whole scene frames to cover the frame cap, the time scale and unscaled time. The
 * shared rig starts halted and empty, with no rate and long lifetimes, so a test sees only the
 * emission it asks for.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/render/ParticleEmitter.h"

namespace eng {
namespace {

struct EmitterRig {
    Scene scene;
    Object& obj = scene.CreateObject("Sparks");
    ParticleEmitter* fx = nullptr;

    EmitterRig() {
        fx = obj.AddComponent<ParticleEmitter>();
        fx->Stop(true);
        fx->startLifetime = 100;
        fx->rateOverTime = 0;
        fx->duration = 1;
    }
    // Whole steps; the times in the tests stay clear of emission and expiry edges.
    void Advance(float seconds, float step = 0.05f) {
        // Rounding keeps the step count right when the float quotient falls just below a whole
        // number; 1.05 / 0.05 must give 21 steps, not 20.
        const long steps = std::lround(seconds / step);
        for (long i = 0; i < steps; ++i) fx->Simulate(step);
    }
};

struct Emitter : ::testing::Test, EmitterRig {};

TEST_F(Emitter, CountFollowsRateAndBursts) {
    struct Case {
        const char* what;
        float rate;
        std::vector<ParticleBurst> bursts;
        float lifetime;
        float after;
        int count;
    };
    // Bursts give time, count, cycles and interval. The cycling one fires at 0.5 and 0.7 before
    // the check at 0.8, giving 50; its third is due at 0.9. With lifetime 0.47, only the particles
    // born from 1.6 to 2.0 still live at 2.05, which makes 5.
    const Case cases[] = {
        {"rate over one cycle", 10, {}, 100, 1.05f, 10},
        {"rate carries its fractions", 10, {}, 100, 1.55f, 15},
        {"burst not reached yet", 0, {{0.5f, 25}}, 100, 0.45f, 0},
        {"burst", 0, {{0.5f, 25}}, 100, 0.6f, 25},
        {"burst cycles", 0, {{0.5f, 25, 3, 0.2f}}, 100, 0.8f, 50},
        {"burst again in the next loop", 0, {{0.5f, 25}}, 100, 1.6f, 50},
        {"burst at the very start", 0, {{0, 7}}, 100, 0.05f, 7},
        {"rate and burst together", 10, {{0.5f, 5}}, 100, 1.05f, 15},
        {"short lives end", 10, {}, 0.47f, 2.05f, 5},
    };
    for (const Case& c : cases) {
        // A new rig for each case keeps particles and emission fractions from leaking into the
        // next.
        EmitterRig e;
        e.fx->rateOverTime = c.rate;
        e.fx->bursts = c.bursts;
        e.fx->startLifetime = c.lifetime;
        e.fx->Play();
        e.Advance(c.after);
        EXPECT_EQ(e.fx->ParticleCount(), c.count) << c.what;
    }
}

TEST_F(Emitter, ThePoolCapsTheCount) {
    fx->SetCapacity(20);
    fx->bursts = {{0, 50}};
    fx->Play();
    Advance(0.1f);
    EXPECT_EQ(fx->ParticleCount(), 20);
    fx->Emit(5);
    EXPECT_EQ(fx->ParticleCount(), 20);
}

TEST_F(Emitter, StopLetsParticlesLiveOutClearEndsThem) {
    fx->rateOverTime = 20;
    fx->startLifetime = 0.5f;
    fx->Play();
    Advance(0.5f);
    EXPECT_GT(fx->ParticleCount(), 5);
    fx->Stop();
    EXPECT_TRUE(fx->IsAlive());
    // 0.6 seconds outlasts the 0.5 second lifetime, so even the particle born last is gone.
    Advance(0.6f);
    EXPECT_EQ(fx->ParticleCount(), 0);
    EXPECT_FALSE(fx->IsAlive());

    fx->Play();
    Advance(0.3f);
    fx->Stop(true);
    EXPECT_EQ(fx->ParticleCount(), 0);
}

TEST_F(Emitter, OneShotStopsAfterItsDuration) {
    fx->looping = false;
    fx->rateOverTime = 10;
    fx->Play();
    // Emission ends after the 1 second duration, so 3 seconds still yield 10 particles.
    Advance(3);
    EXPECT_FALSE(fx->IsPlaying());
    EXPECT_EQ(fx->ParticleCount(), 10);
}

TEST_F(Emitter, GravityAndSimulationSpace) {
    fx->startSpeed = 0;
    fx->gravity = {0, -10};
    fx->simulationSpace = SimulationSpace::World;
    fx->Emit(1);
    // The fine step matters: simple Euler integration errs by half of g times t times step, here
    // 0.05, which fits the tolerance of 0.1.
    Advance(1, 0.01f);
    EXPECT_NEAR(fx->ParticlePosition(0).y, -5, 0.1) << "half g t squared";
    fx->Clear();

    fx->gravity = {};
    fx->Emit(1);
    obj.GetTransform().localPosition = {5, 0};
    EXPECT_NEAR(fx->ParticlePosition(0).x, 0, 1e-5) << "world particles stay where they were born";
    fx->Clear();
    fx->simulationSpace = SimulationSpace::Local;
    fx->Emit(1);
    // Born while the object stood at 5, the particle reads 8 after the move, so ParticlePosition
    // reports world coordinates in local mode too.
    obj.GetTransform().localPosition = {8, 0};
    EXPECT_NEAR(fx->ParticlePosition(0).x, 8, 1e-5) << "local particles ride along";
}

TEST_F(Emitter, RunsOnScaledTimeInTheScene) {
    fx->rateOverTime = 60;
    fx->Play();
    scene.RunFrame(0.5f);
    const int running = fx->ParticleCount();
    EXPECT_EQ(running, 20) << "a frame is capped at a third of a second";
    scene.time.timeScale = 0;
    for (int i = 0; i < 10; ++i) scene.RunFrame(0.1f);
    EXPECT_EQ(fx->ParticleCount(), running);
    fx->useUnscaledTime = true;
    // 0.11 seconds at rate 60 is 6.6 particles, so 6 appear and the count stays clear of a
    // rounding edge.
    scene.RunFrame(0.11f);
    EXPECT_EQ(fx->ParticleCount(), running + 6);
}

}  // namespace
}  // namespace eng
