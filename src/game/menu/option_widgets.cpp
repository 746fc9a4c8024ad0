/*
 * Implements the option widgets and the sideways pushes that work them. A push is read from the
 * menu's navigation and reduced to one step per press, which sliders, toggles and selectors take
 * in their frame updates; a slider also repeats while it is held. Sliders, toggles and dropdowns
 * report the player's changes through ReportChange and exchange their values as text.
 */
#include "game/menu/option_widgets.h"

#include "engine/base/text.h"
#include "engine/scene/type.h"
#include "engine/ui/ui_dropdown.h"
#include "engine/ui/ui_slider.h"
#include "game/menu/advanced_menu_ui.h"
#include "game/menu/phrases.h"

namespace {

/// Halves go to the even step.
float RoundToParts(float value, float partsOfOne) {
    // With 10 parts, 0.25 becomes 2.5, then 2, then 0.2.
    return static_cast<float>(RoundToInt(value * partsOfOne)) / partsOfOne;
}

}  // namespace

int SidewaysPush(Vec2 navigation) {
    constexpr float deadZone = 0.1f;
    // Gives 1, -1 or 0 as the difference of two tests; exactly 0.1 still counts as no push.
    return (navigation.x > deadZone) - (navigation.x < -deadZone);
}

void SidewaysControl::OnSelected() {
    menu = AdvancedMenuUI::Instance();
    // A push that carried the selection here is not meant for the value, until it is let go.
    carried = pushed = RawPush() != 0;
}

int SidewaysControl::RawPush() const {
    return menu ? SidewaysPush(menu->Navigation) : 0;
}

// Returns a direction only on the frame a push begins, and 0 while it is held, even if it flips
// sides without a pause. It updates the state, so call it once a frame.
int SidewaysControl::NewPush() {
    const int push = RawPush();
    if (push == 0) carried = false;
    return std::exchange(pushed, push != 0) ? 0 : push;
}

void SliderUI::Describe(Type<SliderUI>& type) {
    type.Extends<OptionBehaviour>();
    type.Field("slider", &SliderUI::slider);
    type.Field("repeatAfter", &SliderUI::repeatAfter);
    type.Field("repeatEvery", &SliderUI::repeatEvery);
    type.Field("moveValue", &SliderUI::moveValue);
    type.Field("roundValue", &SliderUI::roundValue);
}

void SliderUI::OnCreate() {
    slider->onChanged.Subscribe(*this, [this](float) { ReportChange(); });
}

void SliderUI::OnFrame() {
    // Read before the early return, so a push that begins during a drag is used up and does not
    // step the slider afterwards.
    const int push = NewPush();
    // A finger that drags the handle sets the value itself, and its swipe is no push.
    if (slider->IsPressed()) return;
    if (push != 0) {
        // The first repeat waits for both times: with 0.5 and 0.1 it comes after 0.6 seconds, and
        // later ones every 0.1.
        untilRepeat = repeatAfter + repeatEvery;
        Step(push);
    } else if (Push() != 0 && (untilRepeat -= UnscaledFrameTime()) <= 0) {
        untilRepeat = repeatEvery;
        Step(Push());
    }
}

void SliderUI::Step(int direction) const {
    const float next = slider->Value() + static_cast<float>(direction) * (slider->wholeNumbers ? 1 : moveValue);
    // Rounding to tenths keeps float errors from piling up over many steps. A moveValue below 0.05
    // would be lost to it: 0.5 plus 0.04 rounds back to 0.5.
    slider->SetValue(roundValue ? RoundToParts(next, 10) : next);
}

std::string SliderUI::GetValue() const {
    return OptionText(slider->Value());
}

// Only readability is checked here; the slider's limits are tested by Accepts.
void SliderUI::SetValue(const std::string& value) {
    if (const std::optional<float> number = ParseNumber<float>(value)) slider->SetValue(*number);
}

bool SliderUI::Accepts(std::string_view value) const {
    const std::optional<float> number = ParseNumber<float>(value);
    return number && *number >= slider->minValue && *number <= slider->maxValue;
}

void ToggleUI::Describe(Type<ToggleUI>& type) {
    type.Extends<OptionBehaviour>();
    type.Field("isOn", &ToggleUI::isOn);
    type.Field("ToggleText", &ToggleUI::ToggleText);
    type.Field("EnabledText", &ToggleUI::EnabledText);
    type.Field("DisabledText", &ToggleUI::DisabledText);
    type.Operation("ChangeToggle", &ToggleUI::ChangeToggle);
}

void ToggleUI::OnFrame() {
    if (NewPush() != 0) ChangeToggle();
    // Shown every frame because SetValue changes isOn without touching the text.
    ShowState();
}

void ToggleUI::ChangeToggle() {
    isOn = !isOn;
    ShowState();
    ReportChange();
}

void ToggleUI::ShowState() const {
    ShowPhrase(*ToggleText, isOn ? EnabledText : DisabledText);
}

// Does not report, unlike ChangeToggle.
void ToggleUI::SetValue(const std::string& value) {
    isOn = ParseBool(value).value_or(isOn);
}

bool ToggleUI::Accepts(std::string_view value) const {
    return ParseBool(value).has_value();
}

void DropdownUI::Describe(Type<DropdownUI>& type) {
    type.Extends<OptionBehaviour>();
    type.Field("dropdown", &DropdownUI::dropdown);
}

void DropdownUI::OnCreate() {
    dropdown->onChanged.Subscribe(*this, [this](int) { ReportChange(); });
}

std::string DropdownUI::GetValue() const {
    return OptionText(dropdown->Value());
}

void DropdownUI::SetValue(const std::string& value) {
    if (const std::optional<int> index = ParseNumber<int>(value)) dropdown->SetValue(*index);
}

bool DropdownUI::Accepts(std::string_view value) const {
    const std::optional<int> index = ParseNumber<int>(value);
    // With three options, 0 to 2 are accepted.
    return index && *index >= 0 && *index < std::ssize(dropdown->options);
}

void SelectUI::Describe(Type<SelectUI>& type) {
    type.Field("Items", &SelectUI::Items);
    type.Field("itemsText", &SelectUI::itemsText);
    type.Field("index", &SelectUI::index);
    type.Operation("SetValue", &SelectUI::SetValue);
}

void SelectUI::SetValue(int value) {
    if (value < 0 || value >= std::ssize(Items)) return;
    index = value;
    ShowPhrase(*itemsText, Items[index]);
}

void SelectUI::OnFrame() {
    const int count = static_cast<int>(Items.size());
    // Adding count keeps the remainder from going negative: with three items, a left push at 0
    // gives (0 - 1 + 3) % 3 = 2. The count test prevents a division by zero.
    if (const int push = NewPush(); push != 0 && count > 0) SetValue((index + push + count) % count);
}

void SliderValue::Describe(Type<SliderValue>& type) {
    type.Field("ValueText", &SliderValue::ValueText);
    type.State("value", &SliderValue::value);
}

void SliderValue::OnFrame() {
    if (Find<UiSlider>()->Value() != value) ShowValue();
}

void SliderValue::ShowValue() {
    UiSlider& slider = *Find<UiSlider>();
    value = RoundToParts(slider.Value(), 100);
    // The rounded value is written back, so slider and text agree and the next frame's comparison
    // can come out equal: 0.237 becomes 0.24 in both.
    slider.SetValue(value);
    ValueText->text = OptionText(value);
}
