#pragma once
// The real template catalogue, and boards drawn as text for the rule tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/levels/design/Board.h"
#include "tools/levels/design/Catalogue.h"

inline const levels::Catalogue& RealCatalogue() {
    static const levels::Catalogue catalogue = [] {
        levels::Catalogue c;
        std::string error;
        EXPECT_TRUE(c.Load(std::string(TESSARON_SOURCE_DIR) + "/assets/data", error)) << error;
        return c;
    }();
    return catalogue;
}

// Rows from the top: '.' free, 'r' a red block, 'h' a four-hit red block, '#' steel,
// 'T' a turret's anchor, 'C' a crystal block's anchor.
inline levels::Board BoardFrom(const std::vector<std::string>& rows, bool crystall = false) {
    levels::Board b;
    b.crystall = crystall;
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
        for (int x = 0; x < static_cast<int>(rows[y].size()) && x < levels::Board::Width; ++x) {
            switch (rows[y][x]) {
                case 'r':
                    b.Set(x, y, "block_red");
                    break;
                case 'h':
                    b.Set(x, y, "block_red_hp4");
                    break;
                case '#':
                    b.Set(x, y, "block_steel");
                    break;
                case 'T':
                    b.Set(x, y, "item_turel");
                    break;
                case 'C':
                    b.Set(x, y, "item_crystall");
                    break;
                default:
                    break;
            }
        }
    return b;
}
