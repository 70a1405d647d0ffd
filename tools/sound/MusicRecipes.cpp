#include "tools/sound/MusicRecipes.h"

#include "tools/sound/Instruments.h"

#include <vector>

namespace plimmo::tools {

namespace {

// One bar's harmony: the bass note and the pad's voicing, as MIDI note numbers.
struct Chord {
    int bass;
    std::vector<int> pad;
};

struct Song {
    double beatsPerMinute;
    std::vector<Chord> bars;
    // Per eighth note of a bar: an index into the pad's notes an octave up (past the last note climbs a
    // further octave), or -1 for a rest.
    std::vector<int> arpeggio;
    double pluckDecay;
    double pluckBrightness;
    // A bell on the first beat of every barsPerBell-th bar, two octaves above the pad's top note.
    int barsPerBell;
};

int ArpeggioNote(const Chord& chord, int index) {
    const int count = static_cast<int>(chord.pad.size());
    return chord.pad[index % count] + 12 * (1 + index / count);
}

void AddBar(Track& track, const Song& song, const Chord& chord, int bar) {
    const double beat = 60.0 / song.beatsPerMinute;
    const double start = bar * 4 * beat;
    // The pad strikes again every bar: its slow attack hides under the last bar's release.
    for (int note : chord.pad)
        AddPadNote(track, start,
                   {.frequency = NoteFrequency(note), .duration = 4 * beat - 0.3, .amplitude = 0.07f});
    AddSweep(track, start,
             {.duration = 4 * beat + 0.5,
              .frequency = [f = NoteFrequency(chord.bass)](double) { return f; },
              .envelope = [](double t) { return Attack(t, 0.03) * Decay(t, 1.4); },
              .harmonics = {0.25},
              .amplitude = 0.2f});
    for (std::size_t step = 0; step < song.arpeggio.size(); ++step) {
        if (song.arpeggio[step] < 0) continue;
        AddPluck(track, start + step * beat / 2,
                 {.frequency = NoteFrequency(ArpeggioNote(chord, song.arpeggio[step])),
                  .decay = song.pluckDecay,
                  .brightness = song.pluckBrightness,
                  .amplitude = 0.08f,
                  .pan = step % 2 ? 0.35f : -0.35f});
    }
    if (bar % song.barsPerBell == 0)
        AddBell(track, start + beat,
                {.frequency = NoteFrequency(chord.pad.back() + 24), .decay = 0.9, .amplitude = 0.05f});
}

Track Render(const Song& song) {
    const double barSeconds = 4 * 60.0 / song.beatsPerMinute;
    Track track(2, barSeconds * static_cast<double>(song.bars.size()), Track::Kind::Loop);
    for (std::size_t bar = 0; bar < song.bars.size(); ++bar)
        AddBar(track, song, song.bars[bar], static_cast<int>(bar));
    // Takes the edge off the plucks' upper harmonics.
    for (int c = 0; c < track.Channels(); ++c)
        track.Filter(c, Biquad::LowPass(track.SampleRate(), 5000, 0.7));
    track.Normalize(0.7f);
    track.StartAtQuietPoint(0.25);
    return track;
}

} // namespace

Track MakeMainTheme() {
    const Chord c{36, {60, 64, 67}}, g{43, {59, 62, 67}}, am{45, {60, 64, 69}}, f{41, {60, 65, 69}},
        em{40, {59, 64, 67}};
    return Render({.beatsPerMinute = 96,
                   .bars = {c, g, am, f, c, g, f, g, am, em, f, g},
                   .arpeggio = {0, 1, 2, 1, 3, 2, 1, 2},
                   .pluckDecay = 0.45,
                   .pluckBrightness = 1.2,
                   .barsPerBell = 1});
}

Track MakeCalmLoop() {
    const Chord d{38, {62, 66, 69, 73}}, bm{35, {62, 66, 69, 71}}, g{43, {62, 66, 67, 71}},
        a{45, {61, 64, 69, 71}};
    return Render({.beatsPerMinute = 70,
                   .bars = {d, bm, g, a, d, bm, g, a},
                   .arpeggio = {0, -1, 2, -1, 3, -1, 1, -1},
                   .pluckDecay = 0.9,
                   .pluckBrightness = 0.8,
                   .barsPerBell = 2});
}

} // namespace plimmo::tools
