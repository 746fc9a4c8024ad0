/*
 * Simulates particles on the processor and submits them as quads. Once a frame the living ones age
 * and move, and then, while the emitter plays, new ones are born from a running count of those
 * owed. Stopping ends only the births, whereas disabling also removes the living. Positions are
 * kept relative to an origin that is either the object or the world's zero, and each use for
 * bounds or drawing adds it back.
 */
#include "engine/render/particle_emitter.h"

#include "engine/base/random.h"
#include "engine/render/draw_list.h"
#include "engine/scene/clock.h"
#include "engine/scene/type.h"

namespace engine {
namespace {

constexpr size_t mostParticles = 1000;

float RandomIn(Vec2 range) {
    return RandomFloat(range.x, range.y);
}

/// Evenly spread over the directions within `angle` of +z.
Vec3 RandomInCone(float angle) {
    // Equal steps in the cosine cover equal areas of a sphere, whereas drawing the angle itself
    // would crowd directions round the middle. At 180 degrees the range is -1 to 1, the whole
    // sphere.
    const float ahead = RandomFloat(std::cos(Radians(angle)), 1);
    const float turn = RandomFloat(0, 2 * pi);
    return {Vec2(std::cos(turn), std::sin(turn)) * std::sqrt(std::max(1 - ahead * ahead, 0.f)), ahead};
}

}  // namespace

void ParticleEmitter::Describe(Type<ParticleEmitter>& type) {
    type.Extends<Drawable>();
    type.CreateEarly();
    type.Field("material", &ParticleEmitter::material);
    type.Field("playOnStart", &ParticleEmitter::playOnStart);
    type.Field("rate", &ParticleEmitter::rate);
    type.Field("burst", &ParticleEmitter::burst);
    type.Field("duration", &ParticleEmitter::duration);
    type.Field("area", &ParticleEmitter::area);
    type.Field("direction", &ParticleEmitter::direction);
    type.Field("spread", &ParticleEmitter::spread);
    type.Field("speed", &ParticleEmitter::speed);
    type.Field("lifetime", &ParticleEmitter::lifetime);
    type.Field("size", &ParticleEmitter::size);
    type.Field("growth", &ParticleEmitter::growth);
    type.Field("spin", &ParticleEmitter::spin);
    type.Field("gravity", &ParticleEmitter::gravity);
    type.Field("drag", &ParticleEmitter::drag);
    type.Field("color", &ParticleEmitter::color);
    type.Field("endColor", &ParticleEmitter::endColor);
    type.Field("fadeIn", &ParticleEmitter::fadeIn);
    type.Field("flat", &ParticleEmitter::flat);
    type.Field("followsObject", &ParticleEmitter::followsObject);
    type.State("playing", &ParticleEmitter::IsPlaying);
    type.State("particleCount", &ParticleEmitter::ParticleCount);
    type.Operation("Play", &ParticleEmitter::Play);
    type.Operation("Stop", &ParticleEmitter::Stop);
}

void ParticleEmitter::OnEnable() {
    Drawable::OnEnable();
    if (playOnStart) Play();
}

void ParticleEmitter::OnDisable() {
    Drawable::OnDisable();
    Stop();
    particles.clear();
}

void ParticleEmitter::OnAfterFrame() {
    // Moving comes before emitting, so that newborn particles are first shown at age 0 where they
    // were born.
    Advance(FrameTime());
    if (playing) Emit(FrameTime());
}

void ParticleEmitter::Play() {
    if (std::exchange(playing, true)) return;
    playTime = 0;
    // The burst is only owed here; the next Emit gives it off, under the same limit on particles.
    owed += burst;
}

void ParticleEmitter::Advance(float seconds) {
    // Exponential decay makes drag alone independent of the frame rate: two half steps multiply to
    // the same factor as one whole step.
    const float keptSpeed = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.age += particle.ageing * seconds;
        particle.velocity = (particle.velocity + axis::down * gravity * seconds) * keptSpeed;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= 1; });
}

void ParticleEmitter::Emit(float seconds) {
    owed += rate * seconds;
    // At 10 a second, a step of 0.25 s owes 2.5: two are born and 0.5 carries over.
    for (; owed >= 1 && particles.size() < mostParticles; --owed) particles.push_back(NewParticle());
    // When the limit ends the loop early, this drops the whole particles still owed, so that no
    // backlog bursts out once there is room.
    owed = std::fmod(owed, 1.f);
    playTime += seconds;
    if (duration > 0 && playTime >= duration) Stop();
}

ParticleEmitter::Particle ParticleEmitter::NewParticle() const {
    const Vec3 place = area * Vec3{RandomFloat(-0.5f, 0.5f), RandomFloat(-0.5f, 0.5f), RandomFloat(-0.5f, 0.5f)};
    // Read from the right: a direction in a cone round +z, turned onto the emitter's direction,
    // then turned with the object.
    const Vec3 heading = Rotation() * RotationBetween(axis::forward, direction) * RandomInCone(spread);
    // The origin is taken off because Submit and WorldBounds add it again.
    return {.position = Object().PointToWorld(place) - Origin(),
            .velocity = heading * RandomIn(speed),
            .ageing = FractionOf(1, RandomIn(lifetime)),
            .size = RandomIn(size),
            .angle = spin != 0 ? RandomFloat(0, 360) : 0,
            .spin = RandomFloat(-spin, spin)};
}

Bounds ParticleEmitter::WorldBounds() const {
    Bounds bounds{Position(), Position()};
    const Vec3 origin = Origin();
    for (const Particle& particle : particles) {
        // A whole size each way is enough at any angle, since a square's corner lies about 0.71 of
        // its side from the centre.
        bounds.Include(origin + particle.position - SizeOf(particle));
        bounds.Include(origin + particle.position + SizeOf(particle));
    }
    return bounds;
}

void ParticleEmitter::Submit(DrawList& list, const Viewpoint& view) const {
    if (particles.empty() || !material) return;
    const Vec3 right = flat ? axis::right : Vec3(view.toWorld[0]);
    const Vec3 up = flat ? axis::forward : Vec3(view.toWorld[1]);
    DrawItem item{.material = material.Get(), .bounds = WorldBounds(), .layer = Object().GetLayer()};
    for (const Particle& particle : particles) {
        // At angle 0 the quad runs along right and down; other angles turn both edges together, so
        // it stays square.
        const Vec2 turn = Vec2(std::cos(Radians(particle.angle)), std::sin(Radians(particle.angle))) * SizeOf(particle);
        const Vec3 across = right * turn.x + up * turn.y;
        const Vec3 down = right * turn.y - up * turn.x;
        Color tint = Lerp(color, endColor, particle.age);
        // With a fadeIn of 0.2, a particle at age 0.1 has half its alpha.
        tint.a *= Clamp01(FractionOf(particle.age, fadeIn));
        const Vec3 topLeft = Origin() + particle.position - (across + down) / 2.f;
        list.AddQuad({.topLeft = topLeft, .across = across, .down = down, .color = tint}, item);
    }
    // One item stands for all the emitter's particles, and it joins the list after their quads
    // have been added with it.
    list.items.push_back(item);
}

}  // namespace engine
