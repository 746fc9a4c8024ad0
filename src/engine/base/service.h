#pragma once

#include <cassert>

namespace engine {

/// Base of a module's one live instance. Whoever constructs it owns it; everyone else reaches it through `Get`.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& Get() {
        assert(current);
        return static_cast<T&>(*current);
    }

protected:
    Service() {
        assert(!current);
        current = this;
    }
    ~Service() { current = nullptr; }

private:
    static inline Service* current = nullptr;
};

}  // namespace engine
