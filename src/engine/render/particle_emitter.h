#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace engine {

/// Gives off small pictures that face the camera, on scaled time. Each pair of numbers is a range to draw from.
class ParticleEmitter : public Drawable {
public:
    Asset<Material> material;
    bool playOnStart = true;  ///< Also each time that it is enabled again.
    float rate = 10;          ///< Particles a second.
    int burst = 0;            ///< Particles at once when it starts to play.
    float duration = 0;       ///< Seconds after which it stops by itself; 0 for never.
    Vec3 area;                ///< The size of the box in which particles are born.
    Vec3 direction = axis::up;
    float spread = 15;  ///< Degrees off `direction`, up to 180.
    Vec2 speed{1};
    Vec2 lifetime{1};
    Vec2 size{0.1f};
    float growth = 1;   ///< The size at the end of a life, as a multiple of that at birth.
    float spin = 0;     ///< The fastest turn, in degrees a second. Particles that spin are born at any angle.
    float gravity = 0;  ///< Metres a second squared, downward.
    float drag = 0;     ///< The rate at which speed is lost, per second.
    Color color;
    Color endColor = colors::white.WithAlpha(0);
    float fadeIn = 0;            ///< The share of a life that a particle takes to appear.
    bool flat = false;           ///< Particles lie level, as foam does, instead of facing the camera.
    bool followsObject = false;  ///< Particles move with the object, as the flame of a carried candle must.

    static void Describe(Type<ParticleEmitter>& type);
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;

    /// Does nothing while it is playing.
    void Play();
    /// Gives off no more; those in the air live on.
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list, const Viewpoint& view) const override;

private:
    struct Particle {
        Vec3 position;  ///< From Origin, along the world's axes.
        Vec3 velocity;
        float age = 0;  ///< From 0 to 1.
        float ageing = 0;
        float size = 0;
        float angle = 0;
        float spin = 0;
    };

    Vec3 Origin() const { return followsObject ? Position() : Vec3(0); }
    float SizeOf(const Particle& particle) const { return particle.size * Lerp(1.f, growth, particle.age); }
    void Advance(float seconds);
    void Emit(float seconds);
    Particle NewParticle() const;

    std::vector<Particle> particles;
    bool playing = false;
    float playTime = 0;
    float owed = 0;  ///< Particles that are due, with the fraction of the next.
};

}  // namespace engine
