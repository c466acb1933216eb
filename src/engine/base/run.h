// What lives for one run of the engine or of the game, so that the next run in the same process starts clean.
#pragma once

#include <concepts>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

namespace oncoming {

/// The two owners of a run's state: `Engine` begins the engine's run and `Game` the game's, inside it.
enum class RunLevel { Engine, Game };

/// Owns every `PerRun` value of its level for as long as it exists: when it ends, each is set back to what it held
/// when the process began, in the reverse order of their declaration, so listeners are dropped, references emptied
/// and counts zeroed. Ending the engine's run also ends what the game left. There is at most one of each level.
class RunScope {
public:
    explicit RunScope(RunLevel level);
    ~RunScope();
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

private:
    RunLevel level_;
};

/// The base of `PerRun`: each one enrols at its construction, which is static.
class RunValue {
public:
    RunValue(const RunValue&) = delete;
    RunValue& operator=(const RunValue&) = delete;

protected:
    explicit RunValue(RunLevel level);
    ~RunValue() = default;

private:
    friend class RunScope;
    virtual void Restore() = 0;

    RunLevel level_;
};

/// A static that belongs to the current run: read and written as a `T`, and set back when its run ends.
/// Only for static storage.
template <class T, RunLevel level = RunLevel::Game>
class PerRun;

template <class T, RunLevel level>
    requires std::is_class_v<T>
class PerRun<T, level> final : public T, private RunValue {
public:
    explicit PerRun() : RunValue(level), first_(static_cast<const T&>(*this)) {}
    /// As `T{arguments...}`, like the static that it replaces.
    template <class... Arguments>
        requires(sizeof...(Arguments) > 0)
    explicit PerRun(Arguments&&... arguments)
        : T{std::forward<Arguments>(arguments)...}, RunValue(level), first_(static_cast<const T&>(*this)) {}

    PerRun& operator=(T value) {
        static_cast<T&>(*this) = std::move(value);
        return *this;
    }
    template <class Value>
        requires(!std::same_as<std::remove_cvref_t<Value>, T> && std::is_assignable_v<T&, Value>)
    PerRun& operator=(Value&& value) {
        static_cast<T&>(*this) = std::forward<Value>(value);
        return *this;
    }

private:
    void Restore() override { static_cast<T&>(*this) = first_; }

    const T first_;
};

template <class T, RunLevel level>
    requires(!std::is_class_v<T>)
class PerRun<T, level> final : private RunValue {
public:
    explicit PerRun(T value = T{}) : RunValue(level), value_(value), first_(value) {}

    operator T&() { return value_; }
    operator const T&() const { return value_; }
    /// Copies the value, as `a = b = true` would.
    PerRun& operator=(const PerRun& other) {
        value_ = other.value_;
        return *this;
    }
    PerRun& operator=(T value) {
        value_ = value;
        return *this;
    }
    template <class Change>
    PerRun& operator+=(const Change& change) {
        value_ += change;
        return *this;
    }
    template <class Change>
    PerRun& operator-=(const Change& change) {
        value_ -= change;
        return *this;
    }
    PerRun& operator++() {
        ++value_;
        return *this;
    }
    PerRun& operator--() {
        --value_;
        return *this;
    }
    T operator++(int) { return value_++; }
    T operator--(int) { return value_--; }

private:
    void Restore() override { value_ = first_; }

    T value_;
    const T first_;
};

}  // namespace oncoming

/// A value that belongs to a run prints as the value itself.
template <class T, oncoming::RunLevel level>
    requires(!std::is_class_v<T>)
struct fmt::formatter<oncoming::PerRun<T, level>> : fmt::formatter<T> {
    auto format(const oncoming::PerRun<T, level>& value, fmt::format_context& context) const {
        return fmt::formatter<T>::format(static_cast<const T&>(value), context);
    }
};
