/*
 * Scrambles text with XOR and compares names without regard to ASCII case.
 */
#include "game/core/GM.h"

std::u16string GM::EncryptDecrypt(std::u16string_view szPlainText, int szEncryptionKey) {
    std::u16string out(szPlainText);
    if (szEncryptionKey <= 0) return out;
    const auto key = static_cast<char16_t>(szEncryptionKey & 0xFFFF);
    // With key 3, 'A' (0x41) becomes 'B' (0x42), and a second pass turns it back.
    for (char16_t& c : out) c = static_cast<char16_t>(c ^ key);
    return out;
}

bool GM::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // Plain arithmetic keeps the result independent of the locale.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}
