// The boss templates: the packaged eleven load and name only sprites and clips that exist, and
// the reader refuses bad data with the entry and the key.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/io/Assets.h"
#include "engine/io/Resources.h"
#include "game/boss/BossTemplate.h"
#include "game/core/EnumNames.h"

namespace {

// The smallest template the reader accepts, so that a refusal in the cases below comes from the
// patch alone. "based" has to name an entry of "pieces", here "hull", which is why a patch that
// swaps the pieces keeps that name.
eng::Json Minimal() {
    return eng::Json::parse(R"({"type": "boss_03", "based": "hull",
        "pieces": [{"name": "hull", "sprite": "boss_03_hull"}],
        "colliders": [{"size": [2, 1]}], "dieTriggers": [{"pos": [0, 0]}]})");
}

TEST(BossTemplateTest, TheReaderRefusesBadDataWithTheEntryAndTheKey) {
    std::string why;
    // Checked first: if the unpatched template were refused, the refusals below would prove
    // nothing about their patches.
    ASSERT_TRUE(BossTemplate::Read("ok", Minimal(), why)) << why;
    struct Case {
        const char* patch;  // merged into the minimal template
        // A fragment of the reason, found anywhere in it, so the rest of the wording is free to
        // change.
        const char* expected;
    };
    const Case cases[] = {
        {R"({"HP": 0})", "\"HP\" must be above 0"},
        {R"({"HP": 2.5})", "HP: expected a whole number"},
        {R"({"type": "boss_12"})", "names no boss"},
        {R"({"based": "body"})", "\"based\" names no piece"},
        {R"({"colour": "red"})", "colour: unknown key"},
        {R"({"pieces": [{"name": "hull", "sprite": "x", "glow": 1}]})",
         "pieces[0].glow: expected true or false"},
        {R"({"colliders": []})", "has no collider"},
        {R"({"colliders": [{"pos": [0, 0]}]})", "colliders[0]: needs a \"size\" or a \"radius\""},
        {R"({"parts": [{"name": "arm", "colliders": [{"radius": 1}]}]})",
         "part \"arm\" breaks off but has no"},
        {R"({"comps": [{"part": "tail"}]})", "firing point on no part: \"tail\""},
        {R"({"moveds": [{"piece": "belt"}]})", "scrolls no piece of the body: \"belt\""},
        {R"({"moveds": [{"piece": "hull", "mode": "sideways"}]})", "moveds[0]: \"mode\" is neither"},
        {R"({"transforms": [{"pos": [0]}]})", "transforms[0]: \"pos\" is not a pair"},
        {R"({"rateOfFireMin": 3, "rateOfFireMax": 2})", "\"rateOfFireMin\" and \"rateOfFireMax\""},
        {R"({"laser": {"rateOfFire": 0}})", "laser: \"damage\" must be 0 or more"},
        {R"({"laser": {"range": 3}})", "laser.range: unknown key"},
        {R"({"clones": {"count": 6, "sprite": "c"}})", "clones: \"count\" must be 0 to 5"},
        {R"({"clones": {"count": 2}})", "clones.sprite: missing"},
        {R"({"transforms": [{"under": 0}]})", "transform 0 turns with one that is not before it"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so patches never pile up.
        eng::Json json = Minimal();
        // A merge patch joins objects key by key but replaces an array whole: {"HP": 0} leaves the
        // rest of the template as it was, while {"colliders": []} takes away the one collider.
        json.merge_patch(eng::Json::parse(c.patch));
        EXPECT_FALSE(BossTemplate::Read("boss_x", json, why)) << c.patch;
        EXPECT_NE(why.find(c.expected), std::string::npos) << c.patch << " gave: " << why;
        // With a start position of 0, rfind can match only at the very beginning, so this is a
        // "starts with" check.
        EXPECT_EQ(why.rfind("Boss/boss_x.json: ", 0), 0u) << "the reason starts with the file: " << why;
    }
}

TEST(BossTemplateTest, ThePackagedElevenLoadAndNameOnlyWhatExists) {
    const eng::Assets assets(TESSARON_ASSETS_DIR);
    const eng::Resources resources(assets);
    std::ifstream atlasFile(std::string(TESSARON_ASSETS_DIR) + "/sprites/atlas.json");
    // With exceptions off, a missing or broken atlas gives a discarded value, which must be ruled
    // out before at() is called on it.
    const eng::Json atlas = eng::Json::parse(atlasFile, nullptr, false);
    ASSERT_FALSE(atlas.is_discarded());
    // Names from every atlas page go into one set, so it doesn't matter which page holds a sprite.
    std::set<std::string> sprites;
    for (const auto& page : atlas.at("atlases"))
        for (const auto& s : page.at("sprites")) sprites.insert(s.at("name").get<std::string>());
    std::set<std::string> clips;
    for (const eng::JsonResource& r : resources.LoadAllJson("Animations")) clips.insert(r.name);

    std::set<BossType> types;
    for (const eng::JsonResource& r : resources.LoadAllJson("Boss")) {
        std::string why;
        std::optional<BossTemplate> t = BossTemplate::Read(r.name, r.json, why);
        // Stops the test at the first unreadable template, since everything below dereferences it.
        ASSERT_TRUE(t) << why;
        // The names are indexed by the enum's value, so a template of type "boss_03" must be the
        // resource "boss_03".
        EXPECT_EQ(r.name, EnumNames<BossType>::names[static_cast<size_t>(t->type)]) << "file and type differ";
        EXPECT_TRUE(types.insert(t->type).second) << r.name << ": a second template of its type";
        // An EXPECT, so one run reports all the missing sprites of a boss.
        auto named = [&](const std::string& sprite) {
            EXPECT_TRUE(sprites.count(sprite)) << r.name << ": " << sprite;
        };
        auto pieces = [&](const std::vector<BossTemplate::Piece>& list) {
            for (const BossTemplate::Piece& p : list) {
                named(p.sprite);
                // A clip is optional; an empty name means there is nothing to look up.
                if (!p.clip.empty()) {
                    EXPECT_TRUE(clips.count(p.clip)) << r.name << ": clip " << p.clip;
                }
            }
        };
        pieces(t->pieces);
        for (const BossTemplate::Part& p : t->parts) pieces(p.pieces);
        for (const BossTemplate::Debris& d : t->debris) named(d.sprite);
        for (const std::string& sprite : t->sprites) named(sprite);
        for (const BossTemplate::Comp& c : t->comps)
            if (!c.muzzle.empty()) named(c.muzzle);
        // The sprite matters only when there are clones; with a count of 0 it may be left out.
        if (t->clones.count > 0) named(t->clones.sprite);
        EXPECT_FALSE(t->debris.empty()) << r.name << " leaves no debris";
    }
    // No type was counted twice, so equal sizes mean no boss lacks a template; with one of eleven
    // gone the set would hold ten.
    EXPECT_EQ(types.size(), EnumNames<BossType>::names.size()) << "one template per boss";
}

}  // namespace
