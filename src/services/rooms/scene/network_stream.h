// Values on their way to or from other players, written and read in the same order.
#pragma once

#include "services/rooms/protocol/net_value.h"

namespace oncoming {

/// A value is one of the types of `NetValue`, a described enumeration, or a described record of such values.
class StreamWriter {
public:
    template <class T>
    void Write(const T& value) {
        if constexpr (DescribedRecord<T>) {
            VisitFields(value, [&](const auto& field) { Write(field); });
        } else if constexpr (DescribedEnum<T>) {
            Write(static_cast<std::int32_t>(value));
        } else {
            values.emplace_back(std::in_place_type<T>, value);
        }
    }

    NetValues values;
    /// For a write that must not be lost, such as one that carries what is told only once.
    bool mustArrive = false;
};

/// Whatever does not fit throws `ProtocolError`, which drops the message. So read everything first, and use it then.
class StreamReader {
public:
    explicit StreamReader(std::span<const NetValue> values) : rest_(values) {}

    template <class T>
    [[nodiscard]] T Read() {
        if constexpr (DescribedRecord<T>) {
            T record;
            VisitFields(record, [&]<class Field>(Field& field) { field = Read<Field>(); });
            return record;
        } else if constexpr (DescribedEnum<T>) {
            const auto member = EnumFromNumber<T>(Read<std::int32_t>());
            Demand(member.has_value(), "a number names no member of its enumeration");
            return *member;
        } else {
            Demand(!rest_.empty(), "there are too few values");
            const NetValue& value = std::exchange(rest_, rest_.subspan(1)).front();
            Demand(std::holds_alternative<T>(value), "a value has the wrong type");
            Demand(IsSound(value), "a number is not finite");
            return std::get<T>(value);
        }
    }

    void ExpectEnd() const { Demand(rest_.empty(), "there are too many values"); }

private:
    std::span<const NetValue> rest_;
};

/// A component whose state flows from the owner of its view to every copy.
class Streamed {
public:
    virtual void WriteStream(StreamWriter& stream) = 0;
    virtual void ReadStream(StreamReader& stream) = 0;

protected:
    ~Streamed() = default;
};

}  // namespace oncoming
