#pragma once
// What the autoplay made of each level, remembered by the level's content (a hash of its JSON),
// so an unchanged level is never played again. The build reads the committed file: a design
// that no seed of 1..Seeds won is refused like a broken rule, and the levels of a location are
// put in the order of their measured difficulty. `levels prove` plays the levels that have no
// verdict yet and writes the file back.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/levels/design/Board.h"

namespace levels {

struct Verdict {
    // One letter per seed 1..Seeds: 'w' won, 'l' lost, 'u' undecided at the time cap.
    std::string results;
    std::vector<double> seconds;  // game seconds per seed (the cap for an undecided run)
    std::vector<int> ballsLost;   // per seed

    bool Won() const { return results.find('w') != std::string::npos; }
    // Mean game seconds plus a price per lost ball: how hard the level plays.
    double Difficulty() const;
};

class Verdicts {
public:
    static constexpr int Seeds = 3;
    // A lost ball costs as much as this many game seconds of play.
    static constexpr double SecondsPerLostBall = 30;

    static std::string HashOf(const Board& board);

    const Verdict* Find(const Board& board) const;
    // False when the level was played with every seed and never won.
    bool Refuses(const Board& board) const;
    void Set(const std::string& hash, Verdict verdict) { entries[hash] = std::move(verdict); }
    const std::map<std::string, Verdict>& All() const { return entries; }
    // Keeps only the verdicts of `keep` and those the designer asked about (Refuses) since the
    // store was read: the designs it will meet again.
    void Prune(const std::vector<std::string>& keep);

    // A missing file is an empty store; a file that does not read is an error.
    bool Load(const std::string& path, std::string& error);
    bool Save(const std::string& path, std::string& error) const;

private:
    std::map<std::string, Verdict> entries;
    mutable std::set<std::string> consulted;
};

}  // namespace levels
