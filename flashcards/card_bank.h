// Helpers the flash-card banks write their rewrites with: the right choice
// as the question screen shows it, black on the green the reveal box leaves.
#pragma once

#include <cstdint>
#include <string_view>

#include "flashcard.h"

constexpr uint8_t ANSWER_TEXT = 0;        // black
constexpr uint8_t ANSWER_BACKGROUND = 2;  // the green the reveal box leaves

// A rewritten row that is not the row as shown, black on green as it
// stands.
ScreenText answer_row(int column, int row, std::string_view text);

// A row of the right choice written again from `column`, black on green:
// blanks up to where the first piece of `shown` on `row` at or right of
// `column` begins, then that piece exactly as shown (no text where there is
// none).
ScreenText rewritten(const Screen& shown, int column, int row);

// The same for the right choice's first row, with the mark in the columns
// just before its digit (left out where there is no room for it).
ScreenText marked(const Screen& shown, int column, int row, std::string_view mark = ANSWER_MARK);
