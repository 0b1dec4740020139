#include "tools/art/SampleBoard.h"
#include "tools/art/SpriteSet.h"
namespace art {
bool WriteSampleBoard(const SpriteSet&, const std::string&, std::string&) { return true; }
}
