#pragma once
// One entry of the profile: a name and its value, held scrambled (B64X) in memory and plain in
// the stored JSON.
#include <string>

struct SaveData {
    std::string Key;
    std::string Value;
};
