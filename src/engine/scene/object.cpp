/*
 * Keeps the scene tree and the poses in it. A parent owns its children, and changes to activity or
 * components are handed to LifeCycle, which runs the callbacks. Only the local pose is stored as
 * truth: a setter marks the branch stale, and the world pose is worked out again from the
 * ancestors when it is next read. The scene's root has no parent and is hidden by Parent(), so
 * paths and world poses begin one level below it.
 */
#include "engine/scene/object.h"

#include "engine/base/failure.h"
#include "engine/scene/layers.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/scene.h"

namespace oncoming {
namespace {

/// Component by component; a flattened axis gives 0.
Vec3 Unscaled(Vec3 v, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) v[axis] = scale[axis] == 0 ? 0 : v[axis] / scale[axis];
    return v;
}

}  // namespace

// A child added under an active parent is active at once, so components added to it wake one by
// one; Instantiate holds them back until all are there.
Object::Object(std::string objectName, Object* parent) : name(std::move(objectName)), parent_(parent) {
    activeInHierarchy_ = !parent || parent->activeInHierarchy_;
}

Object::~Object() = default;

void Object::SetLayer(int layer) {
    // A layer is a bit position in the 32-bit LayerMask, so 31 is the last.
    if (layer < 0 || layer >= kLayerCount) throw std::out_of_range(fmt::format("there is no layer {}", layer));
    layer_ = layer;
}

void Object::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (const auto& child : children_) child->SetLayerRecursively(layer);
}

std::string Object::Path() const { return Parent() ? Parent()->Path() + "/" + name : name; }

void Object::SetActive(bool active) {
    activeSelf_ = active;
    LifeCycle::RefreshActivity(*this);
}

void Object::Destroy() { LifeCycle::DestroyLater(*this); }

void Object::MakePersistent() { SetParent(&Scene::PersistentRoot()); }

Object& Object::AddChild(std::string childName) {
    // The constructor is private, which rules out make_unique.
    return *children_.emplace_back(new Object(std::move(childName), this));
}

Object& Object::Instantiate(const Template& source) {
    Object& child = AddChild("");
    LifeCycle::Build(child, source);
    return child;
}

Object& Object::Instantiate(const Template& source, Vec3 position, Quat rotation) {
    return Instantiate([&](Object& child) {
        source(child);
        // Runs after `source`, so this pose replaces one that the template set.
        child.SetPose(position, rotation);
    });
}

Object& Object::Root() { return Parent() ? Parent()->Root() : *this; }

void Object::SetParent(Object* parent, bool keepWorldPose) {
    if (!parent) parent = &Scene::Root();
    // Returns before detaching, so the object keeps its place among its siblings.
    if (parent == parent_) return;
    // A cycle would cut the branch off from the tree and make every walk up the parents endless.
    if (parent->IsInside(*this)) throw std::logic_error(Path() + " cannot become its own descendant");

    // A copy, because World() returns the cache that the steps below overwrite.
    const WorldPose before = World();
    parent->children_.push_back(Detach());
    parent_ = parent;
    // Needed even if no setter follows or the local values come out equal, since the setters
    // return early then and the new parent still changes the world pose.
    MarkMoved();
    if (keepWorldPose) {
        SetPose(before.matrix[3], before.rotation);
        // A world scale of 2 under a parent scaled by 4 becomes a local scale of 0.5.
        SetLocalScale(Unscaled(before.scale, parent->WorldScale()));
    }
    LifeCycle::RefreshActivity(*this);
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> list;
    list.reserve(children_.size());
    for (const auto& child : children_) list.push_back(child.get());
    return list;
}

// Depth first: a match deep inside the first child wins over the second child itself.
Object* Object::Find(std::string_view descendantName) const {
    for (const auto& child : children_) {
        if (child->name == descendantName) return child.get();
        if (Object* match = child->Find(descendantName)) return match;
    }
    return nullptr;
}

void Object::DestroyChildren() {
    // Destroy only queues, so the list does not change under this loop and the children stay in it
    // until the destructions run.
    for (const auto& child : children_) child->Destroy();
}

int Object::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto self = Detach();
    auto& siblings = parent_->children_;
    // The object is already out, so the count is of the others. With four children, index 9 is
    // clamped to 3, which is the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), std::move(self));
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    // Welcome reads object_, so it must be set first; a component's constructor runs too early to
    // use it.
    added.object_ = this;
    LifeCycle::Welcome(added);
    return added;
}

// Leaves parent_ as it was. The caller must put the result back into a tree or let it be
// destroyed.
std::unique_ptr<Object> Object::Detach() {
    if (!parent_) throw std::logic_error("a scene's root has no parent to leave");
    const auto place = parent_->children_.begin() + SiblingIndex();
    auto self = std::move(*place);
    parent_->children_.erase(place);
    return self;
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("{} has no {}", Path(), TypeName(type)));
}

void Object::SetLocalPosition(Vec3 position) {
    if (position == local_.position) return;
    if (!IsFinite(position)) throw std::domain_error(Path() + " was given a position that is not finite");
    local_.position = position;
    MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
    if (rotation == local_.rotation) return;
    // Kept at unit length because the conjugate serves as the inverse elsewhere.
    rotation = glm::normalize(rotation);
    if (!IsFinite(rotation)) throw std::domain_error(Path() + " was given a rotation that is not finite");
    local_.rotation = rotation;
    MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    if (scale == local_.scale) return;
    if (!IsFinite(scale)) throw std::domain_error(Path() + " was given a scale that is not finite");
    local_.scale = scale;
    MarkMoved();
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? parent_->InverseTransformPoint(position) : position);
}

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(Parent() ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

void Object::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vec3 Object::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = Parent() ? parent_->InverseTransformPoint(world) : world;
    // Undoes position, rotation and scale in that order. With position 1, scale 2 and no turn, 5
    // on an axis becomes (5 - 1) / 2 = 2.
    return Unscaled(glm::conjugate(local_.rotation) * (inParent - local_.position), local_.scale);
}

void Object::RefreshWorld() const {
    world_.matrix = Compose(local_.position, local_.rotation, local_.scale);
    world_.rotation = local_.rotation;
    world_.scale = local_.scale;
    if (Parent()) {
        // Brings stale ancestors up to date first. MarkMoved relies on this when it stops at a
        // stale object.
        const WorldPose& above = parent_->World();
        world_.matrix = above.matrix * world_.matrix;
        world_.rotation = above.rotation * world_.rotation;
        world_.scale *= above.scale;
    }
    world_.stale = false;
    // Counts refreshes, not moves: several moves between two reads raise it once.
    ++world_.version;
}

void Object::MarkMoved() {
    // Everything below a stale object is stale already.
    if (world_.stale) return;
    world_.stale = true;
    for (const auto& child : children_) child->MarkMoved();
}

}  // namespace oncoming
