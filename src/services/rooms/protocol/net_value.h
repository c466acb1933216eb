// The typed values that remote calls, streams and room properties are made of.
#pragma once

#include "services/rooms/protocol/wire.h"

namespace oncoming {

/// In a stream, stands for the value that the previous update had in the same place.
using Unchanged = std::monostate;

using NetValue = std::variant<Unchanged, bool, std::uint8_t, std::int16_t, std::int32_t, float, std::string, Bytes,
                              std::vector<float>, std::vector<std::string>, Vec3, Quat>;
using NetValues = std::vector<NetValue>;

/// False if it holds an infinity, a not-a-number, or a rotation that is not of unit length.
[[nodiscard]] bool IsSound(const NetValue& value);

/// Fills in, from `previous`, what `delta` leaves out as `Unchanged`. False if `previous` lacks such a value.
[[nodiscard]] bool FillDelta(NetValues& delta, const NetValues& previous);

}  // namespace oncoming
