/*
 * Enters the core component types in the registry that the caller passes in. A new component type
 * of this group needs its header included here and its name in one of the lists.
 */
#include "engine/scene/type_registry.h"
#include "game/core/blur.h"
#include "game/core/blur_controller.h"
#include "game/core/fade_panel_control.h"
#include "game/core/game_manager.h"
#include "game/core/localize_string_id.h"
#include "game/core/message.h"
#include "game/core/notification.h"
#include "game/core/scene_markers.h"
#include "game/core/script_manager.h"
#include "game/core/tips_manager.h"
#include "game/core/ui_fade.h"
#include "game/core/ui_fade_panel.h"
#include "game/core/ui_raycast_event.h"
#include "game/game.h"

void RegisterCoreTypes(engine::TypeRegistry& types) {
    types.Add<Blur, Duskard_GameManager, ScriptManager>();
    types.Add<CheckButtonPressed, DefaultTimeScale, DontDestroyLoad, ShowCursor, TestScript>();
    types.Add<BlurController, FadePanelControl, UIFade, UIFadePanel>();
    types.Add<LocalizeStringID, Message, Notification, TipsManager, UIRaycastEvent>();
}
