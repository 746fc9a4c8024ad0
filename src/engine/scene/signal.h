#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/ref.h"

namespace engine {

/// Calls its listeners in the order they subscribed. A subscription ends with its subscriber.
/// As a field it is authored as a list of {"target", "operation", "argument"}.
template <class... Args>
class Signal {
public:
    void Subscribe(Entity& subscriber, std::function<void(Args...)> listener) {
        Unshare().push_back({subscriber, std::move(listener)});
    }

    template <class T>
    void Subscribe(T& subscriber, void (T::*operation)(Args...)) {
        Subscribe(subscriber, [&subscriber, operation](Args... args) { (subscriber.*operation)(args...); });
    }

    void Unsubscribe(Entity& subscriber) {
        std::erase_if(Unshare(), [&](const Subscription& each) { return each.subscriber.Get() == &subscriber; });
    }

    void Clear() { subscriptions.reset(); }
    size_t Count() const { return subscriptions ? subscriptions->size() : 0; }

    /// Listeners may subscribe and unsubscribe; that counts from the next call.
    void operator()(Args... args) const {
        if (const std::shared_ptr<const List> current = subscriptions) {
            for (const Subscription& each : *current) {
                if (each.subscriber) each.listener(args...);
            }
        }
    }

private:
    struct Subscription {
        Ref<Entity> subscriber;
        std::function<void(Args...)> listener;
    };
    using List = std::vector<Subscription>;

    /// A list that no running call is walking, without the subscribers that are gone.
    List& Unshare() {
        if (subscriptions.use_count() != 1)
            subscriptions = std::make_shared<List>(subscriptions ? *subscriptions : List{});
        std::erase_if(*subscriptions, [](const Subscription& each) { return !each.subscriber; });
        return *subscriptions;
    }

    std::shared_ptr<List> subscriptions;
};

using Event = Signal<>;

}  // namespace engine
