// What the parts of the terminal backend give one another.
#pragma once

#include <vector>

#include "terminal_input.h"
#include "speaker_wave.h"
#include "terminal_render.h"

// What the terminal's description and the environment say it can do.
struct TerminalCapabilities {
    ColorMode mode = ColorMode::Monochrome;
    bool mouse = false;
    std::vector<KeySequence> keys;  // the description's own key strings
};
TerminalCapabilities query_capabilities();

// The speaker: opened when first needed (a wait for input gives it time).
void speaker_prepare();
// At the end: let the last sound play out, or cut it off.
void speaker_finish(bool play_out);
