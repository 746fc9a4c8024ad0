/*
 * Looks up an item's custom texts and loads the picture they may name. LoadPicture reads its path
 * through the converting Get, so an absent key and an empty text both end in an empty asset.
 */
#include "game/inventory/custom_item_data.h"

#include "engine/render/texture.h"
#include "engine/scene/type.h"

void ItemHashtable::Describe(Type<ItemHashtable>& type) {
    type.Field("Key", &ItemHashtable::Key);
    type.Field("Value", &ItemHashtable::Value);
}

void CustomItemData::Describe(Type<CustomItemData>& type) {
    type.Field("dataDictionary", &CustomItemData::dataDictionary);
    type.Field("canUse", &CustomItemData::canUse);
    type.Field("canCombine", &CustomItemData::canCombine);
}

std::optional<std::string> CustomItemData::Get(std::string_view key) const {
    // The map's std::less<> lets find take the view without building a string.
    const auto found = dataDictionary.find(key);
    // Keeps an absent key distinct from one that holds an empty text.
    if (found == dataDictionary.end()) return std::nullopt;
    return found->second;
}

bool CustomItemData::HoldsValue(std::string_view value) const {
    return std::ranges::any_of(dataDictionary, [value](const auto& pair) { return pair.second == value; });
}

Asset<Texture> CustomItemData::LoadPicture() const {
    const std::string path = Get<std::string>(pathKey);
    if (path.empty()) return {};
    // The path may come from a saved game, which must not be able to end this one.
    try {
        return Load<Texture>(path);
    } catch (const ContentError& error) {
        // Only ContentError is caught; other exceptions still reach the caller.
        LogError("[Inventory] Cannot load an item's picture: {}", error.what());
        return {};
    }
}
