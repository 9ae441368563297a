// Screens as lists of text pieces, and the title frame every program draws.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// One piece of a screen: text in code page 437 at a 1-based column and row.
struct ScreenText {
    uint8_t column;
    uint8_t row;
    uint8_t text_color;
    uint8_t background_color;
    std::string text;
};

using Screen = std::vector<ScreenText>;

constexpr uint8_t SCREEN_TEXT_COLOR = 7;        // light grey
constexpr uint8_t SCREEN_BACKGROUND_COLOR = 1;  // blue
constexpr uint8_t YELLOW = 14;

// A light-grey-on-blue piece; the text is UTF-8 with box-drawing characters
// written as themselves, stored as code page 437.
ScreenText piece(int column, int row, std::string_view utf8);
ScreenText piece(int column, int row, uint8_t text_color, uint8_t background_color, std::string_view utf8);

// Pieces from a picture of rows, light grey on blue: line k of `rows` is
// screen row first_row + k, its characters counted from column 1; each line
// becomes one piece from its first to its last character that is not a
// blank. A blank line gives no piece. A leading newline is skipped, so the
// picture can start on the line after R"( .
Screen pieces_from_picture(int first_row, std::string_view rows);

// A double-line frame from (left, top) to (right, bottom), as pieces: the
// top side, one piece per side per row between, the bottom side.
void add_double_frame(Screen& screen, int left, int top, int right, int bottom,
                      uint8_t text_color = SCREEN_TEXT_COLOR, uint8_t background_color = SCREEN_BACKGROUND_COLOR);
// The same with single-line characters (tables, note boxes).
void add_single_frame(Screen& screen, int left, int top, int right, int bottom,
                      uint8_t text_color = SCREEN_TEXT_COLOR, uint8_t background_color = SCREEN_BACKGROUND_COLOR);

// Screens put together from parts, in order.
Screen joined(std::initializer_list<Screen> parts);
// A frame as a screen of its own, light grey on blue.
Screen double_frame(int left, int top, int right, int bottom);
Screen single_frame(int left, int top, int right, int bottom);

// Writes one piece: cursor to its place, its colours, its characters.
void write_piece(const ScreenText& piece);
// Writes the pieces in order (no clearing).
void write_pieces(const Screen& screen);
// Clears the screen light grey on blue and writes the pieces in order.
void write_screen(const Screen& screen);

constexpr std::string_view MODULE_PROMPT = "Press Any Key to Continue.......... ";
constexpr std::string_view CLOSING_PROMPT = "Press ENTER to Continue.......... ";
extern const std::string_view MAKER_CITY_LINE;    // row 3 from column 31
extern const std::string_view MAKER_NOTICE_LINE;  // row 24 from column 27

void draw_title_frame(std::string_view prompt);
