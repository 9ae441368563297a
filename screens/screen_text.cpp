/*
 * Builds screens as lists of placed, coloured text pieces and writes them to the console. UTF-8
 * text is converted to code page 437 while a piece is built, so the writing side sends bytes as
 * they are. Order in a list is drawing order: a later piece covers an earlier one where they
 * overlap. The title frame skips the lists and writes its pieces directly.
 */
#include "screen_text.h"

#include "cp437.h"
#include "platform.h"

// The maker's city line (also on the order form) and the notice line at the
// foot of the title frame.
extern const std::string_view MAKER_CITY_LINE = "Brennick Hollow, Ostervale";
extern const std::string_view MAKER_NOTICE_LINE = "Copyright (c) Varnok Scientific Company";

ScreenText piece(int column, int row, std::string_view utf8) {
    return piece(column, row, SCREEN_TEXT_COLOR, SCREEN_BACKGROUND_COLOR, utf8);
}

// Column and row are narrowed to a byte, so they have to lie within 0 to 255.
ScreenText piece(int column, int row, uint8_t text_color, uint8_t background_color, std::string_view utf8) {
    return ScreenText{uint8_t(column), uint8_t(row), text_color, background_color, cp437(utf8)};
}

Screen pieces_from_picture(int first_row, std::string_view rows) {
    Screen screen;
    if (!rows.empty() && rows.front() == '\n') rows.remove_prefix(1);
    int row = first_row;
    while (!rows.empty()) {
        size_t end = rows.find('\n');
        // Converted before any counting: a box-drawing character takes several bytes in UTF-8 but
        // one here, so byte positions equal screen columns.
        std::string line = cp437(rows.substr(0, end));
        size_t first = line.find_first_not_of(' ');
        if (first != std::string::npos) {
            size_t last = line.find_last_not_of(' ');
            // Positions count from 0 and columns from 1: a line of two blanks, "AB C" and a blank
            // gives "AB C" at column 3. Blanks inside the text are kept.
            screen.push_back({uint8_t(first + 1), uint8_t(row), SCREEN_TEXT_COLOR, SCREEN_BACKGROUND_COLOR,
                              line.substr(first, last - first + 1)});
        }
        // The last line may lack a newline. If it has one, the rest is empty and the loop ends
        // without an extra row.
        if (end == std::string_view::npos) break;
        rows.remove_prefix(end + 1);
        // Blank lines advance the row too, which keeps the lines below them in place.
        ++row;
    }
    return screen;
}

namespace {

struct FrameChars {
    uint8_t top_left, horizontal, top_right, vertical, bottom_left, bottom_right;
};
constexpr FrameChars DOUBLE_LINE{201, 205, 187, 186, 200, 188};
constexpr FrameChars SINGLE_LINE{218, 196, 191, 179, 192, 217};

// A side of a frame: a corner, a run of the horizontal, a corner.
std::string side_line(uint8_t first, uint8_t run, size_t run_length, uint8_t last) {
    std::string line(1, char(first));
    line.append(run_length, char(run));
    line.push_back(char(last));
    return line;
}

// Needs right greater than left, because the run length is unsigned. From column 10 to 20 the run
// is 9, and with the corners the side covers 11 columns.
void add_frame(Screen& screen, int left, int top, int right, int bottom, uint8_t fg, uint8_t bg,
               const FrameChars& ch) {
    const size_t run = size_t(right - left - 1);
    screen.push_back({uint8_t(left), uint8_t(top), fg, bg, side_line(ch.top_left, ch.horizontal, run, ch.top_right)});
    // Each side is a piece of one character, so the inside is not written and text already there
    // survives.
    for (int row = top + 1; row < bottom; ++row) {
        screen.push_back({uint8_t(left), uint8_t(row), fg, bg, std::string(1, char(ch.vertical))});
        screen.push_back({uint8_t(right), uint8_t(row), fg, bg, std::string(1, char(ch.vertical))});
    }
    screen.push_back(
        {uint8_t(left), uint8_t(bottom), fg, bg, side_line(ch.bottom_left, ch.horizontal, run, ch.bottom_right)});
}

}  // namespace

void add_double_frame(Screen& screen, int left, int top, int right, int bottom, uint8_t text_color,
                      uint8_t background_color) {
    add_frame(screen, left, top, right, bottom, text_color, background_color, DOUBLE_LINE);
}

void add_single_frame(Screen& screen, int left, int top, int right, int bottom, uint8_t text_color,
                      uint8_t background_color) {
    add_frame(screen, left, top, right, bottom, text_color, background_color, SINGLE_LINE);
}

// Where parts overlap, the later one shows, since pieces are written in list order.
Screen joined(std::initializer_list<Screen> parts) {
    Screen all;
    for (const Screen& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

Screen double_frame(int left, int top, int right, int bottom) {
    Screen frame;
    add_double_frame(frame, left, top, right, bottom);
    return frame;
}

Screen single_frame(int left, int top, int right, int bottom) {
    Screen frame;
    add_single_frame(frame, left, top, right, bottom);
    return frame;
}

// The piece's colours stay set on the console afterwards.
void write_piece(const ScreenText& p) {
    con_goto(p.column, p.row);
    con_text_color(p.text_color);
    con_text_background(p.background_color);
    con_write(p.text);
}

void write_pieces(const Screen& screen) {
    for (const ScreenText& p : screen) write_piece(p);
}

void write_screen(const Screen& screen) {
    // The colours come before the clear so that the emptied screen takes them.
    con_text_color(SCREEN_TEXT_COLOR);
    con_text_background(SCREEN_BACKGROUND_COLOR);
    con_clear();
    write_pieces(screen);
}

void draw_title_frame(std::string_view prompt) {
    const std::string side(1, char(186));
    // The braces list characters, giving a blank for column 1 and the frame side for column 2.
    const std::string blank_side = {' ', char(186)};
    // Takes text already in code page 437. Going through piece() would read the frame bytes as
    // UTF-8.
    auto grey = [](int column, int row, const std::string& text) {
        write_piece({uint8_t(column), uint8_t(row), SCREEN_TEXT_COLOR, SCREEN_BACKGROUND_COLOR, text});
    };

    con_text_color(SCREEN_TEXT_COLOR);
    con_text_background(SCREEN_BACKGROUND_COLOR);
    con_clear();
    // The leading blank fills column 1; 76 horizontals and two corners then cover columns 2 to 79,
    // matching the sides below.
    grey(1, 1, ' ' + side_line(201, 205, 76, 187));
    grey(1, 2, blank_side);
    grey(28, 2, "Varnok Scientific Company");
    grey(79, 2, side);
    grey(1, 3, blank_side);
    grey(31, 3, std::string(MAKER_CITY_LINE));
    grey(79, 3, side);
    for (int row = 4; row <= 21; ++row) {
        grey(1, row, blank_side);
        grey(79, row, side);
    }
    // Four characters fill columns 1 to 4, so the yellow prompt follows at column 5.
    grey(1, 22, {' ', char(186), ' ', ' '});
    // The prompt is stored without conversion, so it has to be plain ASCII or code page 437, as
    // both prompts in the header are.
    write_piece({5, 22, YELLOW, SCREEN_BACKGROUND_COLOR, std::string(prompt)});
    grey(79, 22, side);
    grey(1, 23, blank_side);
    grey(79, 23, side);
    grey(1, 24, blank_side);
    grey(27, 24, std::string(MAKER_NOTICE_LINE));
    grey(79, 24, side);
    grey(1, 25, ' ' + side_line(200, 205, 76, 188));
}
