// The 256-colour palette from entry 16 on as xterm shows it: the 6 x 6 x 6
// cube, then the grey ramp. (libvterm's own cube has other levels.)
#pragma once

#include <cstdint>

inline uint32_t xterm_rgb(int index) {
    if (index >= 232) {
        uint32_t v = uint32_t(8 + 10 * (index - 232));
        return v << 16 | v << 8 | v;
    }
    const uint32_t level[6] = {0, 95, 135, 175, 215, 255};
    int i = index - 16;
    return level[i / 36] << 16 | level[i / 6 % 6] << 8 | level[i % 6];
}
