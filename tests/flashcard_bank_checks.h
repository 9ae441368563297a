// Checks over a flash-card bank: where each card's pieces lie, how its
// answer is rewritten, what its boxes cover, and what the screen shows;
// and the readings of a screen and the whole runs the bank tests share.
// Each check returns the faults it found as readable lines (empty: none),
// so that a test can print them all for every card of a bank at once.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "flashcard.h"
#include "scripted.h"

using Faults = std::vector<std::string>;

struct CellPos {
    int column, row;
};

// Attributes as the screen holds them, and the chime's three 80 ms notes.
constexpr uint8_t GREY_ON_BLUE = 0x17;
constexpr uint8_t BLACK_ON_GREEN = 0x20;
constexpr uint8_t WHITE_ON_BLACK = 0x0F;
constexpr uint8_t WHITE_ON_BROWN = 0x6F;
constexpr uint64_t CHIME_MS = 240;

// The card of a bank that bears `number` (a test failure, and the first
// card, where there is none).
const FlashCard& card_numbered(const FlashCardModule& bank, int number);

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

// `length` characters of a page from (column, row); of a card's question page.
std::string shown_text(const Page& page, int column, int row, int length);
std::string shown_text(const FlashCard& card, int column, int row, int length);
// Without the blanks at either end.
std::string trimmed(const std::string& s);
// The text of a row of the question page between the frame's sides, trimmed.
std::string row_words(const FlashCard& card, int row);
// The last column of a row's text inside the frame on the question page, 0
// for a blank row.
int text_end(const FlashCard& card, int row);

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
// The continue box lying over any cell of an answer line.
Faults continue_box_over_answer_faults(const FlashCard& card);
// Both boxes of every card of a bank, each fault headed by its card.
Faults bank_box_faults(const FlashCardModule& bank);

// ---- layout -------------------------------------------------------------------

// Every question piece and answer line strictly inside the frame and short
// of column 80; no two question pieces sharing a cell, nor two answer lines;
// no empty piece.
Faults placement_faults(const FlashCard& card);
// The same for every card of a bank, each fault headed by its card.
Faults bank_placement_faults(const FlashCardModule& bank);

// What a plain card's own fields should hold.
struct CardFields {
    int number;
    int frame_left, frame_right, frame_top, frame_bottom;
    int choice_count, right_choice;
    int reveal_row, continue_row;
};
// The card's fields against `want`, its reveal box centred across and no
// case study behind it.
Faults card_field_faults(const FlashCard& card, const CardFields& want);

// The rows of each choice, written choice by choice with "/" between and
// "-" for a run of rows: "7/9-10/12" -> {{7}, {9, 10}, {12}}.
std::vector<std::vector<int>> parse_choice_rows(const std::string& text);

// The question pieces on `row`, in order.
std::vector<const ScreenText*> pieces_on_row(const FlashCard& card, int row);
// The one question piece on `row`, which must begin at `column`; nullptr
// (and a fault) otherwise.
const ScreenText* piece_at(const FlashCard& card, int row, int column, Faults& faults);
// The piece begins with `lead`, then exactly `blanks` blanks, then text.
void expect_lead(const ScreenText* p, const std::string& lead, int blanks, Faults& faults);

// An item of a card (the question, a choice, a lettered statement) on its
// `rows`: the first holds one piece from `column` that begins with `label`
// and `blanks` blanks; each further row one piece from `continuation_column`.
// The rows are added to `listed`.
void check_item(const FlashCard& card, const std::string& label, const std::vector<int>& rows, int column,
                int blanks, int continuation_column, std::vector<int>& listed, Faults& faults);
// Items labelled in turn from `first_label` ('1' for choices, 'A' for
// statements), each with its point, laid out alike.
void check_items(const FlashCard& card, const std::vector<std::vector<int>>& items, char first_label, int column,
                 int blanks, int continuation_column, std::vector<int>& listed, Faults& faults);
// No question piece on a row that is not `listed`, none reaching the
// column before the right side, and every one light grey on blue.
void check_rows_listed(const FlashCard& card, const std::vector<int>& listed, Faults& faults);

// A card's rewrite starts: one for each row of the right choice, in order,
// each from `start_column`.
Faults rewrite_layout_faults(const std::vector<CellPos>& starts, const std::vector<std::vector<int>>& choices,
                             int right_choice, int start_column);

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

// A snapshot's cells as a page, to compare other screens with.
Page page_of(const Snapshot& shot);

// The title frame alone, as a program draws it first.
Snapshot title_frame_screen();

// The question screen as the card itself draws it (the script is reset).
Snapshot question_screen(const FlashCard& card);

// Columns first..last of a row all blank; the first and the last that is
// not (0 where every one is).
bool blank(const Snapshot& s, int row, int first, int last);
int first_char(const Snapshot& s, int row, int first, int last);
int last_char(const Snapshot& s, int row, int first, int last);

// A double-line frame from (left, top) to (right, bottom) on the screen,
// and nothing beside it outside the frame, nor on the rows above or below.
Faults drawn_frame_faults(const Snapshot& s, int left, int top, int right, int bottom);
// Choices as drawn: "k. " at choice_column on each choice's first row, its
// text right after; each further row starts where that text does. Each
// row's start is added to `starts` (row: column).
Faults drawn_choice_faults(const Snapshot& s, int choice_column, const std::vector<std::vector<int>>& choices,
                           std::map<int, int>& starts);
// Inside the frame, each row of `starts` begins at its column and every
// other row is blank.
Faults row_start_faults(const Snapshot& s, int left, int top, int right, int bottom,
                        const std::map<int, int>& starts);

// What a whole run of a program left: its exit code, the script items it
// did not take, the screen at each wait, and the screen at the end.
struct WholeRun {
    int code = -2;
    size_t pending = 0;
    std::vector<Snapshot> snaps;
    Snapshot final_page{};
};
// Runs the bank's program on the script queued so far.
WholeRun run_whole_module(const FlashCardModule& bank);

// Every cell blank, white on black, as close_down leaves the screen.
Faults cleared_screen_faults(const Snapshot& shot);

// The snapshots of a run, the introductory box first and then each card's
// reveal and continue box: each reveal box comes `rise_ms` after the box
// before it (the rising sweep), each continue box CHIME_MS after its
// reveal box.
Faults rise_and_chime_faults(const std::vector<Snapshot>& snaps, uint64_t rise_ms);

// One line of the introductory box: its text from column `first` of `row`.
struct IntroLine {
    int row, first;
    const char* text;
};
// The brown introductory box from column `left` to `right`, rows 8-15: its
// face and corners, its black shadow one column right and one row down,
// each line white on brown with only blanks beside it, and the other rows
// of the face blank.
Faults intro_box_faults(const Snapshot& shot, int left, int right, const std::vector<IntroLine>& lines);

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

// The screen while a card's reveal box waits: the question page outside
// the box, and the box itself.
Faults reveal_wait_faults(const Snapshot& shot, const FlashCard& card);
// The screen while its continue box waits: the answer page outside the
// box, and the box itself.
Faults continue_wait_faults(const Snapshot& shot, const FlashCard& card);

// Faults joined one per line, with a prefix, for a test's failure message.
std::string describe(std::string_view what, const Faults& faults);
