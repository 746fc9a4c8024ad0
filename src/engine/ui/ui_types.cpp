/*
 * Constructing Ui adds the interface's types to the shared TypeRegistry. A new type joins one of
 * these lists, and its header must be included here, since the lists name the types as template
 * arguments.
 */
#include "engine/scene/type_registry.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_dropdown.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_joystick.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_scroll.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"

namespace engine {

Ui::Ui() {
    TypeRegistry& types = TypeRegistry::Get();
    types.Add<UiRoot, UiRect, UiGroup, UiClip, UiPopup, UiRow, UiColumn, UiGrid, UiImage, UiText>();
    types.Add<UiControl, UiButton, UiToggle, UiSlider, UiDropdown, UiScroll, UiScrollBar, UiJoystick, UiEvents>();
    types.Add<UiPointerInput, UiFullInput, UiActionMessages>();
}

}  // namespace engine
