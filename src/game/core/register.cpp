#include "engine/scene/type_registry.h"
#include "game/core/scene_markers.h"
#include "game/core/script_manager.h"
#include "game/game.h"

void RegisterCoreTypes(engine::TypeRegistry& types) {
    types.Add<CheckButtonPressed, DefaultTimeScale, DontDestroyLoad, ScriptManager, ShowCursor, TestScript>();
}
