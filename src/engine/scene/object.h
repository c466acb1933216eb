// A node of the scene tree: a name, a pose, components and children.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace oncoming {

/// Fills an empty object with children and components. Nothing in it wakes until it has returned.
using Template = std::function<void(Object&)>;

/// Whether a search also looks at inactive objects.
enum class Inactive { Skip, Include };

class Object final : public Tracked {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    std::string name;
    std::string tag = "Untagged";

    /// 0 to 31; see layers.h.
    [[nodiscard]] int Layer() const { return layer_; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);
    /// The names from the top of the scene down to this object, for messages.
    [[nodiscard]] std::string Path() const;

    // Life

    [[nodiscard]] bool ActiveSelf() const { return activeSelf_; }
    [[nodiscard]] bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    /// At the end of the frame.
    void Destroy();
    /// Moves this object out of its scene, so that it survives scene loads.
    void MakePersistent();

    // Tree

    Object& AddChild(std::string childName);
    /// Builds a new last child. Under an active parent it is awake and enabled when this returns.
    Object& Instantiate(const Template& source);
    /// The same, at a world pose that is set before it wakes.
    Object& Instantiate(const Template& source, Vec3 position, Quat rotation);

    /// Null at the top of a scene.
    [[nodiscard]] Object* Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
    /// The ancestor at the top of the scene, or this object.
    [[nodiscard]] Object& Root();
    /// Null moves the object to the top of the active scene.
    void SetParent(Object* parent, bool keepWorldPose = true);
    /// Also true of the object itself.
    [[nodiscard]] bool IsInside(const Object& ancestor) const;

    [[nodiscard]] int ChildCount() const { return static_cast<int>(children_.size()); }
    [[nodiscard]] Object& Child(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
    /// A copy of the list, so the tree may change while you walk it.
    [[nodiscard]] std::vector<Object*> Children() const;
    /// The first descendant of that name, active or not; null without one.
    [[nodiscard]] Object* Find(std::string_view descendantName) const;
    void DestroyChildren();
    [[nodiscard]] int SiblingIndex() const;
    /// The index is clamped to the siblings that there are.
    void SetSiblingIndex(int index);

    // Components. `T` may also be a base class or an interface.

    /// On an active object the component wakes before this returns.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// Null without one.
    template <class T>
    [[nodiscard]] T* Get() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// Throws without one.
    template <class T>
    [[nodiscard]] T& Require() const {
        T* match = Get<T>();
        if (!match) ThrowMissing(typeid(T));
        return *match;
    }

    template <class T>
    [[nodiscard]] std::vector<T*> GetAll() const {
        std::vector<T*> matches;
        CollectOwn(matches);
        return matches;
    }

    /// On this object or its nearest ancestor that has one.
    template <class T>
    [[nodiscard]] T* GetInParent() const {
        T* match = Get<T>();
        return match || !parent_ ? match : parent_->GetInParent<T>();
    }

    /// On this object or a descendant, depth first.
    template <class T>
    [[nodiscard]] T* GetInChildren(Inactive inactive = Inactive::Skip) const {
        T* match = Get<T>();
        for (auto child = children_.begin(); !match && child != children_.end(); ++child) {
            if ((*child)->IsSearched(inactive)) match = (*child)->GetInChildren<T>(inactive);
        }
        return match;
    }

    template <class T>
    [[nodiscard]] std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> matches;
        Collect(matches, inactive);
        return matches;
    }

    // Pose relative to the parent

    [[nodiscard]] Vec3 LocalPosition() const { return local_.position; }
    [[nodiscard]] Quat LocalRotation() const { return local_.rotation; }
    [[nodiscard]] Vec3 LocalEulerAngles() const { return ToEuler(local_.rotation); }
    [[nodiscard]] Vec3 LocalScale() const { return local_.scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);
    /// Turns about the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(local_.rotation * Euler(degrees)); }

    // Pose in the world

    [[nodiscard]] const Mat4& WorldMatrix() const { return World().matrix; }
    [[nodiscard]] Vec3 Position() const { return World().matrix[3]; }
    [[nodiscard]] Quat Rotation() const { return World().rotation; }
    [[nodiscard]] Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the scales down to here; exact unless an unevenly scaled parent has a turned child.
    [[nodiscard]] Vec3 WorldScale() const { return World().scale; }
    [[nodiscard]] Vec3 Forward() const { return Rotation() * kForward; }
    [[nodiscard]] Vec3 Right() const { return Rotation() * kRight; }
    [[nodiscard]] Vec3 Up() const { return Rotation() * kUp; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    void SetPose(Vec3 position, Quat rotation);
    void LookAt(Vec3 target, Vec3 up = kUp) { SetRotation(LookRotation(target - Position(), up)); }

    [[nodiscard]] Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    [[nodiscard]] Vec3 InverseTransformPoint(Vec3 world) const;
    [[nodiscard]] Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    [[nodiscard]] Vec3 InverseTransformDirection(Vec3 world) const { return glm::conjugate(Rotation()) * world; }

    /// Changes whenever the world pose may have, so that a cache can tell that it is stale.
    [[nodiscard]] std::uint32_t PoseVersion() const { return World().version; }

private:
    friend class LifeCycle;
    friend class Scene;

    struct LocalPose {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
    };

    struct WorldPose {
        Mat4 matrix{1};
        Quat rotation;
        Vec3 scale{1};
        std::uint32_t version = 0;
        bool stale = true;
    };

    Object(std::string objectName, Object* parent);

    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Object> Detach();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    [[nodiscard]] bool IsSearched(Inactive inactive) const { return activeSelf_ || inactive == Inactive::Include; }

    template <class T>
    void CollectOwn(std::vector<T*>& matches) const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        }
    }

    template <class T>
    void Collect(std::vector<T*>& matches, Inactive inactive) const {
        CollectOwn(matches);
        for (const auto& child : children_) {
            if (child->IsSearched(inactive)) child->Collect(matches, inactive);
        }
    }

    const WorldPose& World() const {
        if (world_.stale) RefreshWorld();
        return world_;
    }
    void RefreshWorld() const;
    void MarkMoved();

    Object* parent_;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    LocalPose local_;
    mutable WorldPose world_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool underConstruction_ = false;
};

}  // namespace oncoming
