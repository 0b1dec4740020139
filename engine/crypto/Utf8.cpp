/*
 * Converts between UTF-8 and UTF-16, repairs ill-formed input and checks validity. The functions
 * that read UTF-8 share DecodeOne, which moves the position forward and reports success through a
 * flag, so they agree on what is ill-formed. Output built from code points goes through
 * AppendUtf8. Nothing is kept between calls.
 */
#include "engine/crypto/Utf8.h"

namespace eng {
namespace {

constexpr char32_t Replacement = 0xFFFD;

// Decodes one code point at `pos` and advances past it. On an ill-formed sequence it returns
// U+FFFD and advances past the maximal subpart: the lead byte and every continuation byte that
// was still acceptable where it stood.
char32_t DecodeOne(std::span<const std::uint8_t> s, std::size_t& pos, bool& ok) {
    // The caller must make sure pos is inside the span. At least this one byte is consumed even on
    // failure, which is what lets the callers' loops end.
    const std::uint8_t lead = s[pos++];
    ok = true;
    if (lead < 0x80) return lead;

    int count = 0;
    std::uint8_t low = 0x80, high = 0xBF;  // accepted range of the first continuation byte
    char32_t cp = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        count = 1, cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        count = 2, cp = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        count = 3, cp = lead & 0x07;
        // Smaller second bytes would spell a value below U+10000, which has a shorter form.
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        ok = false;
        return Replacement;
    }
    for (int i = 0; i < count; ++i) {
        // The offending byte is not consumed, because it may start the next character: E2 82 41
        // gives one U+FFFD and then "A".
        if (pos >= s.size() || s[pos] < low || s[pos] > high) {
            ok = false;
            return Replacement;
        }
        cp = (cp << 6) | (s[pos++] & 0x3F);
        // The narrowed range applies only to the first continuation byte; later ones may be
        // anything from 80 to BF.
        low = 0x80, high = 0xBF;
    }
    return cp;
}

// Expects a code point that is no surrogate and at most U+10FFFF, since nothing is checked here;
// the callers replace lone surrogates first.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::u16string Utf8::ToUtf16(std::string_view utf8) {
    const auto bytes = AsBytes(utf8);
    std::u16string out;
    // Enough for any input: no sequence yields more UTF-16 units than it has bytes.
    out.reserve(utf8.size());
    bool ok = true;
    for (std::size_t pos = 0; pos < bytes.size();) {
        const char32_t cp = DecodeOne(bytes, pos, ok);
        if (cp < 0x10000) {
            out += static_cast<char16_t>(cp);
        } else {
            // For U+1F600 the offset is 0xF600: the top ten bits give D83D and the low ten give
            // DE00.
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
    }
    return out;
}

std::string Utf8::FromUtf16(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        // The length test comes before the read of the next unit, so a high surrogate at the very
        // end falls through to the replacement branch.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(utf16[i + 1]) - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            AppendUtf8(out, Replacement);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

std::string Utf8::FromBytes(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve(bytes.size());
    bool ok = true;
    for (std::size_t pos = 0; pos < bytes.size();) {
        const std::size_t start = pos;
        const char32_t cp = DecodeOne(bytes, pos, ok);
        // Good sequences are copied byte for byte, so valid text comes out unchanged.
        if (ok)
            out.append(reinterpret_cast<const char*>(bytes.data() + start), pos - start);
        else
            AppendUtf8(out, cp);
    }
    return out;
}

bool Utf8::IsValid(std::string_view text) {
    const auto bytes = AsBytes(text);
    bool ok = true;
    for (std::size_t pos = 0; pos < bytes.size();) {
        DecodeOne(bytes, pos, ok);
        // The flag decides, not the returned code point, because a U+FFFD really present in the
        // text is valid.
        if (!ok) return false;
    }
    return true;
}

// The result points into the caller's text and must not outlive it.
std::string_view Utf8::StripBom(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return text;
}

std::span<const std::uint8_t> Utf8::AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace eng
