#pragma once
// One boss as data: what the boss manager copies when a boss level starts. Each of the eleven
// is a JSON file of the "Boss" folder: its numbers (health, rates, damage), the sprites it is
// drawn from, its colliders, the parts that break off, the firing points, the phases, the
// explosion points of its death and the debris thrown apart at the end.
//
// The reader is strict: an unknown key, a value of the wrong type or a name that points
// nowhere refuses the whole template with the entry and the key, so a typo in the data is
// found when the game starts and not in the middle of a fight.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/io/Json.h"
#include "game/core/BossType.h"

struct BossTemplate {
    static constexpr int MaxOrder = 3;  // a piece's draw order above the boss's base: 0 (back) to 3
    // A sprite of the body or of a part. `glow`: takes the hit flash; `blink`: a blink light;
    // `clip`: a looping sprite sequence (BossAnim) that plays on it.
    struct Piece {
        std::string name;
        std::string sprite;
        eng::Vec2 pos;
        float rotation = 0;
        eng::Vec2 scale{1, 1};
        int order = 0;  // above the boss's base draw order
        bool glow = true;
        bool blink = false;
        bool additive = false;
        bool lamp = false;  // faded by the boss's own lamp effects
        bool fade = false;  // one of the sprites the boss fades as a whole (it vanishes, it leaves)
        float alpha = 1;    // a lamp that lights up in an attack starts dark
        bool wake = true;   // its sequence starts with the boss's lights (a jaw or a vent waits)
        std::string clip;
        float clipOffset = 0;  // added to the clip's seconds per frame
    };
    // A box (`size`) or, with `radius` above 0, a circle.
    struct Collider {
        eng::Vec2 pos;
        eng::Vec2 size;
        float radius = 0;
    };
    struct Trigger {
        eng::Vec2 pos;
        float radius = 1;
    };
    struct Part {
        std::string name;
        eng::Vec2 pos;
        int value = 50;
        bool isTrigger = false;
        bool isOnce = false;
        bool reBuildTimer = false;
        float forceSpeed = 100;
        float flowSpeed = 3;
        float throwAngle = 0;  // degrees: the direction the broken part is thrown
        std::vector<Piece> pieces;
        std::vector<Collider> colliders;
        std::vector<Trigger> triggers;
    };
    // A firing point: on the body, or on a part (then `pos` is the part's own frame).
    struct Comp {
        eng::Vec2 pos;
        float rotation = -90;  // degrees; -90 fires straight down
        std::string part;
        bool inver = false;
        std::string muzzle;  // a sprite at the muzzle, unseen until something lights it
    };
    // A point some bosses fire from; `under` is the index of an earlier point it turns with.
    struct Point {
        eng::Vec2 pos;
        float rotation = -90;
        int under = -1;
    };
    // A beam that hurts the paddle, from `pos` along `rotation`.
    struct Beam {
        eng::Vec2 pos;
        float rotation = -90;
        int damage = 1;
        float rateOfFire = 0.5f;  // seconds between its hits while it touches the paddle
    };
    // The ninth boss's decoys: `count` copies of one look.
    struct Clones {
        int count = 0;
        std::string sprite;
        float radius = 0.5f;  // its trigger
        eng::Vec2 muzzle;
        float rateOfFireMin = 1.5f, rateOfFireMax = 2.5f;
        std::string clip;  // hit, or breaking the trick
        std::string shot;  // its shot
    };
    struct Scenario {
        std::string name;
        float timer = 0;
    };
    // A piece whose picture scrolls inside it: along x ("moveX") or y ("moveY"), `speed` of its
    // width (or height) a second of play. Its sprite must tile along that axis.
    struct Moved {
        std::string piece;
        std::string mode = "moveX";
        float speed = 0.25f;
    };
    struct Debris {
        std::string sprite;
        eng::Vec2 pos;
        float rotation = 0;
        float radius = 0.4f;
    };

    std::string name;  // the file's name
    BossType type = BossType::boss_01;
    int HP = 100;
    int min = 1, max = 4;
    int bulletDamage = 2;
    float bulletSpeed = 10;
    float speedOffset = 0.5f;
    float rateOfFireMin = 1.5f, rateOfFireMax = 2.5f;
    float blinkTimer = 1, blinkSpeed = 5, repeatSpeed = 10;
    std::string based;  // the piece whose sprite height places the boss above the screen
    eng::Vec2 center;   // the visual centre, in the boss's frame
    float cocoon = 0;   // radius of the sticky zone around the boss; 0: none
    std::vector<Piece> pieces;
    std::vector<Collider> colliders;
    std::vector<Part> parts;
    std::vector<Comp> comps;
    std::vector<Scenario> scenarios;
    std::vector<Trigger> dieTriggers;
    std::vector<Debris> debris;
    eng::Vec2 bornsParent;           // the pivot the stone spawn points turn about
    std::vector<eng::Vec2> borns;    // stone spawn points, around the pivot
    std::vector<std::string> clips;  // the boss's sounds by index (files under "sounds/", no extension)
    std::vector<Point> transforms;
    std::vector<std::string> sprites;  // pictures the boss swaps (the sixth's jaw: closed, open)
    std::string audio;                 // its own looping sound, or none
    std::optional<Beam> laser;
    Clones clones;
    std::vector<Moved> moveds;

    // The template in `json` (named `name`), or nullopt with the reason in `why`.
    static std::optional<BossTemplate> Read(const std::string& name, const eng::Json& json, std::string& why);

    const Piece* FindPiece(const std::string& pieceName) const;
    const Part* FindPart(const std::string& partName) const;
};
