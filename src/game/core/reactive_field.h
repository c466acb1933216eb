// An observable value. Every write tells every listener, also when the value has not changed.
#pragma once

#include "engine/base/event.h"

namespace oncoming {

template <class T>
class ReactiveField : public Tracked {
public:
    ReactiveField() = default;
    explicit ReactiveField(T value) : value_(std::move(value)) {}

    [[nodiscard]] const T& Value() const { return value_; }
    /// For changing a list or a map in place, which tells nobody.
    [[nodiscard]] T& Contents() { return value_; }

    void SetValue(T value) {
        value_ = value;
        onValueChange_.Invoke(value);
    }

    ReactiveField& Clear() {
        SetValue({});
        return *this;
    }

    /// Takes a listener in any of the forms of `Event::AddListener`.
    template <class... Listener>
    ReactiveField& OnValueChange(Listener... listener) {
        onValueChange_.AddListener(std::move(listener)...);
        return *this;
    }

    template <class Method>
    ReactiveField& RemoveValueChange(const Tracked* owner, Method method) {
        onValueChange_.RemoveListener(owner, method);
        return *this;
    }

    /// Runs `action` on each later write, or only on the next.
    ReactiveField& SetOnComplete(std::function<void()> action, bool removeAfterUse) {
        struct Registration final : Tracked {};
        const auto registration = std::make_shared<Registration>();
        return OnValueChange(registration.get(), [=, this](const T&) {
            if (removeAfterUse) onValueChange_.RemoveListeners(registration.get());
            action();
        });
    }

private:
    T value_{};
    Event<const T&> onValueChange_;
};

}  // namespace oncoming
