#include "engine/particles/ParticleSystem.h"

#include <cmath>

#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/DrawContext.h"
#include "engine/ui/SpriteInfo.h"

namespace engine {

void ParticleSystem::Awake() {
    rng_.seed(seed);
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    playing_ = true;
    time_ = 0;
    emitCarry_ = 0;
    nextBurst_ = 0;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

float ParticleSystem::Pick(Range r) {
    if (r.max <= r.min) return r.min;
    return std::uniform_real_distribution<float>(r.min, r.max)(rng_);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        p.position = {Pick({-emitBox.x / 2, emitBox.x / 2}), Pick({-emitBox.y / 2, emitBox.y / 2})};
        float a = (direction + Pick({-spread / 2, spread / 2})) * 3.14159265f / 180.0f;
        float s = Pick(startSpeed);
        p.velocity = {std::cos(a) * s, std::sin(a) * s};
        p.lifetime = std::max(0.01f, Pick(startLifetime));
        p.size = Pick(startSize);
        p.rotation = Pick(startRotation);
        p.angularVelocity = Pick(angularVelocity);
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        if (drag > 0) p.velocity = p.velocity * std::max(0.0f, 1 - drag * dt);
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    float before = time_;
    time_ += dt;
    while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= time_) {
        if (bursts[nextBurst_].time >= before || before == 0) Emit(bursts[nextBurst_].count);
        ++nextBurst_;
    }
    emitCarry_ += rateOverTime * dt;
    int n = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(n);
    Emit(n);
    if (time_ >= duration) {
        if (loop) {
            time_ = std::fmod(time_, std::max(0.001f, duration));
            nextBurst_ = 0;
        } else {
            playing_ = false;
        }
    }
}

void ParticleSystem::Update() {
    Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleSystem::Draw(DrawContext& ctx) const {
    if (particles_.empty() || !ctx.renderer) return;
    auto info = DescribeSprite(sprite.get());
    std::shared_ptr<Texture> tex;
    Vector2 px = ctx.PixelScale();
    if (info && ctx.textures) {
        float big = 0;
        for (auto& p : particles_) big = std::max(big, p.size);
        tex = ctx.textures->Get(info->path, static_cast<int>(std::ceil(big * px.x)),
                                static_cast<int>(std::ceil(big * px.y)));
        if (!tex) return;
    }
    for (const Particle& p : particles_) {
        float t = p.lifetime > 0 ? math::Clamp01(p.age / p.lifetime) : 1;
        Color c = Color::Lerp(startColor, endColor, t);
        Color tint = DrawColor(ctx.alpha);
        c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
        if (c.a <= 0.002f) continue;
        float half = p.size * math::Lerp(1, endSizeScale, t) / 2;
        float rad = p.rotation * 3.14159265f / 180.0f, cs = std::cos(rad), sn = std::sin(rad);
        auto corner = [&](float x, float y) {
            return ctx.localToCanvas.Apply({p.position.x + x * cs - y * sn, p.position.y + x * sn + y * cs});
        };
        Vector2 q[4] = {corner(-half, -half), corner(-half, half), corner(half, half), corner(half, -half)};
        if (ctx.CulledOut(q)) continue;
        ctx.renderer->DrawQuad(tex.get(), q, c);
    }
}

}  // namespace engine
