// What the terminal is sent to show the PC's text page.
//
// Pure: a picture in, bytes out; no I/O. The backend keeps the picture it
// sent last and writes what render_update gives it in one write.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform.h"

enum class ColorMode {
    TrueColor,   // the VGA colours exactly, in 24-bit
    Palette256,  // the nearest of the 256-colour palette's cube and grey ramp
    Palette16,   // the terminal's 16 colours, in the PC's order
    Monochrome,  // no colour: bold, underline, reverse and blink as on a mono adapter
};

// The mode for a terminal whose description gives it `colors` colours (-1:
// none), with the COLORTERM setting `colorterm` (nullptr: unset).
ColorMode color_mode_for(int colors, const char* colorterm);

struct TerminalPicture {
    uint8_t page[TEXT_PAGE_BYTES];   // character, attribute, 2000 times
    int cursor_column, cursor_row;   // 0-based
    bool cursor_visible;
};

// The bytes that take a terminal from `old` to `now`: only the cells that
// differ, the cursor hidden while they are written. With no `old` the
// terminal is cleared and every cell is sent. Nothing at all when the two
// pictures are the same.
std::string render_update(const TerminalPicture* old, const TerminalPicture& now, ColorMode mode);

// The select-graphic-rendition sequence for one PC attribute (resets first).
std::string render_attribute(uint8_t attr, ColorMode mode);

// 24-bit value (0xRRGGBB) of a PC colour 0-15.
uint32_t vga_rgb(uint8_t color);
// The 256-colour palette entry that stands for a PC colour 0-15.
uint8_t palette256_index(uint8_t color);
