/*
 * Turns a held trigger into timed shots and carries each shot through to its effects. PullTrigger
 * decides when a shot is due, FireOneBullet spends the round, and FirePellet casts a ray whose hit
 * may push a body and leave a mark chosen by surface. PullTrigger and FadeMuzzleFlash move their
 * timers by FrameTime, so both count on one call per frame.
 */
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/physics/body.h"
#include "engine/physics/casts.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_view.h"
#include "engine/scene/template.h"
#include "game/core/script_manager.h"
#include "game/items/noise.h"
#include "game/items/weapon_controller.h"

namespace {

constexpr float markLift = 0.02f;  ///< Metres off the surface.
constexpr float smallestMark = 0.5f;
constexpr float flashTime = 0.01f;

}  // namespace

// Letting go, or reloading, clears fireOnce, so a trigger held through a reload can fire again
// afterwards. The wait is tested before it is shortened, and canFire is read on the next call:
// with a fireRate of 0.1 and frames of 0.05 s, the third frame after a shot fires again.
void WeaponController::PullTrigger() {
    if (!fireControl || isReloading) {
        fireOnce = false;
    } else if (canFire && !fireOnce) {
        FireOneBullet();
        fireOnce = weaponType != WeaponType::Auto;
        fireTime = fireRate;
    }
    canFire = fireTime <= 0;
    fireTime = MoveTowards(fireTime, 0, FrameTime());
}

// An empty magazine only clicks, but PullTrigger still sets the wait and fireOnce, so the click
// keeps to the rate of fire. A shot costs one round however many pellets it has.
void WeaponController::FireOneBullet() {
    if (bulletsInMag <= 0) {
        bulletsInMag = 0;
        return PlaySound(soundEmpty, volumeEmpty);
    }
    animator->SetTrigger(fireAnim);
    for (int pellet = 0; pellet < bulletsPerShot; ++pellet) FirePellet();
    --bulletsInMag;
    StartMuzzleFlash();
    PlaySound(soundFire, volumeFire);
    if (enableSoundReaction) SendSoundReaction(player->Position(), soundReactionRadius, soundReactionMask);
    if (kickGO) Kick();
}

void WeaponController::FirePellet() {
    const SceneObject& eye = scriptManager->MainCamera->Object();
    // In the camera's own axes, one metre ahead. With a recoil of 0.1, a pellet strays up to 1 m
    // on each axis at 10 m.
    const Vec3 aim{RandomFloat(-recoil, recoil), RandomFloat(-recoil, recoil), 1};
    const Ray ray{eye.Position(), Normalized(eye.Rotation() * aim)};
    const std::optional<Hit> hit = CastRay(ray, shootRange, layerMask);
    if (!hit) return;
    if (const Ref<Body> body = hit->collider->AttachedBody()) body->AddForceAt(ray.direction * hitforce, hit->point);
    ShowBulletMark(*hit);
}

// An object tagged as water takes the water row instead of the one found. The default row stands
// in when a lookup gives null, and without the asset the result is null.
const SurfaceDetails* WeaponController::SurfaceOf(const Hit& hit) const {
    constexpr std::string_view waterTag = "Water";
    if (!surfaceDetails) return nullptr;
    const SurfaceDetails* surface = surfaceDetails->SurfaceAt(hit.Object(), hit.point, surfaceID);
    if (surface && hit.Object().tag == waterTag) surface = surfaceDetails->GetSurfaceDetails(waterTag);
    return surface ? surface : surfaceDetails->Row(defaultSurfaceID);
}

void WeaponController::ShowBulletMark(const Hit& hit) {
    const SurfaceDetails* surface = SurfaceOf(hit);
    if (!surface || !surface->SurfaceBulletmark || !surface->allowImpactMark) return;

    const bool sticks = surface->SurfaceTag != FleshTag;
    // The lift keeps a lasting mark from flickering against the surface it lies on.
    const Vec3 position = hit.point + hit.normal * (sticks ? markLift : 0);
    SceneObject& mark = Instantiate(surface->SurfaceBulletmark,
                                    {.position = position, .rotation = RotationBetween(axis::up, hit.normal)});
    if (sticks) {
        const float size = RandomFloat(smallestMark, 1);
        mark.SetLocalScale({size, 1, size});
        // As a child, the mark follows an object that moves.
        mark.SetParent(hit.Object());
    }
    hit.Object().Send("ApplyDamage", {weaponDamage});
}

// Starts from the current angles, so successive kicks add up.
void WeaponController::Kick() {
    kickGO->SetLocalEulerAngles(kickGO->LocalEulerAngles() - Vec3(kickUp, RandomFloat(-kickSideways, kickSideways), 0));
}

// Without a flash mesh nothing starts, not even the light.
void WeaponController::StartMuzzleFlash() {
    if (!muzzleFlash) return;
    SceneObject& flash = muzzleFlash->Object();
    flash.SetLocalEulerAngles(flash.LocalEulerAngles() + Normalized(muzzleRotation) * RandomFloat(0, 360));
    muzzleTime = 0;
    ShowMuzzleFlash(true);
}

// Tests before adding, so a flash outlasts its first call even if a frame is longer than
// flashTime: at 0.016 s per frame, the second call hides it.
void WeaponController::FadeMuzzleFlash() {
    if (muzzleTime > flashTime) return ShowMuzzleFlash(false);
    muzzleTime += FrameTime();
}

void WeaponController::ShowMuzzleFlash(bool show) {
    if (muzzleFlash) muzzleFlash->SetEnabled(show);
    if (muzzleLight) muzzleLight->SetEnabled(show);
}
