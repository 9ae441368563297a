// The PC's sixteen colours as each kind of terminal is sent them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "terminal_render.h"
#include "xterm_palette.h"

namespace {

// An entry's place in the table is its PC colour number; 8-15 are the colours with the bright bit
// set.
struct PcColour {
    const char* name;
    uint32_t vga;
    int xterm256;  // nearest entry of the cube or the grey ramp
    int ansi;      // SGR text colour in 16-colour terminals
};

const PcColour COLOURS[16] = {
    {"black", 0x000000, 16, 30},         {"blue", 0x0000AA, 19, 34},
    {"green", 0x00AA00, 34, 32},         {"cyan", 0x00AAAA, 37, 36},
    {"red", 0xAA0000, 124, 31},          {"magenta", 0xAA00AA, 127, 35},
    {"brown", 0xAA5500, 130, 33},        {"light grey", 0xAAAAAA, 248, 37},
    {"dark grey", 0x555555, 240, 90},    {"light blue", 0x5555FF, 63, 94},
    {"light green", 0x55FF55, 83, 92},   {"light cyan", 0x55FFFF, 87, 96},
    {"light red", 0xFF5555, 203, 91},    {"light magenta", 0xFF55FF, 207, 95},
    {"yellow", 0xFFFF55, 227, 93},       {"white", 0xFFFFFF, 231, 97},
};

// The shift binds tighter than the mask, so this is (rgb >> shift) & 0xFF: for brown, 0xAA5500,
// shift 8 gives 0x55.
int channel(uint32_t rgb, int shift) { return int(rgb >> shift & 0xFF); }

int largest_channel_gap(uint32_t a, uint32_t b) {
    int gap = 0;
    for (int shift : {16, 8, 0}) gap = std::max(gap, std::abs(channel(a, shift) - channel(b, shift)));
    return gap;
}

// The sum of squared channel differences, without a root because it is only compared with other
// distances. For 0xAF5F00 against 0xAA5500 it is 25 + 100 + 0 = 125.
long distance(uint32_t a, uint32_t b) {
    long d = 0;
    for (int shift : {16, 8, 0}) {
        long c = channel(a, shift) - channel(b, shift);
        d += c * c;
    }
    return d;
}

// Channels go out in decimal, red first: brown gives "170;85;0".
std::string rgb_sgr(uint32_t rgb) {
    return std::to_string(channel(rgb, 16)) + ";" + std::to_string(channel(rgb, 8)) + ";" +
           std::to_string(channel(rgb, 0));
}

// Each colour as text, on the background it has with its bright bit dropped.
TEST(TerminalColours, EachModeSendsTheSixteenPcColours) {
    for (int c = 0; c < 16; ++c) {
        const PcColour& fg = COLOURS[c];
        const PcColour& bg = COLOURS[c & 7];
        SCOPED_TRACE(fg.name);
        // The background has three bits, so yellow, 14, stands on brown, 6, as 0x6E. Keeping the
        // bright bit would set bit 7, which is blink and is tested separately below.
        const uint8_t attr = uint8_t((c & 7) << 4 | c);
        EXPECT_EQ(render_attribute(attr, ColorMode::TrueColor),
                  "\x1b[0;38;2;" + rgb_sgr(fg.vga) + ";48;2;" + rgb_sgr(bg.vga) + "m");
        EXPECT_EQ(render_attribute(attr, ColorMode::Palette256),
                  "\x1b[0;38;5;" + std::to_string(fg.xterm256) + ";48;5;" + std::to_string(bg.xterm256) + "m");
        // An SGR background code is the text code plus 10: yellow on brown is "93;43".
        EXPECT_EQ(render_attribute(attr, ColorMode::Palette16),
                  "\x1b[0;" + std::to_string(fg.ansi) + ";" + std::to_string(bg.ansi + 10) + "m");
        // Without colour, the bright bit becomes bold, blue becomes underline and the light grey
        // pair reverse video. Attribute 0x19 gives "0;1;4" and 0x7F gives "0;1;7".
        std::string mono = "\x1b[0";
        if (c & 8) mono += ";1";
        if ((c & 7) == 1) mono += ";4";
        if ((c & 7) == 7) mono += ";7";
        EXPECT_EQ(render_attribute(attr, ColorMode::Monochrome), mono + "m");
        // Blink comes before the colours.
        EXPECT_EQ(render_attribute(uint8_t(attr | 0x80), ColorMode::Palette256),
                  "\x1b[0;5;38;5;" + std::to_string(fg.xterm256) + ";48;5;" + std::to_string(bg.xterm256) + "m");
    }
}

TEST(TerminalColours, ThePaletteEntriesAreTheNearestToTheVgaValues) {
    for (int c = 0; c < 16; ++c) {
        const PcColour& pc = COLOURS[c];
        SCOPED_TRACE(pc.name);
        EXPECT_EQ(vga_rgb(uint8_t(c)), pc.vga);
        int index = palette256_index(uint8_t(c));
        EXPECT_EQ(index, pc.xterm256);
        // The bound is tight: brown's green channel is 0x5F in the palette and 0x55 on the VGA, a
        // gap of exactly 10.
        EXPECT_LE(largest_channel_gap(xterm_rgb(index), pc.vga), 10);
        // The search starts at 16 because terminals commonly let users redefine the first sixteen
        // entries. It also passes over index itself, where the distances are equal, hence GE.
        for (int other = 16; other < 256; ++other)
            EXPECT_GE(distance(xterm_rgb(other), pc.vga), distance(xterm_rgb(index), pc.vga)) << "entry " << other;
    }
    // The nearness checks rest on xterm_rgb, so two of its values are pinned. Entry 130 is 16 + 36
    // * 3 + 6 * 1 + 0, cube levels 3, 1 and 0; entry 248 is grey 8 + 10 * 16 = 168.
    EXPECT_EQ(xterm_rgb(130), 0xAF5F00u) << "brown";
    EXPECT_EQ(xterm_rgb(248), 0xA8A8A8u) << "light grey";
}

TEST(TerminalColours, TheModeFollowsTheDescriptionAndColorterm) {
    struct Case {
        int colors;
        const char* colorterm;
        ColorMode mode;
    };
    // True colour needs COLORTERM to be "truecolor" or "24bit"; 16777216 colours alone give the
    // 256-colour palette. With 8 colours COLORTERM still wins, but with -1 the mode stays
    // monochrome. A count between the palettes, such as 88, falls back to 16 colours.
    const Case cases[] = {
        {256, nullptr, ColorMode::Palette256},  {256, "", ColorMode::Palette256},
        {256, "yes", ColorMode::Palette256},    {256, "truecolor", ColorMode::TrueColor},
        {256, "24bit", ColorMode::TrueColor},   {16777216, nullptr, ColorMode::Palette256},
        {88, nullptr, ColorMode::Palette16},    {16, nullptr, ColorMode::Palette16},
        {8, nullptr, ColorMode::Palette16},     {8, "truecolor", ColorMode::TrueColor},
        {2, nullptr, ColorMode::Monochrome},    {-1, nullptr, ColorMode::Monochrome},
        {-1, "truecolor", ColorMode::Monochrome},
    };
    for (const Case& c : cases)
        EXPECT_EQ(int(color_mode_for(c.colors, c.colorterm)), int(c.mode))
            << c.colors << " colours, COLORTERM " << (c.colorterm ? c.colorterm : "unset");
}

}  // namespace
