#pragma once
#include <memory>
#include <random>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

// A small emitter for smoke, sparks and coin bursts: particles live in the emitter's own space,
// drawn where the emitter sits in the UI tree.
class ParticleSystem : public Graphic {
public:
    struct Range {
        float min = 1, max = 1;
    };
    struct Burst {
        float time = 0;
        int count = 10;
    };

    std::shared_ptr<const Sprite> sprite;  // none: square particles
    float duration = 1;
    bool loop = true;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    int maxParticles = 200;
    float rateOverTime = 10;  // particles per second while playing
    std::vector<Burst> bursts;
    Range startLifetime{1, 1};
    Range startSpeed{100, 100};
    Range startSize{16, 16};
    Range startRotation{0, 0};    // degrees
    Range angularVelocity{0, 0};  // degrees per second
    float direction = 90;         // degrees, 90 = up
    float spread = 30;            // full cone angle, degrees
    Vector2 emitBox{0, 0};        // particles start anywhere in this box around the pivot
    Vector2 gravity{0, 0};        // canvas units per second squared
    float drag = 0;               // fraction of speed lost per second
    Color startColor = Color::White();
    Color endColor = Color::White();  // colour (and alpha) at the end of a particle's life
    float endSizeScale = 1;
    uint32_t seed = 1;

    ParticleSystem() { raycastTarget = false; }
    const char* TypeName() const override { return "ParticleSystem"; }
    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

    // Starts from the beginning of the emission (bursts again).
    void Play();
    // Stops emitting; live particles finish unless clear.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    void Emit(int count);
    // Advances by dt seconds (what Update does each frame).
    void Simulate(float dt);

    bool isPlaying() const { return playing_; }
    // Playing or still showing particles.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }

    struct Particle {
        Vector2 position, velocity;
        float age = 0, lifetime = 1;
        float size = 1, rotation = 0, angularVelocity = 0;
    };
    const std::vector<Particle>& particles() const { return particles_; }

    void Draw(DrawContext& ctx) const override;

protected:
    void Awake() override;
    void Update() override;

private:
    float Pick(Range r);
    std::vector<Particle> particles_;
    std::mt19937 rng_{1};
    bool playing_ = false;
    float time_ = 0;
    float emitCarry_ = 0;
    size_t nextBurst_ = 0;
};

}  // namespace engine
