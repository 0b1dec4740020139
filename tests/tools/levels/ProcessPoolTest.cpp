// The pool never plays a pack unpacked by an earlier pool in the same work folder: a stand-in
// game "unpacks" the assets folder it was given into its data folder (as the game unpacks
// levels.zip once) and wins only when what it finds there is the pack it was given.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/TempFolder.h"
#include "tools/levels/verify/ProcessPool.h"

namespace {

constexpr const char* StandIn = R"sh(#!/bin/sh
data= assets= loc= lvl= seed=
while [ $# -gt 0 ]; do
  case "$1" in
    --data-dir) data=$2; shift ;;
    --assets) assets=$2; shift ;;
    --seed) seed=$2; shift ;;
    --level) loc=$2; lvl=$3; shift 2 ;;
  esac
  shift
done
[ -d "$data/Levels" ] || { mkdir -p "$data/Levels"; echo "$assets" > "$data/Levels/pack"; }
result=lost
[ "$(cat "$data/Levels/pack")" = "$assets" ] && result=won
echo "{\"location\": $loc, \"level\": $lvl, \"seed\": $seed, \"result\": \"$result\", \"game_seconds\": 1}"
)sh";

TEST(VerifyProcessPool, AWorkFolderUsedBeforeStartsAgainWithTheNewPack) {
    TempFolder dir;
    const std::string game = dir / "game.sh";
    std::ofstream(game) << StandIn;
    std::filesystem::permissions(game, std::filesystem::perms::owner_all);
    for (const char* pack : {"first-pack", "second-pack"}) {
        levels::PoolSettings s;
        s.game = game;
        s.assetsDir = pack;
        s.workDir = dir / "work";
        s.jobs = 2;
        s.progress = false;
        std::vector<levels::RunResult> results;
        std::string error;
        ASSERT_TRUE(levels::ProcessPool::Run(s, {{1, 1, 1}, {1, 2, 1}, {1, 3, 2}}, results, error)) << error;
        ASSERT_EQ(results.size(), 3u);
        for (const levels::RunResult& r : results) EXPECT_EQ(r.result, "won") << pack << " level " << r.level;
    }
}

}  // namespace
