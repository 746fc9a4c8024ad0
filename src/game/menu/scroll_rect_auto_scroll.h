#pragma once

#include "game/prelude.h"

namespace engine {
class UiScroll;
}

/// Scrolls the view on its object so that a newly selected control in it shows, with some room to spare.
class ScrollRectAutoScroll : public Component {
public:
    float scrollMargin = 1;  ///< In heights of the selected control.

    static void Describe(Type<ScrollRectAutoScroll>& type);

private:
    void OnCreate() override;
    void OnFrame() override;
    void Reveal(const UiRect& control) const;

    Ref<UiScroll> scroll;
    Ref<SceneObject> oldSelected;
};
