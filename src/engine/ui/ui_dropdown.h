#pragma once

#include <string>
#include <vector>

#include "engine/scene/signal.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_control.h"

namespace engine {

class UiScroll;
class UiText;

/// One choice out of a list that opens below the control, or above it when there is no room.
class UiDropdown : public UiControl {
public:
    /// Each is shown as the translation of the phrase with that id, or else as it is. May be replaced at any time.
    std::vector<std::string> options;
    Ref<UiText> label;
    Ref<UiScroll> list;            ///< On an inactive child with a dismissable UiPopup.
    Asset<Template> itemTemplate;  ///< A UiButton with a UiText on or under it.
    float maxListHeight = 400;
    Signal<int> onChanged;

    static void Describe(Type<UiDropdown>& type);

    int Value() const { return value; }
    /// Brings the index into range, and raises `onChanged` when it is new.
    void SetValue(int index);

    /// Opens the list.
    void Use() override;

protected:
    void ShowValue() override;
    void OnDisable() override;

private:
    UiControl* FillList();
    void PlaceList();
    void Choose(int index);

    int value = 0;
};

}  // namespace engine
