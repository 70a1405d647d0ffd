/*
 * Holds the table of all sound clips and renders them, either one at a time to WAV bytes in memory
 * or all together to files. Both ways call the recipe's make function and convert the finished
 * Track to 16-bit samples. Nothing is cached, so each call renders again.
 */
#include "tools/sound/SoundBook.h"

#include "tools/sound/MusicRecipes.h"
#include "tools/sound/SfxRecipes.h"
#include "tools/sound/WavFile.h"

#include <cstdio>
#include <string>
#include <system_error>

namespace plimmo::tools {

namespace {

// The first two columns become the file name and its folder, so their spelling and case show in
// the output paths. The third is true for clips built as loops and must be kept in step with the
// recipe by hand.
constexpr SoundRecipe kRecipes[] = {
    {"Click", "Sfx", false, MakeClick},
    {"LiquidOff", "Sfx", false, MakeLiquidOff},
    {"boing", "Sfx", false, MakeBoing},
    {"BB", "Sfx", true, MakeBB},
    {"PourGlue", "Sfx", true, MakePourGlue},
    {"PourBorax", "Sfx", true, MakePourBorax},
    {"PourWater", "Sfx", true, MakePourWater},
    {"liquiMain", "Sfx", true, MakeLiquiMain},
    {"SprinklesSound", "Sfx", false, MakeSprinklesSound},
    {"Collect", "Sfx", false, MakeCollect},
    {"plukh", "Sfx", false, MakePlukh},
    {"Pruchases", "Sfx", false, MakePruchases},
    {"MainTheme", "Music", true, MakeMainTheme},
    {"CalmLoop", "Music", true, MakeCalmLoop},
};

} // namespace

std::span<const SoundRecipe> SoundRecipes() {
    return kRecipes;
}

std::vector<std::uint8_t> RenderWav(const SoundRecipe& recipe) {
    const Track track = recipe.make();
    return EncodeWav(track.Channels(), track.SampleRate(), track.ToPcm16());
}

bool WriteSounds(const std::filesystem::path& outDir) {
    for (const auto& recipe : kRecipes) {
        const auto folder = outDir / recipe.folder;
        // With an error code the call does not throw, and a folder that already exists is no
        // error. The code is not read: the result of WriteWav decides.
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        const auto path = folder / (std::string(recipe.name) + ".wav");
        const Track track = recipe.make();
        if (!WriteWav(path, track.Channels(), track.SampleRate(), track.ToPcm16())) {
            std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
            // Stops at the first failure; files written before it stay on disk.
            return false;
        }
    }
    return true;
}

} // namespace plimmo::tools
