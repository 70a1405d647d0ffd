#pragma once
// The sound generator's instruments: each mixes one event (a bubble, a bell strike, a note) into a
// Track at a time in seconds. Every parameter set is a small struct with working defaults, so a recipe
// names only what it changes:
//
//   AddBubble(track, 0.25, {.frequency = 300, .rise = 12});
//   AddBell(track, 1.0, {.frequency = 2093, .decay = 0.4, .amplitude = 0.5});
//
// Events may run past the end of a loop; the Track wraps them to its start.

#include "tools/sound/Biquad.h"
#include "tools/sound/Noise.h"
#include "tools/sound/Track.h"

#include <functional>

namespace plimmo::tools {

// A bubble in a liquid: a sine that rises in pitch as it rings down.
struct Bubble {
    double frequency = 400; // Hz at the start
    double rise = 10;       // relative rise per second: f(t) = frequency * (1 + rise * t)
    double decay = 0.03;    // seconds for the ring to fall to 1/e
    float amplitude = 1;
    float pan = 0;
};
void AddBubble(Track& track, double at, const Bubble& bubble);

// A struck bell or glass: a few inharmonic partials, the higher ones dying sooner.
struct Bell {
    double frequency = 2000;
    double decay = 0.4; // seconds, of the lowest partial
    float amplitude = 1;
    float pan = 0;
};
void AddBell(Track& track, double at, const Bell& bell);

// A tone whose frequency and loudness follow functions of the time since its start.
struct Sweep {
    double duration = 0.5;
    std::function<double(double t)> frequency = [](double) { return 440.0; };
    std::function<double(double t)> envelope = [](double) { return 1.0; };
    // Strengths of harmonics 2, 3, ... relative to the fundamental.
    std::vector<double> harmonics;
    float amplitude = 1;
    float pan = 0;
};
void AddSweep(Track& track, double at, const Sweep& sweep);

// Noise through a band-pass filter whose centre glides from one frequency to another.
struct NoiseBurst {
    double duration = 0.1;
    double fromFrequency = 1000; // Hz at the start
    double toFrequency = 1000;   // Hz at the end
    double q = 1;
    std::function<double(double t)> envelope = [](double) { return 1.0; };
    float amplitude = 1;
    float pan = 0;
};
void AddNoiseBurst(Track& track, double at, const NoiseBurst& burst, Noise& noise);

// A soft sustained note: a few harmonics on two slightly detuned voices, slow attack and release.
struct PadNote {
    double frequency = 220;
    double duration = 2;  // seconds held, before the release
    double attack = 0.6;  // seconds
    double release = 1.2; // seconds after the hold
    double detuneCents = 4;
    float amplitude = 0.1;
    float width = 0.6; // how far apart the two voices sit, 0..1
};
void AddPadNote(Track& track, double at, const PadNote& note);

// A plucked note: frequency modulation whose brightness dies faster than its loudness.
struct Pluck {
    double frequency = 440;
    double decay = 0.5;      // seconds to 1/e
    double brightness = 1.5; // modulation index at the strike
    float amplitude = 0.2;
    float pan = 0;
};
void AddPluck(Track& track, double at, const Pluck& pluck);

// Continuous noise over the whole track through a filter, its loudness following a function of the
// track's time. On a loop, keep the loudness function periodic over the loop length.
void AddNoiseBed(Track& track, const Biquad& filter, const std::function<double(double t)>& loudness,
                 float amplitude, Noise& noise);

// Envelope pieces: a rise over attack seconds, and an exponential fall with time constant decay.
double Attack(double t, double attack);
double Decay(double t, double decay);

// The frequency of a MIDI note number (69 = A4 = 440 Hz).
double NoteFrequency(double midiNote);

} // namespace plimmo::tools
