#pragma once

#include "game/prelude.h"

class Electricity;
class InteractiveLight;

/// A lamp that follows a power supply, a switch or a flickering clip. The mesh on its object glows while it is lit.
class SimpleLight : public Component {
public:
    enum class LightType { Static, SwitchControlled, Flickering };

    LightType lightType = LightType::Static;
    Ref<Light> lightObj;
    Ref<Electricity> electricity;
    Ref<InteractiveLight> interactiveLight;

    static void Describe(Type<SimpleLight>& type);

private:
    void OnCreate() override;
    void OnFrame() override;
    void Flicker() const;
    void ShowGlow() const;

    Ref<ClipPlayer> anim;
    Ref<MeshView> meshRenderer;
};
