#pragma once

#include "engine/render/viewpoint.h"
#include "engine/scene/component.h"

namespace engine {

struct DrawList;

/// For a component that wants to know when the drawable on its object comes into the view of a camera, or has left the
/// views of all. Walls hide nothing from it. A drawable starts out of view, and a disabled listener is told too.
class VisibilityListener {
public:
    virtual void OnVisibilityChanged(bool visible) = 0;

protected:
    ~VisibilityListener() = default;
};

/// A component that cameras show while it is enabled.
class Drawable : public Component {
public:
    bool castShadows = true;

    static void Describe(Type<Drawable>& type);
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual Bounds WorldBounds() const = 0;
    /// Whether it is enabled and in the view of some camera, with a window or without.
    bool IsVisible() const;
    bool IsSeenFrom(const Viewpoint& view, LayerMask layers) const;

    /// Adds its triangles to the list.
    virtual void Submit(DrawList& list, const Viewpoint& view) const = 0;

private:
    friend class Renderer;

    void TellListeners();

    size_t placeInRoster = 0;
    bool watched = false;
    bool wasVisible = false;
};

}  // namespace engine
