#pragma once
// One rating row of the boss panel on a location's level grid: a row of pips, of which the
// location's rating lights the first ones.
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class Object;
}

class BossInfo : public eng::Component {
public:
    std::vector<eng::Object*> objects;  // the pips, first to last

    // Shows the first `j` pips and hides the rest.
    void Setup(int j);
};
