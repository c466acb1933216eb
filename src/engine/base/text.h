// UTF-8 text. Malformed bytes read as the replacement character.
#pragma once

#include <string>
#include <string_view>

namespace oncoming {

[[nodiscard]] std::u32string DecodeUtf8(std::string_view text);
[[nodiscard]] std::string EncodeUtf8(std::u32string_view text);
[[nodiscard]] std::u16string ToUtf16(std::string_view text);
[[nodiscard]] std::string FromUtf16(std::u16string_view text);
/// The length that the game's rules count.
[[nodiscard]] int Utf16Length(std::string_view text);
/// At most `length` UTF-16 units of `text`, cut between letters.
[[nodiscard]] std::string CutToLength(std::string_view text, int length);
/// Without the white space at either end.
[[nodiscard]] std::string_view Trimmed(std::string_view text);

}  // namespace oncoming
