#pragma once

#include <span>
#include <vector>

#include "engine/ui/ui_box.h"

namespace engine {

class SceneObject;
class UiRoot;

/// An active element, with what it inherits from its ancestors.
struct ShownElement {
    SceneObject* object;
    UiBox clip;  ///< Screen pixels.
    float alpha;
    bool catchesPointer;
};

/// Lists the active elements from back to front: roots by their order, parents before children, popups last.
class DrawOrder {
public:
    /// Good until the next call, or until an object is destroyed.
    std::span<const ShownElement> List(std::span<UiRoot* const> roots);

private:
    void Add(ShownElement element);

    std::vector<UiRoot*> sortedRoots;
    std::vector<ShownElement> elements;
    std::vector<ShownElement> popups;
};

}  // namespace engine
