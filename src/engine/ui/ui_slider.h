#pragma once

#include "engine/scene/signal.h"
#include "engine/ui/ui_control.h"

namespace engine {

/// A number along a horizontal track. "templates/ui/bar.json" makes a progress bar of it.
class UiSlider : public UiControl, public DragListener {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// The part of the range that left and right move it by; 0 leaves those keys to another component.
    float keyStep = 0.1f;
    Ref<UiRect> fill;    ///< Stretched over its parent as far as the value.
    Ref<UiRect> handle;  ///< Anchored that far along its parent, which is also the track that the pointer works on.
    Signal<float> onChanged;

    static void Describe(Type<UiSlider>& type);

    float Value() const { return value; }
    /// Brings the value into range, and raises `onChanged` when it is new.
    void SetValue(float newValue);

    bool Nudge(Vec2 direction) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }

protected:
    void ShowValue() override;

private:
    float value = 0;
};

}  // namespace engine
