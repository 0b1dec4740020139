// TEMPORARY until the board branch lands with the real Build: keeps the link whole.
#include "game/core/Manager.h"

void Manager::Build(const std::array<eng::Vec2, 4>&) {}
