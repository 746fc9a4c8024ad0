#pragma once

#include "engine/ui/ui_listeners.h"
#include "game/menu/option_behaviour.h"

namespace engine {
class UiDropdown;
}
namespace Vantor::Game::Options {
class AdvancedMenuUI;
}

/// 1 for right, -1 for left, and 0 for hardly either.
int SidewaysPush(Vec2 navigation);

/// For a widget that takes left and right from the menu's navigation while its object is selected.
class SidewaysControl : public SelectionListener {
public:
    void OnSelected() override;
    void OnDeselected() override { menu = nullptr; }

protected:
    ~SidewaysControl() = default;

    /// 0 while it is not selected, and for a push that was already held when it was.
    int Push() const { return carried ? 0 : RawPush(); }
    /// The same on the first frame of a push only. Call it every frame.
    int NewPush();

private:
    int RawPush() const;

    Ref<Vantor::Game::Options::AdvancedMenuUI> menu;
    bool pushed = false;
    bool carried = false;  ///< The push held now carried the selection here.
};

class SliderUI : public OptionBehaviour, public SidewaysControl {
public:
    Ref<UiSlider> slider;
    float repeatAfter = 0;  ///< Real seconds that a push is held before it repeats.
    float repeatEvery = 0;
    float moveValue = 0.1f;   ///< A whole-number slider moves by 1 instead.
    bool roundValue = false;  ///< To one decimal, after a step.

    static void Describe(Type<SliderUI>& type);

    std::string GetValue() const override;
    void SetValue(const std::string& value) override;
    bool Accepts(std::string_view value) const override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void Step(int direction) const;

    float untilRepeat = 0;
};

class ToggleUI : public OptionBehaviour, public SidewaysControl {
public:
    bool isOn = false;
    Ref<UiText> ToggleText;
    std::string EnabledText = "Enabled";  ///< Both are phrase ids or plain texts.
    std::string DisabledText = "Disabled";

    static void Describe(Type<ToggleUI>& type);

    void ChangeToggle();
    std::string GetValue() const override { return OptionText(isOn); }
    void SetValue(const std::string& value) override;
    bool Accepts(std::string_view value) const override;

private:
    void OnFrame() override;
    void ShowState() const;
};

class DropdownUI : public OptionBehaviour {
public:
    Ref<UiDropdown> dropdown;

    static void Describe(Type<DropdownUI>& type);

    std::string GetValue() const override;
    void SetValue(const std::string& value) override;
    bool Accepts(std::string_view value) const override;

private:
    void OnCreate() override;
};

/// Steps through a ring of texts. It is not an option.
class SelectUI : public Component, public SidewaysControl {
public:
    std::vector<std::string> Items;
    Ref<UiText> itemsText;
    int index = 0;

    static void Describe(Type<SelectUI>& type);

    /// An index outside the list changes nothing.
    void SetValue(int value);

private:
    void OnStart() override { SetValue(index); }
    void OnFrame() override;
};

/// Keeps the slider on its object to two decimals, and writes its value out.
class SliderValue : public Component {
public:
    Ref<UiText> ValueText;
    float value = 0;

    static void Describe(Type<SliderValue>& type);

private:
    void OnStart() override { ShowValue(); }
    void OnFrame() override;
    void ShowValue();
};
