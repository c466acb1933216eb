// A small map that keeps its entries in the order in which they were added.
#pragma once

#include <algorithm>
#include <list>
#include <stdexcept>
#include <utility>

namespace oncoming {

/// Look-up is linear, which suits the few dozen entries of a catalogue. An entry never moves in memory.
/// The operations are named as the standard containers name them.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    [[nodiscard]] auto begin() const { return entries_.begin(); }
    [[nodiscard]] auto end() const { return entries_.end(); }
    [[nodiscard]] std::size_t size() const { return entries_.size(); }
    [[nodiscard]] bool empty() const { return entries_.empty(); }
    [[nodiscard]] bool contains(const Key& key) const { return Find(key) != nullptr; }

    /// Null for a missing key.
    [[nodiscard]] const Value* Find(const Key& key) const {
        const auto found = std::find_if(begin(), end(), [&](const value_type& entry) { return entry.first == key; });
        return found == end() ? nullptr : &found->second;
    }
    [[nodiscard]] Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    [[nodiscard]] const Value& at(const Key& key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("the map has no such key");
    }
    [[nodiscard]] Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }

    /// Appends a default value for a missing key.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : entries_.emplace_back(key, Value()).second;
    }

    bool erase(const Key& key) {
        return entries_.remove_if([&](const value_type& entry) { return entry.first == key; }) > 0;
    }
    void clear() { entries_.clear(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::list<value_type> entries_;
};

}  // namespace oncoming
