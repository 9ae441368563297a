// The speaker's tone as samples, and where the program's waits fall in the
// stream the device plays.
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
    uint64_t carry = 0;         // time * rate left over below one sample, in 1/10^9 samples
};

// Samples that a wait of `ms` lasts, carrying the remainder to the next wait.
size_t wave_samples_for(SquareWave& wave, unsigned ms);
// The same for a time in nanoseconds.
size_t wave_samples_for_ns(SquareWave& wave, uint64_t ns);
// Writes n samples of the tone in force and moves the phase on.
void wave_render(SquareWave& wave, int16_t* out, size_t n);

// The program's time as the device plays it. The waits follow one another
// sample for sample however late the process wakes from each: lateness is
// the machine's, not a pause of the program. Time the program spends between
// two waits (drawing a screen) is a pause, and it sounds the tone in force,
// as the PC's speaker goes on sounding until it is told otherwise. A stream
// starts `cushion_ns` ahead of playback; a device that has played all it had
// during a pause is started again so that the next sound comes in its place.
struct SpeakerTimeline {
    // So that each next step is in the device before the one before it has
    // played out, however late the process wakes within this.
    int64_t cushion_ns = 30000000;
    // Less than this between two waits is the program's own step from one
    // to the next, not a pause.
    int64_t slack_ns = 2000000;
    bool flowing = false;  // a stream has been started
    bool dry = false;      // the device has played all that was queued
    int64_t end_ns = 0;    // where the sound queued so far ends on the clock; it plays a cushion later
    int64_t back_ns = 0;   // when the program came back from its last wait
};

// Samples of the tone in force to go to the device now.
struct TimedSound {
    bool restart;          // the device has run dry: start it again `lead_ns` ahead
    int64_t lead_ns;       // how far ahead of playback these samples belong
    size_t samples;
    int64_t deadline_ns;   // of a wait: when it ends on the clock
};

// The program's time since its last wait, up to `now_ns`: a pause when it is
// beyond the slack. Asked before the tone changes, and by timeline_wait.
// Samples only while the device still plays; a pause it has run dry in is
// kept on the clock and put in place by the next wait's lead.
TimedSound timeline_pause(SpeakerTimeline& t, SquareWave& wave, int64_t now_ns);
// A wait of `ms` asked for at `now_ns`: the pause before it, then the wait.
TimedSound timeline_wait(SpeakerTimeline& t, SquareWave& wave, int64_t now_ns, unsigned ms);
// The program is back from its wait at `now_ns`.
void timeline_back(SpeakerTimeline& t, int64_t now_ns);
