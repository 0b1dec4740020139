#pragma once
// Small helpers the whole game shares: the level scrambling and reading enumeration names.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/EnumNames.h"

class GM {
public:
    // Every 16-bit character XOR the key's low 16 bits; a key of 0 or less leaves the text as it
    // is. Its own inverse.
    static std::u16string EncryptDecrypt(std::u16string_view szPlainText, int szEncryptionKey);

    // The value whose name equals `value` ignoring upper and lower case; none for an unknown name.
    template <class T>
    static std::optional<T> ParseEnum(std::string_view value) {
        const auto& names = EnumNames<T>::names;
        for (std::size_t i = 0; i < names.size(); ++i)
            if (EqualsIgnoreCase(names[i], value)) return static_cast<T>(i);
        return std::nullopt;
    }

    // ASCII case folding only: enumeration names are ASCII.
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
};
