// Writes every sound clip of the app as 16-bit WAV: <out>/Sfx/*.wav and <out>/Music/*.wav.
//   plimmo_generate_sounds <out>
#include "tools/sound/SoundBook.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    return plimmo::tools::WriteSounds(argv[1]) ? 0 : 1;
}
