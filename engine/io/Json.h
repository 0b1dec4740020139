#pragma once
// JSON for the whole program is nlohmann-json; game code includes this header, never the library's.
// OrderedJson keeps members in insertion order, for formats whose member order is fixed.
#include <nlohmann/json.hpp>

namespace eng {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

}  // namespace eng
