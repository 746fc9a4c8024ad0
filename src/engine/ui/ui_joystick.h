#pragma once

#include <optional>

#include "engine/ui/ui_listeners.h"
#include "engine/ui/ui_rect.h"

namespace engine {

/// An on-screen stick. It is worked by the first pointer that lands on it, which may then stray anywhere.
class UiJoystick : public UiElement, public PressListener, public DragListener {
public:
    Ref<UiRect> handle;     ///< Anchored to the middle.
    float deadZone = 0.1f;  ///< A part of the radius.

    static void Describe(Type<UiJoystick>& type);

    /// Within the unit circle, +y up; zero when let go or hidden.
    Vec2 Value() const { return value; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }

protected:
    void OnDisable() override { LetGo(); }

private:
    void Push(Vec2 deflection);
    void LetGo();

    std::optional<int> pointer;
    Vec2 value;
};

}  // namespace engine
