/*
 * Shows the current option on a label and opens a list to choose another. Use activates the list,
 * makes an item for each option, fits the list in place and selects the current item. Clicking an
 * item closes the list and sets the value. The items are made anew at each opening, while the
 * label follows the value in every frame.
 */
#include "engine/ui/ui_dropdown.h"

#include "engine/localization/localization.h"
#include "engine/scene/type.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_scroll.h"
#include "engine/ui/ui_text.h"

namespace engine {
namespace {

const std::string& Caption(const std::string& option) {
    const std::string& translation = Localization::Get().Translate(option);
    // An option without a translation is shown as it is written.
    return translation.empty() ? option : translation;
}

}  // namespace

void UiDropdown::Describe(Type<UiDropdown>& type) {
    type.Extends<UiControl>();
    type.Field("options", &UiDropdown::options);
    type.Field("value", &UiDropdown::value);
    type.Field("label", &UiDropdown::label);
    type.Field("list", &UiDropdown::list);
    type.Field("itemTemplate", &UiDropdown::itemTemplate);
    type.Field("maxListHeight", &UiDropdown::maxListHeight);
    type.Field("onChanged", &UiDropdown::onChanged);
    type.Operation("SetValue", &UiDropdown::SetValue);
}

void UiDropdown::SetValue(int index) {
    // With three options, 7 becomes 2 and -1 becomes 0. The lower bound is applied last, so that
    // no options give 0 and not -1.
    index = std::max(std::min(index, static_cast<int>(options.size()) - 1), 0);
    if (std::exchange(value, index) != index) onChanged(index);
}

void UiDropdown::Use() {
    if (options.empty() || !list || !list->content || !itemTemplate) return;
    list->Object().SetActive(true);
    UiControl* current = FillList();
    PlaceList();
    // There is none when `value` is out of range or the template has no UiButton; the selection
    // then stays where it was.
    if (current) current->Select();
}

/// Returns the item of the current value.
UiControl* UiDropdown::FillList() {
    SceneObject& content = list->content->Object();
    for (SceneObject* item : content.Children()) {
        item->SetActive(false);
        item->Destroy();
    }
    UiControl* current = nullptr;
    for (int index = 0; index < std::ssize(options); ++index) {
        SceneObject& item = Instantiate(itemTemplate, {.parent = content});
        item.name = options[index];
        if (const auto text = item.FindInChildren<UiText>()) text->text = Caption(options[index]);
        const auto button = item.Find<UiButton>();
        // Each item needs its own copy of `index`, as the loop goes on changing it.
        if (button) button->onClick.Subscribe(*this, [this, index] { Choose(index); });
        if (index == value) current = button.Get();
    }
    return current;
}

void UiDropdown::PlaceList() {
    UiRect& rect = list->Rect();
    // The new items have to be laid out before the heights below can be measured.
    Ui::Get().LayOut();
    // What the list needs around its view. A list 200 high with a view of 190 has a frame of 10,
    // so content of 300 asks for 310, which `maxListHeight` may cut.
    const float frame = rect.Size().y - list->ViewHeight();
    rect.size.y = std::min(list->ContentHeight() + frame, maxListHeight);
    rect.anchor = UiAnchor::BottomEdge;
    rect.pivot = Fractions(UiAlign::Top);
    Ui::Get().LayOut();
    // Measured again with the new size and place. As y grows upwards, a negative bottom means that
    // the list runs off the screen below, so it goes above instead.
    if (rect.ScreenBox().min.y >= 0) return;
    rect.anchor = UiAnchor::TopEdge;
    rect.pivot = Fractions(UiAlign::Bottom);
}

void UiDropdown::Choose(int index) {
    // Closed first, so that a receiver of `onChanged` finds the list already shut.
    list->Object().SetActive(false);
    SetValue(index);
}

void UiDropdown::ShowValue() {
    if (!label) return;
    // `value` is also a registered field, so it need not have passed through the limits of
    // SetValue.
    if (value >= 0 && value < std::ssize(options)) {
        label->text = Caption(options[value]);
    } else {
        label->text.clear();
    }
}

void UiDropdown::OnDisable() {
    UiControl::OnDisable();
    // The list is an object of its own and is closed here, so that it does not stay open without
    // its dropdown.
    if (list) list->Object().SetActive(false);
}

}  // namespace engine
