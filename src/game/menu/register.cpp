/*
 * Adds the menu's component types to the engine's type registry.
 */
#include "engine/scene/type_registry.h"
#include "game/game.h"
#include "game/menu/ads_manager.h"
#include "game/menu/advanced_menu_ui.h"
#include "game/menu/dropdown_link.h"
#include "game/menu/graphic_fader.h"
#include "game/menu/keybind_ui.h"
#include "game/menu/language_widgets.h"
#include "game/menu/menu_button_click.h"
#include "game/menu/menu_events.h"
#include "game/menu/my_game_services.h"
#include "game/menu/option_widgets.h"
#include "game/menu/options_controller.h"
#include "game/menu/passing_time.h"
#include "game/menu/rating_dialog.h"
#include "game/menu/scroll_rect_auto_scroll.h"
#include "game/menu/tab_button.h"
#include "game/menu/tab_panel_events.h"

// A new menu component needs its header above and its name in one of these lists. Structs that are
// only parts of a component, such as the sections of `OptionsController`, are not added here.
void RegisterMenuTypes(engine::TypeRegistry& types) {
    // `OptionsController` can stand without its namespace because its header ends with a
    // using-declaration.
    types.Add<AdvancedMenuUI, KeybindUI, OptionsController, TabPanelEvents>();
    types.Add<DropdownLink, DropdownUI, SelectUI, SetDropdownLanguage, SetLanguage, SliderUI, SliderValue, ToggleUI>();
    types.Add<GraphicFader, MenuButtonClick, MenuEvents, ScrollRectAutoScroll, TabButton>();
    types.Add<AdsManager, FinalPanel, MyGameServices, PassingTime, StarsMiniGame, URLScript>();
}
