#pragma once

#include "engine/scene/signal.h"
#include "engine/ui/ui_control.h"

namespace engine {

class UiButton : public UiControl {
public:
    Event onClick;  ///< Also raised by Submit.

    static void Describe(Type<UiButton>& type);

    void Use() override { onClick(); }
};

class UiToggle : public UiControl {
public:
    Ref<UiGraphic> mark;  ///< Shown while it is on.
    Signal<bool> onChanged;

    static void Describe(Type<UiToggle>& type);

    bool IsOn() const { return isOn; }
    /// Raises `onChanged` when the value is new.
    void SetOn(bool on);
    void Use() override { SetOn(!isOn); }

protected:
    void ShowValue() override;

private:
    bool isOn = false;
};

}  // namespace engine
