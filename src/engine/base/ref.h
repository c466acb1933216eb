// Weak references to things that may be destroyed, and the base class that such things share.
#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>
#include <vector>

namespace oncoming {

/// Running work that must not outlive its owner: a task, a routine or a tween.
class Job {
public:
    enum class Kind { Task, Routine, Tween };

    virtual ~Job() = default;
    virtual void Cancel() = 0;
    [[nodiscard]] virtual bool IsRunning() const = 0;
};

/// Tells whether a `Tracked` still exists. A default one belongs to nothing and never ends.
class Lifetime {
public:
    Lifetime() = default;
    [[nodiscard]] bool Ended() const { return alive_ && !*alive_; }

private:
    friend class Tracked;
    explicit Lifetime(std::shared_ptr<const bool> alive) : alive_(std::move(alive)) {}

    std::shared_ptr<const bool> alive_;
};

/// Something that can be held by a `Ref` and can own listeners, tasks and tweens, which all end with it.
class Tracked {
public:
    Tracked() = default;
    /// A copy is a new thing with a life of its own.
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment): keeps its life

    [[nodiscard]] Lifetime Life() const { return Lifetime(alive_); }
    [[nodiscard]] bool IsDestroyed() const { return !*alive_; }

    void Adopt(const std::shared_ptr<Job>& job, Job::Kind kind) const;
    void CancelJobs(Job::Kind kind) const;

protected:
    ~Tracked() { Expire(); }

    /// Empties every reference and cancels every job. Call it first in a destructor whose members the jobs use.
    void Expire();

private:
    struct OwnedJob {
        std::weak_ptr<Job> job;
        Job::Kind kind;
    };

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    mutable std::vector<OwnedJob> jobs_;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// Reads as empty once its target is destroyed. Using an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), life_(target ? target->Life() : Lifetime()) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// Null when empty.
    [[nodiscard]] T* Get() const { return life_.Ended() ? nullptr : target_; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) ThrowEmptyRef(typeid(T*));
        return *target;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target_ = nullptr;
    Lifetime life_;
};

}  // namespace oncoming
