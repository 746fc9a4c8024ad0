#pragma once

#include <memory>
#include <string>

#include "engine/scene/ref.h"

namespace engine {

/// A shared asset, or none. Everyone who asks for one name gets the same value, and sees what others change in it.
/// `T` need only be declared where the asset is merely held.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    /// An asset made in code has no name.
    Asset(std::shared_ptr<T> value, const std::string* name = nullptr) : value(std::move(value)), name(name) {}

    /// The path under the assets folder.
    std::string_view Name() const { return name ? *name : std::string_view{}; }

    T* Get() const { return value.get(); }
    T& operator*() const {
        if (!value) ThrowEmptyReference();
        return *value;
    }
    T* operator->() const { return &**this; }

    explicit operator bool() const { return value != nullptr; }
    bool operator==(const Asset& other) const { return value == other.value; }

private:
    std::shared_ptr<T> value;
    const std::string* name = nullptr;  ///< Owned by `Assets`.
};

}  // namespace engine
