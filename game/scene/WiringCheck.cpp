// The last step of the scene build: every reference the builders must set, asked for once. A
// missing one stops the build with its name (see Wiring.h), so the guards in game code can
// trust these and stay only where absence is a real state: no phone services, no display or
// no sprites to draw with (the clips and sprites found in the atlas), a sound file missing.
// A builder that sets a new reference adds it here.
#include "engine/core/Object.h"
#include "game/boss/BossField.h"
#include "game/boss/BossManager.h"
#include "game/boss/BossStone.h"
#include "game/boss/SwarmBlock.h"
#include "game/boss/SwarmBullet.h"
#include "game/boss/SwarmManager.h"
#include "game/core/BlockComp.h"
#include "game/core/DangerAnimBord.h"
#include "game/core/GameTimer.h"
#include "game/core/Loader.h"
#include "game/core/Manager.h"
#include "game/core/StartTimer.h"
#include "game/play/Ball.h"
#include "game/play/BallManager.h"
#include "game/play/Bonus.h"
#include "game/play/Boost.h"
#include "game/play/BoostComp.h"
#include "game/play/BoostFAQ.h"
#include "game/play/BoostTimer.h"
#include "game/play/Defence.h"
#include "game/play/Laser.h"
#include "game/play/Magnet.h"
#include "game/play/Platform.h"
#include "game/play/PowerField.h"
#include "game/play/TouchpadUI.h"
#include "game/play/TurelLooks.h"
#include "game/progress/CrystalsAdd.h"
#include "game/progress/Daily.h"
#include "game/progress/DailyComp.h"
#include "game/progress/Journal.h"
#include "game/progress/JournalComp.h"
#include "game/progress/LocationComp.h"
#include "game/progress/LocationManager.h"
#include "game/progress/Roulette.h"
#include "game/progress/Shop.h"
#include "game/progress/ShopCustom.h"
#include "game/progress/UpgradeBlock.h"
#include "game/progress/UpgradeManager.h"
#include "game/scene/GameScene.h"
#include "game/scene/Wiring.h"
#include "game/services/Dev.h"
#include "game/ui/Background.h"
#include "game/ui/CrystallAwards.h"
#include "game/ui/CrystallAwardsManager.h"
#include "game/ui/GameplayMenu.h"
#include "game/ui/LoseMenu.h"
#include "game/ui/MainMenu.h"
#include "game/ui/MenuCat.h"
#include "game/ui/MenuHeader.h"
#include "game/ui/MenuManager.h"
#include "game/ui/PreGameMenu.h"
#include "game/ui/Responsive2D.h"
#include "game/ui/WinMenu.h"

namespace {

// Stops at the first null it meets: Require calls Missing, which logs the name and aborts, so one
// run reports one missing reference even if several are unset. CheckWiring runs this before it
// dereferences the manager's platform, ballManager, defence, powerField, boost and gameplayMenu,
// so the lines for those six also guard the code that follows.
void CheckManager(const Manager& m) {
    Wiring::Require(m.dead, "Manager.dead");
    Wiring::Require(m.effectPool, "Manager.effectPool");
    Wiring::Require(m.startTimer, "Manager.startTimer");
    Wiring::Require(m.gameParam, "Manager.gameParam");
    Wiring::Require(m.gameplayMenu, "Manager.gameplayMenu");
    Wiring::Require(m.gameTimer, "Manager.gameTimer");
    Wiring::Require(m.killzone, "Manager.killzone");
    Wiring::Require(m.locationManager, "Manager.locationManager");
    Wiring::Require(m.settings, "Manager.settings");
    Wiring::Require(m.bulletRadioactiv, "Manager.bulletRadioactiv");
    Wiring::Require(m._camera, "Manager._camera");
    Wiring::Require(m.mapParent, "Manager.mapParent");
    // Require returns the object it has just tested as a reference, so the block's own parts can
    // be read at once. With a null toPool the program stops here and the lines below never read
    // through it.
    const BlockComp& block = Wiring::Require(m.toPool, "Manager.toPool");
    Wiring::Require(block.obj, "BlockComp.obj");
    Wiring::Require(block.coll, "BlockComp.coll");
    Wiring::Require(block.body, "BlockComp.body");
    Wiring::Require(block.hover, "BlockComp.hover");
    Wiring::Require(block.add, "BlockComp.add");
    Wiring::Require(block.toAnim, "BlockComp.toAnim");
    Wiring::Require(m.toItem, "Manager.toItem");
    Wiring::Require(m.templatesParent, "Manager.templatesParent");
    Wiring::Require(m.crystallTemplate, "Manager.crystallTemplate");
    // CheckPaddle and CheckWeapons are later handed *manager.platform with no test of their own.
    // Removing this line would let a null paddle reach them.
    Wiring::Require(m.platform, "Manager.platform");
    Wiring::Require(m.ballManager, "Manager.ballManager");
    Wiring::Require(m.touchpad, "Manager.touchpad");
    Wiring::Require(m.loop, "Manager.loop");
    Wiring::Require(m.turelBullet, "Manager.turelBullet");
    // The looks are tested for their vortex only. To have another of their references enforced,
    // add a line through this same reference.
    const TurelLooks& looks = Wiring::Require(m.turelLooks, "Manager.turelLooks");
    Wiring::Require(looks.vortex, "TurelLooks.vortex");
    const Bonus& bonus = Wiring::Require(m.bonus, "Manager.bonus");
    Wiring::Require(bonus.resources, "Bonus.resources");
    Wiring::Require(bonus.templatesParent, "Bonus.templatesParent");
    Wiring::Require(m.boost, "Manager.boost");
    Wiring::Require(m.defence, "Manager.defence");
    Wiring::Require(m.powerField, "Manager.powerField");
}

// Works on the journal held by the scene parts. The manager keeps its own journal pointer, which
// CheckWiring asks for separately after this call.
void CheckJournal(const JournalSceneParts& parts) {
    const Journal& journal = Wiring::Require(parts.journal, "the journal");
    Wiring::Require(journal.menu, "Journal.menu");
    Wiring::Require(journal.atten, "Journal.atten");
    Wiring::Require(journal.scroll, "Journal.scroll");
    Wiring::Require(journal.resources, "Journal.resources");
    // An empty list passes, since the loop then has nothing to ask for. The entries are read
    // directly, so the list must hold no null pointers. The label names the type and field but not
    // the index, so a failure doesn't tell which entry is incomplete.
    for (const JournalComp* comp : journal.comps) {
        Wiring::Require(comp->title, "JournalComp.title");
        Wiring::Require(comp->description, "JournalComp.description");
        Wiring::Require(comp->progress, "JournalComp.progress");
        Wiring::Require(comp->buttonText, "JournalComp.buttonText");
        Wiring::Require(comp->icon, "JournalComp.icon");
        Wiring::Require(comp->button, "JournalComp.button");
    }
    // Parts that hang on the scene's structs get a plain description instead of Type.field. A null
    // here prints "scene wiring: the journal's button is not set".
    Wiring::Require(parts.journalButton, "the journal's button");
    Wiring::Require(parts.close, "the journal's close button");
    Wiring::Require(parts.achievements, "the achievement counters");
    const CrystallAwardsManager& awards = Wiring::Require(parts.awards, "the crystal pop-ups");
    Wiring::Require(awards.layer, "CrystallAwardsManager.layer");
    // Goes through the whole list, not just its first entry, so one half-built pop-up is enough to
    // stop the build. An empty list passes.
    for (const CrystallAwards* award : awards.awards) {
        Wiring::Require(award->parent, "CrystallAwards.parent");
        Wiring::Require(award->obj, "CrystallAwards.obj");
        Wiring::Require(award->animator, "CrystallAwards.animator");
        Wiring::Require(award->text, "CrystallAwards.text");
    }
}

// Checks what WeaponsScene::Build leaves on the paddle: the laser that BuildLaser stores and the
// bullet template that BuildGuns stores. Lasers made for a boss by MakeLaser are not reached from
// here.
void CheckWeapons(const Platform& p) {
    const Laser& laser = Wiring::Require(p.laser, "Platform.laser");
    // These six are set by MakeLaser on each call. The laser's clip controllers are left out
    // because they come from the atlas, and audioLaser because MakeLaser creates it only when the
    // "laser_loop" sound loads. Requiring those would turn a permitted absence into an abort.
    Wiring::Require(laser.direction, "Laser.direction");
    Wiring::Require(laser.beam, "Laser.beam");
    Wiring::Require(laser.body, "Laser.body");
    Wiring::Require(laser.muzzle, "Laser.muzzle");
    Wiring::Require(laser.contact, "Laser.contact");
    Wiring::Require(laser.spriteOut, "Laser.spriteOut");
    // Tests the template that the pool is given in BuildGuns, not the bullets reserved from it.
    // The paddle's bulletClip isn't asked for, as a sound file may be absent.
    Wiring::Require(p.gunBullet.original, "Platform.gunBullet's template");
    // No single pointer stands for this rule, so the sizes are compared and Missing is called
    // directly. Two guns with one muzzle stop the build, and so do one gun with two muzzles; two
    // empty lists agree and pass.
    if (p.guns.size() != p.muzzle.size()) Wiring::Missing("a muzzle for every gun of the Platform");
}

// Takes references, so both pointers must already be known to be set. CheckManager does that for
// Manager.defence and Manager.powerField before CheckWiring dereferences them for this call.
void CheckShields(const Defence& d, const PowerField& f) {
    Wiring::Require(d.obj, "Defence.obj");
    Wiring::Require(d.parent, "Defence.parent");
    Wiring::Require(d.hover, "Defence.hover");
    Wiring::Require(d.coll, "Defence.coll");
    Wiring::Require(d.animator, "Defence.animator");
    Wiring::Require(f.coll, "PowerField.coll");
    Wiring::Require(f.animator, "PowerField.animator");
}

// Covers the boost panel and the running-boost timers. The timers belong to the HUD, which is why
// it is passed in too; the rest of the HUD's references are asked for in CheckHud.
void CheckBoosts(const Boost& b, const GameplayMenu& hud) {
    Wiring::Require(b.menu, "Boost.menu");
    Wiring::Require(b.body, "Boost.body");
    Wiring::Require(b.toFade, "Boost.toFade");
    const BoostFAQ& faq = Wiring::Require(b.fAQ, "Boost.fAQ");
    Wiring::Require(faq.menu, "BoostFAQ.menu");
    Wiring::Require(faq.title, "BoostFAQ.title");
    Wiring::Require(faq.header, "BoostFAQ.header");
    Wiring::Require(faq.button, "BoostFAQ.button");
    // The loop below would pass an empty list without asking for anything, so emptiness counts as
    // a missing reference. CheckShop can't catch it: it only compares the number of pre-level
    // slots with the number of boosts, and zero equals zero.
    if (b.boosts.empty()) Wiring::Missing("Boost.boosts");
    for (const BoostComp* c : b.boosts) {
        Wiring::Require(c->counter, "BoostComp.counter");
        Wiring::Require(c->button, "BoostComp.button");
        Wiring::Require(c->icon, "BoostComp.icon");
    }
    // Unlike the boosts, the timers may be an empty list. Each one that exists must have its
    // slider, time and icon.
    for (const BoostTimer* t : hud.timers) {
        Wiring::Require(t->slider, "BoostTimer.slider");
        Wiring::Require(t->time, "BoostTimer.time");
        Wiring::Require(t->icon, "BoostTimer.icon");
    }
}

// The boss manager isn't among the references in CheckManager. CheckWiring tests the pointer in
// the same expression that passes it here.
void CheckBosses(const BossManager& m) {
    Wiring::Require(m.center, "BossManager.center");
    Wiring::Require(m.bottom, "BossManager.bottom");
    Wiring::Require(m.glow, "BossManager.glow");
    Wiring::Require(m.dieHover, "BossManager.dieHover");
    Wiring::Require(m.bord, "BossManager.bord");
    // The field and the stone below are followed one level down, because their own parts are set
    // by the builders too. A null field is reported by its own name before its collider is looked
    // at.
    const BossField& field = Wiring::Require(m.bossField, "BossManager.bossField");
    Wiring::Require(field.coll, "BossField.coll");
    Wiring::Require(m.loop, "BossManager.loop");
    Wiring::Require(m.source, "BossManager.source");
    const BossStone& stone = Wiring::Require(m.bossStone, "BossManager.bossStone");
    Wiring::Require(stone.trail, "BossStone.trail");
    Wiring::Require(stone.glow, "BossStone.glow");
}

void CheckSwarm(const SwarmManager& m) {
    // A swarm with no blocks would slip through the loop below, so an empty list is reported under
    // the list's own name.
    if (m.swarms.empty()) Wiring::Missing("SwarmManager.swarms");
    for (const SwarmBlock* t : m.swarms) {
        Wiring::Require(t->obj, "SwarmBlock.obj");
        Wiring::Require(t->body, "SwarmBlock.body");
        Wiring::Require(t->hover, "SwarmBlock.hover");
        Wiring::Require(t->coll, "SwarmBlock.coll");
    }
    // The label says "SwarmManager.bullet", but the member to look for after a failure is
    // bullets.original, the pool's template. Its body and collider are checked on the template
    // alone.
    const SwarmBullet& shot = Wiring::Require(m.bullets.original, "SwarmManager.bullet");
    Wiring::Require(shot.body, "SwarmBullet.body");
    Wiring::Require(shot.coll, "SwarmBullet.coll");
}

// CheckWiring calls this after CheckManager, which has proved that Manager.platform is set. The
// laser, guns and bullet pool of the same object are left to CheckWeapons.
void CheckPaddle(const Platform& p) {
    Wiring::Require(p.obj, "Platform.obj");
    Wiring::Require(p.parent, "Platform.parent");
    Wiring::Require(p.box, "Platform.box");
    Wiring::Require(p.particleHP, "Platform.particleHP");
    Wiring::Require(p.toBlink, "Platform.toBlink");
    // Has to stay above the TouchpadUI lines at the end of this function, which read through
    // p.touchpad without testing it again. CheckManager asks for the manager's own touchpad
    // pointer, which is a different field.
    Wiring::Require(p.touchpad, "Platform.touchpad");
    // Must come before the next line, which dereferences the magnet. Swapped round, a null magnet
    // would be read through instead of being reported by name.
    Wiring::Require(p.magnet, "Platform.magnet");
    Wiring::Require(p.magnet->sprite, "Magnet.sprite");
    Wiring::Require(p.animator, "Platform.animator");
    Wiring::Require(p.line, "Platform.line");
    Wiring::Require(p.respawn, "Platform.respawn");
    Wiring::Require(p.reflect, "Platform.reflect");
    Wiring::Require(p.left, "Platform.left");
    Wiring::Require(p.right, "Platform.right");
    Wiring::Require(p.revPoint, "Platform.revPoint");
    Wiring::Require(p.revTab, "Platform.revTab");
    Wiring::Require(p.revTabIMG, "Platform.revTabIMG");
    Wiring::Require(p._camera, "Platform._camera");
    Wiring::Require(p.baseBody, "Platform.baseBody");
    Wiring::Require(p.bodyL, "Platform.bodyL");
    Wiring::Require(p.bodyR, "Platform.bodyR");
    Wiring::Require(p.blinks, "Platform.blinks");
    Wiring::Require(p.center, "Platform.center");
    // The touchpad's link back to the paddle is tested for null only. It isn't compared with p, so
    // a touchpad wired to another Platform would pass.
    Wiring::Require(p.touchpad->platform, "TouchpadUI.platform");
    Wiring::Require(p.touchpad->camera, "TouchpadUI.camera");
    Wiring::Require(p.touchpad->animator, "TouchpadUI.animator");
    Wiring::Require(p.touchpad->animations, "TouchpadUI.animations");
    Wiring::Require(p.touchpad->coll, "TouchpadUI.coll");
}

void CheckBalls(const BallManager& m) {
    Wiring::Require(m.platform, "BallManager.platform");
    // At least one ball must exist by the time the build ends. Without this test an empty list
    // would skip the loop and pass.
    if (m.balls.empty()) Wiring::Missing("BallManager.balls");
    // Each ball in the list is checked in full, so balls added by a builder must arrive complete.
    // A ball's magnet is not asked for, since having none yet is a real state for it.
    for (const Ball* b : m.balls) {
        Wiring::Require(b->obj, "Ball.obj");
        Wiring::Require(b->parent, "Ball.parent");
        Wiring::Require(b->body, "Ball.body");
        Wiring::Require(b->circle, "Ball.circle");
        Wiring::Require(b->trail, "Ball.trail");
        Wiring::Require(b->particle, "Ball.particle");
        Wiring::Require(b->sprite, "Ball.sprite");
        Wiring::Require(b->hover, "Ball.hover");
        Wiring::Require(b->die, "Ball.die");
        Wiring::Require(b->bodyTR, "Ball.bodyTR");
    }
}

// Receives the HUD from the flow parts, while CheckBoosts gets it through Manager.gameplayMenu.
// Both pointers are tested, each where it is first asked for.
void CheckHud(const GameplayMenu& hud) {
    Wiring::Require(hud.obj, "GameplayMenu.obj");
    Wiring::Require(hud.crisIco, "GameplayMenu.crisIco");
    Wiring::Require(hud.money, "GameplayMenu.money");
    Wiring::Require(hud.player, "GameplayMenu.player");
    Wiring::Require(hud.bossIco, "GameplayMenu.bossIco");
    Wiring::Require(hud.bossDead, "GameplayMenu.bossDead");
    Wiring::Require(hud.boss, "GameplayMenu.boss");
    Wiring::Require(hud.iconImage, "GameplayMenu.iconImage");
    Wiring::Require(hud.title, "GameplayMenu.title");
    Wiring::Require(hud.pauseButton, "GameplayMenu.pauseButton");
    Wiring::Require(hud.pauseMenu, "GameplayMenu.pauseMenu");
    Wiring::Require(hud.pauseFon, "GameplayMenu.pauseFon");
    Wiring::Require(hud.resume, "GameplayMenu.resume");
    Wiring::Require(hud.leave, "GameplayMenu.leave");
}

// The screens around a level: the map, the level grid, the windows, the win and lose screens.
void CheckScreens(const GameSceneParts& parts) {
    const MenuManager& menus = Wiring::Require(parts.menus, "the menu manager");
    // The count must be exactly three: two screens stop the build and so do four, with the same
    // "is not set" line. Anyone adding a screen to this list has to change the number and the
    // message together. The entries themselves are not tested here.
    if (menus.menu.size() != 3) Wiring::Missing("the loading, main and gameplay screens of the MenuManager");
    // Only the menu's on-screen pieces are asked for here. Its links to the shop and upgrade
    // managers are tested in CheckShop.
    const MainMenu& main = Wiring::Require(parts.mainMenu, "the main menu");
    Wiring::Require(main.level, "MainMenu.level");
    Wiring::Require(main.moneyCouter, "MainMenu.moneyCouter");
    Wiring::Require(main.play, "MainMenu.play");
    Wiring::Require(main.shop, "MainMenu.shop");
    Wiring::Require(main.upgrade, "MainMenu.upgrade");
    const MenuCat& cat = Wiring::Require(parts.menuCat, "the category frame");
    Wiring::Require(cat.main_, "MenuCat.main_");
    const MenuHeader& header = Wiring::Require(cat.header, "MenuCat.header");
    Wiring::Require(header.exit_, "MenuHeader.exit_");
    Wiring::Require(header.title, "MenuHeader.title");
    const LocationManager& lm = Wiring::Require(parts.locations, "the location manager");
    Wiring::Require(lm.map, "LocationManager.map");
    Wiring::Require(lm.menu, "LocationManager.menu");
    Wiring::Require(lm.preGameMenu, "LocationManager.preGameMenu");
    // One button too few or too many both stop the build, so a change to LevelsPerLocation must go
    // with a change in the number of buttons built.
    if (lm.comps.size() != LocationManager::LevelsPerLocation) Wiring::Missing("a level button per level");
    for (const LocationComp* comp : lm.comps) {
        Wiring::Require(comp->button, "LocationComp.button");
        Wiring::Require(comp->image, "LocationComp.image");
        Wiring::Require(comp->title, "LocationComp.title");
        // The lock and the cross are demanded only of a boss's button. On an ordinary level they
        // may stay null, and asking for them outside this branch would stop the build on such a
        // button.
        if (comp->boss) {
            Wiring::Require(comp->locked, "LocationComp.locked (boss)");
            Wiring::Require(comp->cross, "LocationComp.cross (boss)");
        }
    }
    // Locations are held in the list by value, so there is no entry pointer to test, only the
    // references inside each one. An empty list passes.
    for (const Location& location : lm.locations) {
        Wiring::Require(location.parent, "Location.parent");
        Wiring::Require(location.body, "Location.body");
        Wiring::Require(location.blink, "Location.blink");
        Wiring::Require(location.coll, "Location.coll");
    }
    // The window's boost and mainScreen references, and the match between its slots and the
    // boosts, are left to CheckShop.
    const PreGameMenu& pre = Wiring::Require(parts.preGame, "the pre-level window");
    Wiring::Require(pre.menu, "PreGameMenu.menu");
    Wiring::Require(pre.fon, "PreGameMenu.fon");
    Wiring::Require(pre.play, "PreGameMenu.play");
    Wiring::Require(pre.close, "PreGameMenu.close");
    Wiring::Require(pre.level, "PreGameMenu.level");
    const WinMenu& win = Wiring::Require(parts.win, "the win screen");
    Wiring::Require(win.menu, "WinMenu.menu");
    Wiring::Require(win.body, "WinMenu.body");
    Wiring::Require(win.next, "WinMenu.next");
    Wiring::Require(win.replay, "WinMenu.replay");
    Wiring::Require(win.exit_, "WinMenu.exit_");
    Wiring::Require(win.money, "WinMenu.money");
    Wiring::Require(win.title, "WinMenu.title");
    const LoseMenu& lose = Wiring::Require(parts.lose, "the lose screen");
    Wiring::Require(lose.menu, "LoseMenu.menu");
    Wiring::Require(lose.buy, "LoseMenu.buy");
    Wiring::Require(lose.giveUp, "LoseMenu.giveUp");
    Wiring::Require(lose.buyTitle, "LoseMenu.buyTitle");
    Wiring::Require(lose.title, "LoseMenu.title");
    Wiring::Require(lose.content, "LoseMenu.content");
}

// The upgrade screen, the crystal shop and the free crystals.
void CheckShop(const GameSceneParts& parts, const Manager& manager) {
    // The upgrade manager, shop and crystals window are reached through the manager, while the
    // menus and the free-crystals button come from the scene parts. That is why this check needs
    // both arguments.
    const UpgradeManager& upgrades = Wiring::Require(manager.upgradeManager, "Manager.upgradeManager");
    Wiring::Require(upgrades.menu, "UpgradeManager.menu");
    Wiring::Require(upgrades.money, "UpgradeManager.money");
    for (const UpgradeBlock* b : upgrades.blocks) {
        Wiring::Require(b->buy, "UpgradeBlock.buy");
        Wiring::Require(b->price, "UpgradeBlock.price");
        Wiring::Require(b->title, "UpgradeBlock.title");
        Wiring::Require(b->description, "UpgradeBlock.description");
        Wiring::Require(b->upgradeEvent, "UpgradeBlock.upgradeEvent");
        // The two lists are parallel, one glow to one segment. Five segments with four glows stop
        // the build; two empty lists pass. Only the sizes are compared, not the entries.
        if (b->segments.size() != b->segmentsAdditive.size()) Wiring::Missing("a glow per upgrade segment");
    }
    const Shop& shop = Wiring::Require(manager.shop, "Manager.shop");
    Wiring::Require(shop.menu, "Shop.menu");
    for (const ShopCustom* c : shop.customs) {
        Wiring::Require(c->buy, "ShopCustom.buy");
        Wiring::Require(c->next, "ShopCustom.next");
        Wiring::Require(c->prev, "ShopCustom.prev");
        Wiring::Require(c->counter, "ShopCustom.counter");
        Wiring::Require(c->buyText, "ShopCustom.buyText");
    }
    const CrystalsAdd& crystals = Wiring::Require(manager.crystalsAdd, "Manager.crystalsAdd");
    Wiring::Require(crystals.window, "CrystalsAdd.window");
    Wiring::Require(crystals.playADS, "CrystalsAdd.playADS");
    Wiring::Require(parts.shop.crystalsButton, "the free-crystals button");
    // CheckScreens has already asked for the main menu and the pre-level window. Asking again
    // gives this function its references and keeps it from depending on that earlier call.
    const MainMenu& main = Wiring::Require(parts.mainMenu, "the main menu");
    Wiring::Require(main.store, "MainMenu.store");
    Wiring::Require(main.upgradeManager, "MainMenu.upgradeManager");
    const PreGameMenu& pre = Wiring::Require(parts.preGame, "the pre-level window");
    // Must stay above the size comparison below, which reads pre.boost->boosts. A null boost is
    // then reported by name instead of being dereferenced.
    Wiring::Require(pre.boost, "PreGameMenu.boost");
    Wiring::Require(pre.mainScreen, "PreGameMenu.mainScreen");
    // Slots and boosts must match in number. Three boosts with two slots stop the build, and so
    // would a fourth boost added without a slot to go with it.
    if (pre.comps.size() != pre.boost->boosts.size())
        Wiring::Missing("a pre-level boost slot per boost stack");
}

void CheckRewards(const Manager& manager, const GameTimer& timer) {
    const Daily& daily = Wiring::Require(manager.daily, "Manager.daily");
    Wiring::Require(daily.obj, "Daily.obj");
    for (const DailyComp* c : daily.comps) {
        Wiring::Require(c->bText, "DailyComp.bText");
        Wiring::Require(c->compl_, "DailyComp.compl_");
        Wiring::Require(c->numb, "DailyComp.numb");
        Wiring::Require(c->crystall, "DailyComp.crystall");
        Wiring::Require(c->BG, "DailyComp.BG");
        Wiring::Require(c->bordBG, "DailyComp.bordBG");
        Wiring::Require(c->locker, "DailyComp.locker");
        Wiring::Require(c->button, "DailyComp.button");
        // Each day's entry points back to the Daily that lists it. The test is for null only and
        // doesn't compare the pointer with the daily read above.
        Wiring::Require(c->daily, "DailyComp.daily");
    }
    const Roulette& roulette = Wiring::Require(manager.roulette, "Manager.roulette");
    // Stricter than a null test: the timer must point at the very roulette the manager holds. A
    // null pointer and a pointer to a second Roulette both end in "GameTimer.roulette is not set",
    // so after that message check for a wrong object as well as an unset one.
    if (timer.roulette != &roulette) Wiring::Missing("GameTimer.roulette");
    Wiring::Require(roulette.obj, "Roulette.obj");
    Wiring::Require(roulette.ads, "Roulette.ads");
    Wiring::Require(roulette.txtBG, "Roulette.txtBG");
    Wiring::Require(roulette.txtIMG, "Roulette.txtIMG");
    Wiring::Require(roulette.button, "Roulette.button");
    Wiring::Require(roulette.ico, "Roulette.ico");
    Wiring::Require(roulette.close, "Roulette.close");
    Wiring::Require(roulette.point, "Roulette.point");
    Wiring::Require(roulette.ring, "Roulette.ring");
    Wiring::Require(roulette.timeUI, "Roulette.timeUI");
    Wiring::Require(roulette.btTime, "Roulette.btTime");
    Wiring::Require(roulette.prize, "Roulette.prize");
    Wiring::Require(roulette.prizeIcon, "Roulette.prizeIcon");
}

}  // namespace

// Asks for the top-level parts first and then hands objects to the helpers. It returns nothing:
// coming back at all means each test passed, because a failed one aborts the program. The order
// carries weight, as several later calls dereference pointers that only earlier lines have tested.
// Put a new check after the line that proves its owner is set.
void GameScene::CheckWiring(const GameSceneParts& parts) {
    Wiring::Require(parts.loader, "the loader");
    Wiring::Require(parts.gameGPSLoader, "the profile loader");
    Wiring::Require(parts.loadingScreen, "the loading screen");
    Wiring::Require(parts.progressBar, "the loading bar");
    Wiring::Require(parts.barInfo, "the loading bar's text");
    Wiring::Require(parts.startButton, "the START button");
    Wiring::Require(parts.mainScreen, "the main screen");
    Wiring::Require(parts.level, "the level starter");
    Wiring::Require(parts.flow.gameParam, "GameParam");
    Wiring::Require(parts.flow.gameTimer, "GameTimer");
    Wiring::Require(parts.flow.startTimer, "StartTimer");
    // Reads through startTimer, which the line before has just proved set. The danger border and
    // the responsive layout below follow the same pattern, owner first and then its parts.
    Wiring::Require(parts.flow.startTimer->obj, "StartTimer.obj");
    Wiring::Require(parts.flow.startTimer->animator, "StartTimer.animator");
    Wiring::Require(parts.flow.dangerAnimBord, "DangerAnimBord");
    Wiring::Require(parts.flow.dangerAnimBord->obj, "DangerAnimBord.obj");
    Wiring::Require(parts.flow.dangerAnimBord->animator, "DangerAnimBord.animator");
    Wiring::Require(parts.flow.responsive, "Responsive2D");
    Wiring::Require(parts.flow.responsive->manager, "Responsive2D.manager");
    // The reference is kept because the rest of the function works through it, starting with the
    // atlas test.
    const Manager& manager = Wiring::Require(parts.manager, "the game manager");
    // With sprites to draw (the atlas loaded) the backdrop is there; without, nothing is drawn.
    if (manager.atlas) {
        Wiring::Require(parts.backdrop, "the backdrop");
        Wiring::Require(manager.background, "Manager.background");
        Wiring::Require(manager.moveBackground, "Manager.moveBackground");
        Wiring::Require(manager.parallax, "Manager.parallax");
    }
    // Has to come before the helper calls further down that take *manager.platform,
    // *manager.ballManager, *manager.defence, *manager.powerField, *manager.boost and
    // *manager.gameplayMenu. Those calls make no null test, so moving this below them would turn a
    // named stop into a null dereference.
    CheckManager(manager);
    CheckBosses(Wiring::Require(manager.bossManager, "Manager.bossManager"));
    CheckSwarm(Wiring::Require(manager.swarmManager, "Manager.swarmManager"));
    CheckScreens(parts);
    CheckJournal(parts.journal);
    // A separate pointer from parts.journal, which CheckJournal has just followed. Setting one
    // does not set the other, so both are asked for.
    Wiring::Require(manager.journal, "Manager.journal");
    Wiring::Require(manager.achievementManager, "Manager.achievementManager");
    CheckShop(parts, manager);
    Wiring::Require(manager.mainMenu, "Manager.mainMenu");
    Wiring::Require(manager.menuCat, "Manager.menuCat");
    Wiring::Require(manager.winMenu, "Manager.winMenu");
    Wiring::Require(manager.loseMenu, "Manager.loseMenu");
    CheckPaddle(*manager.platform);
    CheckBalls(*manager.ballManager);
    CheckHud(Wiring::Require(parts.flow.gameplayMenu, "GameplayMenu"));
    CheckWeapons(*manager.platform);
    CheckShields(*manager.defence, *manager.powerField);
    CheckBoosts(*manager.boost, *manager.gameplayMenu);
    // The timer is dereferenced on the strength of the GameTimer line near the top of this
    // function. Manager.gameTimer, tested in CheckManager, is another field and doesn't prove this
    // one.
    CheckRewards(manager, *parts.flow.gameTimer);
    Wiring::Require(parts.services.ads, "ADSControl");
    Wiring::Require(parts.services.consent, "NPAConsent");
    Wiring::Require(parts.services.consentAccept, "NPAConsent's confirm button");
    Wiring::Require(parts.services.notifications, "AppNotificationsMenegar");
    Wiring::Require(manager.appNotifications, "Manager.appNotifications");
    // No condition guards the developer panel, so its controls must be built whenever this check
    // runs. A scene built without them would stop here.
    const Dev& dev = Wiring::Require(parts.services.dev, "Dev");
    Wiring::Require(dev.logger, "Dev.logger");
    Wiring::Require(dev.input, "Dev.input");
    Wiring::Require(dev.load, "Dev.load");
    Wiring::Require(dev.dropdown, "Dev.dropdown");
    Wiring::Require(parts.services.devSpot, "DevModeActive");
}
