// The four speaker effects. Each plays to its end and leaves the speaker
// silent; the tone changes at each step with no silence between steps.
#include "platform.h"
#include "popwin.h"

namespace {

unsigned rise_wait(int step) {
    if (step <= 9) return 5;
    if (step <= 20) return 3;
    if (step <= 50) return unsigned(SWEEP_MID_DELAY_MS);
    return 3;
}

// Not the rise reversed: its last nine steps wait 2 ms, not 5.
unsigned fall_wait(int step) {
    if (step >= 51) return 3;
    if (step >= 21) return unsigned(SWEEP_MID_DELAY_MS);
    if (step >= 10) return 3;
    return 2;
}

}  // namespace

void sound_click() {
    if (!popwin.sound_on) return;
    spk_sound(200);
    clk_delay(10);
    spk_nosound();
}

void sound_chime() {
    if (!popwin.sound_on) return;
    for (unsigned hz : {1000u, 2000u, 4000u}) {
        spk_sound(hz);
        clk_delay(80);
    }
    spk_nosound();
}

void sound_rise() {
    if (!popwin.sound_on) return;
    for (int step = 1; step <= 60; ++step) {
        spk_sound(unsigned(100 * step));
        clk_delay(rise_wait(step));
    }
    spk_nosound();
}

void sound_fall() {
    if (!popwin.sound_on) return;
    for (int step = 60; step >= 1; --step) {
        spk_sound(unsigned(100 * step));
        clk_delay(fall_wait(step));
    }
    spk_nosound();
}
