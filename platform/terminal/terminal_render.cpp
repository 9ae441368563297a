// The terminal picture of the text page.
#include "terminal_render.h"

#include <cstdio>
#include <cstring>

#include "cp437.h"

namespace {

const uint32_t VGA[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// The entries of the 6 x 6 x 6 cube (16-231) and the grey ramp (232-255)
// nearest to the VGA colours, each within 10 on every channel. The first 16
// entries are left out: every terminal sets those to colours of its own.
const uint8_t PALETTE256[16] = {16, 19, 34, 37, 124, 127, 130, 248, 240, 63, 83, 87, 203, 207, 227, 231};

// The PC counts blue as 1 and red as 4; ANSI the other way round.
const int ANSI_OF_PC[8] = {0, 4, 2, 6, 1, 5, 3, 7};

void append_number(std::string& s, int n) {
    char buf[16];
    int len = std::snprintf(buf, sizeof buf, "%d", n);
    s.append(buf, size_t(len));
}

void append_goto(std::string& s, int row0, int col0) {
    s += "\x1b[";
    append_number(s, row0 + 1);
    s += ';';
    append_number(s, col0 + 1);
    s += 'H';
}

size_t goto_length(int row0, int col0) {
    std::string s;
    append_goto(s, row0, col0);
    return s.size();
}

void append_rgb(std::string& s, const char* lead, uint32_t rgb) {
    s += lead;
    append_number(s, int(rgb >> 16));
    s += ';';
    append_number(s, int((rgb >> 8) & 0xFF));
    s += ';';
    append_number(s, int(rgb & 0xFF));
}

const uint8_t* cell(const uint8_t* page, int row0, int col0) { return page + (row0 * SCREEN_COLUMNS + col0) * 2; }

bool same_cell(const TerminalPicture* old, const TerminalPicture& now, int r, int c) {
    if (!old) return false;
    const uint8_t* a = cell(old->page, r, c);
    const uint8_t* b = cell(now.page, r, c);
    return a[0] == b[0] && a[1] == b[1];
}

}  // namespace

uint32_t vga_rgb(uint8_t color) { return VGA[color & 15]; }
uint8_t palette256_index(uint8_t color) { return PALETTE256[color & 15]; }

ColorMode color_mode_for(int colors, const char* colorterm) {
    if (colors < 8) return ColorMode::Monochrome;
    if (colorterm && (std::strcmp(colorterm, "truecolor") == 0 || std::strcmp(colorterm, "24bit") == 0))
        return ColorMode::TrueColor;
    return colors >= 256 ? ColorMode::Palette256 : ColorMode::Palette16;
}

std::string render_attribute(uint8_t attr, ColorMode mode) {
    int fg = attr & 15;
    int bg = (attr >> 4) & 7;
    bool blink = (attr & 0x80) != 0;
    std::string s = "\x1b[0";
    switch (mode) {
    case ColorMode::TrueColor:
        if (blink) s += ";5";
        append_rgb(s, ";38;2;", VGA[fg]);
        append_rgb(s, ";48;2;", VGA[bg]);
        break;
    case ColorMode::Palette256:
        if (blink) s += ";5";
        s += ";38;5;";
        append_number(s, PALETTE256[fg]);
        s += ";48;5;";
        append_number(s, PALETTE256[bg]);
        break;
    case ColorMode::Palette16:
        if (blink) s += ";5";
        s += ';';
        append_number(s, (fg & 8 ? 90 : 30) + ANSI_OF_PC[fg & 7]);
        s += ';';
        append_number(s, 40 + ANSI_OF_PC[bg]);
        break;
    case ColorMode::Monochrome:
        if (fg & 8) s += ";1";
        if ((fg & 7) == 1) s += ";4";
        if (blink) s += ";5";
        if (bg == 7) s += ";7";
        break;
    }
    s += 'm';
    return s;
}

std::string render_update(const TerminalPicture* old, const TerminalPicture& now, ColorMode mode) {
    std::string out;
    bool any_cell = false;
    if (old) {
        any_cell = std::memcmp(old->page, now.page, sizeof now.page) != 0;
    }
    bool cursor_same = old && old->cursor_visible == now.cursor_visible &&
                       (!now.cursor_visible ||
                        (old->cursor_column == now.cursor_column && old->cursor_row == now.cursor_row));
    if (old && !any_cell && cursor_same) return out;

    bool hidden = old && !old->cursor_visible;  // the terminal's cursor is already off
    if (!old || any_cell) {
        if (!hidden) out += "\x1b[?25l";
        hidden = true;
    }
    if (!old) out += "\x1b[0m\x1b[2J";

    int attr_now = -1;                 // unknown until the first cell sets it
    int at_row = -1, at_col = -1;      // where the terminal's cursor stands; -1 unknown
    for (int r = 0; r < SCREEN_ROWS && (any_cell || !old); ++r) {
        for (int c = 0; c < SCREEN_COLUMNS; ++c) {
            if (same_cell(old, now, r, c)) continue;
            const uint8_t* p = cell(now.page, r, c);
            if (at_row != r || at_col != c) {
                // A short run of unchanged cells in the colours in force is
                // cheaper to write again than to jump over.
                bool fill = false;
                if (at_row == r && at_col >= 0 && at_col < c) {
                    size_t cost = 0;
                    fill = true;
                    for (int k = at_col; k < c; ++k) {
                        const uint8_t* g = cell(now.page, r, k);
                        if (g[1] != attr_now) {
                            fill = false;
                            break;
                        }
                        cost += std::strlen(cp437_to_utf8(g[0]));
                    }
                    if (fill && cost > goto_length(r, c)) fill = false;
                }
                if (fill) {
                    for (int k = at_col; k < c; ++k) out += cp437_to_utf8(cell(now.page, r, k)[0]);
                } else {
                    append_goto(out, r, c);
                }
            }
            if (p[1] != attr_now) {
                out += render_attribute(p[1], mode);
                attr_now = p[1];
            }
            out += cp437_to_utf8(p[0]);
            at_row = r;
            // After the last column the terminal waits to wrap: place anew.
            at_col = c + 1 < SCREEN_COLUMNS ? c + 1 : -1;
        }
    }

    if (now.cursor_visible) {
        append_goto(out, now.cursor_row, now.cursor_column);
        if (hidden) out += "\x1b[?25h";
    } else if (!hidden) {
        out += "\x1b[?25l";
    }
    return out;
}
