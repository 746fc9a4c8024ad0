/*
 * Makes the world components known to the engine's type registry, and one behaviour known to the
 * animation system.
 */
#include "engine/scene/type_registry.h"
#include "game/game.h"
#include "game/world/ambience_zone.h"
#include "game/world/animated_tiled_texture.h"
#include "game/world/animation_relays.h"
#include "game/world/animator_state_change.h"
#include "game/world/cctv.h"
#include "game/world/cutscene_manager.h"
#include "game/world/electricity.h"
#include "game/world/keycard_lock.h"
#include "game/world/keypad.h"
#include "game/world/npc_footsteps.h"
#include "game/world/npc_health.h"
#include "game/world/number_padlock.h"
#include "game/world/object_relays.h"
#include "game/world/radio.h"
#include "game/world/riddles.h"
#include "game/world/rooms_placer.h"
#include "game/world/simple_light.h"
#include "game/world/turners.h"
#include "game/world/vcr_player.h"
#include "game/world/vcr_tv.h"
#include "game/world/waypoints.h"
#include "game/world/zombie_behaviour_ai.h"

// The using directive lets CutsceneManager be named without its namespace, and ends with this
// function.
void RegisterWorldTypes(engine::TypeRegistry& types) {
    using namespace Vantor::Cutscenes;
    // The types are template arguments, so one that joins the list needs its header included
    // above. The list is in alphabetical order with capitals before small letters, which is why
    // AnimScripts precedes AnimatedTiledTexture.
    types.Add<AmbienceZone, AnimScripts, AnimatedTiledTexture, AnimationEvent, AnimationEvents, AnimationPlayEvent,
              AnimationSoundEvents, BudhaRiddle, CCTV, CutsceneManager, CutsceneTrigger, DisableEnableEvent,
              Electricity, HungerPoint, KeycardLock, Keypad, KeypadButton, NPCBodyPart, NPCFootsteps, NPCHealth,
              NumberPadlock, NumberPadlockDigits, ObjectiveTrigger, OnDestroyEvent, Radio, Riddle1, Room, RoomsPlacer,
              Rotator, SimpleLight, Spinner, ToggleGO, VCRPlayer, VCRTV, Waypoint, WaypointGroup, ZombieBehaviourAI>();
    // AnimatorStateChange is handed to Animation and is not in the list above.
    Animation::Get().AddBehaviour<AnimatorStateChange>();
}
