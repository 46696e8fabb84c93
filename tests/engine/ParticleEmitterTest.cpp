/*
 * Checks how a particle emitter gives out, ages, stops and clears its particles, on a headless
 * backend whose clock the tests move by hand. Tests add emitters to the fixture's scene, start
 * them through Play or an enable, step time with Seconds, and then read the particles back as
 * plain data. Time moves in frames of an eighth of a second, so counts, ages and positions can be
 * worked out by hand.
 */
#include "engine/ParticleEmitter.h"

#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/ParticleEffects.h"
#include "engine/Scene.h"
#include "engine/backends/headless/HeadlessBackend.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Engine::GameObject;
using Engine::Particle;
using Engine::ParticleEffects;
using Engine::ParticleEmitter;
using Engine::ParticleSettings;
using Engine::ParticleStopBehavior;
using ::testing::FloatNear;
using ::testing::SizeIs;

class ParticleEmitterTest : public ::testing::Test {
protected:
    Engine::HeadlessBackend backend;
    // The scene belongs to the backend. Members are initialised in the order they are declared, so
    // backend has to stay above this reference.
    Engine::Scene& scene = backend.GetScene();

    // The 8 is a frame rate: 0.5 seconds runs four frames of 0.125. Keep to multiples of 0.125,
    // which a float holds exactly, so that ages add up without rounding.
    void Seconds(double seconds) { backend.Advance(seconds, 8); }
};

TEST_F(ParticleEmitterTest, EmitsItsBurstAndRateAndMovesParticlesAsData) {
    ParticleEmitter& emitter =
        scene.CreateGameObject("Sparks").AddComponent<ParticleEmitter>(ParticleSettings{
            .EmissionRate = 8.0f, .Burst = 3, .Lifetime = 1.0f, .StartSpeed = 2.0f, .SpreadDegrees = 0.0f});
    emitter.Play();
    EXPECT_TRUE(emitter.IsPlaying());
    // Play gives out the burst at once, before a frame has run.
    EXPECT_THAT(emitter.Particles(), SizeIs(3));

    Seconds(0.5);
    // Four frames at 8 a second add one particle each.
    EXPECT_THAT(emitter.Particles(), SizeIs(3 + 4));
    // Straight up at 2 units/s; the burst has flown for half a second.
    const Particle& first = emitter.Particles().front();
    EXPECT_THAT(first.Position.x, FloatNear(0.0f, 1e-5f));
    EXPECT_THAT(first.Position.y, FloatNear(1.0f, 1e-5f));
    EXPECT_THAT(first.Age, FloatNear(0.5f, 1e-6f));

    // After a second the burst is gone and the rate keeps about 8 alive.
    Seconds(0.625);
    // Nine frames, 1.125 s, have given nine particles by rate. The first of them was born at 0.125
    // and has just reached its lifetime of 1, which ends it, so eight remain.
    EXPECT_THAT(emitter.Particles(), SizeIs(8));
    emitter.Stop();
    EXPECT_FALSE(emitter.IsPlaying());
    // Stop ends the emission but lets living particles fly on. The youngest was born in the last
    // frame and runs out exactly one second later.
    EXPECT_TRUE(emitter.IsAlive());
    Seconds(1.0);
    EXPECT_FALSE(emitter.IsAlive());
}

TEST_F(ParticleEmitterTest, DurationCapAndGravityShapeTheEffect) {
    ParticleEmitter& emitter = scene.CreateGameObject("Coins").AddComponent<ParticleEmitter>(
        ParticleSettings{.EmissionRate = 80.0f,
                         .Lifetime = 10.0f,
                         .StartSpeed = 0.0f,
                         .Gravity = {0.0f, -10.0f, 0.0f},
                         .MaxParticles = 30,
                         .Duration = 0.25f});
    emitter.Play();
    Seconds(0.25);
    EXPECT_FALSE(emitter.IsPlaying());
    // At 80 a second for a Duration of 0.25, two frames give ten particles each. The emitter then
    // stops by itself, still below its cap of 30.
    EXPECT_THAT(emitter.Particles(), SizeIs(20));
    Seconds(0.25);
    EXPECT_THAT(emitter.Particles(), SizeIs(20));
    // The first was born at the end of the first frame and has fallen for three.
    EXPECT_THAT(emitter.Particles().front().Velocity.y, FloatNear(-3.75f, 1e-5f));

    // A second run adds to the 20 particles still alive, as they live for 10 s. It would give 20
    // more, but MaxParticles leaves room for ten.
    emitter.Play();
    Seconds(1.0);
    EXPECT_THAT(emitter.Particles(), SizeIs(30));
}

TEST_F(ParticleEmitterTest, PlayAndStopReachEveryActiveEmitterBelow) {
    GameObject& effect = scene.CreateGameObject("FxMerge");
    ParticleEmitter& own = effect.AddComponent<ParticleEmitter>();
    GameObject& ring = scene.CreateGameObject("Ring", &effect);
    ParticleEmitter& ringEmitter = ring.AddComponent<ParticleEmitter>();
    ParticleEmitter& deep = scene.CreateGameObject("Stars", &ring).AddComponent<ParticleEmitter>();
    GameObject& hidden = scene.CreateGameObject("Hidden", &effect);
    ParticleEmitter& off = hidden.AddComponent<ParticleEmitter>();
    hidden.SetActive(false);

    // Collect goes depth first, a parent before its children, and lists the emitter on the
    // inactive object too. It is Play that passes that one over.
    EXPECT_EQ(ParticleEffects::Collect(effect),
              (std::vector<ParticleEmitter*>{&own, &ringEmitter, &deep, &off}));
    ParticleEffects::Play(effect);
    EXPECT_TRUE(own.IsPlaying());
    EXPECT_TRUE(deep.IsPlaying());
    EXPECT_FALSE(off.IsPlaying());
    Seconds(0.5);
    // Five in half a second follows from the default settings, so this count has to change if they
    // do.
    EXPECT_THAT(deep.Particles(), SizeIs(5));

    // Stopping at the ring reaches its own emitter and the one below, not the parent's. Particles
    // already out keep the ring alive.
    ParticleEffects::Stop(ring);
    EXPECT_TRUE(own.IsPlaying());
    EXPECT_FALSE(ringEmitter.IsPlaying());
    EXPECT_FALSE(deep.IsPlaying());
    EXPECT_TRUE(ParticleEffects::IsAlive(ring));

    // Clearing takes the living particles as well, so the effect is over without another frame.
    ParticleEffects::Stop(effect, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(ParticleEffects::IsAlive(effect));
}

TEST_F(ParticleEmitterTest, DeactivationClearsAndPlayOnEnableStartsAgain) {
    GameObject& object = scene.CreateGameObject("Packing");
    // The object is active already, so adding the component enables it and starts the emitter
    // without a call to Play.
    ParticleEmitter& emitter = object.AddComponent<ParticleEmitter>(ParticleSettings{.PlayOnEnable = true});
    EXPECT_TRUE(emitter.IsPlaying());
    Seconds(0.5);
    object.SetActive(false);
    EXPECT_FALSE(emitter.IsAlive());
    // Play on an inactive object is ignored; it is the enable below that starts the emitter again.
    emitter.Play();
    EXPECT_FALSE(emitter.IsPlaying());
    object.SetActive(true);
    EXPECT_TRUE(emitter.IsPlaying());

    const auto material = std::make_shared<const Engine::Material>("Packing_01");
    emitter.SetMaterial(material);
    EXPECT_EQ(emitter.GetMaterial()->Name(), "Packing_01");
    emitter.SetMaterial(nullptr);
    EXPECT_EQ(emitter.GetMaterial(), nullptr);
}

TEST_F(ParticleEmitterTest, AParticleGrowsAndFadesOverItsLifeInItsMaterialsTint) {
    ParticleEmitter& emitter = scene.CreateGameObject("Fireworks")
                                   .AddComponent<ParticleEmitter>(ParticleSettings{.Burst = 1,
                                                                                   .Lifetime = 2.0f,
                                                                                   .StartSpeed = 0.0f,
                                                                                   .StartSize = 0.1f,
                                                                                   .EndSize = 0.5f,
                                                                                   .FadeOut = true});
    emitter.SetColor({1.0f, 0.5f, 1.0f, 1.0f});
    emitter.SetMaterial(std::make_shared<Engine::Material>("Materials/Spark", Engine::TextureId{3},
                                                           Engine::Color{0.5f, 1, 1, 1}));
    emitter.Play();
    Seconds(0.5);
    // The reference points at a particle the emitter holds, so time must not advance while p is in
    // use.
    const Particle& p = emitter.Particles().front();
    // A quarter of the 2 s life has passed: 0.1 + 0.25 * (0.5 - 0.1) = 0.2.
    EXPECT_THAT(emitter.SizeOf(p), FloatNear(0.2f, 1e-5f));
    const Engine::Color color = emitter.ColorOf(p);
    // Emitter colour and material tint multiply channel by channel: red is 1 * 0.5, green 0.5 * 1.
    // Alpha is scaled by the life left as well, 1 - 0.25.
    EXPECT_THAT(color.r, FloatNear(0.5f, 1e-6f));
    EXPECT_THAT(color.g, FloatNear(0.5f, 1e-6f));
    EXPECT_THAT(color.a, FloatNear(0.75f, 1e-5f));

    // Without an end size or fading it stays as it was born.
    emitter.Settings().EndSize = -1.0f;
    emitter.Settings().FadeOut = false;
    // Size and colour are worked out from the settings when asked for, so the change shows on a
    // particle already in flight.
    EXPECT_THAT(emitter.SizeOf(p), FloatNear(0.1f, 1e-6f));
    EXPECT_THAT(emitter.ColorOf(p).a, FloatNear(1.0f, 1e-6f));
}

} // namespace
