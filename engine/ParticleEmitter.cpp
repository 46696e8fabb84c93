/*
 * Runs a particle effect from start to last particle. Play resets the clock, emits the burst and
 * turns updating on; Update then moves the particles, drops expired ones and emits new ones by
 * rate. Updating turns itself off once nothing is emitting and no particle is left. SizeOf and
 * ColorOf derive the look from a particle's age, so neither is stored per particle.
 */
#include "engine/ParticleEmitter.h"

#include "engine/Material.h"
#include "engine/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// How far through its life a particle is, 0..1.
float Life(const Particle& particle) {
    // A lifetime of 0 counts as fully lived, which also avoids dividing by it.
    return particle.Lifetime > 0.0f ? Mathf::Clamp01(particle.Age / particle.Lifetime) : 1.0f;
}

} // namespace

ParticleEmitter::ParticleEmitter(ParticleSettings settings, std::uint32_t seed)
    : mSettings(settings), mRandom(seed) {}

void ParticleEmitter::Play() {
    // Playing again while emitting changes nothing. After a plain Stop it restarts, and particles
    // still in flight stay and count towards the maximum.
    if (mPlaying || !IsActiveAndEnabled()) {
        return;
    }
    mPlaying = true;
    mPlayTime = 0.0;
    mEmitCarry = 0.0f;
    Emit(mSettings.Burst);
    SetUpdating(true);
}

// Updating stays on here, so particles left after a plain stop keep moving until they expire.
void ParticleEmitter::Stop(ParticleStopBehavior behavior) {
    mPlaying = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) {
        Clear();
    }
}

void ParticleEmitter::OnEnable() {
    if (mSettings.PlayOnEnable) {
        Play();
    }
}

void ParticleEmitter::OnDisable() {
    Stop(ParticleStopBehavior::StopEmittingAndClear);
    SetUpdating(false);
}

void ParticleEmitter::Update(float deltaTime) {
    for (Particle& p : mParticles) {
        p.Age += deltaTime;
        p.Velocity += mSettings.Gravity * deltaTime;
        p.Position += p.Velocity * deltaTime;
    }
    // Expired particles go before new ones are emitted, which frees their room under the maximum
    // in the same frame.
    std::erase_if(mParticles, [](const Particle& p) { return p.Age >= p.Lifetime; });

    if (mPlaying) {
        float emitting = deltaTime;
        mPlayTime += static_cast<double>(deltaTime);
        // With a duration of 1 s, a frame of 0.05 s that ends at 1.02 s emits for 0.03 s.
        if (mSettings.Duration > 0.0f && mPlayTime >= static_cast<double>(mSettings.Duration)) {
            // Only the part of the frame before the end emits.
            emitting -= static_cast<float>(mPlayTime - static_cast<double>(mSettings.Duration));
            mPlaying = false;
        }
        // The fraction is carried over so low rates still emit: at 10 per second, frames of 0.25 s
        // give 2.5, so 2 come out, then 0.5 + 2.5 gives 3.
        mEmitCarry += std::max(mSettings.EmissionRate, 0.0f) * std::max(emitting, 0.0f);
        const float whole = std::floor(mEmitCarry);
        mEmitCarry -= whole;
        Emit(static_cast<int>(whole));
    }
    if (!IsAlive()) {
        SetUpdating(false);
    }
}

float ParticleEmitter::SizeOf(const Particle& particle) const {
    // A negative end size means the size stays constant.
    const float end = mSettings.EndSize < 0.0f ? mSettings.StartSize : mSettings.EndSize;
    return Mathf::Lerp(mSettings.StartSize, end, Life(particle));
}

Color ParticleEmitter::ColorOf(const Particle& particle) const {
    Color color = GetColor();
    if (mMaterial != nullptr) {
        color = color * mMaterial->Tint();
    }
    if (mSettings.FadeOut) {
        color.a *= 1.0f - Life(particle);
    }
    return color;
}

void ParticleEmitter::Emit(int count) {
    // Particles beyond the maximum are dropped, not saved for later frames.
    const int room = std::max(mSettings.MaxParticles - static_cast<int>(mParticles.size()), 0);
    count = std::min(count, room);
    std::uniform_real_distribution<float> unit(-0.5f, 0.5f);
    for (int i = 0; i < count; ++i) {
        // 90 degrees is straight up and the spread is the full cone: 30 gives angles from 75 to
        // 105.
        const float angle = (90.0f + mSettings.SpreadDegrees * unit(mRandom)) * Mathf::Deg2Rad;
        Particle p;
        p.Position = {mSettings.ShapeSize.x * unit(mRandom), mSettings.ShapeSize.y * unit(mRandom), 0.0f};
        p.Velocity = Vector3(std::cos(angle), std::sin(angle), 0.0f) * mSettings.StartSpeed;
        p.Lifetime = mSettings.Lifetime;
        mParticles.push_back(p);
    }
}

} // namespace Engine
