#pragma once

#include "engine/scene/world.h"
#include "game/prelude.h"

/// A manager that exists once per scene and is found by its type.
template <class T>
class Singleton : public Component {
public:
    /// Empty when no active object carries one, in which case every call searches again.
    static Ref<T> Instance() {
        if (cached) return cached;
        // Counted rather than listed, since the first call may come in the middle of play.
        int found = 0;
        World::Get().Top().ForEachInChildren<T>(Inactive::Skip, [&found](T& each) {
            if (found++ == 0) cached = each;
        });
        if (found > 1) {
            LogError("[Singleton] Something went really wrong - there should never be more than 1 singleton!");
        }
        return cached;
    }

    /// Whether `Instance` has found one that is still there.
    static bool IsInitialized() { return static_cast<bool>(cached); }

private:
    static inline constinit Ref<T> cached;
};
