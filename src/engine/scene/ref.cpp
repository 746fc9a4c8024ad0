/*
 * Gives each entity a slot in a shared table, reusing freed ones before growing it.
 */
#include "engine/scene/ref.h"

#include <stdexcept>

namespace engine {

Entity::Entity() {
    if (freeSlots.empty()) {
        handle.index = slots.size();
        slots.emplace_back();
    } else {
        handle.index = freeSlots.back();
        freeSlots.pop_back();
    }
    slots[handle.index].entity = this;
    handle.generation = slots[handle.index].generation;
}

Entity::~Entity() {
    // A handle of generation 1 stops matching once the slot holds 2, even after another entity
    // moves in.
    slots[handle.index] = {nullptr, handle.generation + 1};
    freeSlots.push_back(handle.index);
}

void ThrowEmptyReference() {
    throw std::logic_error("followed an empty reference");
}

}  // namespace engine
