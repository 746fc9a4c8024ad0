#pragma once

#include <map>

#include "engine/base/service.h"
#include "engine/scene/type.h"

namespace engine {

/// The component types that scenes may name. Each module and game folder adds its own in one function.
class TypeRegistry : public Service<TypeRegistry> {
public:
    template <class... Components>
    void Add() {
        (types.emplace(TypeOf<Components>().name, &TypeOf<Components>()), ...);
    }

    const TypeInfo* Find(std::string_view name) const {
        const auto found = types.find(name);
        return found == types.end() ? nullptr : found->second;
    }

private:
    std::map<std::string_view, const TypeInfo*> types;
};

}  // namespace engine
