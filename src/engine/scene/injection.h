// How shared data and scene managers reach the components that need them.
#pragma once

#include <typeindex>
#include <unordered_map>

#include "engine/scene/component.h"

namespace oncoming {

/// The single instance of each type that a scene offers.
class Bindings {
public:
    struct Instance {
        void* address = nullptr;
        Lifetime life;
    };

    /// An instance that is not `Tracked` must outlive everything that receives it.
    template <class T>
    void Bind(T& instance) {
        Instance& bound = instances_[typeid(T*)] = {&instance};
        if constexpr (std::derived_from<T, Tracked>) bound.life = instance.Life();
    }

    [[nodiscard]] Instance Find(const std::type_info& pointerType) const {
        const auto found = instances_.find(pointerType);
        return found == instances_.end() ? Instance() : found->second;
    }

private:
    std::unordered_map<std::type_index, Instance> instances_;
};

/// Runs when its scene has been built, before any field is injected.
class Installer : public Component {
public:
    virtual void InstallBindings(Bindings& bindings) = 0;
};

class InjectedField {
public:
    InjectedField(Component* owner, const std::type_info& pointerType) : pointerType_(pointerType) {
        owner->injectedFields_.push_back(this);
    }
    InjectedField(const InjectedField&) = delete;

    /// Throws when the scene binds nothing of this type.
    void Fill(const Bindings& bindings);
    explicit operator bool() const { return instance_.address && !instance_.life.Ended(); }

protected:
    const std::type_info& pointerType_;
    Bindings::Instance instance_;
};

/// A field that is filled before its component wakes: `Injected<VehicleDataPool> vehiclePool{this};`
template <class T>
class Injected : public InjectedField {
public:
    explicit Injected(Component* owner) : InjectedField(owner, typeid(T*)) {}

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) ThrowEmptyRef(pointerType_);
        return *static_cast<T*>(instance_.address);
    }
};

}  // namespace oncoming
