// What the five stores of the player's data have in common.
#pragma once

#include "engine/base/task.h"
#include "engine/storage/storage.h"
#include "game/core/reactive_field.h"

namespace oncoming {

class PlayerStore : public Tracked {
protected:
    ~PlayerStore() = default;

    /// A missing key leaves the field as it is.
    template <class T>
    static void LoadIfStored(const std::string& key, ReactiveField<T>& field) {
        if (auto stored = Saves().TryLoad<T>(key)) field.SetValue(std::move(*stored));
    }
    /// Also brings a number outside `lowest` to `highest` into that range, and sets the stored one aside.
    template <std::integral T>
    static void LoadIfStored(const std::string& key, ReactiveField<T>& field, T lowest, T highest = INT32_MAX) {
        if (auto stored = Saves().TryLoadWhole<T>(key, lowest, highest)) field.SetValue(*stored);
    }

    /// Until the store has loaded it holds placeholders, which must not replace what is on the device.
    template <class T>
    void Save(const std::string& key, const ReactiveField<T>& field) const {
        if (loaded_) Saves().Save(key, field.Value());
    }

    bool loaded_ = false;
};

}  // namespace oncoming
