// tessaron-art: renders the game's sprites into atlases, and review pictures of them.
//   tessaron-art build SPRITES_DIR            atlas_N.qoi + atlas.json
//   tessaron-art contact-sheet OUT.png [PREFIX[,PREFIX...] [ZOOM]]
//   tessaron-art sample-board OUT.png         a 720 x 1280 mock-up of a level at real sizes
//   tessaron-art sample-menu OUT.png          the loading screen, the main menu and a modal
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/art/ArtCatalog.h"
#include "tools/art/AtlasBuilder.h"
#include "tools/art/ContactSheet.h"
#include "tools/art/SampleBoard.h"
#include "tools/art/SampleMenu.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: tessaron-art build SPRITES_DIR\n"
                 "       tessaron-art contact-sheet OUT.png [NAME_PREFIX[,...] [ZOOM]]\n"
                 "       tessaron-art sample-board OUT.png\n"
                 "       tessaron-art sample-menu OUT.png\n");
    return 2;
}

int Fail(const std::string& error) {
    std::fprintf(stderr, "tessaron-art: %s\n", error.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    const std::string command = argv[1], out = argv[2];
    const art::SpriteSet set = art::BuildAll();
    if (!set.Errors().empty()) return Fail(set.Errors().front());
    std::string error;
    if (command == "build") {
        art::Atlas atlas;
        if (!art::AtlasBuilder::Build(set, atlas, error) || !art::AtlasBuilder::Write(set, atlas, out, error))
            return Fail(error);
        std::printf("tessaron-art: %zu sprites in %zu atlas pages\n", set.Sprites().size(),
                    atlas.pages.size());
        return 0;
    }
    if (command == "contact-sheet") {
        const double zoom = argc > 4 ? std::atof(argv[4]) : 1.0;
        if (!art::WriteContactSheet(set, out, argc > 3 ? argv[3] : "", error, zoom > 0 ? zoom : 1.0))
            return Fail(error);
        return 0;
    }
    if (command == "sample-board") {
        if (!art::WriteSampleBoard(set, out, error)) return Fail(error);
        return 0;
    }
    if (command == "sample-menu") {
        if (!art::WriteSampleMenu(set, out, error)) return Fail(error);
        return 0;
    }
    return Usage();
}
