#pragma once

#include "game/prelude.h"

/// A power supply that lights and devices follow.
class Electricity : public Component {
public:
    std::string offHint;
    float hintTime = 0;              ///< Seconds.
    Ref<SceneObject> LampIndicator;  ///< A mesh with a light under it, lit while there is power.
    bool isPoweredOn = true;

    static void Describe(Type<Electricity>& type);

    void SwitchElectricity(bool power);
    void ShowOffHint() const;

private:
    void OnFrame() override;

    std::optional<bool> indicated;  ///< What the lamp shows. A restore sets the flag behind its back.
};
