#pragma once

#include "game/inventory/custom_item_data.h"

/// Units given up and items received for them. It is planned first and carried out only if it fits, so that nothing
/// is ever spent on a result that has nowhere to go.
struct ItemExchange {
    /// One unit.
    struct Gain {
        int itemID = 0;
        std::optional<CustomItemData> customData{};
        int preferredSlot = -1;  ///< Taken if it is free by then. Only the last gain may have one.
    };

    std::vector<int> spentSlots;  ///< One unit from each; no slot twice.
    std::vector<Gain> gains;
};
