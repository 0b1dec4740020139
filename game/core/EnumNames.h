#pragma once
// Names of an enumeration's values, as written in data files. Each enumeration that data refers
// to by name specialises this with its names in declaration order (values 0, 1, 2, ...).
#include <array>
#include <string_view>

template <class T>
struct EnumNames;
