#pragma once

#include "game/core/singleton.h"

class Duskard_GameManager;

/// The registry on the player's rig: its cameras and sound sources, the flags its scripts share, and the way to them.
class ScriptManager : public Singleton<ScriptManager> {
public:
    Ref<Duskard_GameManager> m_GameManager;
    Ref<Camera> MainCamera;
    Ref<Camera> ArmsCamera;
    Ref<PostVolume> MainPostProcess;
    Ref<PostVolume> ArmsPostProcess;
    Ref<SoundSource> AmbienceSource;
    Ref<SoundSource> SoundEffects;

    bool ScriptEnabledGlobal = false;  ///< Nothing is being examined or dragged.
    bool ScriptGlobalState = false;    ///< The player's controls are on.
    bool IsExamineRaycast = false;     ///< Something that can be examined is under the crosshair.
    bool IsGrabRaycast = false;        ///< Something that can be dragged is.

    static void Describe(Type<ScriptManager>& type);

    /// The rig's first component of that type, active or not.
    template <class T>
    Ref<T> GetScript() const {
        return Object().FindInChildren<T>(Inactive::Include);
    }
    Ref<Component> ReturnScript(const std::string& typeName) const;

private:
    void OnStart() override;
};
