// Helpers the flash-card banks write their cards with: the rewrite of the
// right choice, black on the green the reveal box leaves, and a plain card.
#pragma once

#include <cstdint>
#include <string_view>

#include "flashcard.h"

constexpr uint8_t ANSWER_TEXT = 0;        // black
constexpr uint8_t ANSWER_BACKGROUND = 2;  // the green the reveal box leaves

// The rewrite of the right choice from a picture of its rows: each line of
// the picture from start_column to its last character, black on green, so
// that the bar begins in start_column on every row.
Screen rewrite_rows(int start_column, int first_row, std::string_view rows);

// One rewritten row whose blanks matter, black on green as it stands.
ScreenText answer_row(int column, int row, std::string_view text);

// A row of the right choice written again from `column`, black on green:
// blanks up to where the first piece of `shown` on `row` at or right of
// `column` begins, then that piece exactly as shown (no text where there is
// none).
ScreenText rewritten(const Screen& shown, int column, int row);

// The same for the right choice's first row, with the mark in the three
// columns before its digit (left out where there is no room for it).
ScreenText marked(const Screen& shown, int column, int row);

// A card without a case study, its reveal box centred across, in a frame
// from row 2 to row 24.
FlashCard plain_card(uint8_t number, uint8_t frame_left, uint8_t frame_right, Screen question,
                     uint8_t choice_count, uint8_t right_choice, Screen answer_lines,
                     int16_t reveal_row = DEFAULT_REVEAL_ROW, int16_t continue_row = DEFAULT_CONTINUE_ROW);
