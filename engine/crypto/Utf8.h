#pragma once
// UTF-8 text as the rest of the program holds it (std::string), and UTF-16 code units where a
// format works on 16-bit characters (the level scrambling XORs each one). Bad input never
// fails: every ill-formed sequence becomes U+FFFD, one per maximal ill-formed subpart as
// Unicode recommends, so the result is always valid text.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace eng {

class Utf8 {
public:
    static std::u16string ToUtf16(std::string_view utf8);
    // A lone surrogate (no valid pair) becomes U+FFFD.
    static std::string FromUtf16(std::u16string_view utf16);
    // Bytes read as UTF-8 text, ill-formed parts replaced: the result is valid UTF-8.
    static std::string FromBytes(std::span<const std::uint8_t> bytes);
    static bool IsValid(std::string_view text);
    // Drops a leading byte-order mark (EF BB BF) if there is one.
    static std::string_view StripBom(std::string_view text);
    // The bytes of a text, for the byte-based primitives (Base64, AES, PBKDF2).
    static std::span<const std::uint8_t> AsBytes(std::string_view text);
};

}  // namespace eng
