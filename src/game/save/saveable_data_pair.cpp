/*
 * Ties components to their blocks in a saved game and moves data both ways. `Collect` builds the
 * pairs, `SetKey` must then name each block, and `Restore` looks it up by that name. `Save` leaves
 * a marker text for a component that is gone, which `Restore` turns back into a destruction.
 */
#include "game/save/saveable_data_pair.h"

#include "game/save/saveable.h"
#include "game/save/saved_block.h"

std::vector<SaveableDataPair> SaveableDataPair::Collect(const SceneObject& object) {
    std::vector<SaveableDataPair> pairs;
    for (const auto& component : object.Components()) {
        if (dynamic_cast<ISaveable*>(component.get()))
            pairs.push_back({.Instance = *component, .Owner = component->Object()});
    }
    // A component can pass both loops and get two pairs. Their keys then differ only by the id
    // given to `SetKey`.
    for (const auto& component : object.Components()) {
        SaveableDataPair pair{
            .BlockType = DataBlockType::Attribute, .Instance = *component, .Owner = component->Object()};
        for (const Member& member : component->GetType().members) {
            if (member.role == Member::Role::Saved) pair.FieldData.emplace_back(member.name);
        }
        if (!pair.FieldData.empty()) pairs.push_back(std::move(pair));
    }
    return pairs;
}

void SaveableDataPair::SetKey(std::array<uint64_t, 2> id) {
    // Each half is padded to 16 digits: a type named `Door` with the id {1, 255} gives
    // "Door_000000000000000100000000000000ff".
    BlockKey = fmt::format("{}_{:016x}{:016x}", Instance->GetType().name, id[0], id[1]);
}

void SaveableDataPair::Save(Json& block) const {
    if (!Instance) {
        block = Owner ? destroyedComponent : destroyedObject;
        return;
    }
    block = Json::Object();
    if (BlockType == DataBlockType::ISaveable) return dynamic_cast<ISaveable&>(*Instance).OnSave(block);
    if (FieldData.empty()) LogError("Empty Fields Data: {}", BlockKey);
    for (const std::string& name : FieldData) {
        // `FieldData` holds member names, while the block uses `savedKey`.
        const Member& field = *Instance->GetType().FindValue(name);
        field.save(Instance->Self(), block.Set(field.savedKey, Json()));
    }
}

void SaveableDataPair::Restore(const SavedBlock& blocks) const {
    if (!Instance) return;
    // The markers are tested before `Load` because they are texts, which a `SavedBlock` would log
    // as not being an object.
    if (blocks.Holds(BlockKey, destroyedObject)) return Owner->Destroy();
    if (blocks.Holds(BlockKey, destroyedComponent)) return Instance->DestroyComponent();
    if (blocks.Has(BlockKey)) Load(blocks[BlockKey]);
}

void SaveableDataPair::Load(const SavedBlock& block) const {
    if (BlockType == DataBlockType::ISaveable) return dynamic_cast<ISaveable&>(*Instance).OnLoad(block);
    for (const std::string& name : FieldData) block.ReadField(*Instance, *Instance->GetType().FindValue(name));
}
