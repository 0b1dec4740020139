#pragma once
// The game manager: holds the subsystems, initialises them in one fixed order, owns the class-wide
// state of a level and is the only per-frame driver of gameplay. Subsystems expose MyUpdate and
// are called from the ordered loop below, never by the engine.
//
// The order of Init and of the frame loop is behaviour: both are the explicit lists InitSteps()
// and FrameSteps(). A subsystem joins them (in its place) when it is built.
#include <array>
#include <optional>
#include <span>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/core/BossType.h"
#include "game/core/LevelMap.h"
#include "game/core/LevelTemplates.h"

namespace eng {
class Assets;
class Preferences;
class Resources;
class SpriteRenderer;
}  // namespace eng
class EffectPool;

class Manager : public eng::Component {
public:
    // --- class-wide state ---
    static inline Manager* use = nullptr;
    static inline bool Lose = false;
    static inline bool Win = false;
    static inline bool DevMode = false;
    static inline bool IsAdvisor = false;
    static inline bool IsReplay = false;
    static inline bool InGame = false;
    static inline bool GameStarted = false;
    static inline bool Pause = false;
    static inline int locID = 1;
    static inline int lvlID = 1;
    static inline int BlockCounter = 0;
    static inline int ItemCounter = 0;
    static inline int rateCounter = 0;
    static inline float Diagonal = 0;
    static inline std::array<eng::Vec2, 4> screenRamka{};  // bottom-left, bottom-right, top-left, top-right
    // Screen height in pixels, for Delta; set by the scene builder.
    static inline float ScreenHeight = 1280;
    static float Delta() { return ScreenHeight / 720.0f; }
    // Everything above back to a fresh start (building a scene does this).
    static void ResetClassState();

    // --- tuning ---
    float loopPlay = 1;
    float loopStop = 1;
    float minGestureDist = 5;
    float iceTimer = 10;
    float deadFader = 3;
    float addFader = 3;
    int gridWidth = 11;
    int gridHeight = 11;
    float prefabSizeX = 0.9f;
    float prefabSizeY = 0.45f;

    // --- references set by the scene ---
    eng::SpriteRenderer* dead = nullptr;  // the full-screen lose flash
    EffectPool* effectPool = nullptr;
    eng::Preferences* preferences = nullptr;  // the plain preference store ("Rate")
    const eng::Assets* assets = nullptr;
    const eng::Resources* resources = nullptr;
    std::string privateFolder;
    eng::Event<> IsInitialized;

    // --- run-time ---
    float deadVal = 0;
    bool _dead = false;
    bool _load = false;
    eng::Color deadColor = eng::Color::Clear();
    LevelTemplates templates;  // names of the "Block" and "Item" templates
    LevelMap levelMap;         // the level loaded last

    void Init();
    void Update() override;  // the frame loop
    void SetPause(bool val);

    // Level files.
    bool Load(int lvl, int loc);
    void PlayNext() { Load(lvlID, locID); }
    bool IsLevel(int lvl, int loc) const;
    std::optional<BossType> GetBossType(int loc) const;
    std::string LevelsPath() const;
    static std::string LevelName(int i);

    struct Step {
        const char* name;
        void (Manager::*run)();
    };
    static std::span<const Step> InitSteps();
    static std::span<const Step> FrameSteps();

    void Awake() override;

private:
    static const Step initSteps[];
    static const Step frameSteps[];

    // Init steps.
    void PublishUse();
    void ReadProgressPointer();
    void HideLoseFlash();
    void LoadTemplates();
    void InitEffectPool();
    void CountLaunch();
    void RaiseInitialized();
    // Frame steps.
    void UpdateEffectPool();
    void LoseFlash();

    void LoadTemplateNames(const char* folder, void (LevelTemplates::*add)(std::string));
};
