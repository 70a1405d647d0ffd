// Writes the backgrounds, the full-screen slimes' textures and the finger-effect sprites as RGBA PNG:
// <out>/Backgrounds/*.png, <out>/Slimes/*.png, <out>/Sprites/Effects/*.png.
//   plimmo_generate_textures <out>
#include "tools/textures/TextureBook.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    return plimmo::tools::WriteTextures(argv[1]) ? 0 : 1;
}
