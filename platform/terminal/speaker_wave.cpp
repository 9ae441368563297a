#include "speaker_wave.h"

size_t wave_samples_for(SquareWave& wave, unsigned ms) {
    uint64_t total = wave.ms_carry + uint64_t(ms) * wave.rate;
    wave.ms_carry = total % 1000;
    return size_t(total / 1000);
}

void wave_render(SquareWave& wave, int16_t* out, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        if (wave.hz == 0) {
            out[i] = 0;
            continue;
        }
        out[i] = wave.phase < wave.rate / 2 ? wave.amplitude : int16_t(-wave.amplitude);
        wave.phase += wave.hz;
        if (wave.phase >= wave.rate) wave.phase %= wave.rate;
    }
}
