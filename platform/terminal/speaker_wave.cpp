/*
 * Converts time to square-wave samples and tracks where the queued sound ends on the clock.
 * timeline_wait settles any pause through timeline_pause before adding its own length, and
 * timeline_back must follow the sleep, since the next pause is measured from there. Phase and
 * remainder stay in the wave between calls, so pieces join without drift.
 */
#include "speaker_wave.h"

namespace {

constexpr uint64_t NS_PER_S = 1000000000;

}  // namespace

size_t wave_samples_for_ns(SquareWave& wave, uint64_t ns) {
    uint64_t total = wave.carry + ns * wave.rate;
    // At 48000 samples a second, 30000 ns makes 1440000000: one sample now, 440000000 carried.
    wave.carry = total % NS_PER_S;
    return size_t(total / NS_PER_S);
}

size_t wave_samples_for(SquareWave& wave, unsigned ms) { return wave_samples_for_ns(wave, uint64_t(ms) * 1000000); }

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

TimedSound timeline_pause(SpeakerTimeline& t, SquareWave& wave, int64_t now_ns) {
    TimedSound p{};
    if (!t.flowing) return p;
    if (now_ns > t.end_ns + t.cushion_ns) t.dry = true;
    p.lead_ns = t.end_ns + t.cushion_ns - now_ns;
    int64_t away = now_ns - t.back_ns;
    if (away <= t.slack_ns) return p;
    t.end_ns += away;
    // Keeps a tone change followed by a wait from counting the same time twice.
    t.back_ns = now_ns;
    if (!t.dry) p.samples = wave_samples_for_ns(wave, uint64_t(away));
    return p;
}

TimedSound timeline_wait(SpeakerTimeline& t, SquareWave& wave, int64_t now_ns, unsigned ms) {
    TimedSound w = timeline_pause(t, wave, now_ns);
    if (!t.flowing) {
        t.flowing = true;
        t.dry = true;
        t.end_ns = now_ns;
    }
    w.restart = t.dry;
    if (t.dry) {
        // Worked out again because the pause moved the end: with end 100 ms, back 101, now 135 and
        // cushion 30, the end becomes 134 and the lead 29.
        w.lead_ns = t.end_ns + t.cushion_ns - now_ns;
        if (w.lead_ns < 0) {
            // Woken later than the cushion: the clock starts again from now.
            t.end_ns = now_ns;
            w.lead_ns = t.cushion_ns;
        }
        t.dry = false;
    }
    w.samples += wave_samples_for(wave, ms);
    t.end_ns += int64_t(ms) * 1000000;
    w.deadline_ns = t.end_ns;
    return w;
}

void timeline_back(SpeakerTimeline& t, int64_t now_ns) { t.back_ns = now_ns; }
