// The board in the real scene: the play frame and walls measured at the end of the first frame,
// and a loaded level's items found in every cell they cover by the refresh.
#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/core/Block.h"
#include "game/core/BlockComp.h"
#include "game/core/Item.h"
#include "game/core/LevelFile.h"
#include "game/core/LevelPaths.h"
#include "game/core/Manager.h"
#include "game/scene/BoardScene.h"
#include "tests/game/scene/SceneFixture.h"

namespace {

// Builds the real scene, initialises its manager by hand and lets single frames do the work that
// the checks then read. One test follows the first frame from the camera's size to the four screen
// corners and the walls set around them. The other writes a level file, loads it and follows its
// cells through a refresh, a destroyed item and a second load. Build must come before Init, and a
// frame must pass before the corners or the covered cells can be read.
class BoardSceneTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Build();
        parts.manager->Init();
    }
    void Write(int lvl, int loc, const LevelMap& map) {
        WriteFile(LevelPaths::LevelPath(parts.manager->LevelsPath(), lvl, loc),
                  *LevelFile::Scramble(LevelFile::ToJson(map)));
    }
    Block& Cell(int x, int y) { return *parts.manager->Cell(x, y); }
};

void ExpectNear(eng::Vec2 actual, eng::Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

TEST_F(BoardSceneTest, TheFirstFrameMeasuresThePlayFrameAndStandsTheWalls) {
    Manager& m = *parts.manager;
    ASSERT_NE(scene->Find("Frame"), nullptr);
    Frames(1);
    const eng::Camera& camera = *scene->GetSystem<eng::RenderSystem>()->mainCamera;
    // orthographicSize is half the view's height, so multiplying by the aspect gives half the
    // width: 5 for a view ten units wide.
    const float halfW = camera.orthographicSize * camera.Aspect(), halfH = camera.orthographicSize;
    EXPECT_NEAR(2 * halfW, 10, 1e-4f) << "ten units across the portrait screen";
    ExpectNear(Manager::screenRamka[0], {-halfW, -halfH}, "bottom-left");
    ExpectNear(Manager::screenRamka[1], {halfW, -halfH}, "bottom-right");
    ExpectNear(Manager::screenRamka[2], {-halfW, halfH}, "top-left");
    ExpectNear(Manager::screenRamka[3], {halfW, halfH}, "top-right");
    // Diagonal holds the squared length, with no root taken: (2 * halfW)² + (2 * halfH)² is four
    // times the sum of the squared halves.
    EXPECT_NEAR(Manager::Diagonal, 4 * (halfW * halfW + halfH * halfH), 1e-2f);
    EXPECT_EQ(scene->Find("Frame"), nullptr) << "the frame collider measured once and went";

    const float s = BoardScene::WallThickness;
    // HUD pixels on a 1280-pixel screen become a share of the view's height: 128 pixels would be a
    // tenth, so the top wall would start at 0.8 * halfH.
    const float hudBottom = halfH - BoardScene::HudTopPixels / 1280 * 2 * halfH;
    // The order is bottom, right, left, top, as in trapezoid. Each centre lies half a thickness
    // beyond its edge, so the inner face is on the edge itself; the side walls turn 90 degrees, so
    // their x scale runs along the height.
    struct Wall {
        eng::Vec2 position;
        float scaleX, rotation;
    } walls[] = {{{0, -halfH - s / 2}, 4 * halfW, 0},
                 {{halfW + s / 2, 0}, 4 * halfH, 90},
                 {{-halfW - s / 2, 0}, 4 * halfH, 90},
                 {{0, hudBottom + s / 2}, 4 * halfW, 0}};
    for (int i = 0; i < 4; ++i) {
        const eng::Transform& t = *m.trapezoid[static_cast<size_t>(i)];
        ExpectNear(t.localPosition, walls[i].position, t.GetObject().name.c_str());
        EXPECT_NEAR(t.localScale.x, walls[i].scaleX, 1e-3f) << t.GetObject().name;
        EXPECT_NEAR(t.localScale.y, s, 1e-6f) << t.GetObject().name;
        EXPECT_NEAR(t.localRotation, walls[i].rotation, 1e-3f) << t.GetObject().name;
        EXPECT_EQ(t.GetObject().tag, "Finish");
    }
    m.Border(false);
    EXPECT_FALSE(m.trapezoid[3]->GetObject().ActiveSelf());
    m.Border(true);
    EXPECT_TRUE(m.trapezoid[0]->GetObject().ActiveSelf());
}

TEST_F(BoardSceneTest, ALoadedTurretCoversFourCellsAfterTheRefreshAndFreesThemWhenDestroyed) {
    Manager& m = *parts.manager;
    Frames(1);
    LevelMap map;
    // One entry for each cell, row by row: index = y * 11 + x, so 25 is cell (3, 2) and 5 is (5,
    // 0).
    map.blocks.resize(static_cast<size_t>(m.gridWidth * m.gridHeight));
    map.blocks[0].id = "block_simple";
    map.blocks[1].id = "block_steel";
    map.blocks[2 * 11 + 3].id = "item_turel";  // anchor (3, 2): covers (3..4, 2..3)
    map.blocks[5].id = "bonus_thing";          // neither block nor item: empty
    Write(4, 1, map);
    ASSERT_TRUE(m.Load(4, 1));
    EXPECT_EQ(Manager::BlockCounter, 1) << "steel is not counted";
    EXPECT_EQ(Manager::ItemCounter, 1);
    EXPECT_FALSE(m._load);
    ASSERT_TRUE(Cell(3, 2).item);
    EXPECT_TRUE(Cell(4, 3).IsFree()) << "covered only once the refresh has looked";

    Frames(1);
    EXPECT_TRUE(m._load);
    for (auto [x, y] : {std::pair{3, 2}, {4, 2}, {3, 3}, {4, 3}}) {
        EXPECT_FALSE(Cell(x, y).IsFree()) << x << "," << y;
        EXPECT_EQ(Cell(x, y).form.Get(), &Cell(3, 2).item->GetObject()) << x << "," << y;
    }
    // One neighbour on each side stays free, which pins the turret's extent; (5, 0) is the cell
    // whose id was ignored.
    for (auto [x, y] : {std::pair{5, 2}, {2, 2}, {3, 4}, {3, 1}, {5, 0}})
        EXPECT_TRUE(Cell(x, y).IsFree()) << x << "," << y;
    EXPECT_EQ(Cell(0, 0).form.Get(), Cell(0, 0).comp->obj);
    EXPECT_NE(Cell(0, 0).comp, Cell(1, 0).comp) << "each block its own pooled object";

    scene->Destroy(&Cell(3, 2).item->GetObject());
    Frames(1);
    for (auto [x, y] : {std::pair{3, 2}, {4, 2}, {3, 3}, {4, 3}})
        EXPECT_TRUE(Cell(x, y).IsFree()) << x << "," << y;

    // Loading again starts from an empty board.
    ASSERT_TRUE(m.Load(4, 1));
    EXPECT_EQ(Manager::BlockCounter, 1);
    EXPECT_EQ(Manager::ItemCounter, 1);
    int live = 0;
    for (BlockComp* b : m.pool) live += b->obj->ActiveSelf() ? 1 : 0;
    // The simple block and the steel one are both live though BlockCounter is 1; a total of 2
    // shows that no pooled object of the first load is still active beside them.
    EXPECT_EQ(live, 2);
}

}  // namespace
