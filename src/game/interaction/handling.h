#pragma once

#include "game/prelude.h"

class SavedBlock;

/// Gives the controls back after a prop or a fixture had them, unless a menu or death has taken them since.
void ReturnControls();

/// What the saved block of a loose object says of its body.
struct BodyFlags {
    bool kinematic = false;
    bool gravity = true;
    bool frozen = false;

    static BodyFlags Of(Ref<Body> body);
    void Save(Json& block) const;
};

void SavePose(const SceneObject& object, Json& block);
void LoadPoseAndBody(SceneObject& object, const SavedBlock& block);
