#pragma once
// The game manager: holds the subsystems, initialises them in one fixed order, owns the class-wide
// state of a level and is the only per-frame driver of gameplay. Subsystems expose MyUpdate and
// are called from the ordered loop below, never by the engine.
//
// The order of Init and of the frame loop is behaviour: both are the explicit lists InitSteps()
// and FrameSteps(). A subsystem joins them (in its place) when it is built.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/core/BossType.h"
#include "game/core/LevelMap.h"
#include "game/core/LevelTemplates.h"
#include "game/core/VortexPoint.h"
#include "game/play/Simple2DAnimatorLibrary.h"

namespace eng {
class AudioSource;
class Assets;
class Preferences;
class Resources;
class Camera;
class SpriteRenderer;
class SpriteAtlas;
class Transform;
}  // namespace eng
class BallManager;
class BossManager;
class Block;
class Boost;
class CrystalsAdd;
class Shop;
class UpgradeManager;
class Defence;
class PowerField;
class BlockComp;
class Crystall;
class Bonus;
class BulletRadioactiv;
class TurelBullet;
struct TurelLooks;
class EffectPool;
class Item;
class Platform;
class SwarmManager;
class Simple2DAnimatorController;
class TouchpadUI;
class GameParam;
class GameTimer;
class Killzone;
class GameplayMenu;
class StartTimer;
class LocationManager;
class Background;
class ToFade;
class LoseMenu;
class MoveBackground;
class Parallax;
class MainMenu;
class MenuCat;
class Settings;
class WinMenu;
class AppNotificationsMenegar;
class Journal;
class AchievementManager;
class Daily;
class Roulette;
namespace eng {
class Analytics;
class Object;
}  // namespace eng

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
    // The level being played (the last one Load started); wins and losses are booked on it.
    static inline int PlayedLoc = 1;
    static inline int PlayedLvl = 1;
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
    StartTimer* startTimer = nullptr;
    GameParam* gameParam = nullptr;
    GameplayMenu* gameplayMenu = nullptr;
    GameTimer* gameTimer = nullptr;
    Killzone* killzone = nullptr;
    eng::Analytics* analytics = nullptr;  // none: no analytics reports
    LocationManager* locationManager = nullptr;
    BossManager* bossManager = nullptr;
    SwarmManager* swarmManager = nullptr;  // none in the board-only fixtures
    MainMenu* mainMenu = nullptr;
    MenuCat* menuCat = nullptr;
    UpgradeManager* upgradeManager = nullptr;
    Shop* shop = nullptr;
    CrystalsAdd* crystalsAdd = nullptr;
    Settings* settings = nullptr;
    WinMenu* winMenu = nullptr;
    LoseMenu* loseMenu = nullptr;
    Background* background = nullptr;  // none in logic-only scenes
    MoveBackground* moveBackground = nullptr;
    Parallax* parallax = nullptr;                         // none in logic-only scenes
    AppNotificationsMenegar* appNotifications = nullptr;  // none: no reminder
    Journal* journal = nullptr;                           // none in logic-only scenes
    AchievementManager* achievementManager = nullptr;     // none in logic-only scenes
    Roulette* roulette = nullptr;                         // none in logic-only scenes
    Daily* daily = nullptr;                               // none in logic-only scenes

    // --- the board's references set by the scene ---
    eng::SpriteAtlas* atlas = nullptr;                     // sprites of the templates
    std::unique_ptr<Simple2DAnimatorLibrary> clipLibrary;  // the scene's sprite clips, loaded once
    const Simple2DAnimatorLibrary* animations = nullptr;   // sprite clips of the templates
    const Simple2DAnimatorController* blockDestroy = nullptr;
    const Simple2DAnimatorController* bigExpl = nullptr;
    const Simple2DAnimatorController* toGlitch = nullptr;
    const Simple2DAnimatorController* iceIn = nullptr;
    const Simple2DAnimatorController* iceOut = nullptr;
    std::vector<std::string> genBlock, genBlockBoss, glitchBlock;  // template names
    std::uint32_t playerMask = 0, blockMask = 0, itemMask = 0, touchpadMask = 0, trapezoidMask = 0,
                  bossMask = 0;
    BulletRadioactiv* bulletRadioactiv = nullptr;  // the blob template
    TurelBullet* turelBullet = nullptr;            // the turret bullet template
    const TurelLooks* turelLooks = nullptr;        // what every turret shares
    std::array<eng::Transform*, 4> trapezoid{};    // border walls: bottom, right, left, top
    eng::Camera* _camera = nullptr;
    eng::Transform* mapParent = nullptr;
    std::vector<Block*> blocks;                  // the cells, row-major
    BlockComp* toPool = nullptr;                 // the generic block the templates are made on
    Item* toItem = nullptr;                      // the bare item the item templates are made on
    eng::Transform* templatesParent = nullptr;   // inactive holder of the templates
    std::vector<BlockComp*> pool;                // gridWidth x gridHeight inactive generic blocks
    std::vector<Crystall*> crystalls;            // the free crystals a level hides under blocks
    const Crystall* crystallTemplate = nullptr;  // what a crystal block's own crystal is made from

    // --- the paddle and the balls, set by the scene ---
    Platform* platform = nullptr;
    BallManager* ballManager = nullptr;
    TouchpadUI* touchpad = nullptr;
    Bonus* bonus = nullptr;

    // --- the boosts and the two shields, set by the scene ---
    Boost* boost = nullptr;
    Defence* defence = nullptr;
    PowerField* powerField = nullptr;

    // --- run-time ---
    float deadVal = 0;
    bool _dead = false;
    bool _load = false;
    bool _check = false;  // during one frame: nothing on the board keeps the level from being won
    eng::Color deadColor = eng::Color::Clear();
    std::function<void()> toLevelStart;     // run when the countdown ends instead of the normal start
    LevelTemplates templates;               // names of the "Block" and "Item" templates
    LevelMap levelMap;                      // the level loaded last
    std::vector<std::vector<Block*>> grid;  // [x][y]
    std::vector<BlockComp*> comps;          // block templates, from the "Block" folder
    std::vector<Item*> itemList;            // item templates, from the "Item" folder
    std::vector<BulletRadioactiv*> radioactivs;
    std::vector<TurelBullet*> turelBullets;  // grows on demand, never shrinks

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

    // The board.
    void Build(const std::array<eng::Vec2, 4>& topCorners);
    void Border(bool value);
    static float TrapezoidRotation(eng::Vec2 direction);
    Item* GetItem(const std::string& str) const;
    BlockComp* GetComp(const std::string& str) const;
    eng::Routine GetRefreshField();
    Block* FreeBlock();
    Block* GenBlock(eng::Vec2 center, float radius);
    void AddGenBlock(Block& block);
    Block* GenBlockBoss05();
    void AddGenBlockBoss(Block& block);
    eng::Vec2 VortexBlock(eng::Vec2 center, float radius, std::vector<Block*>& blocksTarget);
    Block* FreeMarker();
    std::vector<Block*> BossClone();
    void ResetMarker();
    bool CheckRadioactiv(const Block& current) const;
    BlockComp* GetPool() const;
    BulletRadioactiv* GetBulletRadioactiv(eng::Vec2 pos, float inScale, bool ignoreBlock);
    TurelBullet* GetTurelBullet(eng::Vec2 pos, float rot, float f, bool isVortex, int damage, float scale,
                                int sortingOrder, bool bossCallback);
    // The cell at (x, y), or none off the board.
    Block* Cell(int x, int y) const;
    // Local position of cell (x, y) under mapParent.
    eng::Vec2 CellPosition(int x, int y) const;
    // Every cell emptied (blocks back to the pool, items destroyed, claims and ice cleared).
    void ClearBoard();
    // Hides the level's crystals under random breakable blocks; `stored` were caught before.
    void PlaceCrystalls(int stored);
    void ClearCrystalls();

    // Level flow (ManagerFlow.cpp).
    void NewGame();
    void LevelStart(std::function<void()> action);
    void LevelStartComplete();
    void GetStarted();
    void ToWin();
    void WinBoss();
    // The win screen of the level just won: a cleared board at once, a beaten boss after its fall.
    void OpenWinMenu();
    // Shows the stars `j` crystals earn: 1 to 4 one, 5 to 9 two, 10 or more three.
    static void Stars(std::span<eng::Object* const> stars, int j);
    void CheckLose();
    void CheckLoseState();
    void ToMain();
    void Save();
    static void ReportEvent(const std::string& status, const std::string& lvlName);
    // The level is lost: the lose screen opens (`isBall`: no ball left, else no health).
    void OpenLose(bool isBall);

    // The gameplay music loop: fades in or out on unscaled time (so it runs while paused).
    eng::AudioSource* loop = nullptr;
    void GetLoopPlay();
    void GetLoopStop();

    // Interface fades: one routine steps every registered fade on unscaled time (ManagerFades.cpp).
    std::vector<ToFade*> fades;  // registered for good; an idle entry costs nothing
    void AnimToFade(ToFade& toFade);

    struct Step {
        const char* name;
        void (Manager::*run)();
    };
    static std::span<const Step> InitSteps();
    static std::span<const Step> FrameSteps();

    void Awake() override;

private:
    eng::RoutineId loopRoutine_ = 0;
    bool fadesRunning_ = false;
    eng::Routine FadeRoutine();

    static const Step initSteps[];
    static const Step frameSteps[];
    // Working lists of the cell searches that run during play (vortices, generators, a ball
    // dropped by a vortex): they keep their room, so a search allocates only the first time.
    std::vector<Block*> cellScratch_;
    std::vector<VortexPoint> spotScratch_;

    // Init steps.
    void PublishUse();
    void ReadProgressPointer();
    void HideLoseFlash();
    void LoadTemplates();
    void MapGrid();
    void InitPlatform();
    void InitBallManager();
    void LockPaddle();
    void InitEffectPool();
    void InitBonus();
    void InitGameParam();
    void InitGameplayMenu();
    void InitGameTimer();
    void InitLocationManager();
    void InitMenuCat();
    void InitMainMenu();
    void InitUpgradeManager();
    void InitShop();
    void InitMoveBackground();
    void InitParallax();
    void InitSettings();
    void ClearBackgroundFader();
    void InitAppNotifications();
    void InitJournal();
    void InitAchievementManager();
    void InitRoulette();
    void InitDaily();
    void InitPowerField();
    void InitBoost();
    void InitDefence();
    // The boosts' and shields' part of the end of a level (won or lost).
    void EndBoosts();
    void CountLaunch();
    // The HUD for a level just loaded: `stored` crystals earned before; -1 for a boss level.
    void SetupHud(int stored);
    void RaiseInitialized();
    // Frame steps.
    void UpdateRadioactivs();
    void UpdateBoard();
    void UpdateCrystalls();
    void UpdatePlatform();
    void UpdateBallManager();
    void UpdateEffectPool();
    void UpdateSwarmManager();
    void UpdateBonus();
    void UpdateGameplayMenu();
    void UpdateDefence();
    void UpdateBossManager();
    void UpdateMoveBackground();
    void UpdateParallax();
    void UpdateSettings();
    void UpdateLocationManager();
    void UpdateRoulette();
    void LoseFlash();
    void WinTest();

    void LoadComps();
    void LoadItems();
    void FillBoard();
    void AddGenBlockFrom(Block& block, const std::vector<std::string>& names);
};
