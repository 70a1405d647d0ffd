#pragma once
// A second-order filter (the usual audio-cookbook biquads) for shaping noise and tones in the sound
// generator. A plain value holding its coefficients and its state; Process one sample at a time.
//
//   auto lowPass = plimmo::tools::Biquad::LowPass(44100, 800, 0.7);
//   for (float& s : samples) s = lowPass.Process(s);

namespace plimmo::tools {

class Biquad {
public:
    // frequency in Hz, below half the sample rate; q around 0.7 for a plain slope, higher to ring.
    static Biquad LowPass(double sampleRate, double frequency, double q);
    static Biquad HighPass(double sampleRate, double frequency, double q);
    // Unit gain at the centre frequency.
    static Biquad BandPass(double sampleRate, double frequency, double q);

    float Process(float x);
    // Takes another filter's response and keeps this one's memory: a filter swept while it runs.
    void Retune(const Biquad& other);
    // Back to silence: the next output depends on new input only.
    void Reset() { x1_ = x2_ = y1_ = y2_ = 0; }

private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2);

    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

} // namespace plimmo::tools
