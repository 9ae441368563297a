// The speaker's tone as samples.
#pragma once

#include <cstddef>
#include <cstdint>

// A square wave counted in samples: each wait is turned into exactly its
// length of samples (the fractions carried over), and a new frequency goes
// on from the phase the old one reached.

struct SquareWave {
    unsigned rate = 48000;      // samples a second
    unsigned hz = 0;            // 0: silence
    int16_t amplitude = 6000;
    uint64_t phase = 0;         // position in the cycle, 0 to rate - 1 (rate is one cycle)
    uint64_t ms_carry = 0;      // ms * rate left over below one sample, in 1/1000 samples
};

// Samples that a wait of `ms` lasts, carrying the remainder to the next wait.
size_t wave_samples_for(SquareWave& wave, unsigned ms);
// Writes n samples of the tone in force and moves the phase on.
void wave_render(SquareWave& wave, int16_t* out, size_t n);
