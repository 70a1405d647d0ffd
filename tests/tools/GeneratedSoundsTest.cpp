/*
 * Checks the generated WAV files from three sides. Each clip in the table kClips is loaded through
 * the engine and its rate, length, loudness and ends are measured. The recipes are then matched
 * against the same table, and each one is rendered again and compared with its file on disk. Last,
 * the engine's folder loading must offer the clips under their names. The files must therefore
 * have been generated before these tests run.
 */
#include "engine/audio/AudioClip.h"
#include "tools/sound/SoundBook.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <string>

namespace {

// The build has to define this macro as the folder that holds Sfx and Music.
const std::filesystem::path kGenerated = PLIMMO_GENERATED_DIR;

// What the app plays, listed here on their own so that a clip dropped from the generator is noticed.
struct Expected {
    const char* name;
    const char* folder;
    bool looped;
    float shortest, longest; // seconds
};

// A name here is the file's stem, the recipe's name and the clip's name at once, so its case
// matters. A new recipe needs a row here too, or EveryRecipeIsAClipTheAppExpects fails.
constexpr Expected kClips[] = {
    {"Click", "Sfx", false, 0.01f, 0.2f},         {"LiquidOff", "Sfx", false, 0.05f, 1.0f},
    {"boing", "Sfx", false, 0.2f, 2.0f},          {"BB", "Sfx", true, 1.0f, 6.0f},
    {"PourGlue", "Sfx", true, 1.0f, 6.0f},        {"PourBorax", "Sfx", true, 1.0f, 6.0f},
    {"PourWater", "Sfx", true, 1.0f, 6.0f},       {"liquiMain", "Sfx", true, 1.0f, 6.0f},
    {"SprinklesSound", "Sfx", false, 0.3f, 3.0f}, {"Collect", "Sfx", false, 0.1f, 2.0f},
    {"plukh", "Sfx", false, 0.05f, 1.0f},         {"Pruchases", "Sfx", false, 0.3f, 3.0f},
    {"MainTheme", "Music", true, 20.0f, 40.0f},   {"CalmLoop", "Music", true, 20.0f, 40.0f},
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Expected& expected, std::ostream* out) {
    *out << expected.name;
}

std::filesystem::path FileOf(const Expected& clip) {
    return kGenerated / clip.folder / (std::string(clip.name) + ".wav");
}

// Maps 32767 to 1 and -32767 to -1; -32768 lands just below -1.
float FullScale(std::int16_t s) {
    return static_cast<float>(s) / 32767.0f;
}

class GeneratedClip : public ::testing::TestWithParam<Expected> {};

TEST_P(GeneratedClip, LoadsWithTheRateAndALengthThatFitItsUse) {
    const auto clip = engine::AudioClip::Load(FileOf(GetParam()));
    // A fatal check, because the lines below dereference the clip.
    ASSERT_NE(clip, nullptr) << FileOf(GetParam());
    EXPECT_EQ(clip->Name(), GetParam().name);
    EXPECT_EQ(clip->SampleRate(), 44100);
    EXPECT_GE(clip->Length(), GetParam().shortest);
    EXPECT_LE(clip->Length(), GetParam().longest);
}

TEST_P(GeneratedClip, IsClearlyAudibleAndNeverClips) {
    const auto clip = engine::AudioClip::Load(FileOf(GetParam()));
    ASSERT_NE(clip, nullptr);
    // Summed in double: 20 s at 44100 Hz is already 882000 samples a channel, and a float sum
    // would lose small squares.
    double energy = 0;
    float peak = 0;
    for (std::int16_t s : clip->Samples()) {
        energy += static_cast<double>(FullScale(s)) * FullScale(s);
        peak = std::max(peak, std::abs(FullScale(s)));
    }
    // The mean runs over the samples of all channels together. A steady level of 656 out of 32767
    // just passes the limit below, while a peak passes up to 31128.
    const double rms = std::sqrt(energy / static_cast<double>(clip->Samples().size()));
    EXPECT_GT(rms, 0.02) << "too quiet to hear over the music";
    EXPECT_LT(peak, 0.95f) << "full scale reached: the clip clips";
}

// A loop plays its end straight into its start: both must sit near zero, in every channel, or the
// join clicks. A one-shot must end in silence, or it stops with a click.
TEST_P(GeneratedClip, StartsAndEndsNearZeroSoItJoinsOrStopsWithoutAClick) {
    constexpr float kNearZero = 0.01f;
    const auto clip = engine::AudioClip::Load(FileOf(GetParam()));
    ASSERT_NE(clip, nullptr);
    const auto samples = clip->Samples();
    const int channels = clip->Channels();
    for (int c = 0; c < channels; ++c) {
        SCOPED_TRACE(testing::Message() << "channel " << c);
        // Samples are interleaved by channel, so the last frame starts `channels` before the end:
        // with 10 stereo samples it is samples 8 and 9.
        const float first = FullScale(samples[c]), last = FullScale(samples[samples.size() - channels + c]);
        EXPECT_LT(std::abs(last), kNearZero);
        if (GetParam().looped) {
            EXPECT_LT(std::abs(first), kNearZero);
            // The two limits above would still allow a step of almost 0.02, say from 0.009 to
            // -0.009; this holds the join itself under 0.01.
            EXPECT_LT(std::abs(last - first), kNearZero);
        }
    }
}

// gtest needs unique names of plain letters and digits here, so clip names must stay so.
INSTANTIATE_TEST_SUITE_P(EveryClip, GeneratedClip, ::testing::ValuesIn(kClips),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GeneratedSounds, EveryRecipeIsAClipTheAppExpects) {
    for (const auto& recipe : plimmo::tools::SoundRecipes()) {
        const auto found = std::find_if(std::begin(kClips), std::end(kClips),
                                        [&](const Expected& e) { return recipe.name == e.name; });
        ASSERT_NE(found, std::end(kClips)) << recipe.name;
        EXPECT_EQ(recipe.folder, found->folder);
        EXPECT_EQ(recipe.looped, found->looped);
    }
    // Each recipe was found in the table above; equal counts then mean that no expected clip lacks
    // a recipe, as long as no recipe name occurs twice.
    EXPECT_EQ(plimmo::tools::SoundRecipes().size(), std::size(kClips));
}

// The build regenerates only when a generator changes, which is right only if the same generator
// always writes the same bytes.
TEST(GeneratedSounds, TheFilesOfTheBuildAreWhatTheRecipesMakeNow) {
    for (const auto& recipe : plimmo::tools::SoundRecipes()) {
        SCOPED_TRACE(recipe.name);
        const auto path = kGenerated / recipe.folder / (std::string(recipe.name) + ".wav");
        std::ifstream file(path, std::ios::binary);
        // A file that cannot be opened gives no bytes, so a missing file shows up as a mismatch
        // below.
        const std::vector<std::uint8_t> onDisk{std::istreambuf_iterator<char>(file), {}};
        // Compared inside EXPECT_TRUE so that a failure does not print the bytes of both files.
        EXPECT_TRUE(onDisk == plimmo::tools::RenderWav(recipe));
    }
}

TEST(GeneratedSounds, TheResourceFoldersOfferEveryClipByName) {
    for (const char* folder : {"Sfx", "Music"}) {
        std::vector<std::string> names;
        for (const auto& clip : engine::AudioClip::LoadFolder(folder))
            names.push_back(clip->Name());
        for (const auto& expected : kClips) {
            // Made a std::string first, since == on two char pointers would compare addresses.
            if (std::string(expected.folder) != folder) continue;
            EXPECT_NE(std::find(names.begin(), names.end(), expected.name), names.end()) << expected.name;
        }
    }
}

} // namespace
