/*
 * XORs each UTF-16 unit of the text with the key's low 16 bits, after dropping a leading byte
 * order mark.
 */
#include "tools/levels/design/LevelScramble.h"

#include "engine/crypto/Utf8.h"

namespace levels {

std::string LevelScramble::Apply(const std::string& text, int key) {
    if (key <= 0) return text;
    std::u16string units = eng::Utf8::ToUtf16(eng::Utf8::StripBom(text));
    for (char16_t& c : units) c = static_cast<char16_t>((c ^ key) & 0xFFFF);
    return eng::Utf8::FromUtf16(units);
}

}  // namespace levels
