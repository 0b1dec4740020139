/*
 * Paints three interface screens side by side into one PNG: loading, main menu, and that menu
 * under a modal. Each screen function draws in its own coordinates from 0, 0, and the final loop
 * shifts and clips the shared cairo context to give it its place. Small helpers build the buttons,
 * backdrop and sliced panel that the screens have in common. Any sprite the painter could not find
 * makes the call fail.
 */
#include "tools/art/SampleMenu.h"

#include <cairo.h>

#include <string>

#include "tools/art/MockupPainter.h"

namespace art {
namespace {

constexpr int ScreenW = MockupPainter::ScreenW, ScreenH = MockupPainter::ScreenH;
constexpr double ButtonW = 360, ButtonH = 96, Lip = 8 / 1.5;  // reference px
// The pieces are painted 60 px thick at 1.5 times the reference size, and 60 / 1.5 = 40.
constexpr double Slice = 40;                                  // 9-slice corner, reference px

void Backdrop(MockupPainter& p, const char* name, double starsOffset) {
    p.World(name, 0, 0);
    p.Tile("backdrop_stars_far", starsOffset, 0.6);
    p.Tile("backdrop_stars_near", starsOffset + 150, 0.8);
}

void Button(MockupPainter& p, const char* sprite, const char* label, double x, double y) {
    p.Ui(sprite, x, y);
    // The label sits on the face, which a pressed button lowers onto its base.
    const bool pressed = std::string(sprite).find("pressed") != std::string::npos;
    // The label's y is 43.33 below the button's top, or 48.67 when pressed. The state is read from
    // the sprite's name, so a pressed sprite must have "pressed" in it.
    p.CentredText(label, x + ButtonW / 2, y + (ButtonH - Lip) / 2 + (pressed ? Lip : 0) - 2, 34, true);
}

void RoundButton(MockupPainter& p, const char* icon, double x, double y) {
    p.Ui("ui_button_round", x, y);
    p.CentredText(icon, x + 48, y + 44, 40, true);
}

void LoadingScreen(MockupPainter& p) {
    Backdrop(p, "backdrop_start", 0);
    p.Ui("ui_logo", (ScreenW - 560) / 2.0, 290);
    RoundButton(p, "?", ScreenW - 96 - 24, 24);
    // Progress bar at 60 %; the fill is stretched along x inside the frame's track.
    const double barX = (ScreenW - 480) / 2.0, barY = 860, track = 7 / 1.5;
    p.Ui("ui_bar_frame", barX, barY);
    // The track is 480 - 9.33 = 470.67 wide inside the frame, so 60 % comes to 282.4.
    p.UiRect("ui_bar_fill", barX + track, barY + track, (480 - 2 * track) * 0.6, 36 - 2 * track);
    p.CentredText("Unpacking levels  60%", ScreenW / 2.0, barY + 66, 22, false);
    Button(p, "ui_button", "START", (ScreenW - ButtonW) / 2, 1000);
}

// Corners keep their size while edges and fill stretch between them, so w and h must both exceed
// 80. The modal's 600 x 400 leaves a 520 x 320 middle.
void NineSlicePanel(MockupPainter& p, double x, double y, double w, double h) {
    const double c = Slice;
    p.UiRect("ui_panel_corner", x, y, c, c);
    p.UiRect("ui_panel_corner", x + w - c, y, c, c, 0, true);
    p.UiRect("ui_panel_corner", x, y + h - c, c, c, 0, false, true);
    p.UiRect("ui_panel_corner", x + w - c, y + h - c, c, c, 0, true, true);
    p.UiRect("ui_panel_edge", x + c, y, w - 2 * c, c);
    // The edge is painted with its outside up; quarter turns point it down (2), left (3) and right
    // (1).
    p.UiRect("ui_panel_edge", x + c, y + h - c, w - 2 * c, c, 2);
    p.UiRect("ui_panel_edge", x, y + c, c, h - 2 * c, 3);
    p.UiRect("ui_panel_edge", x + w - c, y + c, c, h - 2 * c, 1);
    p.UiRect("ui_panel_fill", x + c, y + c, w - 2 * c, h - 2 * c);
}

void MainMenu(MockupPainter& p) {
    Backdrop(p, "backdrop_main", 300);
    p.Ui("ui_logo", (ScreenW - 560 * 0.75) / 2.0, 190, 0.75);
    // The one-piece panel, stretched, holding the main buttons.
    p.UiRect("ui_panel", 70, 430, 580, 420);
    p.CentredText("Location 3  -  Level 27", ScreenW / 2.0, 490, 26, true);
    Button(p, "ui_button", "PLAY", (ScreenW - ButtonW) / 2, 540);
    Button(p, "ui_button_pressed", "MAP", (ScreenW - ButtonW) / 2, 670);
    // Buttons 96 wide at 180, 312 and 444 end at 540, which leaves 180 on either side.
    for (int i = 0; i < 3; ++i) RoundButton(p, i == 0 ? "*" : (i == 1 ? "!" : "?"), 180 + i * 132, 1010);
}

// The main menu again under a modal: the dim over everything, then the 9-slice panel.
void Modal(MockupPainter& p) {
    MainMenu(p);
    p.UiRect("ui_dim", 0, 0, ScreenW, ScreenH);
    NineSlicePanel(p, 60, 440, 600, 400);
    p.CentredText("New levels arrived", ScreenW / 2.0, 530, 36, true);
    p.CentredText("Download them now?", ScreenW / 2.0, 592, 26, false);
    Button(p, "ui_button", "OK", (ScreenW - ButtonW) / 2, 670);
}

}  // namespace

bool WriteSampleMenu(const SpriteSet& set, const std::string& path, std::string& error) {
    // The sheet's width follows from this list, so a further screen needs only an entry here.
    void (*const screens[])(MockupPainter&) = {LoadingScreen, MainMenu, Modal};
    constexpr int count = sizeof screens / sizeof screens[0];
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, count * ScreenW, ScreenH);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    MockupPainter painter(cr, set);
    for (int screen = 0; screen < count; ++screen) {
        // Without the save and restore the shifts would add up, and each clip would be cut by the
        // one before, leaving nothing visible after the first screen.
        cairo_save(cr);
        cairo_translate(cr, screen * ScreenW, 0);
        cairo_rectangle(cr, 0, 0, ScreenW, ScreenH);
        cairo_clip(cr);
        screens[screen](painter);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    // Checked after the file is written, and reported ahead of a write error.
    if (painter.Missing() > 0) {
        error = std::to_string(painter.Missing()) + " sprites used by the sample menu are missing";
        return false;
    }
    if (status != CAIRO_STATUS_SUCCESS) {
        error = "cannot write " + path + ": " + cairo_status_to_string(status);
        return false;
    }
    return true;
}

}  // namespace art
