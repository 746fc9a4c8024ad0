#pragma once

#include "engine/base/json.h"

class SavedBlock;

/// A component that is one block of a saved game. For a mere flag, `Type::Saved` in its description is enough.
class ISaveable {
public:
    /// An object, or null to write no block.
    virtual engine::Json OnSave() = 0;
    /// After the start hooks.
    virtual void OnLoad(const SavedBlock& block) = 0;

protected:
    ~ISaveable() = default;
};

/// The same for a held item, whose block also travels to the next level.
class ISaveableArmsItem {
public:
    virtual engine::Json OnSave() = 0;
    virtual void OnLoad(const SavedBlock& block) = 0;

protected:
    ~ISaveableArmsItem() = default;
};
