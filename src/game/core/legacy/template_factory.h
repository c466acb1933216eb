// Makes objects from templates, with their injected fields filled from the scene's bindings.
#pragma once

#include "engine/scene/scene.h"

namespace oncoming {

// Callers can hold the interface, while `TemplateFactory` passes its three virtual forms on to the
// scene: under a given parent, or under the root with or without a place.
class ITemplateFactory {
public:
    virtual ~ITemplateFactory() = default;

    virtual Object& Instantiate(const Template& obj, Object& parent) = 0;
    virtual Object& Instantiate(const Template& obj, Vec3 pos, Quat rot) = 0;
    virtual Object& Instantiate(const Template& obj) = 0;

    // A template cannot be virtual, so this goes through the virtual form and then asks the new
    // object for its `T`.
    template <class T>
    T& Instantiate(const Template& obj, Object& parent) {
        return Instantiate(obj, parent).Require<T>();
    }
};

// Without the `using`, the overrides would hide the typed form.
class TemplateFactory final : public ITemplateFactory {
public:
    using ITemplateFactory::Instantiate;

    Object& Instantiate(const Template& obj, Object& parent) override { return parent.Instantiate(obj); }
    Object& Instantiate(const Template& obj, Vec3 pos, Quat rot) override {
        return Scene::Root().Instantiate(obj, pos, rot);
    }
    Object& Instantiate(const Template& obj) override { return Scene::Root().Instantiate(obj); }
};

}  // namespace oncoming
