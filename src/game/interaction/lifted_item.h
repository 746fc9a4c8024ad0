#pragma once

#include "game/prelude.h"

class InteractiveItem;

/// A body's settings from before it was examined.
struct RigidbodyExamine {
    Ref<Body> rbObject;
    bool isKinematic = false;
    bool useGravity = false;

    void Restore() const;
};

/// Takes an item out of the world's physics and shadows while it is examined, and remembers how to undo that.
class LiftedItem {
public:
    LiftedItem() = default;
    LiftedItem(InteractiveItem& item, Layer layer);

    /// Only what is still attached to the item.
    void MoveToLayer(Layer layer) const;
    /// Undoes everything but the bodies, which stay kinematic until the item is home.
    void Lower() const;
    void RestoreBodies() const;
    const std::vector<RigidbodyExamine>& Bodies() const { return bodies; }

private:
    void NoteLayers(SceneObject& object);
    void SwitchColliders(bool examined) const;

    Ref<InteractiveItem> item;
    std::vector<std::pair<Ref<SceneObject>, Layer>> layers;
    std::vector<Ref<MeshView>> shadowCasters;
    std::vector<Ref<Collider>> solids;
    std::vector<RigidbodyExamine> bodies;
};
