#pragma once

#include "game/prelude.h"
#include "game/save/saveable.h"

/// Saves one aspect of the object that it sits on.
class SaveObject : public Component, public ISaveable {
public:
    enum class SaveType {
        Transform,
        TransformRigidbody,
        Position,
        Rotation,
        RendererActive,
        ObjectActive,
        ColliderActive,
        InteractButton
    };

    SaveType saveType = SaveType::Transform;

    static void Describe(Type<SaveObject>& type);

    void OnSave(Json& block) override;
    void OnLoad(const SavedBlock& block) override;

    /// Hides an object that was saved as hidden. A load never shows one again.
    static void DisableObject(SceneObject& object, bool active);

private:
    void SaveBody(Json& block) const;
    void LoadBody(const SavedBlock& block) const;
    bool SavesPose() const { return saveType == SaveType::Transform || saveType == SaveType::TransformRigidbody; }
};
