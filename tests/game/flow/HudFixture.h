/*
 * Builds the HUD in memory before each test and reads it back as plain values. SetUp clears the
 * static game state first, then creates the canvas, the menu, the icons and the bar, and calls
 * Init once they are all connected. Tests then change GameParam or the bar and look at the result
 * through BallsShown and BarLook. TearDown clears the static state again, since it outlives the
 * scene held by the fixture.
 */
#pragma once
// A headless scene with a canvas and the HUD parts the player numbers talk to: the ball icons
// and a segmented health bar.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/GameParam.h"
#include "game/progress/GameGPS.h"
#include "game/ui/GameplayMenu.h"
#include "game/ui/SegmentBar.h"

class HudFixture : public ::testing::Test {
protected:
    static constexpr int Segments = 10;

    void SetUp() override {
        GameParam::ResetClassState();
        GameGPS::Reset();
        scene.AddSystem<eng::RenderSystem>(nullptr);
        canvas = &eng::UiBuilder::CreateCanvas(scene);
        canvas->SetScreenSize({720, 1280});
        eng::RectTransform& root = eng::UiBuilder::CreateRect(canvas->Rect(), "Gameplay");
        hud = root.GetObject().AddComponent<GameplayMenu>();
        hud->obj = &root.GetObject();
        for (int i = 0; i < 3; ++i)
            hud->balls.push_back(&eng::UiBuilder::CreateRect(root, "Ball").GetObject());
        eng::RectTransform& barRect = eng::UiBuilder::CreateRect(root, "Bar");
        bar = barRect.GetObject().AddComponent<SegmentBar>();
        bar->normal = &normal;
        bar->empty = &empty;
        bar->disabled = &disabled;
        bar->spacing = 4;
        for (int i = 0; i < Segments; ++i) {
            eng::Image& s = eng::UiBuilder::CreateImage(barRect, "Segment");
            // Segments 16 wide at steps of 20 leave gaps of 4, which has to agree with the spacing
            // above. The marker for 3 segments is then expected at 40 + 8 + 2 = 50.
            s.Rect().Place({0.5f, 0.5f}, {20.0f * i, 0}, {16, 28});
            bar->segments.push_back(&s);
        }
        bar->marker = &eng::UiBuilder::CreateRect(barRect, "Marker");
        hud->player = bar;
        // The rest of the HUD the menu drives, bare: the crystal counter and the pause.
        hud->crisIco = &eng::UiBuilder::CreateRect(root, "CrystalIcon").GetObject();
        hud->money = &eng::UiBuilder::CreateText(root, "Crystals", "", nullptr, 20);
        hud->pauseMenu = &eng::UiBuilder::CreateRect(root, "Pause").GetObject();
        hud->Init();
    }
    void TearDown() override {
        GameParam::ResetClassState();
        // The menu goes away with the scene, so a pointer left here would dangle in the next test.
        GameplayMenu::use = nullptr;
        GameGPS::Reset();
    }

    int BallsShown() const {
        int n = 0;
        for (eng::Object* b : hud->balls) n += b->ActiveSelf() ? 1 : 0;
        return n;
    }
    // The bar as the player sees it: 'n' normal, 'e' empty, 'd' disabled.
    std::string BarLook() const {
        // Sprites are told apart by address, not by content. Anything that is neither normal nor
        // empty reads as 'd', a segment without a sprite included.
        std::string look;
        for (eng::Image* s : bar->segments)
            look += s->sprite == &normal ? 'n' : s->sprite == &empty ? 'e' : 'd';
        return look;
    }

    eng::Scene scene;
    eng::Canvas* canvas = nullptr;
    GameplayMenu* hud = nullptr;
    SegmentBar* bar = nullptr;
    eng::Sprite normal, empty, disabled;
};
