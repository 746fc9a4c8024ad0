/*
 * Adds the player's component types to the type registry it is given, in a single call made up of
 * a few loose groups.
 */
#include "engine/scene/type_registry.h"
#include "game/game.h"
#include "game/player/body_animator.h"
#include "game/player/camera_blood_effect.h"
#include "game/player/camera_shaker.h"
#include "game/player/delay_effect.h"
#include "game/player/footsteps_controller.h"
#include "game/player/heal.h"
#include "game/player/health_manager.h"
#include "game/player/jumpscare_effects.h"
#include "game/player/jumpscare_trigger.h"
#include "game/player/ladder.h"
#include "game/player/mouse_look.h"
#include "game/player/out_of_boundary.h"
#include "game/player/player_controller.h"
#include "game/player/player_functions.h"
#include "game/player/random_audio_clips.h"
#include "game/player/rig_helpers.h"
#include "game/player/touch_look.h"
#include "game/player/water.h"

// A new component of the player needs both its header above and a place in one of these lists.
// Plain helpers such as Timekeeper are no components and stay out.
void RegisterPlayerTypes(engine::TypeRegistry& types) {
    types.Add<PlayerController, FootstepsController, BodyAnimator>();
    // TouchLook is written with its namespace because the prelude does not open Murkwell; the same
    // goes for CameraShaker below.
    types.Add<MouseLook, Murkwell::TouchLook, PlayerFunctions, DelayEffect, BreathAnim, FollowToObject>();
    types.Add<HealthManager, CameraBloodEffect, Heal, OutOfBoundary>();
    types.Add<LadderTrigger, LadderEvent, WaterTrigger, WaterPlayerExit, RandomAudioClips>();
    types.Add<JumpscareTrigger, JumpscareEffects, Vantor::Camera::Shaker::CameraShaker>();
}
