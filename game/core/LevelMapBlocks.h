#pragma once
// One cell entry of a level file: the template name of its block or item, empty for none.
#include <string>

struct LevelMapBlocks {
    std::string id;
};
