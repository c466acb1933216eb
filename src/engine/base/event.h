// A list of listeners, called in the order added.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/ref.h"

namespace oncoming {

/// Holds a listener that has no other owner, and ends it when it is destroyed.
class Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&&) noexcept = default;

    [[nodiscard]] const Tracked* Owner() const { return owner_.get(); }

private:
    struct Holder final : Tracked {};

    std::unique_ptr<Holder> owner_ = std::make_unique<Holder>();
};

/// Listeners of destroyed owners are skipped. Adding and removing during a call take effect from the next call on.
/// What a listener throws ends the call and reaches the caller.
template <class... Args>
class Event {
public:
    /// A listener that is called while the subscription is held.
    [[nodiscard]] Subscription AddListener(std::function<void(Args...)> call) {
        Subscription subscription;
        AddListener(subscription.Owner(), std::move(call));
        return subscription;
    }

    /// A listener that is called while `owner` exists.
    template <class Call>
        requires(!std::is_member_function_pointer_v<Call>)
    void AddListener(const Tracked* owner, Call call) {
        Append({.call = std::move(call), .owner = owner, .life = owner->Life()});
    }

    /// `method` takes the event's arguments, or none.
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void AddListener(Owner* owner, Method method) {
        const auto call = [owner, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, Owner*, Args...>) {
                (owner->*method)(args...);
            } else {
                (owner->*method)();
            }
        };
        Append({.call = call, .owner = owner, .life = owner->Life(), .method = method});
    }

    /// Removes the latest registration of that method on that owner.
    template <class Method>
    void RemoveListener(const Tracked* owner, Method method) {
        List list = Living();
        const auto found = std::find_if(list.rbegin(), list.rend(), [&](const Listener& listener) {
            const Method* held = std::any_cast<Method>(&listener.method);
            return listener.owner == owner && held && *held == method;
        });
        if (found != list.rend()) list.erase(std::next(found).base());
        Publish(std::move(list));
    }

    void RemoveListeners(const Tracked* owner) {
        List list = Living();
        std::erase_if(list, [&](const Listener& listener) { return listener.owner == owner; });
        Publish(std::move(list));
    }

    void RemoveAllListeners() { listeners_.reset(); }

    void Invoke(Args... args) const {
        const auto snapshot = listeners_;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) {
            if (!listener.life.Ended()) listener.call(args...);
        }
    }

private:
    struct Listener {
        std::function<void(Args...)> call;
        const Tracked* owner = nullptr;
        Lifetime life;
        std::any method;
    };
    using List = std::vector<Listener>;

    [[nodiscard]] List Living() const {
        List list = listeners_ ? *listeners_ : List();
        std::erase_if(list, [](const Listener& listener) { return listener.life.Ended(); });
        return list;
    }

    void Append(Listener listener) {
        List list = Living();
        list.push_back(std::move(listener));
        Publish(std::move(list));
    }

    void Publish(List list) { listeners_ = std::make_shared<const List>(std::move(list)); }

    /// Replaced whole on every change, so that a call needs no copy of it.
    std::shared_ptr<const List> listeners_;
};

}  // namespace oncoming
