// The applic2 bank and program: the twenty cards' layout, the mini case
// study, the figures behind the computed answers, and
// the whole program on the scripted backend.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "flashcard_bank_checks.h"
#include "applic2.h"
#include "scripted.h"
#include "popwin.h"

namespace {

// An attribute byte holds the background in its high four bits and the text colour in its low
// four, so 0x1E is background 1, blue, and text colour 14, yellow.
constexpr uint8_t YELLOW_ON_BLUE = 0x1E;
// 9 x 5 + 11 x 3 + 30 x 1 + 10 x 3 ms with the one-millisecond middle step.
constexpr uint64_t RISE_MS = 138;
constexpr uint64_t CLICK_MS = 10;  // each key in a pick menu
constexpr uint8_t BAR = 0x70;  // black on white, the background kept to light grey

// Each card's layout: its frame, where its number, question, choices and
// rewrite stand, and its boxes' rows.
struct Layout {
    // Columns and rows count from 1 on the 80 by 25 text screen. The initialisers in table() are
    // positional, so a field inserted or moved here changes the meaning of the numbers there.
    int number;
    int left, right, top, bottom;
    // The number and its full stop take three columns, so text_col has to be at least number_col +
    // 3. Card 21 has "21." in columns 5 to 7, blanks in 8 and 9, and text from column 10.
    int number_col, number_row, text_col;
    // Rows of drawn boxes and lettered statements count as question rows too. Card 25 lists 3 to 5
    // for its note box and 7 and 8 for the question itself; row 6 is left out because it is blank.
    std::vector<int> question_rows;
    int choice_col;
    // The first row in an inner list carries the choice's number and is the one choice_text()
    // reads; the rest are continuation lines. Card 31's {18, 19} is its second choice, set over
    // two rows.
    std::vector<std::vector<int>> choices;  // the rows of each choice
    // Counts from 1, so the rows are choices[right_choice - 1]. For card 21 the value 4 picks
    // {15}, which agrees with its rewrite_row.
    int right_choice;
    int rewrite_col, rewrite_row;
    // 30 is also the column where a centred reveal box comes to stand. The bank test therefore
    // translates it to BOX_CENTERED, while the program test uses it directly as the corner's
    // column. Card 31's 35 is a plain column in both.
    int reveal_x, reveal_row;  // 30: centred across; 0: a case-study card, with its menu
    int continue_row;
};

// Built once, on the first call, and shared by the tests. The order must stay that of the bank,
// without gaps: tests pair the two by index and reach a card's row as number - 21, so card 31 is
// entry 10 and card 32 entry 11.
const std::vector<Layout>& table() {
    static const std::vector<Layout> cards = {
        {21, 3, 77, 2, 23, 5, 3, 10, {3, 4, 5, 6, 7}, 10, {{9}, {11}, {13}, {15}}, 4, 5, 15, 30, 15, 18},
        {22, 4, 77, 2, 23, 5, 3, 10, {3, 4, 5}, 10, {{7}, {9}, {11}, {13}, {15}}, 3, 6, 11, 30, 15, 18},
        {23, 4, 77, 2, 23, 6, 6, 11, {3, 4, 5, 6, 7}, 11, {{9}, {11}, {13}, {15}}, 2, 6, 11, 0, 0, 18},
        {24, 4, 77, 2, 23, 6, 6, 10, {3, 4, 5, 6, 7, 8}, 10, {{10}, {12}, {14}, {16}, {18}}, 2, 6, 12, 0, 0, 18},
        {25, 4, 76, 2, 23, 6, 7, 11, {3, 4, 5, 7, 8}, 11, {{10}, {12}, {14}, {16}, {18}}, 4, 6, 16, 0, 0, 18},
        {26, 4, 76, 2, 23, 6, 3, 11, {3, 4, 5, 6, 7, 8, 9}, 11, {{11}, {12}, {13}, {14}}, 4, 6, 14, 30, 15, 18},
        {27, 4, 77, 2, 23, 6, 4, 11, {4, 5, 6}, 16, {{8}, {9}, {10}, {11}}, 3, 16, 10, 30, 15, 18},
        {28, 3, 77, 2, 23, 6, 4, 11, {4, 5, 6, 7, 8, 9, 10, 11, 12}, 16, {{13}, {14}, {15}, {16}}, 1, 16, 13, 30, 17, 18},
        {29, 4, 77, 2, 24, 6, 4, 11, {4}, 16, {{6}, {8}, {10}, {12}}, 2, 16, 8, 30, 15, 18},
        {30, 4, 77, 2, 23, 6, 4, 11, {4, 5, 7, 8, 9}, 16, {{11}, {12}, {13}, {14}}, 2, 16, 12, 30, 15, 18},
        {31, 4, 77, 1, 25, 6, 2, 11, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, 12,
         {{17}, {18, 19}, {20, 21}, {22}, {23}}, 4, 6, 22, 35, 21, 18},
        {32, 4, 76, 2, 24, 6, 3, 11, {3, 4, 5, 7, 8, 9, 11, 12, 13}, 11, {{15}, {16}, {17}, {18}}, 1, 6, 15, 30, 15, 18},
        {33, 4, 76, 2, 24, 7, 4, 12, {4}, 12, {{6}, {7}, {8, 9}, {10}}, 1, 6, 6, 30, 15, 18},
        {34, 2, 79, 2, 24, 4, 3, 8, {3, 4, 5, 7, 9}, 16, {{11}, {12}, {13}, {14}}, 1, 16, 11, 30, 15, 18},
        {35, 3, 79, 2, 24, 5, 3, 9, {3, 4}, 9, {{6}, {7}, {8}, {9, 10}}, 3, 5, 8, 30, 15, 18},
        {36, 3, 79, 2, 24, 5, 3, 9, {3, 4, 5}, 9, {{7}, {8}, {9}, {10}}, 4, 5, 10, 30, 15, 18},
        {37, 2, 78, 2, 24, 4, 3, 8, {3}, 8, {{5}, {7}, {9}, {11}, {13}}, 5, 3, 13, 30, 15, 18},
        {38, 2, 79, 2, 24, 4, 3, 8, {3, 4}, 8, {{6}, {8}, {10}, {12}}, 3, 3, 10, 30, 15, 18},
        {39, 2, 78, 2, 24, 4, 3, 8, {3, 4, 5, 7, 8, 10, 11, 13, 14}, 8, {{16}, {17}, {18}, {19}}, 1, 3, 16, 30, 15, 18},
        {40, 3, 79, 2, 24, 4, 3, 8, {3, 4, 5}, 8, {{7}, {9}, {11}, {13}, {15}}, 2, 5, 9, 30, 18, 18},
    };
    return cards;
}

// Rows whose first character stands elsewhere than at the text column
// (rows not named here start at the text column, the number's row at the
// number).
const std::map<int, std::map<int, int>>& line_starts() {
    // Card number first, then row, then the column of the first character. In card 31 rows 5 to 13
    // start at column 11 because the table's left side stands there, and rows 14 to 16 start at
    // column 12.
    static const std::map<int, std::map<int, int>> starts = {
        {23, {{3, 11}, {4, 11}, {5, 11}}},
        {24, {{3, 9}, {4, 9}, {5, 9}}},
        {25, {{3, 9}, {4, 9}, {5, 9}}},
        {31, {{5, 11}, {6, 11}, {7, 11}, {8, 11}, {9, 11}, {10, 11}, {11, 11}, {12, 11}, {13, 11},
              {14, 12}, {15, 12}, {16, 12}}},
        {32, {{7, 14}, {8, 14}, {9, 14}}},
        {34, {{4, 9}, {5, 9}, {7, 9}, {9, 9}}},
        {39, {{8, 11}, {11, 11}, {14, 11}}},
    };
    return starts;
}

// Lettered statements: (row, column of the letter, column of its text).
struct Statement {
    // Between the letter and its text come a full stop and blanks. Statement A of card 30 has the
    // letter at column 11, the stop at 12, a blank at 13 and the text from 14.
    int row, letter_col, text_col;
    char letter;
};
const std::map<int, std::vector<Statement>>& statements() {
    static const std::map<int, std::vector<Statement>> s = {
        {30, {{7, 11, 14, 'A'}, {8, 11, 14, 'B'}, {9, 11, 14, 'C'}}},
        {34, {{7, 9, 12, 'A'}, {9, 9, 12, 'B'}}},
        {39, {{7, 8, 11, 'A'}, {10, 8, 11, 'B'}, {13, 8, 11, 'C'}}},
    };
    return s;
}

// Takes the printed number, not an index: 23 is the card at index 2 of the bank.
const FlashCard& bank_card(int number) { return card_numbered(applic2_bank(), number); }

// Draws the case study alone, without the progress box the program puts over it. It resets the
// script, so it must not be called while keys are being queued; screens already saved by
// whole_run() are copies of their own and stay as they were.
Snapshot case_study_screen(const CaseStudy& study) {
    script_reset();
    run_program([&] {
        popwin_init();
        write_screen(study.screen);
    });
    return screen_now();
}

// The text of choice k (1-based) on its first row, without its number.
std::string choice_text(const Snapshot& s, const Layout& c, int k) {
    int row = c.choices[size_t(k - 1)][0];
    // The three columns skipped are the digit, the full stop and a blank, and the last column read
    // is the one before the frame. For card 21, choice 1 is read from row 9, columns 13 to 76.
    return trimmed(s.text(row, c.choice_col + 3, c.right - 1));
}

// Reads digits and decimal points from the front and stops at the first other character, so "1,250
// units" gives 1250. A leading blank stops it at once, so callers pass trimmed text or start on
// the digit's own column.
double leading_number(const std::string& text) {
    std::string digits;
    for (char ch : text) {
        if (ch == ',') continue;
        if ((ch >= '0' && ch <= '9') || ch == '.') digits.push_back(ch);
        else break;
    }
    // With no digits collected, atof gets an empty string and returns 0. The case-study test turns
    // that into a failure by asserting that its means and deviations are above 0.
    return std::atof(digits.c_str());
}

// The chance that a standard normal value is at most z: 0.5 at z = 0 and about 0.841 at z = 1.
// Using erfc with -z keeps precision in the lower tail, where 1 + erf would cancel.
double normal_cdf(double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); }

}  // namespace

// ---- the cards' layout ------------------------------------------------------------

TEST(Applic2Bank, TwentyCardsInOrderWithTheirFields) {
    const FlashCardModule& bank = applic2_bank();
    EXPECT_EQ(bank.subtitle, "1981 Exam Applications");
    // Fatal, because the loop below indexes both lists with the same i.
    ASSERT_EQ(bank.cards.size(), table().size());
    // The case-study cards are compared with this pointer, so an equal copy of the study held by
    // another card would not pass.
    const CaseStudy* study = bank_card(23).case_study;
    ASSERT_NE(study, nullptr);
    for (size_t i = 0; i < table().size(); ++i) {
        const Layout& c = table()[i];
        const FlashCard& card = bank.cards[i];
        SCOPED_TRACE("card " + std::to_string(c.number));
        EXPECT_EQ(card.number, c.number);
        EXPECT_EQ(card.frame_left, c.left);
        EXPECT_EQ(card.frame_right, c.right);
        EXPECT_EQ(card.frame_top, c.top);
        EXPECT_EQ(card.frame_bottom, c.bottom);
        EXPECT_EQ(card.choice_count, c.choices.size());
        EXPECT_EQ(card.right_choice, c.right_choice);
        EXPECT_EQ(card.continue_row, c.continue_row);
        // A reveal_x of 0 marks a card that reveals its answer from the menu. Its reveal position
        // is not compared, since the table holds no real value for it.
        if (c.reveal_x == 0) {
            EXPECT_EQ(card.case_study, study) << "the three case-study cards share the one case study";
        } else {
            EXPECT_EQ(card.case_study, nullptr);
            EXPECT_EQ(card.reveal_x, c.reveal_x == 30 ? BOX_CENTERED : c.reveal_x);
            EXPECT_EQ(card.reveal_row, c.reveal_row);
        }
        // Fatal, because the first line is taken by index next.
        ASSERT_EQ(card.answer_lines.size(), 1u) << "every right choice is one line";
        const ScreenText& line = card.answer_lines[0];
        EXPECT_EQ(line.column, c.rewrite_col);
        EXPECT_EQ(line.row, c.rewrite_row);
        // Text colour 0 on background 2 is black on green, the colours of the bar that
        // expect_answer_with_continue_box() looks for on the running program's screen.
        EXPECT_EQ(line.text_color, 0);
        EXPECT_EQ(line.background_color, 2);
        // Reads the question screen at the rewrite's row, two characters from the choice column.
        // Card 21 must show "4." at column 10 of row 15, which ties the rewrite's place to the
        // number of the right choice.
        EXPECT_EQ(shown_text(card, c.choice_col, line.row, 2), std::to_string(card.right_choice) + ".")
            << "the rewrite is on the right choice's row";
    }
}

TEST(Applic2Bank, QuestionScreensFollowTheTable) {
    for (const Layout& c : table()) {
        SCOPED_TRACE("card " + std::to_string(c.number));
        const Snapshot s = question_screen(bank_card(c.number));

        // The frame, and nothing outside it.
        const Faults frame = drawn_frame_faults(s, c.left, c.top, c.right, c.bottom);
        EXPECT_TRUE(frame.empty()) << describe("frame", frame);

        // The number with its full stop, then blanks up to the text column.
        const std::string number = std::to_string(c.number) + ".";
        EXPECT_EQ(s.text(c.number_row, c.number_col, c.number_col + 2), number);
        // The columns between the frame's side and the number. For card 40 the number stands
        // directly after the side, so the range runs from 4 to 3 and holds no columns.
        EXPECT_TRUE(blank(s, c.number_row, c.left + 1, c.number_col - 1));
        EXPECT_TRUE(blank(s, c.number_row, c.number_col + 3, c.text_col - 1));
        EXPECT_NE(s.char_at(c.text_col, c.number_row), ' ');

        // Which rows hold text, and where each starts.
        std::map<int, int> expected_start;
        // The expected starts are laid down in three layers, and a later one replaces an earlier:
        // the text column for the question's rows, the number's column on its own row, then the
        // exceptions. In card 25, row 7 goes from 11 to 6 and rows 3 to 5 go from 11 to 9.
        for (int row : c.question_rows) expected_start[row] = c.text_col;
        expected_start[c.number_row] = c.number_col;
        if (line_starts().count(c.number))
            for (auto [row, col] : line_starts().at(c.number)) expected_start[row] = col;
        const Faults choices = drawn_choice_faults(s, c.choice_col, c.choices, expected_start);
        EXPECT_TRUE(choices.empty()) << describe("choices", choices);
        const Faults starts = row_start_faults(s, c.left, c.top, c.right, c.bottom, expected_start);
        EXPECT_TRUE(starts.empty()) << describe("rows", starts);

        // The row check above sees just the first character of a row, which is the letter. These
        // checks add the full stop, the gap and the column where the statement's words begin.
        if (statements().count(c.number))
            for (const Statement& st : statements().at(c.number)) {
                EXPECT_EQ(s.char_at(st.letter_col, st.row), st.letter) << st.row;
                EXPECT_EQ(s.char_at(st.letter_col + 1, st.row), '.') << st.row;
                EXPECT_TRUE(blank(s, st.row, st.letter_col + 2, st.text_col - 1)) << st.row;
                EXPECT_NE(s.char_at(st.text_col, st.row), ' ') << st.row;
            }
    }
}

TEST(Applic2Bank, OnlyTheYellowWordsOfCards36And37LeaveGreyOnBlue) {
    for (const Layout& c : table()) {
        SCOPED_TRACE("card " + std::to_string(c.number));
        const Snapshot s = question_screen(bank_card(c.number));
        for (int row = 1; row <= 25; ++row)
            for (int col = 1; col <= 80; ++col) {
                // The ranges are exact in both directions: a yellow cell outside them fails as
                // surely as a grey one inside. The one on card 36 is seven columns wide, for six
                // letters and the blank after them.
                bool yellow = (c.number == 36 && row == 5 && col >= 19 && col <= 25) ||
                              (c.number == 37 && row == 3 && col >= 8 && col <= 11);
                // Fatal, so a screen in the wrong colour reports its first cell instead of up to
                // 2000.
                ASSERT_EQ(s.attr_at(col, row), yellow ? YELLOW_ON_BLUE : GREY_ON_BLUE) << col << "," << row;
            }
        if (c.number == 36) {
            EXPECT_EQ(s.text(5, 19, 25), "except ");
            EXPECT_TRUE(blank(s, 5, 26, 78)) << "the yellow word ends the question's last line";
            // 186 is the double vertical side of the frame in the PC character set, here at card
            // 36's right edge.
            EXPECT_EQ(s.char_at(79, 5), 186);
        }
        if (c.number == 37) {
            EXPECT_EQ(s.text(3, 8, 11), "PRE-");
            // The question goes on directly after the hyphen in grey, so the colour changes in the
            // middle of a word.
            EXPECT_NE(s.char_at(12, 3), ' ');
        }
    }
}

TEST(Applic2Bank, NoteBoxesOfTheCaseStudyCards) {
    struct Note {
        int number, left, right;
        std::string line;
    };
    const Note notes[] = {
        {23, 11, 74, "Refer to the Mini Case Study to answer the following question."},
        {24, 9, 72, "Refer to the Mini-Case Study to answer the following question."},
        {25, 9, 73, " Refer to the Mini-Case Study to answer the following question."},
    };
    for (const Note& n : notes) {
        SCOPED_TRACE("card " + std::to_string(n.number));
        const Snapshot s = question_screen(bank_card(n.number));
        // The corners 218, 191, 192 and 217, with 196 across and 179 down, are the single-line box
        // characters of the PC set; the card's own frame uses the double-line ones.
        EXPECT_EQ(s.char_at(n.left, 3), 218);
        EXPECT_EQ(s.char_at(n.right, 3), 191);
        EXPECT_EQ(s.char_at(n.left, 5), 192);
        EXPECT_EQ(s.char_at(n.right, 5), 217);
        for (int col = n.left + 1; col < n.right; ++col) {
            EXPECT_EQ(s.char_at(col, 3), 196) << col;
            EXPECT_EQ(s.char_at(col, 5), 196) << col;
        }
        EXPECT_EQ(s.char_at(n.left, 4), 179);
        EXPECT_EQ(s.char_at(n.right, 4), 179);
        // The text must be as long as the box is wide inside. For card 23, columns 12 to 73 are 62
        // characters; card 25's box is one column wider, which its leading blank takes up.
        EXPECT_EQ(s.text(4, n.left + 1, n.right - 1), n.line) << "the note fills the box exactly";
    }
}

TEST(Applic2Bank, PiecesLieInsideTheirFramesWithoutOverlap) {
    const Faults faults = bank_placement_faults(applic2_bank());
    EXPECT_TRUE(faults.empty()) << describe("applic2", faults);
}

// Blanks from the rewrite column up to the choice's number, then the line
// exactly as shown, to the end of its text; no mark.
TEST(Applic2Bank, RewritesRepeatTheRightChoiceWithoutAMark) {
    // Where the rewrite column equals the choice column, as on cards 27 to 30 and 34, there are no
    // blanks before the number. Card 21 has five, in columns 5 to 9.
    for (const Layout& c : table()) {
        const RewriteRule rule{"", c.choice_col, {{c.rewrite_col, c.rewrite_row}}};
        const Faults faults = rewrite_faults(bank_card(c.number), rule);
        EXPECT_TRUE(faults.empty()) << describe("card " + std::to_string(c.number), faults);
    }
}

// Only card 31's continue box lies over text: the middle of choices 2 and
// 3, and with its shadow columns 27-30 of row 21. No reveal box covers any
// text, and no box the rewritten answer.
TEST(Applic2Bank, BoxesCoverNoTextButCard31sContinueBox) {
    for (const FlashCard& card : applic2_bank().cards) {
        const std::string name = "card " + std::to_string(card.number);
        // Case-study cards have no reveal box; their menu is checked against the text in a test of
        // its own.
        if (!card.case_study) {
            EXPECT_TRUE(reveal_box_faults(card).empty()) << describe(name, reveal_box_faults(card));
        }
        if (card.number != 31) {
            EXPECT_TRUE(continue_box_faults(card).empty()) << describe(name, continue_box_faults(card));
        }
    }
    const FlashCard& card = bank_card(31);
    const BoxArea box = continue_box_area(card);
    // Each character's column is worked out from its piece's column plus its place in the text.
    // Within a row the columns are kept in the order the pieces are stored, so front() is the
    // leftmost when the pieces run from left to right.
    std::map<int, std::vector<int>> covered;  // row: the text columns under the box
    for (const ScreenText& p : card.question_screen)
        for (size_t i = 0; i < p.text.size(); ++i)
            if (p.text[i] != ' ' && box_covers(box, p.column + int(i), p.row))
                covered[p.row].push_back(p.column + int(i));
    // The box with its shadow spans rows 18 to 21, so four covered rows can be no others. That is
    // why the lookups below do not meet an empty list, and why this check is fatal.
    ASSERT_EQ(covered.size(), 4u);
    for (int row : {18, 19, 20}) EXPECT_EQ(covered[row].front(), 26) << row;
    EXPECT_EQ(covered[21].front(), 27);
    EXPECT_EQ(covered[21].back(), 30);
    EXPECT_TRUE(continue_box_over_answer_faults(card).empty())
        << describe("card 31", continue_box_over_answer_faults(card));
}

TEST(Applic2Bank, CaseStudyChoicesStayLeftOfTheMenuAndTheContinueBox) {
    for (int number : {23, 24, 25}) {
        SCOPED_TRACE("card " + std::to_string(number));
        const FlashCard& card = bank_card(number);
        const Snapshot s = question_screen(card);
        // The menu covers columns 26-54 of rows 16-20, the continue box 26-55 of rows 18-21.
        for (int row = 16; row <= 21; ++row) EXPECT_TRUE(blank(s, row, 26, card.frame_right - 1)) << row;
    }
}

TEST(Applic2Bank, Card31DrawsItsTableAndFillsTheScreen) {
    const Snapshot s = question_screen(bank_card(31));
    EXPECT_EQ(s.char_at(4, 1), 201) << "the top side on the first row";
    EXPECT_EQ(s.char_at(4, 25), 200) << "the bottom side on the last row, the screen not scrolled";
    // Writing the last cell of the screen is what makes a text screen scroll, so this corner must
    // stay blank while the frame fills rows 1 to 25.
    EXPECT_EQ(s.char_at(80, 25), ' ');
    EXPECT_EQ(s.char_at(11, 5), 218);
    EXPECT_EQ(s.char_at(71, 5), 191);
    EXPECT_EQ(s.char_at(11, 13), 192);
    EXPECT_EQ(s.char_at(71, 13), 217);
    for (int col = 12; col <= 70; ++col) {
        EXPECT_EQ(s.char_at(col, 5), 196) << col;
        EXPECT_EQ(s.char_at(col, 13), 196) << col;
    }
    for (int row = 6; row <= 12; ++row) {
        EXPECT_EQ(s.char_at(11, row), 179) << row;
        EXPECT_EQ(s.char_at(71, row), 179) << row;
    }
    EXPECT_EQ(first_char(s, 6, 12, 70), 25) << "the headings from column 25";
    EXPECT_TRUE(blank(s, 7, 12, 70));
    EXPECT_TRUE(blank(s, 9, 12, 70));
    for (int row : {8, 10, 12}) {
        EXPECT_EQ(first_char(s, row, 12, 70), 12) << "label at column 12, row " << row;
        // These are the columns of the figures' last digits. The figures are right-aligned, and
        // the chi-square test reads them back from these same columns, so a shifted table has to
        // be changed in both places.
        for (int end : {32, 44, 57, 69}) {
            EXPECT_TRUE(std::isdigit(s.char_at(end, row))) << row << " " << end;
            EXPECT_EQ(s.char_at(end + 1, row), ' ') << row << " " << end;
        }
    }
    for (int col = 12; col <= 70; ++col) {
        // Two underscores stand above each total, ending in the column of its last digit: 31 and
        // 32 for the first, 43 and 44 for the second.
        const bool bar = col == 31 || col == 32 || col == 43 || col == 44 || col == 56 || col == 57 ||
                         col == 68 || col == 69;
        EXPECT_EQ(s.char_at(col, 11), bar ? '_' : ' ') << "underscores above the totals, column " << col;
    }
}

TEST(Applic2Bank, Card32BoxesItsTenMeasurements) {
    const Snapshot s = question_screen(bank_card(32));
    EXPECT_EQ(s.char_at(14, 7), 218);
    EXPECT_EQ(s.char_at(64, 7), 191);
    EXPECT_EQ(s.char_at(14, 9), 192);
    EXPECT_EQ(s.char_at(64, 9), 217);
    for (int col = 15; col <= 63; ++col) {
        EXPECT_EQ(s.char_at(col, 7), 196) << col;
        EXPECT_EQ(s.char_at(col, 9), 196) << col;
    }
    EXPECT_EQ(s.char_at(14, 8), 179);
    EXPECT_EQ(s.char_at(64, 8), 179);
    const std::string line = s.text(8, 15, 63);
    // One two-digit number followed by nine more, each after a comma and at least one blank, makes
    // ten. The capability test relies on this form when it picks out pairs of digits.
    EXPECT_TRUE(std::regex_match(line, std::regex(" *[0-9]{2}(, +[0-9]{2}){9} *"))) << line;
}

TEST(Applic2Bank, Card40LeavesTwoRunsOfUnderscores) {
    const Snapshot s = question_screen(bank_card(40));
    std::vector<int> runs;
    int run = 0;
    for (int col = 1; col <= 80; ++col) {
        // A run is stored when another character ends it. The frame's side at column 79 closes
        // even a run that reaches the border, so nothing is left over after the loop.
        if (s.char_at(col, 5) == '_') {
            ++run;
        } else if (run) {
            runs.push_back(run);
            run = 0;
        }
    }
    EXPECT_EQ(runs, (std::vector<int>{13, 14}));
    EXPECT_EQ(s.char_at(4, 3), '4') << "the number right after the side";
}

// ---- the mini case study ---------------------------------------------------------

TEST(MiniCaseStudy, LaidOutAsItsScreen) {
    const Snapshot s = case_study_screen(*bank_card(23).case_study);
    EXPECT_EQ(s.char_at(4, 2), 201);
    EXPECT_EQ(s.char_at(78, 2), 187);
    EXPECT_EQ(s.char_at(4, 25), 200);
    EXPECT_EQ(s.char_at(78, 25), 188);
    for (int col = 5; col <= 77; ++col) {
        EXPECT_EQ(s.char_at(col, 2), 205);
        EXPECT_EQ(s.char_at(col, 25), 205);
    }
    // Had the screen scrolled by one line, the frame's top side would have moved from row 2 up to
    // row 1.
    EXPECT_TRUE(blank(s, 1, 1, 80)) << "the screen did not scroll";
    for (int row = 2; row <= 25; ++row) {
        EXPECT_TRUE(blank(s, row, 1, 3)) << row;
        EXPECT_TRUE(blank(s, row, 79, 80)) << row;
        if (row > 2 && row < 25) {
            EXPECT_EQ(s.char_at(4, row), 186) << row;
            EXPECT_EQ(s.char_at(78, row), 186) << row;
        }
        for (int col = 1; col <= 80; ++col) ASSERT_EQ(s.attr_at(col, row), GREY_ON_BLUE) << col << "," << row;
    }
    EXPECT_EQ(s.text(3, 33, 47), "Mini Case Study");
    EXPECT_TRUE(blank(s, 3, 5, 32));
    EXPECT_TRUE(blank(s, 3, 48, 77));
    for (int row : {4, 9, 12, 14, 17, 21}) EXPECT_TRUE(blank(s, row, 5, 77)) << row;
    // Row 8 is missing from this list because it holds the headings, which start far to the right
    // and are checked next.
    for (int row : {5, 6, 7, 10, 11, 13, 15, 16, 18, 19, 20, 22, 23, 24}) {
        EXPECT_EQ(first_char(s, row, 5, 77), 6) << row;
        EXPECT_EQ(s.char_at(77, row), ' ') << row;
    }
    EXPECT_EQ(first_char(s, 8, 5, 77), 59) << "the mean's heading";
    EXPECT_EQ(first_char(s, 8, 63, 77), 68) << "the standard deviation's heading";
    // The blank before the digit fixes where a figure starts. FiguresGiveTheRightChoices reads the
    // means from column 59 and the deviations from column 69, so figures starting elsewhere would
    // be cut or read as 0.
    for (int row : {11, 13, 16}) {
        EXPECT_EQ(s.char_at(58, row), ' ') << row;
        EXPECT_TRUE(std::isdigit(s.char_at(59, row))) << row;
        EXPECT_EQ(s.char_at(68, row), ' ') << row;
        EXPECT_TRUE(std::isdigit(s.char_at(69, row))) << row;
    }
    for (int row : {10, 15}) EXPECT_TRUE(blank(s, row, 58, 77)) << "figures only on a label's last row";
    // The progress box (columns 50-79, rows 1-4 with its shadow) covers no
    // text: the title and the headings stay in view.
    for (int row : {1, 3, 4}) EXPECT_TRUE(blank(s, row, 50, 77)) << row;
}

// The figures of the case study give choice 2 of cards 23 and 24 and
// choice 4 of card 25; each wrong choice is well away from the answer.
TEST(MiniCaseStudy, FiguresGiveTheRightChoices) {
    const Snapshot s = case_study_screen(*bank_card(23).case_study);
    double mean = 0, variance = 0;
    // The three stages are treated as independent and normal, so their means add up and so do
    // their variances. Deviations themselves do not: 3 and 4 combine to 5, not 7.
    for (int row : {11, 13, 16}) {
        const double m = leading_number(s.text(row, 59, 67));
        const double sd = leading_number(s.text(row, 69, 77));
        ASSERT_GT(m, 0) << row;
        ASSERT_GT(sd, 0) << row;
        mean += m;
        variance += sd * sd;
    }
    std::string text;
    // The rows are joined with a blank between them, so that a phrase broken over two rows still
    // matches the patterns below.
    for (int row : {22, 23, 24}) text += trimmed(s.text(row, 5, 77)) + " ";
    // The matches point into text, so it must stay alive and unchanged until weeks and claims have
    // been read.
    std::smatch weeks, claims;
    ASSERT_TRUE(std::regex_search(text, weeks, std::regex("([0-9]+) weeks before the end of the year"))) << text;
    ASSERT_TRUE(std::regex_search(text, claims, std::regex("([0-9]+) warranty claims"))) << text;
    const double sd = std::sqrt(variance);
    // The chance that the three stages together take no longer than the weeks left, which is the
    // share of claims expected to have arrived by then.
    const double share = normal_cdf((std::stod(weeks[1]) - mean) / sd);
    // The claims already in are that share of the final number, so dividing gives the whole. With
    // a share of 0.8, for instance, 40 claims would stand for 50.
    const double expected = std::stod(claims[1]) / share;

    struct Check {
        int card;
        double answer, tolerance, margin;  // the right choice within tolerance, the others beyond margin
    };
    // A tolerance of 0.05 admits an answer rounded to one decimal, 0.5 one rounded to a whole
    // number. Card 24's choices are percentages, hence the factor of 100.
    for (const Check& check : {Check{23, sd, 0.05, 1.0}, Check{24, 100 * share, 0.05, 2.0},
                               Check{25, expected, 0.5, 5.0}}) {
        SCOPED_TRACE("card " + std::to_string(check.card));
        // The table starts with card 21, so card 23 is entry 2.
        const Layout& c = table()[size_t(check.card - 21)];
        const Snapshot q = question_screen(bank_card(check.card));
        for (int k = 1; k <= int(c.choices.size()); ++k) {
            const double value = leading_number(choice_text(q, c, k));
            if (k == c.right_choice)
                EXPECT_NEAR(value, check.answer, check.tolerance) << choice_text(q, c, k);
            else
                EXPECT_GT(std::fabs(value - check.answer), check.margin) << choice_text(q, c, k);
        }
    }
}

// ---- the other computed answers ----------------------------------------------------

TEST(Applic2Bank, Card31ChiSquareOfItsTableGivesChoice4) {
    const Snapshot s = question_screen(bank_card(31));
    // Reads the four columns that end at the given one, so 32 means columns 29 to 32. Trimming is
    // needed because a blank in front would make leading_number() return 0.
    auto figure = [&](int row, int end) { return leading_number(trimmed(s.text(row, end - 3, end))); };
    const int ends[] = {32, 44, 57};
    double observed[2][3], row_total[2] = {0, 0}, col_total[3] = {0, 0, 0};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) {
            // Rows 8 and 10 are the two observed rows; row 12 holds the totals, which are compared
            // with the sums made here.
            observed[i][j] = figure(i == 0 ? 8 : 10, ends[j]);
            row_total[i] += observed[i][j];
            col_total[j] += observed[i][j];
        }
    // Small whole counts are exact in a double, so the totals can be compared without a tolerance.
    for (int j = 0; j < 3; ++j) EXPECT_EQ(figure(12, ends[j]), col_total[j]) << "column total " << j;
    EXPECT_EQ(figure(8, 69), row_total[0]);
    EXPECT_EQ(figure(10, 69), row_total[1]);
    const double n = row_total[0] + row_total[1];
    EXPECT_EQ(figure(12, 69), n);
    double chi_square = 0;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) {
            // The count expected if rows and columns were independent: row total times column
            // total over the grand total. Totals of 40 and 30 out of 100, for example, would give
            // 12.
            const double e = row_total[i] * col_total[j] / n;
            EXPECT_GE(e, 5.0) << "every expected count large enough for the test";
            chi_square += (observed[i][j] - e) * (observed[i][j] - e) / e;
        }
    // (2 - 1)(3 - 1) = 2 degrees of freedom: the upper 5 % point is -2 ln 0.05.
    const double critical = -2 * std::log(0.05);
    ASSERT_GT(chi_square, critical);
    std::smatch m;
    const std::string right = choice_text(s, table()[10], 4);
    // The pattern also demands that the choice says "Differ" and puts the statistic first, so
    // swapped figures do not pass. Both are printed to two decimals, hence the tolerance of 0.005.
    ASSERT_TRUE(std::regex_match(right, m, std::regex("Differ: ([0-9.]+) > ([0-9.]+)"))) << right;
    EXPECT_NEAR(std::stod(m[1]), chi_square, 0.005);
    EXPECT_NEAR(std::stod(m[2]), critical, 0.005);
}

TEST(Applic2Bank, Card32CapabilityOfItsMeasurementsGivesChoice1) {
    const Snapshot s = question_screen(bank_card(32));
    std::vector<double> x;
    const std::string line = s.text(8, 15, 63);
    std::regex two_digits("[0-9]{2}");
    // The iterator keeps references to both the line and the pattern, which is why each is a named
    // variable that outlives the loop.
    for (auto it = std::sregex_iterator(line.begin(), line.end(), two_digits); it != std::sregex_iterator(); ++it)
        x.push_back(std::stod(it->str()));
    // Fatal, because the divisors 10 and 9 below are written out for ten values.
    ASSERT_EQ(x.size(), 10u);
    double mean = 0;
    for (double v : x) mean += v / 10;
    double ss = 0;
    for (double v : x) ss += (v - mean) * (v - mean);
    // Dividing by 9, one less than the number of values, gives the sample standard deviation. A
    // sum of squares of 36 would give 2, and limits 6 on either side of the mean.
    const double s_dev = std::sqrt(ss / 9);
    std::smatch m;
    const std::string right = choice_text(s, table()[11], 1);
    ASSERT_TRUE(std::regex_match(right, m, std::regex("([0-9.]+) to ([0-9.]+)"))) << right;
    EXPECT_NEAR(std::stod(m[1]), mean - 3 * s_dev, 0.05);
    EXPECT_NEAR(std::stod(m[2]), mean + 3 * s_dev, 0.05);
}

// ---- the whole program ---------------------------------------------------------------

namespace {

// A whole run, and a label for the screen at each wait, in order.
struct LabelledRun {
    // labels[i] names run.snaps[i]. The pairing holds while one label is added for each queued key
    // and the program waits once for each of them.
    std::vector<std::string> labels;
    WholeRun run;
};

// Card 23 is taken the long way: the case study viewed again, Esc in the
// menu, the answer revealed, a key other than Enter on the continue box,
// the answer revealed again, Enter. Cards 24 and 25 go straight to the
// answer.
const LabelledRun& whole_run() {
    // The program runs once, on first use, and the tests below share its saved screens. They can
    // therefore run in any order or singly.
    static const LabelledRun run = [] {
        LabelledRun r;
        script_reset();
        // Adds the label and the key together. The label names the screen on view when the program
        // asks for that key, not the screen the key leads to.
        auto wait = [&](const std::string& label, uint8_t key) {
            r.labels.push_back(label);
            script_key(key);
        };
        auto wait_extended = [&](const std::string& label, uint8_t scan) {
            r.labels.push_back(label);
            script_extended(scan);
        };
        wait("intro", ' ');
        for (const Layout& c : table()) {
            const std::string n = std::to_string(c.number);
            if (c.number == 23) {
                wait("23 study", ' ');
                wait("23 menu", KEY_ENTER);  // view the mini case study
                wait("23 study again", 'v');
                wait("23 menu again", KEY_ESCAPE);
                wait_extended("23 menu after esc", SCAN_DOWN);
                wait("23 menu on reveal", KEY_ENTER);
                // On a case-study card a key other than Enter goes back to the menu, so two more
                // waits follow before the card ends. On the plain cards below, 'c' is enough to go
                // on.
                wait("23 continue", 'x');
                wait("23 menu after continue", KEY_ENTER);
                wait("23 continue again", KEY_ENTER);
            } else if (c.reveal_x == 0) {
                wait(n + " study", 'p');
                // The bar opens on the first item, so Down moves it to "Reveal the answer" and the
                // next Enter takes that item.
                wait_extended(n + " menu", SCAN_DOWN);
                wait(n + " menu on reveal", KEY_ENTER);
                wait(n + " continue", KEY_ENTER);
            } else {
                wait(n + " reveal", 'r');
                wait(n + " continue", 'c');
            }
        }
        // Comes after the loop because the whole script must be queued before the program starts
        // asking for keys.
        r.run = run_whole_module(applic2_bank());
        return r;
    }();
    return run;
}

const Snapshot& at(const std::string& label) {
    const LabelledRun& r = whole_run();
    // Bounded by both lists, since a run that stopped early has fewer screens than labels. A
    // missing label is recorded as a failure, and the final page is returned so that the caller
    // still has a valid reference.
    for (size_t i = 0; i < r.labels.size() && i < r.run.snaps.size(); ++i)
        if (r.labels[i] == label) return r.run.snaps[i];
    ADD_FAILURE() << "no screen " << label;
    return r.run.final_page;
}

// The same to the eye: characters and backgrounds, and the colour of every
// character that is not a blank.
bool looks_the_same(const Snapshot& a, const Snapshot& b) {
    for (int row = 1; row <= 25; ++row)
        for (int col = 1; col <= 80; ++col) {
            if (a.char_at(col, row) != b.char_at(col, row)) return false;
            // The high four bits are the background and the low four the text colour. A blank with
            // 0x17 and one with 0x1E look alike, both plain blue, but a letter in those two
            // attributes does not.
            const uint8_t x = a.attr_at(col, row), y = b.attr_at(col, row);
            if ((x >> 4) != (y >> 4)) return false;
            if (a.char_at(col, row) != ' ' && (x & 15) != (y & 15)) return false;
        }
    return true;
}

bool shows_case_study(const Snapshot& s) {
    // The progress text is 25 characters, columns 52 to 76: the box starts at column 50, with its
    // side there and a blank at 51.
    return s.text(3, 33, 47) == "Mini Case Study" && s.text(2, 52, 76) == "Press any key to progress";
}
bool shows_menu(const Snapshot& s) {
    // The menu's corner is at (26, 16), so its items start at column 28 on rows 17 and 18. The
    // tests read the attribute at column 28 of those rows to find the highlighted item.
    return s.text(17, 28, 51) == "View the mini case study" && s.text(18, 28, 44) == "Reveal the answer";
}

// The menu of a case-study card: items of 24 and 17 characters at
// (BOX_CENTERED, 16), columns 26-53 and rows 16-19 with the shadow beyond.
constexpr BoxArea MENU_AREA{26, 16, 24, 2};
// The progress box over the case study: one line of 25 at (50, 1).
constexpr BoxArea PROGRESS_AREA{50, 1, 25, 1};

// The screen, outside `box`, is the card's question screen (answer not
// yet revealed) or its answer screen.
void expect_question_shown(const Snapshot& s, const FlashCard& card, const BoxArea& box) {
    const Faults faults = page_faults(s, card_question_page(card), &box);
    EXPECT_TRUE(faults.empty()) << describe("question screen", faults);
}
void expect_answer_shown(const Snapshot& s, const FlashCard& card, const BoxArea& box) {
    // Used when the menu comes back after the answer was shown: the rewritten line must still be
    // on the page behind it.
    const Faults faults = page_faults(s, card_answer_page(card), &box);
    EXPECT_TRUE(faults.empty()) << describe("answer screen", faults);
}
bool all_grey(const FlashCard& card) {
    for (const ScreenText& p : card.question_screen)
        if (p.text_color != SCREEN_TEXT_COLOR || p.background_color != SCREEN_BACKGROUND_COLOR) return false;
    return true;
}

// The continue box over the answer, the bar black on green exactly where
// the rewrite goes. The bar check takes every other cell for light grey on
// blue, so the cards with yellow words rest on the page comparison alone,
// which holds their colours.
void expect_answer_with_continue_box(const Snapshot& s, const FlashCard& card) {
    const Faults answer = continue_wait_faults(s, card);
    EXPECT_TRUE(answer.empty()) << describe("answer", answer);
    // False for cards 36 and 37, whose yellow words the bar check would report.
    if (!all_grey(card)) return;
    const ScreenText& line = card.answer_lines.at(0);
    const Faults bar = green_bar_faults(s, card, {{line.column, line.row}});
    EXPECT_TRUE(bar.empty()) << describe("bar", bar);
}

void expect_case_study_shown(const Snapshot& s) {
    EXPECT_TRUE(shows_case_study(s));
    // Draws a fresh copy to compare with. This resets the script, but s is a screen saved from the
    // finished run and does not change.
    const Snapshot study = case_study_screen(*bank_card(23).case_study);
    for (int row = 1; row <= 25; ++row)
        for (int col = 1; col <= 80; ++col) {
            // The cells under the progress box and its shadow differ from the bare study and are
            // skipped; shows_case_study() has already read the box's text.
            if (box_covers(PROGRESS_AREA, col, row)) continue;
            ASSERT_EQ(s.char_at(col, row), study.char_at(col, row)) << col << "," << row;
            ASSERT_EQ(s.attr_at(col, row), study.attr_at(col, row)) << col << "," << row;
        }
}

}  // namespace

TEST(Applic2Program, RunsItsTwentyCardsToExitCodeZero) {
    const LabelledRun& r = whole_run();
    EXPECT_EQ(r.run.code, 0);
    EXPECT_EQ(r.run.pending, 0u) << "every scripted key was taken";
    // An extra or a missing wait would shift the screens against their labels, so when this fails
    // the other program tests are looking at the wrong screens.
    EXPECT_EQ(r.run.snaps.size(), r.labels.size()) << "one wait per scripted key";
    ASSERT_TRUE(cleared_screen_faults(r.run.final_page).empty())
        << describe("exit", cleared_screen_faults(r.run.final_page));
}

TEST(Applic2Program, IntroBoxNamesTheApplications) {
    const Snapshot& s = at("intro");
    // The title's 22 characters leave one blank on either side of the 24 columns inside the box,
    // and the 17 of the line below leave three and four.
    EXPECT_EQ(s.text(13, 29, 50), "1981 Exam Applications");
    EXPECT_EQ(s.text(14, 31, 47), "Flash Card Module");
    EXPECT_EQ(s.attr_at(29, 13), WHITE_ON_BROWN);
    EXPECT_EQ(s.char_at(27, 8), 201) << "the box spans columns 27-52";
    EXPECT_EQ(s.char_at(52, 8), 187);
    EXPECT_EQ(s.attr_at(53, 9) >> 4, 0) << "its shadow";
}

TEST(Applic2Program, PlainCardsRevealAndRewriteWhereTheTableSays) {
    for (const Layout& c : table()) {
        if (c.reveal_x == 0) continue;
        SCOPED_TRACE("card " + std::to_string(c.number));
        const FlashCard& card = bank_card(c.number);
        const std::string n = std::to_string(c.number);
        const Snapshot& reveal = at(n + " reveal");
        EXPECT_EQ(reveal.text(c.number_row, c.number_col, c.number_col + 2), n + ".");
        // 201 is the top left corner of a double-line box. The centred boxes are expected at
        // column 30 itself here, which checks where the centring put them.
        EXPECT_EQ(reveal.char_at(c.reveal_x, c.reveal_row), 201) << "the reveal box at its corner";
        const Faults question = reveal_wait_faults(reveal, card);
        EXPECT_TRUE(question.empty()) << describe("question", question);
        expect_answer_with_continue_box(at(n + " continue"), card);
    }
}

TEST(Applic2Program, SweepsUseTheOneMillisecondMiddleStep) {
    // at_ms is the scripted clock at the moment of the wait, so the difference between two screens
    // is the length of the sounds played between them.
    EXPECT_EQ(at("21 reveal").at_ms - at("intro").at_ms, RISE_MS) << "from the intro box to card 21's reveal box";
}

// Follows the labels of card 23 in script order. Each screen's time is compared mostly with the
// one before it, so a sound added, dropped or lengthened shows at the step where it happens.
TEST(Applic2Program, Card23TakenTheLongWay) {
    const FlashCard& card = bank_card(23);

    const Snapshot& study = at("23 study");
    expect_case_study_shown(study);
    EXPECT_EQ(study.at_ms, at("22 continue").at_ms) << "the case study is drawn in silence";
    EXPECT_EQ(study.char_at(50, 1), 201) << "the progress box's corner at (50, 1)";

    const Snapshot& menu = at("23 menu");
    EXPECT_TRUE(shows_menu(menu));
    EXPECT_EQ(menu.at_ms, study.at_ms + RISE_MS) << "the rising sound before the question";
    EXPECT_EQ(menu.attr_at(28, 17), BAR) << "the first item highlighted";
    expect_question_shown(menu, card, MENU_AREA);

    const Snapshot& again = at("23 study again");
    expect_case_study_shown(again);
    EXPECT_EQ(again.at_ms, menu.at_ms + CLICK_MS) << "no sound before the case study but the menu's click";

    const Snapshot& menu2 = at("23 menu again");
    EXPECT_TRUE(shows_menu(menu2));
    EXPECT_EQ(menu2.attr_at(28, 17), BAR) << "the item taken is still highlighted";
    EXPECT_EQ(menu2.at_ms, again.at_ms + RISE_MS);
    expect_question_shown(menu2, card, MENU_AREA);

    const Snapshot& after_esc = at("23 menu after esc");
    // Compared by looks and not by attribute bytes, so a different text colour left under a blank
    // does not count as a change.
    EXPECT_TRUE(looks_the_same(after_esc, menu2)) << "Esc shows the same menu";
    EXPECT_EQ(after_esc.at_ms, menu2.at_ms + CLICK_MS) << "only the key's click";

    const Snapshot& on_reveal = at("23 menu on reveal");
    EXPECT_EQ(on_reveal.attr_at(28, 18), BAR);
    EXPECT_NE(on_reveal.attr_at(28, 17), BAR);

    const Snapshot& cont = at("23 continue");
    // Two sounds lie between these waits: the click for Enter in the menu, then the chime that
    // goes with the answer.
    EXPECT_EQ(cont.at_ms, on_reveal.at_ms + CLICK_MS + CHIME_MS) << "the chime";
    expect_answer_with_continue_box(cont, card);

    const Snapshot& back = at("23 menu after continue");
    EXPECT_TRUE(shows_menu(back));
    EXPECT_EQ(back.attr_at(28, 18), BAR) << "back on \"Reveal the answer\"";
    expect_answer_shown(back, card, MENU_AREA);

    const Snapshot& cont2 = at("23 continue again");
    EXPECT_EQ(cont2.at_ms, back.at_ms + CLICK_MS + CHIME_MS) << "the chime again";
    expect_answer_with_continue_box(cont2, card);

    expect_case_study_shown(at("24 study"));  // Enter on the continue box ended the card
}

TEST(Applic2Program, CardsTwentyFourAndFiveShowTheCaseStudyAndTheirOwnAnswer) {
    for (int number : {24, 25}) {
        SCOPED_TRACE("card " + std::to_string(number));
        const FlashCard& card = bank_card(number);
        const std::string n = std::to_string(number);
        expect_case_study_shown(at(n + " study"));
        const Snapshot& menu = at(n + " menu");
        EXPECT_TRUE(shows_menu(menu));
        // Card 23 was left with its bar on the second item, so this also shows that the position
        // is not carried over from one card to the next.
        EXPECT_EQ(menu.attr_at(28, 17), BAR) << "each card's menu opens on its first item";
        expect_question_shown(menu, card, MENU_AREA);
        expect_answer_with_continue_box(at(n + " continue"), card);
    }
}
