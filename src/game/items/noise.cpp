/*
 * Reports a sound once per collider found in the sphere, so a creature with two colliders may hear
 * it twice.
 */
#include "game/items/noise.h"

#include "engine/physics/casts.h"
#include "game/world/npc_reaction.h"

void SendSoundReaction(Vec3 position, float radius, LayerMask listeners) {
    for (const Collider* collider : OverlapSphere(position, radius, listeners)) {
        if (const Ref<INPCReaction> npc = collider->Object().FindInChildren<INPCReaction>())
            npc->SoundReaction(position, false);
    }
}
