#pragma once
// Reads a clip file (assets/data/anim/<name>.clip.json):
//
//   {
//     "length": 0.5,            optional: the last key or event time
//     "loop": false,            optional
//     "tracks": [
//       {"path": "Body/Lamp", "property": "color.a", "keys": [[0, 0], [0.5, 1]]},
//       {"property": "scale.x", "interpolation": "smooth", "keys": [[0, 1], [0.25, 1.3], [0.5, 1]]},
//       {"property": "rotation", "keys": [{"time": 0, "value": 0, "in": 0, "out": 720}, [0.5, 180]]},
//       {"path": "Gun", "property": "sprite", "keys": [[0, "gun_0"], [0.1, "gun_1"]]},
//       {"path": "Gun", "property": "active", "keys": [[0, true], [0.5, false]]}
//     ],
//     "events": [{"time": 0.5, "function": "AnimEnd", "string": "", "float": 0, "int": 0}]
//   }
//
// "path" is a chain of child names below the animated object ("" or absent: the object).
// Properties: position.x/y, scale.x/y, rotation (degrees), color.r/g/b/a, active, sprite, fill.
// Keys are [time, value] pairs or {"time", "value", "in", "out"} objects with explicit
// tangents. "interpolation" (number tracks only) is "linear" (default), "smooth" or "step";
// explicit tangents of object keys win over it. active and sprite always step.
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationClip.h"

namespace eng {

class ClipParser {
public:
    // On bad data returns nullptr and sets error to "<file>: <entry>: <message>".
    static std::shared_ptr<AnimationClip> Parse(std::string_view text, std::string clipName,
                                                const std::string& file, std::string& error);
};

}  // namespace eng
