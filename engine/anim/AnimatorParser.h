#pragma once
// Reads an animator file (assets/data/anim/<name>.animator.json):
//
//   {
//     "updateMode": "unscaled",          optional: "scaled" (default) or "unscaled"
//     "parameters": [
//       {"name": "OUT", "type": "bool", "default": false},
//       {"name": "Shot", "type": "trigger"},
//       {"name": "hits", "type": "int", "default": 0},
//       {"name": "power", "type": "float"}
//     ],
//     "defaultState": "IN",              optional: the first state
//     "states": [
//       {"name": "IN", "clip": "StartTimer_IN", "speed": 1},
//       {"name": "Null"}                  no clip: an empty state
//     ],
//     "transitions": [
//       {"from": "IN", "to": "OUT", "exitTime": 1, "conditions": [{"parameter": "OUT", "is": true}]},
//       {"from": "any", "to": "Shot", "conditions": [{"parameter": "Shot"}]},
//       {"from": "Idle", "to": "Hurt", "conditions": [{"parameter": "hits", "op": ">", "value": 2}]}
//     ]
//   }
//
// "clip" names a clip file beside it. A bool condition holds when the parameter "is" the
// value (default true); a trigger condition holds while the trigger is set, and the
// transition uses it up; int and float conditions compare with "op" (>, <, ==, !=) against
// "value". "exitTime" is in the source state's normalized time (1 = the end of the first
// pass); a transition needs conditions, an exit time or both. "from": "any" checks the
// transition in every state (never into the state it is in, unless "toSelf": true).
// Transitions switch at once: there is no cross-fade.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimatorController.h"

namespace eng {

class AnimatorParser {
public:
    // Finds a clip by name; on failure returns nullptr with its own error text.
    using ClipSource =
        std::function<std::shared_ptr<const AnimationClip>(std::string_view name, std::string& error)>;

    // On bad data returns nullptr and sets error to "<file>: <entry>: <message>".
    static std::shared_ptr<AnimatorController> Parse(std::string_view text, std::string name,
                                                     const std::string& file, const ClipSource& clips,
                                                     std::string& error);
};

}  // namespace eng
