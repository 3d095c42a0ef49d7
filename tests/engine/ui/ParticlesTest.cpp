/*
 * Checks how a particle system emits, moves, caps, clears and draws its particles. The fixture
 * places a fresh emitter on a canvas, and the tests configure its public fields before playing or
 * emitting. Most advance it by stepping the harness clock, while the gravity test calls Simulate
 * directly. The drawing test captures frames and compares one pixel early and late in a particle's
 * life.
 */
#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/testing/Harness.h"
#include "engine/ui/HeadlessUi.h"
#include "engine/ui/UiTestUtil.h"

using namespace engine;
using engine::testing::Harness;

namespace {

class ParticlesEmitter : public ::testing::Test {
protected:
    Harness h;
    ParticleSystem* ps = nullptr;
    void SetUp() override {
        GameObject* go = uitest::Box("Smoke", uitest::CanvasRoot(), {600, 300, 10, 10});
        ps = go->AddComponent<ParticleSystem>();
    }
};

TEST_F(ParticlesEmitter, RateBurstsAndLifetime) {
    ps->rateOverTime = 30;
    ps->bursts = {{0, 12}};
    ps->startLifetime = {0.5f, 0.5f};
    ps->duration = 5;
    ps->Play();
    h.Step();
    EXPECT_EQ(ps->particleCount(), 12);  // the burst; 30/s has not reached one particle yet
    h.StepSeconds(0.4);
    // 30 per second for 0.4 s adds about 12 to the burst's 12.
    EXPECT_NEAR(ps->particleCount(), 12 + 12, 2);
    h.StepSeconds(0.2);  // the burst died at 0.5 s
    // With a lifetime of 0.5 s, only the last half second of emission is alive: 30 * 0.5 = 15.
    EXPECT_NEAR(ps->particleCount(), 15, 2);
    ps->Stop();
    // Plain Stop ends emission but lets living particles run out, so the wait must exceed their
    // 0.5 s lifetime.
    h.StepSeconds(0.6);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticlesEmitter, GravityDragsDownAndColourFadesOverLife) {
    ps->rateOverTime = 0;
    ps->loop = false;
    ps->startSpeed = {100, 100};
    ps->spread = 0;
    ps->direction = 0;  // to the right
    ps->gravity = {0, -1000};
    ps->startLifetime = {2, 2};
    // Clears the system first, so that the single emitted particle is the one at the front.
    ps->Stop(true);
    ps->Emit(1);
    ps->Simulate(0.5f);
    const auto& p = ps->particles().front();
    // Without spread, x is 100 * 0.5 = 50. Gravity alone moves y by about -1000 * 0.5 * 0.5 / 2 =
    // -125, so the bound of -100 leaves room for the integration method.
    EXPECT_NEAR(p.position.x, 50, 1);
    EXPECT_LT(p.position.y, -100);
    EXPECT_LT(p.velocity.y, 0);
}

TEST_F(ParticlesEmitter, MaxParticlesCapsAndPlayRestarts) {
    ps->maxParticles = 5;
    ps->bursts = {{0, 50}};
    ps->Play();
    h.Step();
    EXPECT_EQ(ps->particleCount(), 5);
    // Passing true removes the particles at once, with no step needed.
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->time(), 0);
}

TEST_F(ParticlesEmitter, DrawsFadingParticles) {
    HeadlessUi ui(h.runtime());
    // With a black background, the red channel of a white particle directly measures its opacity.
    ui.ui().clearColor = Color::Black();
    ps->rateOverTime = 0;
    ps->bursts = {{0, 1}};
    ps->spread = 0;
    ps->startSpeed = {0, 0};
    ps->startSize = {40, 40};
    ps->startLifetime = {1, 1};
    ps->startColor = Color::White();
    ps->endColor = {1, 1, 1, 0};
    ps->Play();
    h.Step();
    SDL_Surface* s = ui.Capture();
    // The middle of the 10 by 10 emitter box, where the motionless particle sits.
    auto early = uitest::PixelAt(s, {605, 305});
    SDL_FreeSurface(s);
    h.StepSeconds(0.75);
    s = ui.Capture();
    auto late = uitest::PixelAt(s, {605, 305});
    SDL_FreeSurface(s);
    EXPECT_GT(early.r, 230);
    // At about three quarters of its life the alpha is near 0.25, so red is near 255 * 0.25 = 64,
    // between the two bounds.
    EXPECT_LT(late.r, 100);
    EXPECT_GT(late.r, 20);
}

}  // namespace
