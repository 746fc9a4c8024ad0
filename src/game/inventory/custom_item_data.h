#pragma once

#include <map>

#include "game/core/parser.h"

/// A pair of texts, authored on a world item, that seeds its custom data.
struct ItemHashtable {
    std::string Key;
    std::string Value;

    static void Describe(Type<ItemHashtable>& type);
};

/// What sets one item or stack apart from others of its kind. It goes wherever the item goes: into the inventory, a
/// container, the world and the save file. `ToJson` gives its saved form, and `SavedBlock::Get` reads that back.
struct CustomItemData {
    using Map = std::map<std::string, std::string, std::less<>>;

    static constexpr char valueKey[] = "Value";  ///< A counter, or how much of the item is left.
    static constexpr char pathKey[] = "Path";    ///< The picture that it wears in the world.
    static constexpr char tagKey[] = "Tag";
    /// Where it was picked up.
    static constexpr char objectPathKey[] = "object_path";
    static constexpr char objectSceneKey[] = "object_scene";

    Map dataDictionary;
    bool canUse = true;
    bool canCombine = true;

    CustomItemData() = default;
    explicit CustomItemData(Map map) : dataDictionary(std::move(map)) {}

    static void Describe(Type<CustomItemData>& type);

    bool Exist(std::string_view key) const { return dataDictionary.contains(key); }
    std::optional<std::string> Get(std::string_view key) const;

    /// The type's default when the key is absent or its value does not convert.
    template <class T>
    T Get(std::string_view key) const {
        return Parser::ConvertType<T>(Get(key).value_or("")).value_or(T{});
    }

    /// Under any key.
    bool HoldsValue(std::string_view value) const;

    /// The texture that "Path" names, if any. One that is missing or lies outside the assets is logged.
    Asset<Texture> LoadPicture() const;
};
