/*
 * Turns the JSON text of a clip into an AnimationClip and checks it on the way. Parse reads the
 * top-level fields and passes the entries of "tracks" to Track and those of "events" to Event,
 * which add to the clip being built. Track sends sprite keys through SpriteTrack and the other
 * properties through NumberTrack; both take keys apart with KeyParts. The helpers share one
 * DataReader that holds the error text, so the first failed check returns false up the chain and
 * the half-built clip is dropped.
 */
#include "engine/anim/ClipParser.h"

#include <algorithm>
#include <vector>

#include "engine/io/DataReader.h"

namespace eng {

namespace {

enum class Interpolation { Linear, Smooth, Step };

// Keeps a key and its tangent flag together, so that sorting by time cannot separate them.
struct KeyRead {
    Keyframe key;
    bool explicitTangents = false;
};

// A [time, value] pair or a {"time", "value", "in", "out"} object; value is checked by the caller.
bool KeyParts(DataReader& r, const Json& k, const std::string& entry, float& time, const Json*& value) {
    if (k.is_array()) {
        if (k.size() != 2 || !k[0].is_number()) return r.Fail(entry, "expected [time, value]");
        time = k[0].get<float>();
        // Points into the parsed document instead of copying, so it is good only while that
        // document lives.
        value = &k[1];
    } else if (k.is_object()) {
        if (!r.OnlyKeys(k, entry, {"time", "value", "in", "out"}) || !r.Number(k, "time", entry, time, true))
            return false;
        if (!k.contains("value")) return r.Fail(DataReader::Field(entry, "value"), "missing");
        value = &k["value"];
    } else {
        return r.Fail(entry, "expected [time, value] or {\"time\": ..., \"value\": ...}");
    }
    // Only the sign is checked: keys out of order or at equal times pass, and NumberTrack sorts
    // its own keys later.
    if (time < 0) return r.Fail(entry, "time must not be negative");
    return true;
}

// Builds the curve in two rounds. The first lets the curve work out tangents for the chosen
// interpolation over the sorted keys; the second puts the explicit tangents from the file over
// those and builds the final curve.
bool NumberTrack(DataReader& r, const Json& track, const std::string& entry, AnimProperty property,
                 AnimationCurve& out) {
    Interpolation mode = Interpolation::Linear;
    std::string interp = "linear";
    if (!r.String(track, "interpolation", entry, interp)) return false;
    if (interp == "smooth")
        mode = Interpolation::Smooth;
    else if (interp == "step")
        mode = Interpolation::Step;
    else if (interp != "linear")
        return r.Fail(DataReader::Field(entry, "interpolation"),
                      "'" + interp + "' is not linear, smooth or step");
    const bool isActive = property == AnimProperty::Active;
    std::vector<KeyRead> reads;
    const Json& keys = track["keys"];
    for (size_t i = 0; i < keys.size(); ++i) {
        std::string at = DataReader::Index(DataReader::Field(entry, "keys"), i);
        KeyRead kr;
        const Json* value = nullptr;
        if (!KeyParts(r, keys[i], at, kr.key.time, value)) return false;
        // An active key may be true or false, stored as 1 or 0, or a plain number, which the next
        // branch takes. For other properties a boolean is refused.
        if (isActive && value->is_boolean())
            kr.key.value = value->get<bool>() ? 1.0f : 0.0f;
        else if (value->is_number())
            kr.key.value = value->get<float>();
        else
            return r.Fail(at, isActive ? "value must be true or false" : "value must be a number");
        // Either field is enough to mark both tangents as explicit. The one left out keeps the
        // initial value of the Keyframe, which then also replaces the computed tangent on that
        // side.
        if (keys[i].is_object() && (keys[i].contains("in") || keys[i].contains("out"))) {
            kr.explicitTangents = true;
            if (!r.Number(keys[i], "in", at, kr.key.inTangent) ||
                !r.Number(keys[i], "out", at, kr.key.outTangent))
                return false;
        }
        reads.push_back(kr);
    }
    // Sorted here so that the curve keeps this order and explicit tangents line up by index.
    std::stable_sort(reads.begin(), reads.end(),
                     [](const KeyRead& a, const KeyRead& b) { return a.key.time < b.key.time; });
    std::vector<Keyframe> frames;
    for (const auto& kr : reads) frames.push_back(kr.key);
    // All keys go in before the tangents are computed, because a tangent depends on the
    // neighbouring keys.
    AnimationCurve curve(frames);
    if (mode == Interpolation::Smooth) curve.SetSmoothTangents();
    if (mode == Interpolation::Step) curve.SetStepTangents();
    if (mode == Interpolation::Linear) curve.SetLinearTangents();
    frames = curve.Keys();
    for (size_t i = 0; i < reads.size(); ++i)
        if (reads[i].explicitTangents) {
            // Take a linear track with {"time": 0, "value": 0, "in": 0, "out": 720} and [0.5,
            // 180]. The straight slope is 180 / 0.5 = 360, but the first key leaves at 720, while
            // the second keeps its computed tangent.
            frames[i].inTangent = reads[i].key.inTangent;
            frames[i].outTangent = reads[i].key.outTangent;
        }
    out = AnimationCurve(std::move(frames));
    return true;
}

// Refuses an "interpolation" field outright, even "step", and passes the keys on in the order of
// the file.
bool SpriteTrack(DataReader& r, const Json& track, const std::string& entry, std::vector<SpriteKey>& out) {
    if (track.contains("interpolation"))
        return r.Fail(DataReader::Field(entry, "interpolation"), "sprites always step");
    const Json& keys = track["keys"];
    for (size_t i = 0; i < keys.size(); ++i) {
        std::string at = DataReader::Index(DataReader::Field(entry, "keys"), i);
        SpriteKey key;
        const Json* value = nullptr;
        if (!KeyParts(r, keys[i], at, key.time, value)) return false;
        if (!value->is_string()) return r.Fail(at, "value must be a sprite name");
        key.sprite = value->get<std::string>();
        out.push_back(std::move(key));
    }
    return true;
}

bool Track(DataReader& r, const Json& track, const std::string& entry, AnimationClip& clip) {
    if (!r.IsObject(track, entry) || !r.OnlyKeys(track, entry, {"path", "property", "interpolation", "keys"}))
        return false;
    std::string path, name;
    if (!r.String(track, "path", entry, path) || !r.String(track, "property", entry, name, true))
        return false;
    auto property = ParseAnimProperty(name);
    if (!property) return r.Fail(DataReader::Field(entry, "property"), "unknown property '" + name + "'");
    // Each part between slashes must be a name, so "/Body", "Body/" and "Body//Lamp" are refused.
    // An empty path is accepted and means the animated object itself.
    if (!path.empty() && (path.front() == '/' || path.back() == '/' || path.find("//") != std::string::npos))
        return r.Fail(DataReader::Field(entry, "path"),
                      "'" + path + "' is not a path of child names like \"Body/Lamp\"");
    // NumberTrack and SpriteTrack index "keys" without looking, so its presence, type and size are
    // settled here before either is called.
    if (!track.contains("keys")) return r.Fail(DataReader::Field(entry, "keys"), "missing");
    if (!r.IsArray(track["keys"], DataReader::Field(entry, "keys"))) return false;
    if (track["keys"].empty()) return r.Fail(DataReader::Field(entry, "keys"), "needs at least one key");
    if (*property == AnimProperty::Sprite) {
        std::vector<SpriteKey> keys;
        if (!SpriteTrack(r, track, entry, keys)) return false;
        clip.AddSprites(path, std::move(keys));
        return true;
    }
    AnimationCurve curve;
    if (!NumberTrack(r, track, entry, *property, curve)) return false;
    clip.AddCurve(path, *property, std::move(curve));
    return true;
}

bool Event(DataReader& r, const Json& e, const std::string& entry, AnimationClip& clip) {
    if (!r.IsObject(e, entry) || !r.OnlyKeys(e, entry, {"time", "function", "string", "float", "int"}))
        return false;
    AnimationEvent event;
    if (!r.Number(e, "time", entry, event.time, true) ||
        !r.String(e, "function", entry, event.function, true) ||
        !r.String(e, "string", entry, event.stringParameter) ||
        !r.Number(e, "float", entry, event.floatParameter) || !r.Integer(e, "int", entry, event.intParameter))
        return false;
    // A function field that is present can still be an empty string, which would name no handler.
    if (event.function.empty()) return r.Fail(DataReader::Field(entry, "function"), "must name a handler");
    // Only the lower bound can be checked here; Parse compares events with the length once it has
    // read them all.
    if (event.time < 0) return r.Fail(DataReader::Field(entry, "time"), "must not be negative");
    clip.AddEvent(std::move(event));
    return true;
}

}  // namespace

std::shared_ptr<AnimationClip> ClipParser::Parse(std::string_view text, std::string clipName,
                                                 const std::string& file, std::string& error) {
    DataReader r(file);
    auto clip = std::make_shared<AnimationClip>(std::move(clipName));
    Json doc;
    bool ok = r.Parse(text, doc) && r.IsObject(doc, "") &&
              r.OnlyKeys(doc, "", {"length", "loop", "tracks", "events"});
    // Stays at -1 when the file gives no length, which is how the last step tells an absent length
    // from a length of 0.
    float length = -1;
    ok = ok && r.Number(doc, "length", "", length) && r.Bool(doc, "loop", "", clip->loop);
    if (ok && doc.contains("tracks")) {
        ok = r.IsArray(doc["tracks"], "tracks");
        // Having ok in the loop condition stops at the first bad entry, so the error reported is
        // the one that entry raised.
        for (size_t i = 0; ok && i < doc["tracks"].size(); ++i)
            ok = Track(r, doc["tracks"][i], DataReader::Index("tracks", i), *clip);
    }
    if (ok && doc.contains("events")) {
        ok = r.IsArray(doc["events"], "events");
        for (size_t i = 0; ok && i < doc["events"].size(); ++i)
            ok = Event(r, doc["events"][i], DataReader::Index("events", i), *clip);
    }
    // Asks the document and not the variable, so that a negative length in the file is reported
    // instead of being taken for an absent one. An event exactly at the end is allowed: with
    // length 0.5, an event at 0.5 passes and one at 0.6 fails. Track keys are not compared with
    // the length.
    if (ok && doc.contains("length")) {
        if (length < 0) ok = r.Fail("length", "must not be negative");
        for (size_t i = 0; ok && i < clip->Events().size(); ++i)
            if (clip->Events()[i].time > length)
                ok = r.Fail("events", "event '" + clip->Events()[i].function + "' at " +
                                          std::to_string(clip->Events()[i].time) + " lies past the length");
    }
    if (!ok) {
        error = r.Error();
        return nullptr;
    }
    // A length of 0 from the file is kept; only an absent one falls back to the time found in the
    // clip.
    clip->length = length >= 0 ? length : clip->LastKeyTime();
    return clip;
}

}  // namespace eng
