/*
 * Checks flash cards two ways and reports mismatches as text in a Faults list, where an empty list
 * means a pass. The first way reads card data alone: piece positions, labels, box areas and the
 * answer rewrite. The second runs drawing code under a script, captures the screen as a Snapshot
 * and compares it with a Page built from the card. card_question_page and card_answer_page supply
 * the expected cells, while box_covers decides which cells a popup hides, so both ways share one
 * model. Columns run from 1 to 80 and rows from 1 to 25, and 1 is subtracted where Page::cells is
 * indexed.
 */
#include "flashcard_bank_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "popwin.h"

namespace {

constexpr uint8_t GREEN = 2;
constexpr uint8_t WHITE = 15;
constexpr uint8_t BLACK = 0;

// The longest line sets the box width in reveal_box_area, which reads it from entry 1 (17
// characters against 16). Rewording that makes entry 0 the longer one would need that index
// changed too.
constexpr std::string_view REVEAL_LINES[] = {"Press any key to", "reveal the answer"};
constexpr std::string_view CONTINUE_LINES[] = {"Press any key to continue"};

std::string at(int column, int row) {
    return "(" + std::to_string(column) + ", " + std::to_string(row) + ")";
}

// Codes 32 to 126 come out quoted and the rest as numbers, so a frame corner reads as #201 in a
// fault and not as a raw byte that a terminal may garble.
std::string shown(uint8_t ch) {
    if (ch >= 32 && ch < 127) return std::string("'") + char(ch) + "'";
    return "#" + std::to_string(ch);
}

// The high digit is the background and the low digit the text colour, matching attr_of: white on
// green is 0x2F.
std::string hex(uint8_t attr) {
    const char* digits = "0123456789ABCDEF";
    return std::string("0x") + digits[attr >> 4] + digits[attr & 15];
}

// Inclusive, so an empty text gives column - 1. Loops from p.column to this value then run zero
// times.
int last_column(const ScreenText& p) { return p.column + int(p.text.size()) - 1; }

void write_on(Page& page, const ScreenText& p, uint8_t attr) {
    for (size_t i = 0; i < p.text.size(); ++i) {
        int column = p.column + int(i);
        // Cells off the 80 by 25 screen are dropped without a fault, which keeps the index below
        // in range. Misplaced pieces are reported by placement_of and rewrite_faults instead.
        if (column < 1 || column > 80 || p.row < 1 || p.row > 25) continue;
        page.cells[p.row - 1][column - 1] = {uint8_t(p.text[i]), attr};
    }
}

Page blank_page() {
    Page page;
    // A cell that no piece writes still has an expected colour, so page_faults also catches a
    // blank drawn in the wrong attribute.
    for (auto& row : page.cells)
        for (Cell& cell : row) cell = {' ', attr_of(SCREEN_TEXT_COLOR, SCREEN_BACKGROUND_COLOR)};
    return page;
}

// The width is that of the text, and the drawn box is 4 columns wider. For 17 characters x is 38 -
// 8 = 30 and the right side 30 + 17 + 3 = 50; for 25 characters the box spans 26 to 54. Both have
// column 40 in the middle.
BoxArea centred_box(int row, int width, int lines) { return {38 - width / 2, row, width, lines}; }

// The text cells of `pieces` that lie under `box`.
void covered_cells(const Screen& pieces, const BoxArea& box, std::string_view what, std::string_view box_name,
                   Faults& faults) {
    for (const ScreenText& p : pieces) {
        for (int column = p.column; column <= last_column(p); ++column) {
            // One fault is added per covered cell, so a long overlap gives many entries. Blanks
            // inside a piece's text count as covered too.
            if (box_covers(box, column, p.row)) {
                faults.push_back(std::string(box_name) + " covers " + std::string(what) + " at " + at(column, p.row));
            }
        }
    }
}

// Strict comparisons keep the text off the frame's own rows and columns, since a piece there would
// overwrite the border in card_question_page.
bool inside_frame(const FlashCard& card, const ScreenText& p) {
    return p.row > card.frame_top && p.row < card.frame_bottom && p.column > card.frame_left &&
           last_column(p) < card.frame_right;
}

void placement_of(const FlashCard& card, const Screen& pieces, std::string_view what, Faults& faults) {
    for (size_t i = 0; i < pieces.size(); ++i) {
        const ScreenText& p = pieces[i];
        const std::string name = std::string(what) + " " + std::to_string(i + 1) + " at " + at(p.column, p.row);
        if (p.text.empty()) {
            faults.push_back(name + " is empty");
            // An empty piece has no last column worth testing, so the remaining checks are skipped
            // for it.
            continue;
        }
        // Column 80 itself is refused, so a piece may end at column 79 at the latest.
        if (last_column(p) >= 80) faults.push_back(name + " reaches column " + std::to_string(last_column(p)));
        if (!inside_frame(card, p)) {
            faults.push_back(name + " (to column " + std::to_string(last_column(p)) +
                             ") is not inside the frame " + std::to_string(card.frame_left) + "-" +
                             std::to_string(card.frame_right) + ", rows " + std::to_string(card.frame_top) + "-" +
                             std::to_string(card.frame_bottom));
        }
        // Comparing with earlier pieces alone reports a clashing pair once, under the later
        // piece's number. Two spans on one row overlap when each begins no later than the other
        // ends: 10-20 and 20-25 clash, 10-20 and 21-25 do not.
        for (size_t j = 0; j < i; ++j) {
            const ScreenText& q = pieces[j];
            if (q.row == p.row && q.column <= last_column(p) && p.column <= last_column(q)) {
                faults.push_back(name + " overlaps " + std::string(what) + " " + std::to_string(j + 1) + " at " +
                                 at(q.column, q.row));
            }
        }
    }
}

// The last column of the row's text inside the frame, 0 for a blank row.
int text_end(const Page& page, const FlashCard& card, int row) {
    // Scans leftwards from just inside the right side, so blanks within the text do not end the
    // search. Columns start at 1, which leaves 0 free to mean a blank row.
    for (int column = card.frame_right - 1; column > card.frame_left; --column) {
        if (page.cells[row - 1][column - 1].ch != ' ') return column;
    }
    return 0;
}

bool listed(const std::vector<CellPos>& cells, int column, int row) {
    return std::any_of(cells.begin(), cells.end(),
                       [&](const CellPos& c) { return c.column == column && c.row == row; });
}

void box_shown(const Snapshot& shot, const BoxArea& box, const std::string_view* lines, std::string_view name,
               Faults& faults) {
    // The 3 extra columns are a blank on either side of the text and the right side of the frame.
    // Together with the left side at box.x the box is width + 4 columns wide. box_covers uses the
    // same formulas, and the two must change together.
    const int right = box.x + box.width + 3;
    const int bottom = box.y + box.lines + 1;
    auto expect_char = [&](int column, int row, uint8_t ch, const char* role) {
        if (shot.char_at(column, row) != ch) {
            faults.push_back(std::string(name) + " " + role + " at " + at(column, row) + " shows " +
                             shown(shot.char_at(column, row)) + ", not " + shown(ch));
        }
    };
    auto expect_attr = [&](int column, int row, uint8_t attr, const char* role) {
        if (shot.attr_at(column, row) != attr) {
            faults.push_back(std::string(name) + " " + role + " at " + at(column, row) + " has colours " +
                             hex(shot.attr_at(column, row)) + ", not " + hex(attr));
        }
    };
    const uint8_t frame_attr = attr_of(BLACK, GREEN);
    for (int column = box.x; column <= right; ++column) {
        // Corners take their own codes and the columns between them take 205. Both horizontal
        // edges are checked in the same pass.
        uint8_t top = column == box.x ? 201 : column == right ? 187 : 205;
        uint8_t low = column == box.x ? 200 : column == right ? 188 : 205;
        expect_char(column, box.y, top, "frame");
        expect_char(column, bottom, low, "frame");
        expect_attr(column, box.y, frame_attr, "frame");
        expect_attr(column, bottom, frame_attr, "frame");
    }
    // Reads lines[0] up to lines[box.lines - 1], so the array passed in must hold at least
    // box.lines entries.
    for (int i = 0; i < box.lines; ++i) {
        const int row = box.y + 1 + i;
        expect_char(box.x, row, 186, "frame");
        expect_char(right, row, 186, "frame");
        for (int column = box.x + 1; column < right; ++column) {
            // Text starts two columns right of the left side, after one blank. With box.x at 30,
            // column 31 gives k = -1 and is plain face, while column 32 gives k = 0, the first
            // character.
            const int k = column - (box.x + 2);
            if (k >= 0 && k < int(lines[i].size())) {
                expect_char(column, row, uint8_t(lines[i][size_t(k)]), "text");
                expect_attr(column, row, attr_of(WHITE, GREEN), "text");
            } else {
                // Padding is checked for a blank on a green background, leaving its text colour
                // free because a blank does not show it. The 16-character reveal line has one such
                // extra cell before the usual right-hand blank.
                expect_char(column, row, ' ', "face");
                if ((shot.attr_at(column, row) >> 4) != GREEN) {
                    faults.push_back(std::string(name) + " face at " + at(column, row) + " is not green");
                }
            }
        }
    }
    // The shadow is the box moved one column right and one row down, less the part the box hides.
    // What remains is an L: column right + 1 from the second box row down, and row bottom + 1 from
    // box.x + 1 onwards.
    for (int row = box.y + 1; row <= bottom + 1; ++row) {
        for (int column = box.x + 1; column <= right + 1; ++column) {
            if (column <= right && row <= bottom) continue;  // the face
            expect_char(column, row, ' ', "shadow");
            if ((shot.attr_at(column, row) >> 4) != BLACK) {
                faults.push_back(std::string(name) + " shadow at " + at(column, row) + " is not black");
            }
        }
    }
}

// `faults` appended to `all`, each headed by `what`.
void add_faults(Faults& all, const std::string& what, const Faults& faults) {
    for (const std::string& fault : faults) all.push_back(what + ": " + fault);
}

// The screen while a box waits: `page` outside the box, and the box itself.
Faults box_wait_faults(const Snapshot& shot, const Page& page, const BoxArea& box, const std::string_view* lines,
                       std::string_view page_name, std::string_view box_name) {
    Faults faults;
    // Passing the box makes page_faults skip the cells under it and its shadow, which box_shown
    // then checks, so the two calls split the screen without a gap.
    add_faults(faults, std::string(page_name), page_faults(shot, page, &box));
    box_shown(shot, box, lines, box_name, faults);
    return faults;
}

}  // namespace

uint8_t attr_of(uint8_t text_color, uint8_t background_color) {
    // The background keeps three bits and the text colour four, so bit 7 of the attribute stays
    // clear. A background of 10 would come out as 2.
    return uint8_t(((background_color & 7) << 4) | (text_color & 15));
}

// The question is written after the frame, so a piece that strays onto the border replaces it
// here. The result is computed from the card alone, without running the drawing code.
Page card_question_page(const FlashCard& card) {
    Page page = blank_page();
    Screen frame;
    add_double_frame(frame, card.frame_left, card.frame_top, card.frame_right, card.frame_bottom);
    for (const ScreenText& p : frame) write_on(page, p, attr_of(p.text_color, p.background_color));
    for (const ScreenText& p : card.question_screen) write_on(page, p, attr_of(p.text_color, p.background_color));
    return page;
}

Page card_answer_page(const FlashCard& card) {
    Page page = card_question_page(card);
    // The rewrite goes over the question in black on green whatever colours the answer lines
    // carry. rewrite_faults checks those stored colours separately.
    for (const ScreenText& p : card.answer_lines) write_on(page, p, attr_of(BLACK, GREEN));
    return page;
}

// Returns a reference into the bank, so the bank must outlive its use.
const FlashCard& card_numbered(const FlashCardModule& bank, int number) {
    for (const FlashCard& card : bank.cards)
        if (card.number == number) return card;
    // A non-fatal failure: the test is marked failed but goes on, and the first card is returned
    // so the caller still has a valid reference. The bank must therefore hold at least one card.
    ADD_FAILURE() << "no card " << number;
    return bank.cards.front();
}

// The range is not checked: row must lie in 1 to 25, and column to column + length - 1 in 1 to 80.
std::string shown_text(const Page& page, int column, int row, int length) {
    std::string text;
    for (int c = column; c < column + length; ++c) text.push_back(char(page.cells[row - 1][c - 1].ch));
    return text;
}

std::string shown_text(const FlashCard& card, int column, int row, int length) {
    return shown_text(card_question_page(card), column, row, length);
}

// Strips blanks from both ends and keeps those between words. An all-blank string needs its own
// return, because find_first_not_of then gives npos, which is no usable start for substr.
std::string trimmed(const std::string& s) {
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Reads the columns strictly between the two sides, so border characters do not end up in the
// words.
std::string row_words(const FlashCard& card, int row) {
    return trimmed(shown_text(card, card.frame_left + 1, row, card.frame_right - card.frame_left - 1));
}

int text_end(const FlashCard& card, int row) { return text_end(card_question_page(card), card, row); }

// True for the box and for its shadow. A 17-character, two-line box at column 30, row 10 covers
// 30-50 on rows 10-13 plus 31-51 on rows 11-14. Cells (51, 10) and (30, 14) stay uncovered, so the
// page behind must still show there.
bool box_covers(const BoxArea& box, int column, int row) {
    const int right = box.x + box.width + 3;
    const int bottom = box.y + box.lines + 1;
    const bool face = column >= box.x && column <= right && row >= box.y && row <= bottom;
    const bool shadow = column >= box.x + 1 && column <= right + 1 && row >= box.y + 1 && row <= bottom + 1;
    return face || shadow;
}

BoxArea reveal_box_area(const FlashCard& card) {
    const int width = int(REVEAL_LINES[1].size());
    // BOX_CENTERED is a marker and not a column, so it has to be tested before reveal_x is used as
    // the box's left edge.
    if (card.reveal_x == BOX_CENTERED) return centred_box(card.reveal_row, width, 2);
    return {card.reveal_x, card.reveal_row, width, 2};
}

BoxArea continue_box_area(const FlashCard& card) {
    return centred_box(card.continue_row, int(CONTINUE_LINES[0].size()), 1);
}

Faults reveal_box_faults(const FlashCard& card) {
    Faults faults;
    // The answer lines are left out because the page behind this box is the question page, before
    // the rewrite, as reveal_wait_faults expects.
    covered_cells(card.question_screen, reveal_box_area(card), "the question screen", "the reveal box", faults);
    return faults;
}

Faults continue_box_faults(const FlashCard& card) {
    Faults faults;
    covered_cells(card.question_screen, continue_box_area(card), "the question screen", "the continue box", faults);
    // The question stays on screen around the rewritten answer while this box waits, so both
    // layers are checked. A cell present in both gives two faults with different wording.
    const Faults answer = continue_box_over_answer_faults(card);
    faults.insert(faults.end(), answer.begin(), answer.end());
    return faults;
}

// continue_box_faults already includes this list, so adding both to one report repeats the
// entries.
Faults continue_box_over_answer_faults(const FlashCard& card) {
    Faults faults;
    covered_cells(card.answer_lines, continue_box_area(card), "the rewritten answer", "the continue box", faults);
    return faults;
}

Faults bank_box_faults(const FlashCardModule& bank) {
    Faults faults;
    for (const FlashCard& card : bank.cards) {
        const std::string name = "card " + std::to_string(card.number);
        add_faults(faults, name, reveal_box_faults(card));
        add_faults(faults, name, continue_box_faults(card));
    }
    return faults;
}

Faults placement_faults(const FlashCard& card) {
    Faults faults;
    placement_of(card, card.question_screen, "question piece", faults);
    placement_of(card, card.answer_lines, "answer line", faults);
    return faults;
}

Faults bank_placement_faults(const FlashCardModule& bank) {
    Faults faults;
    for (const FlashCard& card : bank.cards) {
        add_faults(faults, "card " + std::to_string(card.number), placement_faults(card));
    }
    return faults;
}

// Messages give the value found in the card and not the one wanted. Two rules hold whatever `want`
// says: the reveal box must be centred and the card must not refer to a case study.
Faults card_field_faults(const FlashCard& card, const CardFields& want) {
    Faults faults;
    auto expect = [&](bool ok, const std::string& what) {
        if (!ok) faults.push_back(what);
    };
    expect(card.number == want.number, "number " + std::to_string(card.number));
    expect(card.frame_left == want.frame_left && card.frame_right == want.frame_right &&
               card.frame_top == want.frame_top && card.frame_bottom == want.frame_bottom,
           "frame " + std::to_string(card.frame_left) + "-" + std::to_string(card.frame_right) + ", rows " +
               std::to_string(card.frame_top) + "-" + std::to_string(card.frame_bottom));
    expect(card.choice_count == want.choice_count, "choice count " + std::to_string(card.choice_count));
    expect(card.right_choice == want.right_choice, "right choice " + std::to_string(card.right_choice));
    expect(card.reveal_x == BOX_CENTERED, "reveal box not centred");
    expect(card.reveal_row == want.reveal_row, "reveal row " + std::to_string(card.reveal_row));
    expect(card.continue_row == want.continue_row, "continue row " + std::to_string(card.continue_row));
    expect(card.case_study == nullptr, "refers to a case study");
    return faults;
}

// Turns a text such as "5-6/7/9-10" into {5,6}, {7}, {9,10}: a slash separates choices and a dash
// gives an inclusive range of rows. The text must be well formed, since std::stoi throws on an
// item without a number, such as one from an empty text or a trailing slash.
std::vector<std::vector<int>> parse_choice_rows(const std::string& text) {
    std::vector<std::vector<int>> choices;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t slash = text.find('/', pos);
        // The last item has no slash after it, so the end of the text stands in. pos then becomes
        // size + 1, which ends the loop.
        if (slash == std::string::npos) slash = text.size();
        const std::string item = text.substr(pos, slash - pos);
        const size_t dash = item.find('-');
        // Without a dash the count is npos, so substr takes the whole item and first and last are
        // the same row.
        const int first = std::stoi(item.substr(0, dash));
        const int last = dash == std::string::npos ? first : std::stoi(item.substr(dash + 1));
        std::vector<int> rows;
        for (int row = first; row <= last; ++row) rows.push_back(row);
        choices.push_back(rows);
        pos = slash + 1;
    }
    return choices;
}

// The pointers refer to elements of card.question_screen, so they hold as long as the card lives
// and that list is not changed.
std::vector<const ScreenText*> pieces_on_row(const FlashCard& card, int row) {
    std::vector<const ScreenText*> found;
    for (const ScreenText& p : card.question_screen)
        if (p.row == row) found.push_back(&p);
    return found;
}

// Requires exactly one piece on the row, beginning at the given column. Otherwise it adds a fault
// and returns null, so callers need not report the miss again.
const ScreenText* piece_at(const FlashCard& card, int row, int column, Faults& faults) {
    const auto found = pieces_on_row(card, row);
    if (found.size() != 1) {
        faults.push_back("row " + std::to_string(row) + " holds " + std::to_string(found.size()) + " pieces");
        return nullptr;
    }
    if (found[0]->column != column) {
        faults.push_back("row " + std::to_string(row) + " begins at column " + std::to_string(found[0]->column) +
                         ", not " + std::to_string(column));
        return nullptr;
    }
    return found[0];
}

void expect_lead(const ScreenText* p, const std::string& lead, int blanks, Faults& faults) {
    // A null piece was already reported by piece_at.
    if (!p) return;
    // The count is clamped before the cast because a negative int would become a huge size_t. The
    // negative value is still reported by the condition below.
    const std::string want = lead + std::string(size_t(std::max(0, blanks)), ' ');
    // The label must be followed by exactly `blanks` blanks and then text. With "1." and one
    // blank, "1. Tea" passes, while "1.  Tea" fails because position 3 is still a blank. The
    // length test comes before that position is read.
    if (blanks < 0 || p->text.compare(0, want.size(), want) != 0 || p->text.size() <= want.size() ||
        p->text[want.size()] == ' ') {
        faults.push_back("row " + std::to_string(p->row) + " should begin \"" + lead + "\" and " +
                         std::to_string(blanks) + " blank(s), its text from column " +
                         std::to_string(p->column + int(lead.size()) + blanks) + ": \"" + p->text + "\"");
    }
}

// The first row must carry the label at `column`, and later rows must begin at
// continuation_column.
void check_item(const FlashCard& card, const std::string& label, const std::vector<int>& rows, int column,
                int blanks, int continuation_column, std::vector<int>& listed, Faults& faults) {
    for (size_t i = 0; i < rows.size(); ++i) {
        // The row is recorded even when its checks fail, so check_rows_listed does not also call
        // it a row that should be blank.
        listed.push_back(rows[i]);
        if (i == 0) {
            expect_lead(piece_at(card, rows[i], column, faults), label, blanks, faults);
        } else {
            piece_at(card, rows[i], continuation_column, faults);
        }
    }
}

void check_items(const FlashCard& card, const std::vector<std::vector<int>>& items, char first_label, int column,
                 int blanks, int continuation_column, std::vector<int>& listed, Faults& faults) {
    for (size_t k = 0; k < items.size(); ++k) {
        // Labels follow character codes from first_label: 'A' gives "A.", "B." and so on. Starting
        // from '1', single digits last for nine items.
        const std::string label = std::string(1, char(first_label + int(k))) + ".";
        check_item(card, label, items[k], column, blanks, continuation_column, listed, faults);
    }
}

// Run this after the check_item and check_items calls that fill `listed`; a row not yet recorded
// there is reported as one that should be blank.
void check_rows_listed(const FlashCard& card, const std::vector<int>& listed, Faults& faults) {
    for (const ScreenText& p : card.question_screen) {
        // At least one blank column must stay before the right side. With frame_right at 70, text
        // may end at column 68 but not at 69.
        if (last_column(p) >= card.frame_right - 1) {
            faults.push_back("row " + std::to_string(p.row) + " runs up to the right side");
        }
        if (std::find(listed.begin(), listed.end(), p.row) == listed.end()) {
            faults.push_back("row " + std::to_string(p.row) + " should be blank: \"" + p.text + "\"");
        }
        if (p.text_color != SCREEN_TEXT_COLOR || p.background_color != SCREEN_BACKGROUND_COLOR) {
            faults.push_back("row " + std::to_string(p.row) + " is not light grey on blue");
        }
    }
}

Faults rewrite_layout_faults(const std::vector<CellPos>& starts, const std::vector<std::vector<int>>& choices,
                             int right_choice, int start_column) {
    Faults faults;
    // right_choice counts from 1. Out of range there are no rows to compare with, so the check
    // stops here.
    if (right_choice < 1 || right_choice > int(choices.size())) {
        faults.push_back("right choice " + std::to_string(right_choice) + " of " + std::to_string(choices.size()));
        return faults;
    }
    const std::vector<int>& rows = choices[size_t(right_choice - 1)];
    if (rows.size() != starts.size()) {
        faults.push_back("the right choice has " + std::to_string(rows.size()) + " rows, the rewrite " +
                         std::to_string(starts.size()));
    }
    // After a count mismatch the rows both lists have are still compared, so a single missing row
    // does not hide a wrong position.
    for (size_t i = 0; i < std::min(rows.size(), starts.size()); ++i) {
        if (starts[i].row != rows[i] || starts[i].column != start_column) {
            faults.push_back("rewrite " + std::to_string(i + 1) + " begins at " + at(starts[i].column, starts[i].row) +
                             ", not " + at(start_column, rows[i]));
        }
    }
    return faults;
}

// Compares the answer lines with the question text they overwrite. Outside the mark and the cells
// in rule.differing, a line must repeat what is already there, so that the rewrite changes the
// colour and not the wording.
Faults rewrite_faults(const FlashCard& card, const RewriteRule& rule) {
    Faults faults;
    const Page question = card_question_page(card);
    if (card.answer_lines.size() != rule.starts.size()) {
        faults.push_back(std::to_string(card.answer_lines.size()) + " answer lines, not " +
                         std::to_string(rule.starts.size()));
    }
    const size_t n = std::min(card.answer_lines.size(), rule.starts.size());
    for (size_t i = 0; i < n; ++i) {
        const ScreenText& p = card.answer_lines[i];
        const CellPos start = rule.starts[i];
        const std::string name = "answer line " + std::to_string(i + 1) + " at " + at(p.column, p.row);
        if (p.column != start.column || p.row != start.row) {
            faults.push_back(name + " should begin at " + at(start.column, start.row));
            // A line in the wrong place would differ from the question in nearly each cell, so one
            // fault about its start replaces that flood.
            continue;
        }
        if (p.text_color != BLACK || p.background_color != GREEN) {
            faults.push_back(name + " is not black on green");
        }
        // Must come before the cell loop, which indexes question.cells with this row and these
        // columns.
        if (p.row < 1 || p.row > 25 || p.column < 1 || last_column(p) > 80) {
            faults.push_back(name + " lies off the screen");
            continue;
        }
        // The mark ends just left of the choice's digit. With digit_column 10 and a two-character
        // mark it fills columns 8 and 9.
        const int mark_from = rule.digit_column - int(rule.mark.size());
        for (int column = p.column; column <= last_column(p); ++column) {
            const uint8_t written = uint8_t(p.text[size_t(column - p.column)]);
            const uint8_t there = question.cells[p.row - 1][column - 1].ch;
            // Only the first answer line carries the mark. Its cells are tested before
            // rule.differing is consulted, so listing one of them there does not excuse it. The
            // question must be blank beneath, or the mark would hide text.
            if (i == 0 && column >= mark_from && column < rule.digit_column) {
                const uint8_t mark = uint8_t(rule.mark[size_t(column - mark_from)]);
                if (written != mark) {
                    faults.push_back(name + ": the mark's " + shown(mark) + " at " + at(column, p.row) +
                                     " is " + shown(written));
                }
                if (there != ' ') {
                    faults.push_back(name + ": the mark at " + at(column, p.row) + " hides " + shown(there));
                }
                continue;
            }
            if (listed(rule.differing, column, p.row)) continue;
            if (written != there) {
                faults.push_back(name + " writes " + shown(written) + " at " + at(column, p.row) +
                                 " where the question shows " + shown(there));
            }
        }
        // A differing cell on this row must fall within the line; otherwise the old character
        // would stay on screen.
        for (const CellPos& cell : rule.differing) {
            if (cell.row == p.row && (cell.column < p.column || cell.column > last_column(p))) {
                faults.push_back(name + " does not reach the differing cell " + at(cell.column, cell.row));
            }
        }
        if (i == 0 && rule.mark.size() > 0 && mark_from < p.column) {
            faults.push_back(name + " begins right of its mark's column " + std::to_string(mark_from));
        }
        // The line has to end where the question's row does. A shorter one would leave a tail in
        // the old colours, and a longer one would extend the bar past the text.
        const int end = text_end(question, card, p.row);
        if (last_column(p) != end) {
            faults.push_back(name + " ends at column " + std::to_string(last_column(p)) + ", its row's text at " +
                             std::to_string(end));
        }
    }
    if (n > 0) {
        const int row = rule.starts[0].row;
        // Confirms that the rule points at the right choice: its first row must show that choice's
        // digit at digit_column and a point in the next column. One digit is compared, hence the
        // limit of 1 to 9.
        const Cell digit = question.cells[row - 1][rule.digit_column - 1];
        const Cell point = question.cells[row - 1][rule.digit_column];
        if (card.right_choice < 1 || card.right_choice > 9 || digit.ch != '0' + card.right_choice ||
            point.ch != '.') {
            faults.push_back("row " + std::to_string(row) + " does not show choice " +
                             std::to_string(card.right_choice) + " at column " + std::to_string(rule.digit_column));
        }
    }
    return faults;
}

Snapshot screen_now() {
    Snapshot shot{};
    for (int row = 1; row <= 25; ++row) {
        for (int column = 1; column <= 80; ++column) {
            // Character and attribute alternate, row by row. Column 3 of row 2 has its character
            // at (80 + 2) * 2 = 164 and its attribute at 165.
            shot.page[((row - 1) * 80 + column - 1) * 2] = cell_char(column, row);
            shot.page[((row - 1) * 80 + column - 1) * 2 + 1] = cell_attr(column, row);
        }
    }
    shot.cursor_column = cursor_column();
    shot.cursor_row = cursor_row();
    shot.at_ms = script_now_ms();
    return shot;
}

// Keeps characters and attributes but drops the cursor and the time, so a captured screen can
// serve as the expected page in page_faults.
Page page_of(const Snapshot& shot) {
    Page page;
    for (int row = 1; row <= 25; ++row)
        for (int column = 1; column <= 80; ++column)
            page.cells[row - 1][column - 1] = {shot.char_at(column, row), shot.attr_at(column, row)};
    return page;
}

Snapshot title_frame_screen() {
    script_reset();
    Snapshot frame{};
    run_program([&] {
        popwin_init();
        draw_title_frame(MODULE_PROMPT);
        // Captured inside the run, before close_down, so the result is the frame as drawn and not
        // what close_down leaves behind.
        frame = screen_now();
        close_down();
    });
    return frame;
}

Snapshot question_screen(const FlashCard& card) {
    script_reset();
    run_program([&] {
        popwin_init();
        draw_flash_card_screen(card);
    });
    // Read after run_program has returned; the lambda makes no close_down call, unlike the one in
    // title_frame_screen.
    return screen_now();
}

// An empty range counts as blank. drawn_frame_faults relies on this when the frame's left side is
// column 1 and the range becomes 1 to 0.
bool blank(const Snapshot& s, int row, int first, int last) { return first_char(s, row, first, last) == 0; }

// Returns 0 when the range is blank, which cannot be mistaken for a column because columns begin
// at 1.
int first_char(const Snapshot& s, int row, int first, int last) {
    for (int column = first; column <= last; ++column)
        if (s.char_at(column, row) != ' ') return column;
    return 0;
}

int last_char(const Snapshot& s, int row, int first, int last) {
    for (int column = last; column >= first; --column)
        if (s.char_at(column, row) != ' ') return column;
    return 0;
}

// Checks characters and not colours: corners, edges and sides must be in place and the screen
// outside the frame must be blank. What stands inside is left to drawn_choice_faults and
// row_start_faults.
Faults drawn_frame_faults(const Snapshot& s, int left, int top, int right, int bottom) {
    Faults faults;
    auto expect_char = [&](int column, int row, uint8_t ch) {
        if (s.char_at(column, row) != ch) {
            faults.push_back("frame at " + at(column, row) + " shows " + shown(s.char_at(column, row)) + ", not " +
                             shown(ch));
        }
    };
    expect_char(left, top, 201);
    expect_char(right, top, 187);
    expect_char(left, bottom, 200);
    expect_char(right, bottom, 188);
    for (int column = left + 1; column < right; ++column) {
        expect_char(column, top, 205);
        expect_char(column, bottom, 205);
    }
    for (int row = 1; row <= 25; ++row) {
        if (row > top && row < bottom) {
            expect_char(left, row, 186);
            expect_char(right, row, 186);
        }
        const bool framed = row >= top && row <= bottom;
        // On the frame's own rows the two strips beside it must be blank; on other rows the full
        // width must be.
        if (framed ? !blank(s, row, 1, left - 1) || !blank(s, row, right + 1, 80) : !blank(s, row, 1, 80)) {
            faults.push_back("row " + std::to_string(row) + " shows something outside the frame");
        }
    }
    return faults;
}

// Besides checking labels it fills `starts` with the column where each row should begin, and
// row_start_faults needs that map, so call this first. Each choice must have at least one row,
// since rows[0] is read directly.
Faults drawn_choice_faults(const Snapshot& s, int choice_column, const std::vector<std::vector<int>>& choices,
                           std::map<int, int>& starts) {
    Faults faults;
    for (size_t k = 0; k < choices.size(); ++k) {
        const std::vector<int>& rows = choices[k];
        const std::string label = std::to_string(k + 1) + ". ";
        starts[rows[0]] = choice_column;
        // The label is three characters, so three columns are compared. That fits choices 1 to 9.
        if (s.text(rows[0], choice_column, choice_column + 2) != label ||
            s.char_at(choice_column + 3, rows[0]) == ' ') {
            faults.push_back("row " + std::to_string(rows[0]) + " should show \"" + label + "\" from column " +
                             std::to_string(choice_column) + " and text right after it");
        }
        // Continuation rows line up with the text after the label: with choice_column 20 they
        // begin at column 23.
        for (size_t r = 1; r < rows.size(); ++r) starts[rows[r]] = choice_column + 3;
    }
    return faults;
}

Faults row_start_faults(const Snapshot& s, int left, int top, int right, int bottom,
                        const std::map<int, int>& starts) {
    Faults faults;
    for (int row = top + 1; row < bottom; ++row) {
        const int start = first_char(s, row, left + 1, right - 1);
        const auto want = starts.find(row);
        // A row missing from the map must be blank, which first_char reports as 0. A listed row
        // must begin at its exact column.
        if (want == starts.end() ? start != 0 : start != want->second) {
            faults.push_back("row " + std::to_string(row) + " begins at column " + std::to_string(start) + ", not " +
                             (want == starts.end() ? std::string("blank") : std::to_string(want->second)));
        }
    }
    return faults;
}

// Does not call script_reset, unlike question_screen, so script state set up by the caller carries
// into the run. The leftovers, snapshots and final screen are collected after the run has ended.
WholeRun run_whole_module(const FlashCardModule& bank) {
    WholeRun run;
    run.code = run_program([&] { run_flash_card_module(bank); });
    run.pending = script_pending_items();
    run.snaps = script_snapshots();
    run.final_page = screen_now();
    return run;
}

Faults cleared_screen_faults(const Snapshot& shot) {
    Faults faults;
    for (int row = 1; row <= 25; ++row) {
        for (int column = 1; column <= 80; ++column) {
            // Colours count as well as characters: a blank in another attribute is still a fault.
            // A screen left wholly uncleared can give 80 * 25 = 2000 entries.
            if (shot.char_at(column, row) != ' ' || shot.attr_at(column, row) != WHITE_ON_BLACK) {
                faults.push_back(at(column, row) + " shows " + shown(shot.char_at(column, row)) + " in " +
                                 hex(shot.attr_at(column, row)) + ", not a blank in " + hex(WHITE_ON_BLACK));
            }
        }
    }
    return faults;
}

// Snapshots must alternate between two gaps: the second comes rise_ms after the first, the third
// CHIME_MS after the second, the fourth rise_ms later again. With fewer than two there is nothing
// to compare.
Faults rise_and_chime_faults(const std::vector<Snapshot>& snaps, uint64_t rise_ms) {
    Faults faults;
    for (size_t i = 1; i < snaps.size(); ++i) {
        // The difference is unsigned, so a time that runs backwards gives a huge gap and is
        // reported. The number in the message is the index from 0, making "box 1" the second
        // snapshot.
        const uint64_t gap = snaps[i].at_ms - snaps[i - 1].at_ms;
        const uint64_t want = i % 2 ? rise_ms : CHIME_MS;
        if (gap != want) {
            faults.push_back("box " + std::to_string(i) + " comes " + std::to_string(gap) +
                             " ms after the one before, not " + std::to_string(want));
        }
    }
    return faults;
}

Faults intro_box_faults(const Snapshot& shot, int left, int right, const std::vector<IntroLine>& lines) {
    Faults faults;
    // The box's rows are fixed here while its left and right columns come from the caller, so a
    // change of height in the drawn box has to be repeated here.
    constexpr int TOP = 8, BOTTOM = 15;
    constexpr uint8_t BROWN = 6;
    for (int row = TOP; row <= BOTTOM; ++row) {
        for (int column = left; column <= right; ++column) {
            // The background alone is compared, which leaves room for different text colours on
            // the face.
            if ((shot.attr_at(column, row) >> 4) != BROWN) {
                faults.push_back("face at " + at(column, row) + " is not brown");
            }
        }
    }
    const struct {
        int column, row;
        uint8_t ch;
    } corners[] = {{left, TOP, 201}, {right, TOP, 187}, {left, BOTTOM, 200}, {right, BOTTOM, 188}};
    for (const auto& c : corners) {
        if (shot.char_at(c.column, c.row) != c.ch) {
            faults.push_back("corner at " + at(c.column, c.row) + " shows " + shown(shot.char_at(c.column, c.row)));
        }
    }
    // The shadow lies one column right of the box and one row below it, starting one row and one
    // column in. The cell at (right + 1, BOTTOM + 1) belongs to both loops and can be reported
    // twice.
    for (int row = TOP + 1; row <= BOTTOM + 1; ++row) {
        if ((shot.attr_at(right + 1, row) >> 4) != BLACK) faults.push_back("no shadow at " + at(right + 1, row));
    }
    for (int column = left + 1; column <= right + 1; ++column) {
        if ((shot.attr_at(column, BOTTOM + 1) >> 4) != BLACK) {
            faults.push_back("no shadow at " + at(column, BOTTOM + 1));
        }
    }
    if ((shot.attr_at(left, BOTTOM + 1) >> 4) == BLACK) faults.push_back("the shadow starts in the box's own column");
    for (int row = TOP + 1; row < BOTTOM; ++row) {
        const IntroLine* line = nullptr;
        for (const IntroLine& l : lines)
            if (l.row == row) line = &l;
        // A row without an IntroLine must be blank between the sides, so stray text on rows 9 to
        // 14 is caught as well.
        if (!line) {
            if (!blank(shot, row, left + 1, right - 1)) {
                faults.push_back("row " + std::to_string(row) + " should be blank");
            }
            continue;
        }
        const int last = line->first + int(std::string_view(line->text).size()) - 1;
        if (shot.text(row, line->first, last) != line->text) {
            faults.push_back("row " + std::to_string(row) + " shows \"" + shot.text(row, line->first, last) +
                             "\", not \"" + line->text + "\"");
        }
        // The colour is sampled at the line's first character and stands for the whole line.
        if (shot.attr_at(line->first, row) != WHITE_ON_BROWN) {
            faults.push_back("row " + std::to_string(row) + " is " + hex(shot.attr_at(line->first, row)) +
                             ", not white on brown");
        }
        if (!blank(shot, row, left + 1, line->first - 1) || !blank(shot, row, last + 1, right - 1)) {
            faults.push_back("row " + std::to_string(row) + " shows more than \"" + line->text + "\"");
        }
    }
    return faults;
}

// Checks colours alone: inside the frame the rows being rewritten must be green from their start
// to the end of their text, and the rest light grey on blue.
Faults green_bar_faults(const Snapshot& shot, const FlashCard& card, const std::vector<CellPos>& starts) {
    Faults faults;
    const BoxArea box = continue_box_area(card);
    const uint8_t green = attr_of(BLACK, GREEN);
    const uint8_t grey = attr_of(SCREEN_TEXT_COLOR, SCREEN_BACKGROUND_COLOR);
    const Page question = card_question_page(card);
    for (int row = card.frame_top; row <= card.frame_bottom; ++row) {
        // This pair is an empty range, so a row without a start has no bar. The same happens when
        // text_end returns 0 for a blank row.
        int from = 0, to = -1;
        for (const CellPos& start : starts) {
            if (start.row != row) continue;
            from = start.column;
            // The end comes from the card's question page and not from the snapshot, so a bar
            // drawn too short or too long shows up. A start at column 20 with text ending at 45
            // expects green on 20-45 and grey beside it.
            to = text_end(question, card, row);
        }
        for (int column = card.frame_left; column <= card.frame_right; ++column) {
            // The continue box and its shadow have their own colours, which
            // continue_box_shown_faults checks.
            if (box_covers(box, column, row)) continue;
            const bool bar = column >= from && column <= to;
            const uint8_t attr = shot.attr_at(column, row);
            if (attr != (bar ? green : grey)) {
                faults.push_back(at(column, row) + " is " + hex(attr) + ", not " +
                                 (bar ? "black on green" : "light grey on blue"));
            }
        }
    }
    return faults;
}

// `box` may be null, and then the whole screen is compared. Otherwise the cells the box and its
// shadow cover are skipped.
Faults page_faults(const Snapshot& shot, const Page& expected, const BoxArea* box) {
    Faults faults;
    for (int row = 1; row <= 25; ++row) {
        for (int column = 1; column <= 80; ++column) {
            if (box && box_covers(*box, column, row)) continue;
            const Cell want = expected.cells[row - 1][column - 1];
            const uint8_t ch = shot.char_at(column, row);
            const uint8_t attr = shot.attr_at(column, row);
            if (ch != want.ch || attr != want.attr) {
                faults.push_back(at(column, row) + " shows " + shown(ch) + " in " + hex(attr) + ", not " +
                                 shown(want.ch) + " in " + hex(want.attr));
            }
        }
    }
    return faults;
}

// Looks at the box and its shadow alone; reveal_wait_faults also compares the page around them.
Faults reveal_box_shown_faults(const Snapshot& shot, const FlashCard& card) {
    Faults faults;
    box_shown(shot, reveal_box_area(card), REVEAL_LINES, "reveal box", faults);
    return faults;
}

Faults continue_box_shown_faults(const Snapshot& shot, const FlashCard& card) {
    Faults faults;
    box_shown(shot, continue_box_area(card), CONTINUE_LINES, "continue box", faults);
    return faults;
}

Faults reveal_wait_faults(const Snapshot& shot, const FlashCard& card) {
    return box_wait_faults(shot, card_question_page(card), reveal_box_area(card), REVEAL_LINES, "question page",
                           "reveal box");
}

// Expects the answer page behind the box, so the rewrite must already be on screen when the
// snapshot is taken. The reveal box is checked against the question page instead.
Faults continue_wait_faults(const Snapshot& shot, const FlashCard& card) {
    return box_wait_faults(shot, card_answer_page(card), continue_box_area(card), CONTINUE_LINES, "answer page",
                           "continue box");
}

// Gives an empty string when there are no faults, so the result can be attached to an assertion as
// it is.
std::string describe(std::string_view what, const Faults& faults) {
    std::ostringstream out;
    for (const std::string& fault : faults) out << what << ": " << fault << "\n";
    return out.str();
}
