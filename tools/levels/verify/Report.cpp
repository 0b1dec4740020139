#include "tools/levels/verify/Report.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/io/JsonText.h"

namespace levels {
namespace {

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string Format(const char* pattern, double a) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, a);
    return text;
}

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

std::vector<LocationVerdict> Report::Summarise(const std::vector<RunResult>& runs) {
    std::map<int, std::map<int, std::vector<const RunResult*>>> byLevel;
    for (const RunResult& r : runs) byLevel[r.location][r.level].push_back(&r);
    std::vector<LocationVerdict> out;
    for (const auto& [loc, levels] : byLevel) {
        LocationVerdict v;
        v.location = loc;
        std::vector<double> all;
        for (const auto& [lvl, list] : levels) {
            LevelVerdict l;
            l.location = loc;
            l.level = lvl;
            std::vector<double> seconds;
            double lost = 0;
            for (const RunResult* r : list) {
                ++l.runs;
                l.wins += r->Won() ? 1 : 0;
                seconds.push_back(r->gameSeconds);
                lost += r->ballsLost;
                if (r->gameSeconds > v.worstSeconds) {
                    v.worstSeconds = r->gameSeconds;
                    v.worstLevel = lvl;
                }
            }
            l.medianSeconds = Median(seconds);
            l.worstSeconds = *std::max_element(seconds.begin(), seconds.end());
            l.meanBallsLost = lost / l.runs;
            all.insert(all.end(), seconds.begin(), seconds.end());
            v.runs += l.runs;
            v.wins += l.wins;
            if (l.NeverWon()) v.neverWon.push_back(lvl);
            v.levels.push_back(l);
        }
        v.medianSeconds = Median(all);
        out.push_back(std::move(v));
    }
    return out;
}

std::string Report::Markdown(const LocationVerdict& v) {
    std::string md = "# Location " + std::to_string(v.location) + "\n\n";
    md += "| runs | win rate | median game s | worst game s (level) | never won |\n";
    md += "| ---: | ---: | ---: | ---: | --- |\n";
    std::string never;
    for (int lvl : v.neverWon) never += (never.empty() ? "" : ", ") + std::to_string(lvl);
    md += "| " + std::to_string(v.runs) + " | " + Format("%.1f %%", 100 * v.WinRate()) + " | " +
          Format("%.0f", v.medianSeconds) + " | " + Format("%.0f", v.worstSeconds) + " (" +
          std::to_string(v.worstLevel) + ") | " + (never.empty() ? "none" : never) + " |\n\n";
    md += "| level | won | median game s | worst game s | balls lost (mean) |\n";
    md += "| ---: | ---: | ---: | ---: | ---: |\n";
    for (const LevelVerdict& l : v.levels)
        md += "| " + std::to_string(l.level) + " | " + std::to_string(l.wins) + "/" + std::to_string(l.runs) +
              (l.NeverWon() ? " **never**" : "") + " | " + Format("%.0f", l.medianSeconds) + " | " +
              Format("%.0f", l.worstSeconds) + " | " + Format("%.2f", l.meanBallsLost) + " |\n";
    return md;
}

bool Report::Png(const LocationVerdict& v, const std::string& path, std::string& error) {
    // Game seconds per level (median line, worst as light dots) over the balls lost (bars); the
    // levels never won are red marks along the top.
    constexpr double W = 900, H = 420, Left = 60, Right = 20, Top = 40, Bottom = 50;
    const double plotW = W - Left - Right, plotH = H - Top - Bottom;
    double top = 60;
    int last = 1;
    double lostTop = 1;
    for (const LevelVerdict& l : v.levels) {
        top = std::max(top, l.worstSeconds);
        last = std::max(last, l.level);
        lostTop = std::max(lostTop, l.meanBallsLost);
    }
    top = std::ceil(top / 60) * 60;
    auto x = [&](int lvl) { return Left + plotW * (last > 1 ? (lvl - 1.0) / (last - 1.0) : 0.5); };
    auto y = [&](double s) { return Top + plotH * (1 - s / top); };
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(W), static_cast<int>(H));
    cairo_t* cr = cairo_create(surface);
    auto colour = [&](unsigned rgb) {
        cairo_set_source_rgb(cr, (rgb >> 16 & 255) / 255.0, (rgb >> 8 & 255) / 255.0, (rgb & 255) / 255.0);
    };
    auto text = [&](const std::string& t, double tx, double ty, double size, double anchor) {
        cairo_set_font_size(cr, size);
        cairo_text_extents_t e;
        cairo_text_extents(cr, t.c_str(), &e);
        cairo_move_to(cr, tx - e.x_advance * anchor, ty);
        cairo_show_text(cr, t.c_str());
    };
    colour(0xffffff);
    cairo_paint(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    colour(0x000000);
    text("Location " + std::to_string(v.location) +
             ": game seconds per level (line: median, dots: worst; bars: balls lost)",
         Left, 22, 15, 0);
    cairo_set_line_width(cr, 1);
    for (int i = 0; i <= 4; ++i) {
        const double sec = top * i / 4;
        colour(0xdddddd);
        cairo_move_to(cr, Left, std::round(y(sec)) + 0.5);
        cairo_line_to(cr, W - Right, std::round(y(sec)) + 0.5);
        cairo_stroke(cr);
        colour(0x000000);
        text(Format("%.0f", sec), Left - 6, y(sec) + 4, 12, 1);
    }
    for (int lvl = 1; lvl <= last; lvl += std::max(1, last / 10))
        text(std::to_string(lvl), x(lvl), H - Bottom + 18, 12, 0.5);
    text("level", Left + plotW / 2, H - 10, 12, 0.5);
    const double barW = std::max(1.0, plotW / std::max(1, last) * 0.6);
    for (const LevelVerdict& l : v.levels) {
        const double h = plotH * 0.25 * l.meanBallsLost / lostTop;
        if (h > 0) {
            colour(0xf0b060);
            cairo_rectangle(cr, x(l.level) - barW / 2, Top + plotH - h, barW, h);
            cairo_fill(cr);
        }
        colour(0x9bb8e0);
        cairo_arc(cr, x(l.level), y(l.worstSeconds), 2, 0, 2 * M_PI);
        cairo_fill(cr);
        if (l.NeverWon()) {
            colour(NeverWonColour);
            cairo_rectangle(cr, x(l.level) - 2, Top - 8, 4, 8);
            cairo_fill(cr);
        }
    }
    colour(0x2050a0);
    cairo_set_line_width(cr, 1.5);
    for (size_t i = 0; i < v.levels.size(); ++i) {
        const double px = x(v.levels[i].level), py = y(v.levels[i].medianSeconds);
        i == 0 ? cairo_move_to(cr, px, py) : cairo_line_to(cr, px, py);
    }
    cairo_stroke(cr);
    cairo_destroy(cr);
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status == CAIRO_STATUS_SUCCESS) return true;
    error = "cannot write " + path + ": " + cairo_status_to_string(status);
    return false;
}

std::string Report::Json(const std::vector<RunResult>& runs, const std::vector<LocationVerdict>& locations,
                         double wallSeconds, int jobs) {
    eng::OrderedJson doc;
    double gameSeconds = 0;
    for (const RunResult& r : runs) gameSeconds += r.gameSeconds;
    doc["wall_seconds"] = wallSeconds;
    doc["jobs"] = jobs;
    doc["game_seconds"] = gameSeconds;
    doc["game_seconds_per_wall_second_per_job"] = wallSeconds > 0 ? gameSeconds / wallSeconds / jobs : 0;
    doc["locations"] = eng::OrderedJson::array();
    for (const LocationVerdict& v : locations) {
        eng::OrderedJson loc;
        loc["location"] = v.location;
        loc["runs"] = v.runs;
        loc["wins"] = v.wins;
        loc["win_rate"] = v.WinRate();
        loc["median_game_seconds"] = v.medianSeconds;
        loc["worst_game_seconds"] = v.worstSeconds;
        loc["worst_level"] = v.worstLevel;
        loc["never_won"] = v.neverWon;
        doc["locations"].push_back(loc);
    }
    doc["runs"] = eng::OrderedJson::array();
    for (const RunResult& r : runs) {
        doc["runs"].push_back({{"location", r.location},
                               {"level", r.level},
                               {"seed", r.seed},
                               {"result", r.result},
                               {"game_seconds", r.gameSeconds},
                               {"balls_lost", r.ballsLost},
                               {"health_left", r.healthLeft},
                               {"crystals", r.crystals},
                               {"blocks_left", r.blocksLeft},
                               {"turrets_left", r.turretsLeft},
                               {"errors", r.errors}});
        if (r.bossSeconds) doc["runs"].back()["boss_seconds"] = *r.bossSeconds;
    }
    return eng::JsonText::Write(doc, 1) + "\n";
}

bool Report::Write(const std::string& folder, const std::vector<RunResult>& runs,
                   const std::vector<LocationVerdict>& locations, double wallSeconds, int jobs,
                   std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream out(folder + "/" + name, std::ios::binary);
        out << text;
        if (out.flush()) return true;
        error = "cannot write " + folder + "/" + name;
        return false;
    };
    if (!write("verify.json", Json(runs, locations, wallSeconds, jobs))) return false;
    for (const LocationVerdict& v : locations) {
        const std::string stem = "location_" + TwoDigits(v.location);
        if (!write(stem + ".md", Markdown(v)) || !Png(v, folder + "/" + stem + ".png", error)) return false;
    }
    return true;
}

}  // namespace levels
