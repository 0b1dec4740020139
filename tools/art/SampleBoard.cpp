/*
 * Paints one fixed level scene from the sprite set and saves it as a PNG. A single painter is
 * handed from the backdrop through blocks, walls and paddle to the HUD, and that order matters
 * because later sprites cover earlier ones. World positions are in units from the middle of the
 * screen with y upwards, while the HUD is placed in pixels from the top left. The painter counts
 * sprites it cannot find, and that count decides at the end whether the call succeeds.
 */
#include "tools/art/SampleBoard.h"

#include <cairo.h>

#include <cmath>

#include "tools/art/MockupPainter.h"

namespace art {
namespace {

using Painter = MockupPainter;
constexpr int ScreenW = Painter::ScreenW, ScreenH = Painter::ScreenH;
constexpr double PxPerUnit = Painter::PxPerUnit;

constexpr double CellX = 0.9, CellY = 0.45;
constexpr double HalfH = ScreenH / 2.0 / PxPerUnit;
constexpr double HudPx = 120;

// Column 5 is the middle one, so columns 0 to 10 run from -4.5 to 4.5.
double CellXAt(int col) { return (col - 5) * CellX; }
// Rows count downwards from below the HUD strip: with 72 px to a unit, row 0 lies at 8.89 - 1.67 -
// 0.9 = 6.32, and row 1 at 5.87.
double RowY(int row) { return HalfH - HudPx / PxPerUnit - 0.9 - row * CellY; }

void Backdrop(Painter& p) {
    p.World("backdrop_gameplay", 0, 0);
    p.World("backdrop_gameplay_nebula", 0, 0.8, 1, 0, 0.9);
    p.Tile("backdrop_stars_far", 0, 0.8);
    p.Tile("backdrop_stars_near", 150, 1);
}

void Board(Painter& p) {
    const char* colours[] = {"red", "orange", "yellow", "green", "cyan", "blue", "purple", "pink"};
    const char* specials[] = {"block_steel",   "block_tnt",   "block_lootbox", "block_swarm",
                              "block_gravity", "block_blink", "block_glitch",  "block_radioactive",
                              "block_steel",   "block_tnt",   "block_lootbox"};
    for (int col = 0; col < 11; ++col) p.World(specials[col], CellXAt(col), RowY(0));
    p.World("block_blink_glow", CellXAt(5), RowY(0), 1, 0, 0.6);
    p.World("block_radioactive_drip_04", CellXAt(7), RowY(0));
    for (int row = 1; row <= 4; ++row) {
        for (int col = 0; col < 11; ++col) {
            // The last row keeps only columns 2 to 8.
            if (row == 4 && (col < 2 || col > 8)) continue;
            // Each row starts three colours further on, so equal colours do not stack in columns:
            // row 1 begins with green, row 2 with purple.
            const std::string base = std::string("block_") + colours[(col + row * 3) % 8];
            const int stage = (col + row) % 4;
            if (row == 1) {  // the first row shows the stronger faces: hp2, hp3, hp4, plain
                p.World(stage == 3 ? base : base + "_hp" + std::to_string(stage + 2), CellXAt(col),
                        RowY(row));
                continue;
            }
            // Stage 0 is the plain sprite, without a suffix. Row 2, column 3 gives colour 9 % 8 =
            // 1 and stage 5 % 4 = 1, so "block_orange_stage1".
            p.World(stage == 0 ? base : base + "_stage" + std::to_string(stage), CellXAt(col), RowY(row));
        }
    }
    // These come after the grid so that they lie over it: the ones at rows 2 and 3 share a cell
    // with a block, those at rows 6 to 8 are centred below the last row.
    p.World("fx_ice_in_07", CellXAt(3), RowY(2));
    p.World("block_add", CellXAt(8), RowY(3), 1, 0, 0.6, true);
    p.World("fx_spark_01", CellXAt(8), RowY(3) - 0.3, 1, -60, 1, true);
    p.World("fx_explosion_03", CellXAt(1), RowY(6), 2.5, 30, 1, true);
    p.World("fx_block_born_05", CellXAt(9), RowY(6));
    p.World("fx_crystal_glow_03", CellXAt(9), RowY(6), 2, 20, 0.8, true);
    p.World("fx_ice_flower_born_08", CellXAt(6), RowY(7), 1.25, 10, 1, true);
    p.World("crystal", CellXAt(4), RowY(8));
    p.World("radioactive_blob", CellXAt(7), RowY(3));
}

void Walls(Painter& p) {
    const double top = HalfH - HudPx / PxPerUnit - 0.05;
    p.World("border_wall", 0, top, 1, 0, 1, false, 21);
    // The screen's sides are at -5 and 5; the small offsets bring the pieces inwards.
    p.World("border_wall", -5 + 0.08, 0, 1, 90, 0.9, false, 40);
    p.World("border_wall", 5 - 0.08, 0, 1, 90, 0.9, false, 40);
    p.World("border_corner", -5 + 0.18, top - 0.13);
    // The right corner is the left one's sprite turned by 90 degrees.
    p.World("border_corner", 5 - 0.18, top - 0.13, 1, -90);
    p.World("fx_border_flik", 5 - 0.1, -2.5, 1, 90, 1, true);
    // Low-health warning glowing in from both side walls (outside edge up, turned towards each wall).
    p.World("fx_warning_border", -5 + 0.16, -0.8, 1, 90, 0.8, true, 32);
    p.World("fx_warning_border", 5 - 0.16, -0.8, 1, -90, 0.8, true, 32);
}

void PaddleAndBall(Painter& p) {
    const double py = -HalfH + 1.6;
    // Drawn before the paddle so that it stays behind it.
    p.World("paddle_magnet_02", 0, py + 0.25, 1, 0, 0.5, true);
    p.World("paddle_center", 0, py);
    p.World("paddle_skin1", 0, py);
    p.World("paddle_center_crack0", 0, py);
    // The end pieces mirror each other at -0.855 and 0.855, the 0.02 drawing both towards the
    // centre.
    p.World("paddle_left", -0.7 - 0.175 + 0.02, py);
    p.World("paddle_right", 0.7 + 0.175 - 0.02, py);
    p.World("paddle_gun", -0.55, py + 0.1);
    p.World("paddle_gun", 0.55, py + 0.1);
    p.World("paddle_lamp", 0, py + 0.02, 1, 0, 0.8, true);
    // Thirteen dots on a straight line leaning left, from 0.75 to 5.55 units above the paddle.
    for (int i = 1; i < 14; ++i) p.World("aim_dot", -0.18 * i, py + 0.35 + 0.4 * i, 0.8, 0, 0.85, true);
    // A ball in flight with its trail, and one in fire mode.
    p.World("ball_trail", 1.9, -1.2, 1.2, -35, 0.55, true, 1.6);
    p.World("ball", 1.3, -1.6);
    p.World("ball", -2.2, 0.6);
    p.World("ball_fire", -2.2, 0.6, 1, 0, 1, false);
}

void Hud(Painter& p) {
    p.Ui("hud_top_panel", 0, 0);
    p.Ui("hud_crystal_icon", 26, 26);
    p.Text("3/10", 76, 62, 30, true);
    p.Text("Level 12", 300, 86, 26, true);
    for (int i = 0; i < 3; ++i) p.Ui("hud_ball_icon", 500 + i * 32, 22);
    for (int i = 0; i < 10; ++i) {
        // Of ten segments, 0 to 5 are full, 6 and 7 empty, 8 and 9 disabled.
        const char* seg = i < 6 ? "hud_health_normal" : (i < 8 ? "hud_health_empty" : "hud_health_disabled");
        p.Ui(seg, 500 + i * 19, 58);
    }
    // Two pixels left of segment 8, where the disabled part begins: 500 + 152 - 2 = 650.
    p.Ui("hud_health_marker", 500 + 8 * 19 - 2, 56);
}

}  // namespace

bool WriteSampleBoard(const SpriteSet& set, const std::string& path, std::string& error) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, ScreenW, ScreenH);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    Painter painter(cr, set);
    Backdrop(painter);
    Board(painter);
    Walls(painter);
    PaddleAndBall(painter);
    Hud(painter);
    cairo_destroy(cr);
    // The picture is written before the missing count is checked, so a failed call can still leave
    // a file to look at.
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (painter.Missing() > 0) {
        error = std::to_string(painter.Missing()) + " sprites used by the sample board are missing";
        return false;
    }
    if (status != CAIRO_STATUS_SUCCESS) {
        error = "cannot write " + path + ": " + cairo_status_to_string(status);
        return false;
    }
    return true;
}

}  // namespace art
