#include "tools/levels/verify/Report.h"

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

std::string Report::Svg(const LocationVerdict& v) {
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
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Format("%.0f", W) +
                      "\" height=\"" + Format("%.0f", H) +
                      "\" font-family=\"sans-serif\" font-size=\"12\">\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    svg += "<text x=\"" + Format("%.0f", Left) + "\" y=\"22\" font-size=\"15\">Location " +
           std::to_string(v.location) +
           ": game seconds per level (line: median, dots: worst; bars: balls lost)" + "</text>\n";
    for (int i = 0; i <= 4; ++i) {
        const double s = top * i / 4;
        svg += "<line x1=\"" + Format("%.1f", Left) + "\" x2=\"" + Format("%.1f", W - Right) + "\" y1=\"" +
               Format("%.1f", y(s)) + "\" y2=\"" + Format("%.1f", y(s)) + "\" stroke=\"#ddd\"/>\n";
        svg += "<text x=\"" + Format("%.1f", Left - 6) + "\" y=\"" + Format("%.1f", y(s) + 4) +
               "\" text-anchor=\"end\">" + Format("%.0f", s) + "</text>\n";
    }
    for (int lvl = 1; lvl <= last; lvl += std::max(1, last / 10))
        svg += "<text x=\"" + Format("%.1f", x(lvl)) + "\" y=\"" + Format("%.1f", H - Bottom + 18) +
               "\" text-anchor=\"middle\">" + std::to_string(lvl) + "</text>\n";
    svg += "<text x=\"" + Format("%.1f", Left + plotW / 2) + "\" y=\"" + Format("%.1f", H - 10) +
           "\" text-anchor=\"middle\">level</text>\n";
    const double barW = std::max(1.0, plotW / std::max(1, last) * 0.6);
    for (const LevelVerdict& l : v.levels) {
        const double h = plotH * 0.25 * l.meanBallsLost / lostTop;
        if (h > 0)
            svg += "<rect x=\"" + Format("%.1f", x(l.level) - barW / 2) + "\" y=\"" +
                   Format("%.1f", Top + plotH - h) + "\" width=\"" + Format("%.1f", barW) + "\" height=\"" +
                   Format("%.1f", h) + "\" fill=\"#f0b060\"/>\n";
        svg += "<circle cx=\"" + Format("%.1f", x(l.level)) + "\" cy=\"" + Format("%.1f", y(l.worstSeconds)) +
               "\" r=\"2\" fill=\"#9bb8e0\"/>\n";
        if (l.NeverWon())
            svg += "<rect x=\"" + Format("%.1f", x(l.level) - 2) + "\" y=\"" + Format("%.1f", Top - 8) +
                   "\" width=\"4\" height=\"8\" fill=\"#d02020\"/>\n";
    }
    std::string points;
    for (const LevelVerdict& l : v.levels)
        points += Format("%.1f", x(l.level)) + "," + Format("%.1f", y(l.medianSeconds)) + " ";
    svg += "<polyline fill=\"none\" stroke=\"#2050a0\" stroke-width=\"1.5\" points=\"" + points + "\"/>\n";
    svg += "</svg>\n";
    return svg;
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
        if (!write(stem + ".md", Markdown(v)) || !write(stem + ".svg", Svg(v))) return false;
    }
    return true;
}

}  // namespace levels
