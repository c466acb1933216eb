/*
 * Turns numbers, vectors, rotations and text into bytes and back; the header's templates build
 * larger values from these. No type is written along with a value, so a reader must ask for the
 * same types in the same order. Whatever is read here comes through Take, which checks the length
 * before it moves the reader on.
 */
#include "services/rooms/protocol/wire.h"

namespace oncoming {
namespace {

constexpr std::uint8_t kMoreFollows = 0x80;
constexpr int kBitsPerByte = 7;

}  // namespace

// 300 becomes 0xAC 0x02: its low seven bits, 0x2C, with the top bit set, then 300 >> 7 = 2. Zero
// still takes one byte.
void WireWriter::WriteUnsigned(std::uint32_t value) {
    for (; value >= kMoreFollows; value >>= kBitsPerByte) bytes_.push_back(value | kMoreFollows);
    bytes_.push_back(value);
}

/// The sign goes into the lowest bit, so that small negative numbers are short too.
void WireWriter::Write(std::int32_t value) { WriteUnsigned(static_cast<std::uint32_t>(value) << 1 ^ (value >> 31)); }

void WireWriter::Write(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(bits >> shift);
}

void WireWriter::Write(Vec3 value) {
    for (const float part : {value.x, value.y, value.z}) Write(part);
}

void WireWriter::Write(Quat value) {
    for (const float part : {value.x, value.y, value.z, value.w}) Write(part);
}

void WireWriter::Write(const std::string& text) {
    WriteUnsigned(static_cast<std::uint32_t>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

std::span<const std::uint8_t> WireReader::Take(std::size_t count) {
    Demand(count <= rest_.size(), "the message ends too soon");
    return std::exchange(rest_, rest_.subspan(count)).first(count);
}

std::uint32_t WireReader::ReadUnsigned() {
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += kBitsPerByte) {
        const std::uint32_t byte = Take(1)[0];
        value |= (byte & ~kMoreFollows) << shift;
        if (byte < kMoreFollows) {
            // A padded zero, 0x80 0x00, is accepted but clears the flag, so that an Unread holding
            // it is encoded anew instead of copied. In the fifth byte, at shift 28, only four bits
            // fit; higher ones are lost and clear the flag too.
            const bool shortest = shift == 0 || (byte != 0 && byte >> (32 - shift) == 0);
            inWrittenForm_ = inWrittenForm_ && shortest;
            return value;
        }
    }
    throw ProtocolError("a number is too long");
}

void WireReader::Read(std::int16_t& value) {
    std::int32_t wide = 0;
    Read(wide);
    Demand(std::in_range<std::int16_t>(wide), "a number is too large");
    value = static_cast<std::int16_t>(wide);
}

void WireReader::Read(std::int32_t& value) {
    const std::uint32_t folded = ReadUnsigned();
    // Undoes the folding: 3 gives 1 ^ -1 = -2, and 4 gives 2 ^ 0 = 2.
    value = static_cast<std::int32_t>(folded >> 1 ^ -(folded & 1));
}

void WireReader::Read(float& value) {
    const auto bytes = Take(sizeof value);
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) bits |= std::uint32_t{bytes[i]} << 8 * i;
    value = std::bit_cast<float>(bits);
}

void WireReader::Read(Vec3& value) {
    for (float* part : {&value.x, &value.y, &value.z}) Read(*part);
}

void WireReader::Read(Quat& value) {
    for (float* part : {&value.x, &value.y, &value.z, &value.w}) Read(*part);
}

void WireReader::Read(std::string& text) {
    // Take refuses a length beyond the remaining bytes before the string allocates anything.
    const auto bytes = Take(ReadUnsigned());
    text.assign(bytes.begin(), bytes.end());
}

}  // namespace oncoming
