#pragma once

#include <array>

#include "game/prelude.h"

class SavedBlock;

/// One block of a saved game, and the component that it belongs to.
struct SaveableDataPair {
    enum class DataBlockType {
        ISaveable,  ///< What the component's `OnSave` gives.
        Attribute,  ///< The fields that its description marks as saved.
    };

    /// What a scene's block holds once its whole object, or its component alone, has been destroyed, so that a
    /// restore destroys it again.
    static constexpr std::string_view destroyedObject = "destroyed";
    static constexpr std::string_view destroyedComponent = "removed";

    DataBlockType BlockType = DataBlockType::ISaveable;
    std::string BlockKey;
    Ref<Component> Instance;
    Ref<SceneObject> Owner;  ///< The object that `Instance` sits on.
    std::vector<std::string> FieldData;

    /// The blocks of the object's own components, those of `ISaveable` first, still without keys.
    static std::vector<SaveableDataPair> Collect(const SceneObject& object);

    /// The component's type name, "_" and these 128 bits in hexadecimal.
    void SetKey(std::array<uint64_t, 2> id);

    /// Writes the block over what `block` held, in its room; null when there is nothing to write. A block whose
    /// component is gone writes what was destroyed.
    void Save(Json& block) const;
    void Load(const SavedBlock& block) const;
    /// Loads its block out of a level's, or destroys again what the save says was destroyed.
    void Restore(const SavedBlock& blocks) const;
};
