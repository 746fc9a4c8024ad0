/*
 * Gives the player's rig its named references and shared flags, and looks up its components by
 * type name. The flags for examining and grabbing are only described here and are written
 * elsewhere.
 */
#include "game/core/script_manager.h"

#include "engine/audio/sound_source.h"
#include "engine/render/camera.h"
#include "engine/render/post_volume.h"
#include "engine/scene/type.h"
#include "game/core/game_manager.h"

void ScriptManager::Describe(Type<ScriptManager>& type) {
    type.Field("m_GameManager", &ScriptManager::m_GameManager);
    type.Field("MainCamera", &ScriptManager::MainCamera);
    type.Field("ArmsCamera", &ScriptManager::ArmsCamera);
    type.Field("MainPostProcess", &ScriptManager::MainPostProcess);
    type.Field("ArmsPostProcess", &ScriptManager::ArmsPostProcess);
    type.Field("AmbienceSource", &ScriptManager::AmbienceSource);
    type.Field("SoundEffects", &ScriptManager::SoundEffects);
    type.State("ScriptEnabledGlobal", &ScriptManager::ScriptEnabledGlobal);
    type.State("ScriptGlobalState", &ScriptManager::ScriptGlobalState);
    type.State("IsExamineRaycast", &ScriptManager::IsExamineRaycast);
    type.State("IsGrabRaycast", &ScriptManager::IsGrabRaycast);
    type.Operation("ReturnScript", &ScriptManager::ReturnScript);
}

// Serves callers that have only a name, where GetScript needs the type itself. Inactive components
// are searched too, the first match wins, and an unknown name gives an empty reference.
Ref<Component> ScriptManager::ReturnScript(const std::string& typeName) const {
    for (const Ref<Component> script : Object().FindAllInChildren<Component>(Inactive::Include)) {
        if (script->GetType().Is(typeName)) return script;
    }
    return {};
}

// Both flags are false until this runs, so a script that reads them earlier finds the player's
// controls off.
void ScriptManager::OnStart() {
    ScriptEnabledGlobal = true;
    ScriptGlobalState = true;
}
