/*
 * Wears down an object's health and, when it runs out, swaps the object for a broken prefab,
 * optionally leaving contents behind and throwing the pieces outwards. ApplyDamage leads to
 * BreakObject, which can also be called directly, and isBroken makes the break happen once. Health
 * and that flag are saved, so a broken object stays hidden after loading.
 */
#include "game/interaction/breakable_object.h"

#include "engine/audio/sound_source.h"
#include "engine/base/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "game/interaction/floating_icon_manager.h"
#include "game/save/save_game_handler.h"
#include "game/save/saved_block.h"

void BreakableObject::Describe(Type<BreakableObject>& type) {
    type.Field("ObjectHealth", &BreakableObject::ObjectHealth);
    type.Field("BrokenPrefab", &BreakableObject::BrokenPrefab);
    type.Field("BrokenRotation", &BreakableObject::BrokenRotation);
    type.Field("BreakSound", &BreakableObject::BreakSound);
    type.Field("BreakVolume", &BreakableObject::BreakVolume);
    type.Field("ObjectsInside", &BreakableObject::ObjectsInside);
    type.Field("SpawnObjectInside", &BreakableObject::SpawnObjectInside);
    type.Field("RandomObject", &BreakableObject::RandomObject);
    type.Field("AddFloatingIcon", &BreakableObject::AddFloatingIcon);
    type.Field("Center", &BreakableObject::Center);
    type.Field("SpawnedRotation", &BreakableObject::SpawnedRotation);
    type.Field("DestroyPieces", &BreakableObject::DestroyPieces);
    type.Field("PiecesKeepRange", &BreakableObject::PiecesKeepRange);
    type.Field("ExplosionEffect", &BreakableObject::ExplosionEffect);
    type.Field("ExplosionPower", &BreakableObject::ExplosionPower);
    type.Field("ExplosionRadius", &BreakableObject::ExplosionRadius);
    type.Field("UpwardsModifer", &BreakableObject::UpwardsModifer);
    type.State("isBroken", &BreakableObject::isBroken);
    type.Operation("ApplyDamage", &BreakableObject::ApplyDamage);
    type.Operation("BreakObject", &BreakableObject::BreakObject);
}

void BreakableObject::ApplyDamage(float damage) {
    if (isBroken) return;
    ObjectHealth -= damage;
    if (ObjectHealth <= 0) BreakObject();
}

void BreakableObject::BreakObject() {
    // Damage may overshoot, as 20 health less 25 gives -5, and a direct call may come at full
    // health; either way zero is what gets saved.
    ObjectHealth = 0;
    if (std::exchange(isBroken, true)) return;
    if (!BrokenPrefab) return LogError("[Breakable Object] Broken Prefab is missing!");

    Object().SetActive(false);
    const Quat rotation = FromEuler(Object().EulerAngles() + BrokenRotation);
    SceneObject& broken = Instantiate(BrokenPrefab, {.position = Position(), .rotation = rotation});
    if (SpawnObjectInside && !ObjectsInside.empty()) SpawnContents();
    Scatter(broken);
    PlayAt(BreakSound, Position(), BreakVolume);
}

void BreakableObject::SpawnContents() const {
    // The upper bound is excluded, so three entries give 0 to 2. The caller has already made sure
    // the list is not empty.
    const int choice = RandomObject ? RandomInt(0, static_cast<int>(ObjectsInside.size())) : 0;
    const Vec3 position = Center ? Center->Position() : Position();
    // Goes through the save handler rather than plain Instantiate, because the contents are a new
    // object that has to be saveable.
    SceneObject& contents =
        SaveGameHandler::Instance()->InstantiateSaveable(ObjectsInside[choice], position, SpawnedRotation);
    if (AddFloatingIcon) FloatingIconManager::Instance()->FloatingIcons.emplace_back(contents);
}

void BreakableObject::Scatter(SceneObject& broken) const {
    float longestKept = 0;
    for (const Ref<Collider> piece : broken.FindAllInChildren<Collider>()) {
        if (DestroyPieces) {
            // With the default range of 10 to 20, each piece draws its own lifetime of 10 to 19
            // whole seconds.
            const auto kept =
                static_cast<float>(RandomInt(RoundToInt(PiecesKeepRange.x), RoundToInt(PiecesKeepRange.y)));
            piece->Object().DestroyAfter(kept);
            longestKept = std::max(longestKept, kept);
        }
        // Pieces without a body get no push, and without a Center there is no explosion.
        if (const Ref<Body> body = piece->Find<Body>(); body && ExplosionEffect && Center) {
            body->AddExplosionForce(ExplosionPower, Center->Position(), ExplosionRadius, UpwardsModifer);
        }
    }
    // The parent lasts as long as its longest-lived piece, since destroying it sooner would take
    // the pieces along. Lifetimes of 12 and 17 give the parent 17.
    if (DestroyPieces) broken.DestroyAfter(longestKept);
}

void BreakableObject::OnSave(Json& block) {
    block.Set("breakable_health", ObjectHealth);
    block.Set("is_broken", isBroken);
}

void BreakableObject::OnLoad(const SavedBlock& block) {
    block.Read("breakable_health", ObjectHealth);
    block.Read("is_broken", isBroken);
    // Only hides the object. Calling BreakObject here would return early, as isBroken is already
    // set, and the pieces, sound and contents belong to the original break.
    if (isBroken) Object().SetActive(false);
}
