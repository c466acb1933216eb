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

/// A value left in its wire form, so that it can be passed on without being built: reading it checks its bytes as
/// reading the value would, and writing it gives the bytes that writing the value would. It refers to the bytes that
/// it was read from.
template <class T>
struct Unread {
    std::span<const std::uint8_t> bytes;
    /// As `WireWriter` writes it, so that the bytes can be copied as they are.
    bool inWrittenForm = true;
};

template <DescribedRecord Record, class Visit>
void VisitFields(Record& record, Visit visit) {
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<std::remove_const_t<Record>, mod_public>>(
        [&](auto field) { visit(record.*field.pointer); });
}

class WireWriter {
public:
    WireWriter() = default;
    /// Writes into the room of `reused`, which loses what it held.
    explicit WireWriter(Bytes reused) : bytes_(std::move(reused)) { bytes_.clear(); }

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

    template <class T>
    void Write(const Unread<T>& value);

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
    void Read(bool& value) {
        const std::uint8_t byte = Take(1)[0];
        inWrittenForm_ = inWrittenForm_ && byte <= 1;
        value = byte != 0;
    }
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
        list.resize(ReadLength<T>());
        for (T& entry : list) Read(entry);
    }

    template <class... T>
    void Read(std::variant<T...>& choice) {
        boost::mp11::mp_with_index<sizeof...(T)>(ReadIndex<T...>(),
                                                 [&](auto i) { Read(choice.template emplace<i>()); });
    }

    template <class T>
    void Read(Unread<T>& value) {
        const std::span<const std::uint8_t> start = rest_;
        const bool wasInWrittenForm = std::exchange(inWrittenForm_, true);
        Skip(std::type_identity<T>());
        value = {start.first(start.size() - rest_.size()), inWrittenForm_};
        inWrittenForm_ = wasInWrittenForm && inWrittenForm_;
    }

    template <DescribedRecord Record>
    void Read(Record& record) {
        VisitFields(record, [&](auto& field) { Read(field); });
    }

    [[nodiscard]] bool AtEnd() const { return rest_.empty(); }

private:
    /// For entries that take far more memory than bytes.
    static constexpr std::size_t kLongestList = 2048;

    template <class T>
    std::size_t ReadLength() {
        const std::size_t length = ReadUnsigned();
        Demand(length <= rest_.size() && (std::is_arithmetic_v<T> || length <= kLongestList), "a list is too long");
        return length;
    }

    template <class... T>
    std::size_t ReadIndex() {
        const std::size_t index = ReadUnsigned();
        Demand(index < sizeof...(T), "an unknown kind of message or value");
        return index;
    }

    // Each checks what `Read` would, and builds nothing that takes memory.
    template <class T>
    void Skip(std::type_identity<T>) {
        T value;
        Read(value);
    }
    void Skip(std::type_identity<std::string>) { Take(ReadUnsigned()); }
    template <class T>
    void Skip(std::type_identity<std::vector<T>>) {
        const std::size_t length = ReadLength<T>();
        if constexpr (std::is_same_v<T, std::uint8_t> || std::is_same_v<T, float>) {
            Take(length * sizeof(T));
        } else {
            for (std::size_t i = 0; i < length; ++i) Skip(std::type_identity<T>());
        }
    }
    template <class... T>
    void Skip(std::type_identity<std::variant<T...>>) {
        boost::mp11::mp_with_index<sizeof...(T)>(ReadIndex<T...>(), [&](auto i) {
            Skip(std::type_identity<std::variant_alternative_t<i, std::variant<T...>>>());
        });
    }

    std::span<const std::uint8_t> Take(std::size_t count);
    std::uint32_t ReadUnsigned();

    std::span<const std::uint8_t> rest_;
    /// False once a number has had a longer form than it needs, or a truth a byte other than 0 or 1.
    bool inWrittenForm_ = true;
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

template <class T>
void WireWriter::Write(const Unread<T>& value) {
    if (value.inWrittenForm) {
        bytes_.insert(bytes_.end(), value.bytes.begin(), value.bytes.end());
    } else {
        Write(Decode<T>(value.bytes));
    }
}

}  // namespace oncoming
