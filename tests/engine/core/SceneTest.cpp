/*
 * Checks the order in which a scene calls its systems, components and routines, and when destroyed
 * objects really go. Probe, PhaseSystem and the two routines write a word to a shared journal when
 * they are called, and the tests compare that list with the expected one or look at Ref handles
 * after a frame. The fixture points the journal at its own log for the length of a test. The event
 * and random number tests at the end need neither scene nor journal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace eng {
namespace {

// Null outside the fixture's tests, where Note drops its text. Scenes are locals of the test
// bodies, so they are gone before TearDown clears this.
std::vector<std::string>* journal = nullptr;
void Note(std::string s) {
    if (journal) journal->push_back(std::move(s));
}

struct Probe : Component {
    std::string id;
    explicit Probe(std::string i) : id(std::move(i)) {}
    void Awake() override { Note(id + ".Awake"); }
    void OnEnable() override { Note(id + ".OnEnable"); }
    void OnDisable() override { Note(id + ".OnDisable"); }
    void OnDestroy() override { Note(id + ".OnDestroy"); }
    void Update() override { Note("update"); }
    void Listen() { WantUpdate(true); }
};

struct PhaseSystem : System {
    void BeginFrame() override { Note("input"); }
    void FixedStep(float) override { Note("fixed"); }
    void Update() override { Note("system-update"); }
    void LateUpdate() override { Note("late"); }
    void Render() override { Note("render"); }
    void EndFrame() override { Note("end"); }
};

struct Fixture : ::testing::Test {
    std::vector<std::string> log;
    void SetUp() override { journal = &log; }
    void TearDown() override { journal = nullptr; }
};

using SceneTest = Fixture;

Routine EveryFrame() {
    for (;;) {
        Note("routine");
        co_await NextFrame();
    }
}

// Waits before it notes, so starting it writes nothing; EveryFrame notes first and writes once at
// its start.
Routine AtEnd() {
    for (;;) {
        co_await EndOfFrame();
        Note("end-of-frame-routine");
    }
}

TEST_F(SceneTest, FrameRunsItsPhasesInOrder) {
    Scene scene;
    scene.AddSystem<PhaseSystem>();
    Object& o = scene.CreateObject("o");
    auto* p = o.AddComponent<Probe>("p");
    p->Listen();
    p->StartRoutine(EveryFrame());
    p->StartRoutine(AtEnd());
    scene.RunFrame(0.02f);  // the startup frame: the routines ran to their first wait already
    // Drops Awake, OnEnable and the whole first frame, so that the list holds just one frame.
    log.clear();
    // Destroyed before the frame, the object still takes part in all of it; OnDisable and
    // OnDestroy come after EndFrame.
    scene.Destroy(&o);
    scene.RunFrame(0.02f);
    std::vector<std::string> expected = {"input",   "fixed",       "system-update", "update",
                                         "routine", "late",        "render",        "end-of-frame-routine",
                                         "end",     "p.OnDisable", "p.OnDestroy"};
    EXPECT_EQ(log, expected);
}

TEST_F(SceneTest, DestructionIsDeferredAndHandlesTestFalseAfterIt) {
    Scene scene;
    Object& parent = scene.CreateObject("parent");
    Object& child = scene.CreateObject("child", &parent.GetTransform());
    auto* comp = child.AddComponent<Probe>("c");
    Ref<Object> parentRef(&parent), childRef(&child);
    Ref<Probe> compRef(comp);

    scene.Destroy(&parent);
    EXPECT_TRUE(parentRef);  // still there until the end of the frame
    EXPECT_TRUE(parent.IsDestroying());
    scene.RunFrame(0.016f);
    // The frame has ended, so parent, child and comp no longer refer to live objects; only the Ref
    // handles may still be asked.
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);  // children go with their parent
    EXPECT_FALSE(compRef);
    EXPECT_EQ(compRef.Get(), nullptr);
    EXPECT_EQ(scene.Find("child"), nullptr);

    Object& keeper = scene.CreateObject("keeper");
    auto* lone = keeper.AddComponent<Probe>("lone");
    Ref<Probe> loneRef(lone);
    scene.Destroy(lone);
    scene.RunFrame(0.016f);
    EXPECT_FALSE(loneRef);
    EXPECT_EQ(keeper.GetComponent<Probe>(), nullptr);
    EXPECT_NE(scene.Find("keeper"), nullptr);
}

TEST_F(SceneTest, EnableNotificationsFollowFlagAndHierarchy) {
    Scene scene;
    Object& root = scene.CreateObject("root");
    Object& child = scene.CreateObject("child", &root.GetTransform());
    auto* p = child.AddComponent<Probe>("p");
    p->SetEnabled(false);
    root.SetActive(false);
    p->SetEnabled(true);  // enabled, but the hierarchy is inactive: no OnEnable yet
    root.SetActive(true);
    child.SetActive(false);
    // Adding gives Awake and OnEnable, SetEnabled(false) the first OnDisable. The next two calls
    // notify nobody; root's return gives the second OnEnable, and child's SetActive(false) the
    // last OnDisable.
    std::vector<std::string> expected = {"p.Awake", "p.OnEnable", "p.OnDisable", "p.OnEnable", "p.OnDisable"};
    EXPECT_EQ(log, expected);
}

TEST_F(SceneTest, DestroyFromOnDestroyIsHonouredInTheSameSweep) {
    struct Chain : Component {
        Object* next = nullptr;
        void OnDestroy() override { GetScene().Destroy(next); }
    };
    Scene scene;
    Object& a = scene.CreateObject("a");
    Object& b = scene.CreateObject("b");
    a.AddComponent<Chain>()->next = &b;
    Ref<Object> bRef(&b);
    scene.Destroy(&a);
    // There is just one frame: b is only marked while a is being destroyed, and must still go in
    // it.
    scene.RunFrame(0.016f);
    EXPECT_FALSE(bRef);
}

TEST(Event, HandlersMayRemoveThemselvesWhileRaised) {
    Event<int> e;
    std::vector<int> seen;
    int self = 0;
    // The handler needs its own id, which Add returns only afterwards, so self is captured by
    // reference.
    self = e.Add([&](int v) {
        seen.push_back(v);
        e.Remove(self);
    });
    e.Add([&](int v) { seen.push_back(v * 10); });
    // Adds 1 and 10: the second handler still gets its turn after the first removed itself. The
    // next Invoke adds only 20.
    e.Invoke(1);
    e.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 10, 20}));
}

TEST(Random, RangesFollowTheGameRules) {
    Random r(7);
    bool sawLow = false;
    for (int i = 0; i < 20000; ++i) {
        int v = r.Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        int rot = r.Rotation();
        ASSERT_GE(rot, 0);
        ASSERT_LT(rot, 360);
        // Whole-number ranges leave out the upper end; float ranges may reach it.
        float f = r.Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        sawLow |= v == 0;
    }
    EXPECT_TRUE(sawLow);
    // An empty range gives its lower end.
    EXPECT_EQ(r.Range(4, 4), 4);
    Random a(42), b(42);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

}  // namespace
}  // namespace eng
