// Records to bytes and back. A described record is its fields in order, a variant its index and then its value,
// and a list its length and then its entries. Whole numbers take seven bits a byte.
#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/math.h"

namespace oncoming {

using Bytes = std::vector<std::uint8_t>;

/// The other end broke the protocol. The message never quotes what it sent.
class ProtocolError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

inline void Demand(bool holds, const char* otherwise) {
    if (!holds) throw ProtocolError(otherwise);
}

template <class T>
concept DescribedRecord = boost::describe::has_describe_members<std::remove_const_t<T>>::value;

template <DescribedRecord Record, class Visit>
void VisitFields(Record& record, Visit visit) {
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<std::remove_const_t<Record>, mod_public>>(
        [&](auto field) { visit(record.*field.pointer); });
}

class WireWriter {
public:
    void Write(std::monostate) {}
    void Write(bool value) { bytes_.push_back(value); }
    void Write(std::uint8_t value) { bytes_.push_back(value); }
    void Write(std::int16_t value) { Write(std::int32_t{value}); }
    void Write(std::int32_t value);
    void Write(float value);
    void Write(Vec3 value);
    void Write(Quat value);
    void Write(const std::string& text);

    template <DescribedEnum Enum>
    void Write(Enum value) {
        Write(static_cast<std::int32_t>(value));
    }

    template <class T>
    void Write(const std::vector<T>& list) {
        WriteUnsigned(static_cast<std::uint32_t>(list.size()));
        for (const T& entry : list) Write(entry);
    }

    template <class... T>
    void Write(const std::variant<T...>& choice) {
        WriteUnsigned(static_cast<std::uint32_t>(choice.index()));
        std::visit([&](const auto& value) { Write(value); }, choice);
    }

    template <DescribedRecord Record>
    void Write(const Record& record) {
        VisitFields(record, [&](const auto& field) { Write(field); });
    }

    [[nodiscard]] Bytes Take() { return std::move(bytes_); }

private:
    void WriteUnsigned(std::uint32_t value);

    Bytes bytes_;
};

/// Never reads past its bytes, and never allocates much more than their size. Throws `ProtocolError`.
class WireReader {
public:
    explicit WireReader(std::span<const std::uint8_t> bytes) : rest_(bytes) {}

    void Read(std::monostate&) {}
    void Read(bool& value) { value = Take(1)[0] != 0; }
    void Read(std::uint8_t& value) { value = Take(1)[0]; }
    void Read(std::int16_t& value);
    void Read(std::int32_t& value);
    void Read(float& value);
    void Read(Vec3& value);
    void Read(Quat& value);
    void Read(std::string& text);

    template <DescribedEnum Enum>
    void Read(Enum& value) {
        std::int32_t number = 0;
        Read(number);
        const auto member = EnumFromNumber<Enum>(number);
        Demand(member.has_value(), "a number names no member of its enumeration");
        value = *member;
    }

    template <class T>
    void Read(std::vector<T>& list) {
        const std::size_t length = ReadUnsigned();
        Demand(length <= rest_.size() && (std::is_arithmetic_v<T> || length <= kLongestList), "a list is too long");
        list.resize(length);
        for (T& entry : list) Read(entry);
    }

    template <class... T>
    void Read(std::variant<T...>& choice) {
        const std::size_t index = ReadUnsigned();
        Demand(index < sizeof...(T), "an unknown kind of message or value");
        boost::mp11::mp_with_index<sizeof...(T)>(index, [&](auto i) { Read(choice.template emplace<i>()); });
    }

    template <DescribedRecord Record>
    void Read(Record& record) {
        VisitFields(record, [&](auto& field) { Read(field); });
    }

    [[nodiscard]] bool AtEnd() const { return rest_.empty(); }

private:
    /// For entries that take far more memory than bytes.
    static constexpr std::size_t kLongestList = 2048;

    std::span<const std::uint8_t> Take(std::size_t count);
    std::uint32_t ReadUnsigned();

    std::span<const std::uint8_t> rest_;
};

template <class Message>
[[nodiscard]] Bytes Encode(const Message& message) {
    WireWriter writer;
    writer.Write(message);
    return writer.Take();
}

template <class Message>
[[nodiscard]] Message Decode(std::span<const std::uint8_t> bytes) {
    WireReader reader(bytes);
    Message message;
    reader.Read(message);
    Demand(reader.AtEnd(), "bytes follow the end of the message");
    return message;
}

}  // namespace oncoming
