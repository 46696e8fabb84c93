#pragma once

#include "engine/Color.h"
#include "engine/Renderer.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

#include <cstdint>
#include <memory>
#include <random>
#include <span>
#include <vector>

namespace Engine {

class Material;

// One live particle, in the emitter's local space (a renderer places it at
// the emitter's transform).
struct Particle {
    Vector3 Position;
    Vector3 Velocity;
    float Age = 0.0f;
    float Lifetime = 0.0f;
};

struct ParticleSettings {
    // Particles per second while emitting.
    float EmissionRate = 10.0f;
    // Emitted at once when Play starts.
    int Burst = 0;
    // Seconds a particle lives.
    float Lifetime = 1.0f;
    // Units per second, in a direction within SpreadDegrees of straight up.
    float StartSpeed = 1.0f;
    float SpreadDegrees = 360.0f;
    Vector3 Gravity{};
    // Particles start anywhere in this box around the emitter.
    Vector2 ShapeSize{};
    int MaxParticles = 100;
    // Width and height of a particle's square in the emitter's units, at
    // its birth and at the end of its life (a negative end keeps the start).
    float StartSize = 0.2f;
    float EndSize = -1.0f;
    // The particle's alpha falls from full to nothing over its life.
    bool FadeOut = false;
    // Seconds of emission after Play; 0 emits until Stop.
    float Duration = 0.0f;
    bool PlayOnEnable = false;
};

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

// A minimal particle system: emits while playing and simulates its particles
// as plain data (position, velocity, age), which a window backend draws and
// the headless one ignores. Deactivating stops and clears it. The random
// spread is seeded, so a run repeats exactly.
//
// It is a world Renderer, so its particles are drawn in the world's order
// with the sprites (world z, then sort order): each one a square of its
// size, the material's texture (a plain square without one) tinted by the
// material's tint times the emitter's colour, faded as its settings say.
class ParticleEmitter : public Renderer {
public:
    explicit ParticleEmitter(ParticleSettings settings = {}, std::uint32_t seed = 1);

    // Changes apply to the particles emitted from then on.
    ParticleSettings& Settings() { return mSettings; }
    const ParticleSettings& Settings() const { return mSettings; }
    float EmissionRate() const { return mSettings.EmissionRate; }
    void SetEmissionRate(float rate) { mSettings.EmissionRate = rate; }
    float Lifetime() const { return mSettings.Lifetime; }
    void SetLifetime(float seconds) { mSettings.Lifetime = seconds; }

    const std::shared_ptr<const Material>& GetMaterial() const { return mMaterial; }
    // nullptr clears it.
    void SetMaterial(std::shared_ptr<const Material> material) { mMaterial = std::move(material); }

    // Starts emitting (with the burst); ignored while playing or inactive.
    void Play();
    void Stop(ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear() { mParticles.clear(); }
    // Emitting now.
    bool IsPlaying() const { return mPlaying; }
    // Emitting, or particles still alive.
    bool IsAlive() const { return mPlaying || !mParticles.empty(); }
    std::span<const Particle> Particles() const { return mParticles; }

    // A particle's side in the emitter's units, and the colour it is drawn
    // in, at its age.
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update(float deltaTime) override;

private:
    void Emit(int count);

    ParticleSettings mSettings;
    std::shared_ptr<const Material> mMaterial;
    std::vector<Particle> mParticles;
    std::minstd_rand mRandom;
    double mPlayTime = 0.0;
    float mEmitCarry = 0.0f;
    bool mPlaying = false;
};

} // namespace Engine
