/*
 * Writes sound files into a temporary folder and checks what AudioClip makes of them, then does
 * the same for clips made straight from samples and for whole folders. Valid input has to come
 * back with the same samples, rate and length. Input that cannot become a clip has to give null
 * and one log line, which a LogCapture opened just before the call counts. Folder loading puts
 * these rules together: it merges several roots, leaves out what is no clip and sorts the rest by
 * name.
 */
#include "engine/audio/AudioClip.h"

#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "tests/support/TempDataFolder.h"
#include "tools/sound/WavFile.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace engine {
namespace {

// Neighbouring samples differ, so lost, shifted or swapped ones show up in a comparison. Values
// run from -10000 to 9999 and repeat after 20000 samples. The arithmetic is unsigned and wraps
// below zero; the cast to 16 bits brings back the negative value, so sample 0 is -10000 and sample
// 300 is 11100 - 10000 = 1100.
std::vector<std::int16_t> Ramp(std::size_t count) {
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = static_cast<std::int16_t>(i * 37 % 20000 - 10000);
    return samples;
}

void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    // Tests name files in folders that do not exist yet, and opening a stream does not create
    // them. The stream below is a temporary, so the file is closed by the end of that statement
    // and can be loaded right after.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// A WAV file as the sound generator writes it.
void WriteWav(const std::filesystem::path& path, int channels, int rate,
              const std::vector<std::int16_t>& samples) {
    WriteBytes(path, plimmo::tools::EncodeWav(channels, rate, samples));
}

class AudioClipTest : public ::testing::Test {
protected:
    test::TempDataFolder temp;
};

TEST_F(AudioClipTest, AGeneratedWavLoadsWithItsNameRateLengthAndSamples) {
    struct Case {
        int channels, rate;
        std::size_t frames;
        float seconds;
    };
    for (const Case c : {Case{1, 44100, 22050, 0.5f}, Case{2, 22050, 2205, 0.1f}}) {
        SCOPED_TRACE(c.channels);
        // Samples are counted over all channels and frames per channel: the stereo case writes
        // 4410 samples for 2205 frames, which at 22050 per second last 0.1 s.
        const auto samples = Ramp(c.frames * c.channels);
        const auto path = temp.Path() / ("Blip" + std::to_string(c.channels) + ".wav");
        WriteWav(path, c.channels, c.rate, samples);
        const auto clip = AudioClip::Load(path);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Name(), "Blip" + std::to_string(c.channels));
        EXPECT_EQ(clip->Channels(), c.channels);
        EXPECT_EQ(clip->SampleRate(), c.rate);
        EXPECT_EQ(clip->Frames(), static_cast<std::int64_t>(c.frames));
        EXPECT_FLOAT_EQ(clip->Length(), c.seconds);
        EXPECT_TRUE(
            std::equal(samples.begin(), samples.end(), clip->Samples().begin(), clip->Samples().end()));
    }
}

TEST_F(AudioClipTest, ABrokenFileLogsOneLineAndGivesNoClip) {
    const auto valid = plimmo::tools::EncodeWav(1, 44100, Ramp(1000));
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        bool write;
    };
    // Each entry fails at a different point, from a file that is not there to a well-formed one
    // without sound. The three-channel file holds 100 whole frames, so the channel count alone is
    // what rules it out.
    const Case cases[] = {
        {"Missing.wav", {}, false},
        {"Empty.wav", {}, true},
        {"Text.wav",
         {'n', 'o', 't', ' ', 'a', ' ', 's', 'o', 'u', 'n', 'd', ' ', 'a', 't', ' ', 'a', 'l', 'l'},
         true},
        {"CutHeader.wav", std::vector<std::uint8_t>(valid.begin(), valid.begin() + 20), true},
        {"NoFrames.wav", plimmo::tools::EncodeWav(1, 44100, {}), true},
        {"ThreeChannels.wav", plimmo::tools::EncodeWav(3, 44100, Ramp(300)), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = temp.Path() / c.name;
        if (c.write) WriteBytes(path, c.bytes);
        // Opened inside the loop, so that each case counts just its own line.
        LogCapture log;
        EXPECT_EQ(AudioClip::Load(path), nullptr);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains(c.name));
    }
}

TEST_F(AudioClipTest, ClipsFromSamplesMustFillWholeMonoOrStereoFrames) {
    struct Case {
        int channels, rate;
        std::size_t samples;
        bool made;
    };
    // Seven samples leave half a stereo frame over. Nine would fill three frames of three
    // channels, yet that layout is refused as well, as are zero channels and a rate of 0.
    for (const Case c : {Case{1, 8000, 8, true}, Case{2, 8000, 8, true}, Case{2, 8000, 7, false},
                         Case{3, 8000, 9, false}, Case{0, 8000, 0, false}, Case{1, 0, 8, false}}) {
        SCOPED_TRACE(testing::Message()
                     << c.channels << " channels, " << c.samples << " samples at " << c.rate);
        LogCapture log;
        const auto clip = AudioClip::FromSamples("made", c.channels, c.rate, Ramp(c.samples));
        EXPECT_EQ(clip != nullptr, c.made);
        EXPECT_EQ(log.Lines().size(), c.made ? 0u : 1u);
    }
}

TEST_F(AudioClipTest, AFolderGivesItsClipsByNameWithTheFirstRootWinningAName) {
    const auto shipped = temp.Path() / "shipped", generated = temp.Path() / "generated";
    // At 1000 samples per second this Click lasts 0.1 s and the one in the second root 0.3 s, so
    // the length tells which was taken.
    WriteWav(shipped / "Sfx" / "Click.wav", 1, 1000, Ramp(100));
    WriteWav(generated / "Sfx" / "Click.wav", 1, 1000, Ramp(300));
    // Real WAV data under another extension: files are picked by their extension, and those passed
    // over cause no log line.
    WriteWav(generated / "Sfx" / "boing.ogg.txt", 1, 1000, Ramp(200));
    WriteWav(generated / "Sfx" / "boing.wav", 1, 1000, Ramp(200));
    WriteWav(generated / "Sfx" / "Alpha.wav", 2, 1000, Ramp(200));
    WriteBytes(generated / "Sfx" / "Broken.wav", {'x'});
    WriteBytes(generated / "Sfx" / "notes.txt", {'x'});
    WriteWav(generated / "Sfx" / "Deeper" / "Hidden.wav", 1, 1000, Ramp(100));
    WriteWav(generated / "Music" / "Theme.wav", 1, 1000, Ramp(100));

    LogCapture log;
    const auto clips = AudioClip::LoadFolder(Resources({shipped, generated, temp.Path() / "absent"}), "Sfx");
    std::vector<std::string> names;
    for (const auto& clip : clips)
        names.push_back(clip->Name());
    // Names sort by character code, which puts capitals before small letters, so "boing" comes
    // last. Hidden is missing because subfolders are not searched.
    EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "Click", "boing"}));
    ASSERT_EQ(clips.size(), 3u);
    EXPECT_FLOAT_EQ(clips[1]->Length(), 0.1f) << "Click comes from the first root";
    // The one line is for Broken.wav; the root that does not exist is skipped without a word.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("Broken.wav"));
}

} // namespace
} // namespace engine
