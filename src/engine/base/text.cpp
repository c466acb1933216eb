/*
 * Converts between UTF-8 and the wider encodings, replacing malformed UTF-8 before decoding
 * because the checked converters throw on it.
 */
#include "engine/base/text.h"

#include <algorithm>

#include <utf8cpp/utf8.h>

namespace oncoming {

std::u32string DecodeUtf8(std::string_view text) { return utf8::utf8to32(utf8::replace_invalid(text)); }

std::string EncodeUtf8(std::u32string_view text) { return utf8::utf32to8(text); }

std::u16string ToUtf16(std::string_view text) { return utf8::utf8to16(utf8::replace_invalid(text)); }

std::string FromUtf16(std::u16string_view text) { return utf8::utf16to8(text); }

int Utf16Length(std::string_view text) { return static_cast<int>(ToUtf16(text).size()); }

std::string CutToLength(std::string_view text, int length) {
    // A text has at least as many bytes as UTF-16 units, so this shortcut needs no decoding.
    if (std::ssize(text) <= length) return std::string(text);
    std::u32string letters = DecodeUtf8(text);
    int units = 0;
    const auto fits = std::ranges::find_if(letters, [&](char32_t letter) {
        // A surrogate pair counts two: with `length` 3, "ab" and an emoji make 4, leaving "ab".
        units += letter > 0xFFFF ? 2 : 1;
        return units > length;
    });
    letters.erase(fits, letters.end());
    return EncodeUtf8(letters);
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    // With nothing but space, `first` is `npos` and `substr` would throw.
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace oncoming
