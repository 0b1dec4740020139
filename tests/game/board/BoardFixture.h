#pragma once
// A small board of its own: a scene with physics, a manager with a grid of the size a test
// asks for, its cells, a pool of generic blocks, the blob template and hand-made block
// templates. No art: effects end at once, so the rules can be watched frame by frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/io/JsonText.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Block.h"
#include "game/core/BlockComp.h"
#include "game/core/Item.h"
#include "game/core/Loader.h"
#include "game/core/Manager.h"
#include "game/play/BulletRadioactiv.h"
#include "game/play/Simple2DAnimatorController.h"
#include "game/progress/LocationManager.h"
#include "game/scene/BoardScene.h"
#include "game/scene/GameScene.h"
#include "game/scene/Layers.h"

class BoardFixture : public ::testing::Test {
protected:
    static constexpr float Step = 1.0f / 60.0f;

    void TearDown() override {
        scene.reset();
        GameScene::ResetClassState();
        eng::Log::SetQuiet(false);
    }

    void Board(int width, int height, unsigned seed = 1) {
        eng::Log::SetQuiet(true);
        GameScene::ResetClassState();
        scene = std::make_unique<eng::Scene>();
        scene->random.Seed(seed);
        scene->AddSystem<eng::PhysicsWorld>(*scene);
        eng::Object& o = scene->CreateObject("Manager");
        manager = o.AddComponent<Manager>();
        manager->gridWidth = width;
        manager->gridHeight = height;
        manager->blockMask = 1u << Layers::Block;
        manager->itemMask = 1u << Layers::Item;
        manager->mapParent = &scene->CreateObject("Map").GetTransform();
        BoardScene::BuildField(*scene, *manager);
        BoardScene::CreatePool(*scene, *manager);
        templates = &scene->CreateObject("Templates").GetTransform();
        manager->toPool = BlockComp::Build(*scene, templates, "toPool", Layers::Block, {0.9f, 0.45f});
        manager->bulletRadioactiv = BulletRadioactiv::Build(*scene, Layers::Bullet);
        manager->bulletRadioactiv->GetTransform().SetParent(templates, false);
        templates->GetObject().SetActive(false);
        manager->Init();
        Loader::complete = true;  // the board's frame steps run
    }

    // A block template read from its record, as the "Block" folder would give it.
    BlockComp* Template(const std::string& name, const std::string& json) {
        BlockComp* t = BlockComp::Instantiate(*manager->toPool, templates, name);
        std::string why;
        EXPECT_TRUE(t->ReadTemplate(*eng::JsonText::Parse(json), nullptr, nullptr, why)) << why;
        manager->comps.push_back(t);
        return t;
    }
    BlockComp* Place(int x, int y, const BlockComp& t) {
        manager->Cell(x, y)->Setup(t);
        return manager->Cell(x, y)->comp;
    }
    // A clip of `frames` sprites without pictures; `marked` frame (or -1) is flagged active.
    Simple2DAnimatorController* Clip(int frames, int marked = -1, float step = 0.05f) {
        auto c = std::make_unique<Simple2DAnimatorController>();
        Simple2DAnimatorDataList clip;
        clip.step = step;
        for (int i = 0; i < frames; ++i) {
            sprites.push_back(std::make_unique<eng::Sprite>());
            clip.sprites.push_back(sprites.back().get());
            clip.active.push_back(i == marked);
        }
        c->animatorData.animatoins.push_back(std::move(clip));
        clips.push_back(std::move(c));
        return clips.back().get();
    }
    // Something that occupies the cell, as a covering block or item would.
    eng::Object& Occupy(int x, int y) {
        eng::Object& stone = scene->CreateObject("stone");
        manager->Cell(x, y)->form = &stone;
        return stone;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene->RunFrame(Step);
    }
    int ActiveBlobs() const {
        int n = 0;
        for (BulletRadioactiv* b : manager->radioactivs) n += b->obj->ActiveSelf() ? 1 : 0;
        return n;
    }

    std::unique_ptr<eng::Scene> scene;
    Manager* manager = nullptr;
    eng::Transform* templates = nullptr;
    std::vector<std::unique_ptr<eng::Sprite>> sprites;
    std::vector<std::unique_ptr<Simple2DAnimatorController>> clips;
};
