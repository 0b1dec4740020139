/*
 * Turns the JSON text of an animator file into a controller, refusing the whole file at the first
 * bad entry. Parse reads parameters, then states, then the default state, then transitions,
 * because later parts name earlier ones and the names become indices on the spot. The helpers each
 * check one entry completely before passing it on, and return false on failure; the DataReader
 * holds the message until Parse copies it into error. A half-filled controller is dropped, so the
 * caller gets a complete one or nullptr.
 */
#include "engine/anim/AnimatorParser.h"

#include "engine/io/DataReader.h"

namespace eng {

namespace {

// The match is exact, so "Bool" is refused. On false, out is not written and must not be read.
bool ParameterType(std::string_view text, AnimatorParameterType& out) {
    if (text == "bool")
        out = AnimatorParameterType::Bool;
    else if (text == "int")
        out = AnimatorParameterType::Int;
    else if (text == "float")
        out = AnimatorParameterType::Float;
    else if (text == "trigger")
        out = AnimatorParameterType::Trigger;
    else
        return false;
    return true;
}

bool Parameter(DataReader& r, const Json& p, const std::string& entry, AnimatorController& c) {
    if (!r.IsObject(p, entry) || !r.OnlyKeys(p, entry, {"name", "type", "default"})) return false;
    std::string name, typeText;
    if (!r.String(p, "name", entry, name, true) || !r.String(p, "type", entry, typeText, true)) return false;
    AnimatorParameterType type;
    if (!ParameterType(typeText, type))
        return r.Fail(DataReader::Field(entry, "type"),
                      "'" + typeText + "' is not bool, int, float or trigger");
    // A second parameter of the same name could never be reached, since FindParameter returns the
    // first match.
    if (name.empty() || c.FindParameter(name) >= 0)
        return r.Fail(DataReader::Field(entry, "name"), "'" + name + "' is empty or used twice");
    // Each type keeps its default as a float: true becomes 1, false 0, and a whole 3 becomes 3.0.
    // Without a "default" it stays 0, so a trigger starts unset.
    float value = 0;
    if (p.contains("default")) {
        const Json& d = p["default"];
        const std::string at = DataReader::Field(entry, "default");
        if (type == AnimatorParameterType::Trigger) return r.Fail(at, "a trigger has no default");
        if (type == AnimatorParameterType::Bool) {
            if (!d.is_boolean()) return r.Fail(at, "expected true or false");
            value = d.get<bool>() ? 1.0f : 0.0f;
        } else if (type == AnimatorParameterType::Int) {
            // Refuses 3.0 as well as 2.5: a number written with a decimal point is parsed as
            // floating point.
            if (!d.is_number_integer()) return r.Fail(at, "expected a whole number");
            value = static_cast<float>(d.get<int>());
        } else {
            if (!d.is_number()) return r.Fail(at, "expected a number");
            value = d.get<float>();
        }
    }
    c.AddParameter(name, type, value);
    return true;
}

// Adds the state only after its clip has loaded, so a state in the controller either has its clip
// or named none.
bool State(DataReader& r, const Json& s, const std::string& entry, AnimatorController& c,
           const AnimatorParser::ClipSource& clips) {
    if (!r.IsObject(s, entry) || !r.OnlyKeys(s, entry, {"name", "clip", "speed"})) return false;
    std::string name, clipName;
    float speed = 1;
    if (!r.String(s, "name", entry, name, true) || !r.String(s, "clip", entry, clipName) ||
        !r.Number(s, "speed", entry, speed))
        return false;
    // "any" is reserved because Transition reads it as the any-state source, which would hide a
    // state of that name.
    if (name.empty() || name == "any" || c.FindState(name) >= 0)
        return r.Fail(DataReader::Field(entry, "name"), "'" + name + "' is empty, reserved or used twice");
    // Animator::Advance turns a backward step into no step, so a negative speed could not play a
    // clip in reverse.
    if (speed < 0) return r.Fail(DataReader::Field(entry, "speed"), "must not be negative");
    std::shared_ptr<const AnimationClip> clip;
    // An empty clip name gives a state without a clip, which poses nothing and fires no events.
    if (!clipName.empty()) {
        std::string clipError;
        // Without a clip source, a state that names a clip fails, while states without one still
        // load.
        clip = clips ? clips(clipName, clipError) : nullptr;
        if (!clip)
            return r.Fail(DataReader::Field(entry, "clip"),
                          "clip '" + clipName + "' not loaded: " + clipError);
    }
    c.AddState(name, std::move(clip), speed);
    return true;
}

// Needs all parameters read already, because the parameter's type decides which other keys are
// allowed: none for a trigger, "is" for a bool, "op" and "value" for a number. Keys of another
// type are refused rather than ignored.
bool Condition(DataReader& r, const Json& j, const std::string& entry, const AnimatorController& c,
               AnimatorCondition& out) {
    if (!r.IsObject(j, entry) || !r.OnlyKeys(j, entry, {"parameter", "is", "op", "value"})) return false;
    std::string name;
    if (!r.String(j, "parameter", entry, name, true)) return false;
    out.parameter = c.FindParameter(name);
    if (out.parameter < 0)
        return r.Fail(DataReader::Field(entry, "parameter"), "no parameter '" + name + "'");
    const auto type = c.Parameters()[out.parameter].type;
    if (type == AnimatorParameterType::Trigger) {
        if (j.contains("is") || j.contains("op") || j.contains("value"))
            return r.Fail(entry, "a trigger condition names only the parameter");
        out.mode = ConditionMode::If;
        return true;
    }
    if (type == AnimatorParameterType::Bool) {
        if (j.contains("op") || j.contains("value"))
            return r.Fail(entry, "a bool condition takes \"is\": true or false");
        bool is = true;
        if (!r.Bool(j, "is", entry, is)) return false;
        // {"is": false} becomes IfNot, so a bool condition leaves the threshold unused.
        out.mode = is ? ConditionMode::If : ConditionMode::IfNot;
        return true;
    }
    std::string op;
    if (j.contains("is")) return r.Fail(entry, "a number condition takes \"op\" and \"value\"");
    if (!r.String(j, "op", entry, op, true) || !r.Number(j, "value", entry, out.threshold, true))
        return false;
    if (op == ">")
        out.mode = ConditionMode::Greater;
    else if (op == "<")
        out.mode = ConditionMode::Less;
    else if (op == "==")
        out.mode = ConditionMode::Equals;
    else if (op == "!=")
        out.mode = ConditionMode::NotEqual;
    else
        return r.Fail(DataReader::Field(entry, "op"), "'" + op + "' is not >, <, == or !=");
    return true;
}

// Runs after all states are read, so a transition may lead to any of them, whatever their order in
// the file.
bool Transition(DataReader& r, const Json& j, const std::string& entry, AnimatorController& c) {
    if (!r.IsObject(j, entry) || !r.OnlyKeys(j, entry, {"from", "to", "exitTime", "conditions", "toSelf"}))
        return false;
    std::string from, to;
    AnimatorTransition t;
    if (!r.String(j, "from", entry, from, true) || !r.String(j, "to", entry, to, true) ||
        !r.Bool(j, "toSelf", entry, t.canTransitionToSelf))
        return false;
    // A failed FindState returns -1, the same value as AnyState, so the text itself must be
    // compared with "any" below to tell a misspelt state from a real any-state source.
    t.from = from == "any" ? AnimatorTransition::AnyState : c.FindState(from);
    if (from != "any" && t.from < 0)
        return r.Fail(DataReader::Field(entry, "from"), "no state '" + from + "'");
    t.to = c.FindState(to);
    if (t.to < 0) return r.Fail(DataReader::Field(entry, "to"), "no state '" + to + "'");
    // The animator looks at this flag only for any-state transitions; one whose "from" and "to"
    // are the same state restarts it without the flag.
    if (t.canTransitionToSelf && from != "any")
        return r.Fail(DataReader::Field(entry, "toSelf"), "only for \"from\": \"any\"");
    if (j.contains("exitTime")) {
        // The key's presence alone turns the exit time on. An exit time of 0 is allowed and is met
        // as soon as the state has been shown.
        t.hasExitTime = true;
        if (!r.Number(j, "exitTime", entry, t.exitTime)) return false;
        if (t.exitTime < 0) return r.Fail(DataReader::Field(entry, "exitTime"), "must not be negative");
    }
    if (j.contains("conditions")) {
        const std::string at = DataReader::Field(entry, "conditions");
        if (!r.IsArray(j["conditions"], at)) return false;
        for (size_t i = 0; i < j["conditions"].size(); ++i) {
            AnimatorCondition cond;
            if (!Condition(r, j["conditions"][i], DataReader::Index(at, i), c, cond)) return false;
            t.conditions.push_back(cond);
        }
    }
    // An empty "conditions" array counts as none, because a check that all conditions hold passes
    // on an empty list.
    if (!t.hasExitTime && t.conditions.empty())
        return r.Fail(entry, "needs \"conditions\" or an \"exitTime\" (else it would fire every frame)");
    c.AddTransition(std::move(t));
    return true;
}

// Passes each element to read along with its label for messages, and stops at the first failure. A
// missing key counts as an empty list, while a value that is not an array is an error.
template <class F>
bool EachOf(DataReader& r, const Json& doc, const char* key, F read) {
    if (!doc.contains(key)) return true;
    if (!r.IsArray(doc[key], key)) return false;
    for (size_t i = 0; i < doc[key].size(); ++i)
        if (!read(doc[key][i], DataReader::Index(key, i))) return false;
    return true;
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorParser::Parse(std::string_view text, std::string name,
                                                          const std::string& file, const ClipSource& clips,
                                                          std::string& error) {
    DataReader r(file);
    auto c = std::make_shared<AnimatorController>(std::move(name));
    Json doc;
    std::string mode = "scaled", defaultState;
    // The chain stops at the first failure, so doc is not searched for keys until it has parsed
    // and proved to be an object.
    bool ok = r.Parse(text, doc) && r.IsObject(doc, "") &&
              r.OnlyKeys(doc, "", {"updateMode", "parameters", "defaultState", "states", "transitions"}) &&
              r.String(doc, "updateMode", "", mode) && r.String(doc, "defaultState", "", defaultState);
    if (ok && mode != "scaled" && mode != "unscaled")
        ok = r.Fail("updateMode", "'" + mode + "' is not scaled or unscaled");
    // A bad mode becomes Scaled here, but ok is already false and the controller is discarded
    // below.
    c->updateMode = mode == "unscaled" ? AnimatorUpdateMode::Unscaled : AnimatorUpdateMode::Scaled;
    ok = ok && EachOf(r, doc, "parameters",
                      [&](const Json& j, const std::string& at) { return Parameter(r, j, at, *c); });
    ok = ok && EachOf(r, doc, "states",
                      [&](const Json& j, const std::string& at) { return State(r, j, at, *c, clips); });
    // A missing "states" key gets through EachOf, so it is caught here. This also ensures that
    // index 0, the initial defaultState, names a real state.
    if (ok && c->States().empty()) ok = r.Fail("states", "needs at least one state");
    // With no "defaultState" given, the index stays 0 and the first state listed is the default.
    if (ok && !defaultState.empty()) {
        c->defaultState = c->FindState(defaultState);
        if (c->defaultState < 0) ok = r.Fail("defaultState", "no state '" + defaultState + "'");
    }
    ok = ok && EachOf(r, doc, "transitions",
                      [&](const Json& j, const std::string& at) { return Transition(r, j, at, *c); });
    if (!ok) {
        error = r.Error();
        return nullptr;
    }
    return c;
}

}  // namespace eng
