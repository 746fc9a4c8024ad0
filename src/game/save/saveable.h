#pragma once

#include "engine/base/json.h"

class SavedBlock;

/// A component that is one block of a saved game. For a mere flag, `Type::Saved` in its description is enough.
class ISaveable {
public:
    /// Writes the block into `block`, an empty object that keeps the room of the one written the time before, so that
    /// members set in the same order take no memory. Making it null writes no block.
    virtual void OnSave(engine::Json& block) = 0;
    /// After the start hooks.
    virtual void OnLoad(const SavedBlock& block) = 0;

protected:
    ~ISaveable() = default;
};

/// The same for a held item, whose block also travels to the next level.
class ISaveableArmsItem {
public:
    virtual void OnSave(engine::Json& block) = 0;
    virtual void OnLoad(const SavedBlock& block) = 0;

protected:
    ~ISaveableArmsItem() = default;
};
