// A bonus template with a misspelt key, a value of the wrong kind or a mode that names no bonus is
// refused, naming the file, the entry and the key, instead of dropping a bonus that silently
// lacks the setting.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/play/BonusComp.h"
#include "game/scene/GameScene.h"

namespace {

TEST(BonusTemplate, RefusesUnknownKeysWrongKindsAndUnknownModesNamingFileAndKey) {
    eng::Scene scene;
    scene.AddSystem<eng::PhysicsWorld>(scene);
    struct Case {
        const char* json;
        const char* error;  // empty: accepted
    };
    const Case cases[] = {
        {R"({"mode":"Fire","timer":8,"isOnce":false,"negative":false,"gravityScale":0.5,"comment":"x"})", ""},
        {R"({"mode":"Fire","timr":8})", "Bonus/bonus_t.json: timr: unknown key"},
        {R"({"mode":"Fire","timer":"8"})", "Bonus/bonus_t.json: timer: expected a number"},
        {R"({"mode":"Fire","negative":1})", "Bonus/bonus_t.json: negative: expected true or false"},
        {R"({"mode":"Fire","timer":-1})", "Bonus/bonus_t.json: timer: must not be negative"},
        {R"({"mode":"Firre"})", "Bonus/bonus_t.json: mode: names no bonus kind"},
        {R"({"timer":8})", "Bonus/bonus_t.json: mode:"},
        {R"([1])", "Bonus/bonus_t.json: expected an object"},
    };
    for (const Case& c : cases) {
        BonusComp* t = BonusComp::Build(scene, "bonus_t", 0, 0.25f);
        std::string why;
        const bool ok = t->ReadTemplate(eng::Json::parse(c.json), nullptr, why);
        EXPECT_EQ(ok, *c.error == 0) << c.json << ": " << why;
        EXPECT_TRUE(why.starts_with(c.error)) << c.json << ": " << why;
    }
    GameScene::ResetClassState();
}

}  // namespace
