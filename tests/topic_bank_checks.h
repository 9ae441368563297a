// Checks over a topic program's bank, shared by the bank tests: where the
// menus stand, that the screens' pieces fit and do not overlap, that the
// frames are where the bank says, and helpers that read text and numbers
// back out of a screen's pieces.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "topics/topic.h"

// Columns and rows of a rectangle, both ends included.
struct CellRect {
    int left, top, right, bottom;
};

struct Cell {
    int column, row;
};

// The menu's frame (columns x to x+w+3, rows y to y+n+1, w the longest
// label, n the item count) is `expected`, and with its shadow one column
// right and one row down it stays on the 80 x 25 screen.
// The longest label of the question's menu: its width w.
size_t widest_label(const TopicQuestion& q);
// The question with a centred menu put where the library puts it.
TopicQuestion placed(const TopicQuestion& q);
// The menu's frame and shadow, where the library draws them.
CellRect menu_area(const TopicQuestion& q);

::testing::AssertionResult menu_has_rect(const TopicQuestion& q, const CellRect& expected);

// Every piece has text, starts on the screen and ends short of column 80.
::testing::AssertionResult pieces_short_of_column_80(const Screen& screen);

// No two pieces cover the same cell, except at the cells in `allowed`
// (where the bank writes one piece over another on purpose).
::testing::AssertionResult no_overlapping_pieces(const Screen& screen, const std::vector<Cell>& allowed = {});

// The screen holds a frame with these corners, made of the pieces that
// add_double_frame / add_single_frame give: its top and bottom sides as
// whole pieces and a side character at each end of every row between.
::testing::AssertionResult has_double_frame(const Screen& screen, const CellRect& corners);
::testing::AssertionResult has_single_frame(const Screen& screen, const CellRect& corners);

// Every piece that is not part of the double frame with these corners lies
// strictly inside it.
::testing::AssertionResult inside_double_frame(const Screen& screen, const CellRect& corners);

// No character of the screen other than a blank or a frame character
// lies under the question's menu or its shadow, where the menu would hide
// it (columns x to x+w+4, rows y to y+n+2).
::testing::AssertionResult text_clear_of_menu(const Screen& screen, const TopicQuestion& q);

// The screen as the user sees it: 25 rows of 80 code-page-437 characters,
// the pieces written in order over blanks.
std::vector<std::string> screen_rows(const Screen& screen);

// Row `row` (1-based) of the screen, trailing blanks removed.
std::string screen_row(const Screen& screen, int row);

// The first row (1-based) holding `text`, 0 when none does.
int row_holding(const Screen& screen, std::string_view text);

// The number written right after the first occurrence of `phrase` on the
// screen (blanks skipped; "1,200" reads as 1200, ".05" as 0.05). Fails the
// test and gives NaN when the phrase or the number is missing.
double number_after(const Screen& screen, std::string_view phrase);

// Every number on one row, left to right.
std::vector<double> numbers_on_row(const Screen& screen, int row);

// The value a choice label gives, after its "k." number: "3. .191" is
// 0.191, "2. 500 miles" is 500. NaN when the label holds no value.
double label_value(std::string_view label);

// The number of decimals a choice label gives its value (".191": 3).
int label_decimals(std::string_view label);
