// Writes the app's first sprites as RGBA PNG: <out>/Sprites/*.png, with a JSON border beside each
// 9-slice sprite.
//   plimmo_generate_sprites <out>
#include "tools/sprites/SpriteBook.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    return plimmo::tools::WriteSprites(argv[1]) ? 0 : 1;
}
