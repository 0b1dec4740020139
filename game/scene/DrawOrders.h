#pragma once
// The sorting orders of everything the game draws in the world, from the back to the front, in
// one list: which thing covers which is behaviour, and a literal in a builder hides it. Equal
// orders draw in the order their renderers were made, so two different things never share a
// number here unless they are one layer (a crystal block's face is a block's face).
//
// The paddle's and the ball's pieces interleave: the ball rolls over the paddle's lamp and under
// the reverse tab, and an enemy blob falls over the paddle's body but under its skin.
// The interface (HUD, screens, service overlays) draws on canvases above all of this; their
// order among themselves is the canvas layers at the end.
struct DrawOrders {
    // The backdrop, behind everything.
    static constexpr int Backdrop = -400;
    static constexpr int BackdropNebula = -399;
    static constexpr int BackdropStarsFar = -398;
    static constexpr int BackdropStarsNear = -397;
    static constexpr int BackdropFade = -396;         // the cross-fading copy, over the flat picture
    static constexpr int BackdropStarsScroll = -395;  // the scrolling near stars, over both

    // A vortex opens in a free spot between blocks, under them.
    static constexpr int Vortex = 5;

    // The board: a block's face, its damage, its flash, its animation.
    static constexpr int BlockBody = 10;
    static constexpr int BlockHover = 11;
    static constexpr int BlockAdd = 12;
    static constexpr int BlockAnim = 13;
    static constexpr int CrystalBlockFace = BlockBody;
    static constexpr int CrystalBlockFlash = BlockHover;
    static constexpr int CrystalBlockGlitter = BlockAdd;
    static constexpr int Crystal = 14;  // a falling crystal: over the blocks, under the effects
    // A turret: its housing, crack and flash are a block's layers; its barrel and lamp on top.
    static constexpr int TurelBody = BlockBody;
    static constexpr int TurelCrack = BlockHover;
    static constexpr int TurelFlash = BlockAdd;
    static constexpr int TurelGun = 15;
    static constexpr int TurelLamp = 16;
    static constexpr int Bonus = 17;  // a falling bonus: over the blocks and turrets
    static constexpr int IceOverlay = 20;
    // A boss: the glow behind it while it dies, then its pieces, whose template orders (0 to
    // BossPieces - 1: hull, parts, lamps, steam, debris) are added to BossBase.
    static constexpr int BossGlow = 21;
    static constexpr int BossBase = 22;
    static constexpr int BossPieces = 5;
    static constexpr int BossField = 27;  // the third boss's barrier, over the boss
    static constexpr int Wall = 30;
    static constexpr int BallFlicker = 31;  // the flash on the wall where a ball escaped
    // The ball barrier lies on the walls' level; rockets fly over it and the blocks.
    static constexpr int PowerField = 32;
    static constexpr int Rocket = 33;
    static constexpr int RocketLamp = 34;
    static constexpr int AimLine = 35;
    static constexpr int LaserBeam = 36;  // from under the paddle's face up to what it burns
    static constexpr int GunBullet = 37;

    // The paddle and the balls.
    static constexpr int PaddleMagnet = 38;
    static constexpr int PaddleGun = 39;
    static constexpr int PaddleBody = 40;
    static constexpr int RadioactiveBlob = 41;
    static constexpr int PaddleSkin = 42;
    static constexpr int PaddleCrack = 43;
    static constexpr int PaddleFlash = 44;
    static constexpr int PaddleLamp = 45;
    static constexpr int BallTrail = 46;
    static constexpr int PaddleMuzzle = 47;
    static constexpr int PaddleHealthParticles = 48;
    static constexpr int BallSpark = 49;
    static constexpr int Ball = 50;
    static constexpr int PaddleReverseTab = 51;
    static constexpr int BallHover = 52;
    static constexpr int PaddleReverseTabFill = 53;
    static constexpr int BallDie = 54;
    // Over the paddle and the balls: the shield's dome and its flash, the laser's flashes.
    static constexpr int ShieldDome = 55;
    static constexpr int ShieldHover = 56;
    static constexpr int LaserMuzzle = 57;
    static constexpr int LaserContact = 58;
    static constexpr int TurelBullet = 59;  // over the paddle and its shield

    // Effects of the effect pool: hits, breaks, glows, the paddle's death.
    static constexpr int Effect = 60;
    // The boss's stones fly over the effects, so a burst under one cannot hide it.
    static constexpr int StoneTrail = 61;
    static constexpr int Stone = 62;
    static constexpr int StoneGlow = 63;
    // Swarm blocks dive over the effects too, their glow behind them; their shots over them.
    static constexpr int SwarmGlow = 64;
    static constexpr int SwarmBody = 65;
    static constexpr int SwarmBullet = 66;

    // Over the field: the touch overlay and the warning border, then the lose flash.
    static constexpr int Touchpad = 80;
    static constexpr int DangerBorder = 81;
    static constexpr int TouchpadRing = 82;
    static constexpr int TouchpadFinger = 83;
    static constexpr int LoseFlash = 90;
    static constexpr int BossWhiteOut = 95;  // the victory's white overlay covers the whole field

    // Canvas layers of the interface (canvases of one layer draw in the order they were made:
    // the HUD, then the menu screens).
    // Alerts, game messages, reward events and the rating request: over every screen.
    static constexpr int AlertsCanvas = 40;
    // The consent question, the developer console and its access code: over every screen.
    static constexpr int ServiceWindowsCanvas = 50;
    static constexpr int ServiceOverlayCanvas = 100;
};
