// Checks over a topic program's bank, shared by the bank tests: where the
// menus stand, that the screens' pieces fit and do not overlap, that the
// frames are where the bank says, helpers that read text and numbers back
// out of a screen's pieces, and the drivers that take a question (or the
// whole program) through the scripted backend and tell what each snapshot
// shows and which sounds were heard.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "scripted.h"
#include "topic.h"

// Console attributes (background in the high nibble).
constexpr uint8_t GREY_ON_BLUE = 0x17;  // the screens' text and frames
constexpr uint8_t WHITE_ON_RED = 0x4F;  // the correct box's lines
constexpr uint8_t BAR = 0x70;           // the menu item under the bar

// Columns and rows of a rectangle, both ends included.
struct CellRect {
    int left, top, right, bottom;
};

struct Cell {
    int column, row;
};

// The longest label of the question's menu: its width w.
size_t widest_label(const TopicQuestion& q);
// The question with a centred menu put where the library puts it.
TopicQuestion placed(const TopicQuestion& q);
// The menu's frame and shadow, where the library draws them.
CellRect menu_area(const TopicQuestion& q);

// The menu's frame (columns x to x+w+3, rows y to y+n+1, w the longest
// label, n the item count) is `expected`, and with its shadow one column
// right and one row down it stays on the 80 x 25 screen.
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

// Both: the screen is framed by that double frame, all else within it.
::testing::AssertionResult framed_by_double_frame(const Screen& screen, const CellRect& corners);

// No character of the screen other than a blank or a frame character
// lies under the question's menu or its shadow, where the menu would hide
// it (columns x to x+w+4, rows y to y+n+2).
::testing::AssertionResult text_clear_of_menu(const Screen& screen, const TopicQuestion& q);

// A question's two screens as a bank's table gives their frames: each
// framed by its double frame, every piece short of column 80, no two
// pieces on one cell, and no text under the placed menu.
void expect_screens_framed_and_clear(const TopicQuestion& q, const CellRect& question_frame,
                                     const CellRect& explanation_frame);

// The question has `choices` choices, and the right one is item `right`
// with exactly this label.
void expect_right_choice(const TopicQuestion& q, int choices, int right, std::string_view label);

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

// ---- where the text stands ---------------------------------------------------

// Text `length` characters long from (column, row) of the screen as shown.
std::string text_at(const Screen& screen, int column, int row, size_t length);

// A character of the double-line frame; or of that frame or a single-line
// box.
bool is_double_frame_char(char c);
bool is_frame_or_box_char(char c);

// What a row's text leaves aside besides blanks: the double frame, or the
// double frame and the single-line boxes.
enum class Aside { DoubleFrame, FramesAndBoxes };

// The first and last column (1-based) of what row `row` holds, the blanks
// and the characters set aside left out; {0, 0} when it holds nothing else.
std::pair<int, int> text_span(const Screen& screen, int row, Aside aside = Aside::DoubleFrame);
// text_span(...).first: the row's first column of text, 0 for none.
int first_text_column(const Screen& screen, int row, Aside aside = Aside::DoubleFrame);
// The rows that hold text (the double frame aside).
std::set<int> text_rows(const Screen& screen);
// Row -> first column of text, for every row that holds text.
std::map<int, int> first_text_columns(const Screen& screen);

// Row `row` as shown with the double frame's characters blanked and the
// trailing blanks removed.
std::string unframed_row(const Screen& screen, int row);

// The screen's words as one line: its rows, the double frame blanked,
// joined by a blank, each run of blanks made one, in lower case; so a
// phrase broken over two rows reads whole.
std::string screen_prose(const Screen& screen);

// The corners of the screen's double frame (its top-left corner piece and
// the run of sides it starts); {0, 0, 0, 0} when it has none.
CellRect double_frame_corners(const Screen& screen);

// How many cells of the screen as shown hold the character c.
int count_char(const Screen& screen, unsigned char c);

// Every piece light grey on blue.
::testing::AssertionResult pieces_grey_on_blue(const Screen& screen);

// Every number in a line of text (a choice label, say), left to right.
std::vector<double> numbers_in(std::string_view text);

// The value written to `decimals` decimals, as printf rounds it.
std::string rounded(double value, int decimals);

// The chance that a standard normal reading lies above z.
double normal_upper_tail(double z);

// ---- choices and keyed answers ----------------------------------------------

// The longest label among the question's wrong choices.
size_t widest_wrong_choice(const TopicQuestion& q);

// Whether a wrong choice may give no figure ("None of the above") or must
// give one.
enum class WrongChoices { MayBeWords, AllFigures };
// How far a wrong choice's figure stands from the right one's: any other
// value, or more than half a unit of the right choice's printed decimals.
enum class StandOff { AnyOtherValue, BeyondRounding };

// The right choice's value is the computed answer to its printed decimals;
// no wrong choice gives that value (nor, BeyondRounding, one that rounds
// to it).
void expect_keyed(const TopicQuestion& q, double computed, WrongChoices words = WrongChoices::MayBeWords,
                  StandOff stand_off = StandOff::AnyOtherValue);

// `names` holds, in choice order, words that tell each choice from the
// others ("" leaves a choice aside). The explanation, read as prose and cut
// into clauses at ". ", "; " and ": ", names the right choice in a clause
// that speaks of `subject` and names no other choice in any such clause
// (with no subject, every clause counts). So a key moved to another choice,
// or an explanation that backs a wrong choice, fails it, while a reworded
// explanation that still backs the right one passes.
::testing::AssertionResult explanation_names_only_the_keyed_choice(const TopicQuestion& q,
                                                                   const std::vector<std::string_view>& names,
                                                                   std::string_view subject = {});

// Each entry of `names` ("" aside) stands in its own choice's label, case
// aside.
::testing::AssertionResult names_stand_in_their_labels(const TopicQuestion& q,
                                                       const std::vector<std::string_view>& names);

// ---- the questions at work on the scripted backend --------------------------

// What a snapshot shows under the open menu or box.
enum class Shows { Question, Explanation, CorrectBox, Other };

// The correct box with its shadow.
constexpr CellRect CORRECT_BOX_AREA{27, 9, 54, 15};

// The colours a screen is shown in: light grey on blue in every cell, or
// each piece's own (light grey on blue where no piece stands).
enum class Colours { GreyOnBlue, OfThePieces };

// The snapshot shows `screen` exactly, character and colour, in every cell
// outside `hidden`.
::testing::AssertionResult shows_screen(const Snapshot& s, const Screen& screen, const CellRect& hidden,
                                        Colours colours = Colours::GreyOnBlue);

// The correct box as every topic program shows it: its frame at columns
// 27-53, rows 9-14, its four lines white on red (the first and third
// blank) and its shadow.
bool correct_box_shown(const Snapshot& s);

// The question's screen under the correct box: Question, Explanation or
// Other.
Shows under_correct_box(const Snapshot& s, const TopicQuestion& q, Colours colours = Colours::GreyOnBlue);

// The correct box over one of the question's screens, or which screen
// stands under the menu; Other for anything else.
Shows what_shows(const Snapshot& s, const TopicQuestion& q, Colours colours = Colours::GreyOnBlue);

// The menu as drawn where it belongs: its frame's corners, every label in
// its place, and the one item under the bar, numbered from 1; 0 with no
// item under the bar, -1 when the menu is not there as it should be.
int highlighted_item(const Snapshot& s, const TopicQuestion& q);

// Rising sweeps, falling sweeps and chimes started in [from_ms, to_ms) of
// the run's tones.
int rises(uint64_t from_ms = 0, uint64_t to_ms = UINT64_MAX);
int falls(uint64_t from_ms = 0, uint64_t to_ms = UINT64_MAX);
int chimes(uint64_t from_ms = 0, uint64_t to_ms = UINT64_MAX);

// Queues the arrow keys that move the bar from item `from` to item `to`;
// returns the number of script items queued.
size_t move_bar(int from, int to);

// One question between start-up and exit. When the script runs out the
// program is left inside a menu; its saved screens are released here.
int run_one_question(const TopicQuestion& q);

// The sweep an explanation is heard with.
enum class Sweep { Rising, Falling };

// Enter on each item of the question in turn, each from a fresh start, and
// Enter once more. `items` gives what each item draws: Q the question
// screen again, E the explanation (heard with `explanation`), C the correct
// box (whose Enter ends the question). Checks the bar, the screen after the
// first Enter (shown in `colours`), the exit code, and the sounds over the
// run and between the two waits.
void expect_dispatch_of_every_item(const TopicQuestion& q, std::string_view items, Sweep explanation,
                                   Colours colours = Colours::GreyOnBlue);

// One step of a question's way through the program: Enter on a wrong
// choice (the second item where the first is right), on the question item,
// on Assist or on the right choice; Esc in the menu; a blank on the
// correct box.
enum class Step { Wrong, Escape, QuestionItem, Assist, Right, OtherKey };

// The whole program: 'x' on the introductory box, each question by `route`
// (which ends on Right) and Enter on its correct box. Checks the exit code,
// that the script is used up, and at each wait after a step what stands
// on the screen (in `colours`), where the bar is and the sounds since the
// wait before (the explanations of the questions numbered in
// `rising_explanations` rise, the others fall). What the introductory box
// and the run as a whole show is left to the caller (script_snapshots(),
// script_tones()).
void run_every_question_by(const TopicModule& module, const std::vector<Step>& route,
                           const std::set<int>& rising_explanations = {}, Colours colours = Colours::GreyOnBlue);

// With the right choice first in the menu: a left click takes it like
// Enter, a left click on the correct box does not confirm (the menu opens
// again on the right choice); two Enters end the question.
void expect_click_takes_without_confirming(const TopicQuestion& q);

// With the bar moved to item `bar` (not the right choice): Esc, a letter
// and F1 each bring the same menu back over the question screen; then the
// right choice, and mouse motion over the correct box leaves it open; Enter
// ends the question, and nothing falls.
void expect_other_keys_keep_the_question(const TopicQuestion& q, int bar, Colours colours = Colours::GreyOnBlue);
