// Checks over a flash-card bank: where each card's pieces lie, how its
// answer is rewritten, what its boxes cover, and what the screen shows.
// Each check returns the faults it found as readable lines (empty: none),
// so that a test can print them all for every card of a bank at once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "flashcards/flashcard.h"
#include "platform/scripted.h"

using Faults = std::vector<std::string>;

struct CellPos {
    int column, row;
};

// ---- the screen a card should show -------------------------------------------

struct Cell {
    uint8_t ch, attr;
};
// 80 x 25 cells; cells[row - 1][column - 1].
struct Page {
    Cell cells[25][80];
};

uint8_t attr_of(uint8_t text_color, uint8_t background_color);

// Cleared light grey on blue, the frame, then the question pieces in order.
Page card_question_page(const FlashCard& card);
// The question page with the answer lines written over it, black on green.
Page card_answer_page(const FlashCard& card);

// ---- boxes ----------------------------------------------------------------------

// A message box at (x, y) of `lines` lines of up to `width` characters: its
// face spans x..x+width+3, y..y+lines+1, its shadow one column right and one
// row down of that.
struct BoxArea {
    int x, y, width, lines;
};
bool box_covers(const BoxArea& box, int column, int row);
// The reveal box ("Press any key to" / "reveal the answer") and the continue
// box ("Press any key to continue") of a plain card.
BoxArea reveal_box_area(const FlashCard& card);
BoxArea continue_box_area(const FlashCard& card);

// The reveal box lying over any cell of a question piece.
Faults reveal_box_faults(const FlashCard& card);
// The continue box lying over any cell of a question piece or an answer line.
Faults continue_box_faults(const FlashCard& card);

// ---- layout -------------------------------------------------------------------

// Every question piece and answer line strictly inside the frame and short
// of column 80; no two question pieces sharing a cell, nor two answer lines;
// no empty piece.
Faults placement_faults(const FlashCard& card);

// How a card rewrites its right choice.
struct RewriteRule {
    // Written in the columns just before the digit on the first rewritten
    // row: "==>", "=>", or empty where no mark is written.
    std::string_view mark;
    // Column of the choices' digits.
    int digit_column;
    // Where each answer line begins, in order; the first holds the digit.
    std::vector<CellPos> starts;
    // Cells where the rewrite may show something else than the question
    // screen shows there (besides the mark).
    std::vector<CellPos> differing = {};
};

// The answer lines against the rule: black (0) on green (2), one per start,
// the first row's digit being the right choice's with its point, the mark
// in the columns before the digit, every other cell as the question screen
// shows it from the start column, and each line ending where its row's
// text ends.
Faults rewrite_faults(const FlashCard& card, const RewriteRule& rule);

// ---- what the screen shows -----------------------------------------------------

// The screen as it stands now, as a snapshot (cursor included), for a
// look between the steps of a program.
Snapshot screen_now();

// Cells of `shot` that differ from `expected` in character or colours,
// leaving out those under `box` (pass nullptr to compare every cell).
Faults page_faults(const Snapshot& shot, const Page& expected, const BoxArea* box);

// The black-on-green bar as the screen shows it after the reveal: on each
// row of `starts`, black on green exactly from its start column to the end
// of that row's text on the question screen; every other cell inside the
// frame, and the frame itself, light grey on blue. Cells under the
// continue box are left out.
Faults green_bar_faults(const Snapshot& shot, const FlashCard& card, const std::vector<CellPos>& starts);

// The box's face and text as the library draws it: the frame and face at
// the box's place, the lines from column x+2 of rows y+1.., white on green.
Faults reveal_box_shown_faults(const Snapshot& shot, const FlashCard& card);
Faults continue_box_shown_faults(const Snapshot& shot, const FlashCard& card);

// Faults joined one per line, with a prefix, for a test's failure message.
std::string describe(std::string_view what, const Faults& faults);
