#pragma once
// Which atlas pages a sprite goes on. Sprites that are shown together share pages, so the game
// reads only the pages of what is on screen: the start screen, the menus and ordinary play
// need a few, while each boss, the rewards, the journal and the map have pages of
// their own that are read when first drawn and given back once nothing shows them. The
// backdrop layers are flattened into one picture at start-up and are not needed after that.
#include <string>

namespace art {

// The group of a sprite name; every sprite has one ("play" for all that no rule names).
std::string PageGroupOf(const std::string& spriteName);

}  // namespace art
