// princ3: its 21 cards against their layout, the feature control frame of
// card 50 and the lettered statements of card 56, what the boxes cover, and
// the whole program from the title frame to the white-on-black exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "flashcard_bank_checks.h"
#include "princ3.h"
#include "scripted.h"
#include "popwin.h"

namespace {

// 9 x 5 + 11 x 3 + 30 x 2 + 10 x 3 ms: the rising sweep with the
// two-millisecond middle step.
constexpr uint64_t RISE_MS = 168;

// Each card as it is laid out. Every frame spans column 4 to `frame_right`
// and rows 2-24; the number stands at column 6 and the question's text at
// column 11. `question_rows` are the rows of the question's own text;
// `choice_rows` the rows of each choice ("7-8" is one choice on two rows);
// `rewrite` where each rewritten row begins; then the box rows.
struct CardLayout {
    int number;
    int frame_right;
    std::vector<int> question_rows;
    const char* choice_rows;
    int right;
    std::vector<CellPos> rewrite;
    int reveal_row, continue_row;
};

const std::vector<CardLayout>& layouts() {
    static const std::vector<CardLayout> table = {
        {50, 78, {3, 13}, "15/16/17/18", 2, {{5, 16}}, 19, 20},
        {51, 77, {3}, "5/7-8/10/12", 4, {{5, 12}}, 15, 18},
        {52, 78, {3, 4}, "6/7/8/9", 2, {{5, 7}}, 15, 18},
        {53, 78, {3, 4}, "6/7/8/9/10", 1, {{5, 6}}, 15, 18},
        {54, 77, {3, 4, 5, 6}, "8/9/10/11", 3, {{5, 10}}, 15, 18},
        {55, 77, {3, 4, 5}, "7-8/10-12/14/16-17/19", 2, {{5, 10}, {5, 11}, {5, 12}}, 21, 20},
        {56, 77, {3, 4}, "14/15/16/17", 1, {{5, 14}}, 15, 18},
        {57, 77, {3}, "5/6/7/8", 2, {{5, 6}}, 15, 18},
        {58, 77, {3, 4, 5}, "7/8/9/10/11", 4, {{5, 10}}, 15, 18},
        {59, 76, {3, 4}, "6/7/8/9", 1, {{5, 6}}, 15, 18},
        {60, 77, {3}, "5/6/7/8", 4, {{5, 8}}, 15, 18},
        {61, 76, {3, 4}, "6/7/8/9", 3, {{5, 8}}, 15, 18},
        {62, 77, {3, 4}, "6/8-9/11/13", 2, {{5, 8}, {5, 9}}, 15, 18},
        {63, 77, {3}, "5/6/7/8", 3, {{5, 7}}, 15, 18},
        {64, 78, {3, 4}, "6/8/10/12", 2, {{5, 8}}, 15, 18},
        {65, 77, {3, 4, 5}, "7/8/9/10/11", 1, {{5, 7}}, 15, 18},
        {66, 77, {3, 4, 5}, "7/8/9-10/11", 4, {{5, 11}}, 15, 18},
        {67, 76, {3, 4}, "6/7/8/9", 3, {{5, 8}}, 15, 18},
        {68, 78, {3, 4}, "6/7/8/9", 4, {{5, 9}}, 15, 18},
        {69, 78, {3, 4}, "6/8-9/11-12/14-15", 1, {{5, 6}}, 18, 18},
        {70, 78, {3, 4}, "6-7/9-10/12-13/15", 1, {{5, 6}, {5, 7}}, 17, 18},
    };
    return table;
}

// Card 50 sets its choices and the question's last line one column right.
int digit_column(int number) { return number == 50 ? 12 : 11; }

// Rows that hold something besides the question and the choices, each
// checked on its own below.
std::vector<int> other_rows(int number) {
    switch (number) {
    case 50: return {5, 6, 7, 8, 9, 10, 11};          // the drawing and its labels
    case 56: return {6, 7, 8, 9, 10, 11};             // the lettered statements
    default: return {};
    }
}

const FlashCard& card_number(int n) { return card_numbered(princ3_bank(), n); }

Faults layout_faults(const FlashCard& card, const CardLayout& layout) {
    const int n = layout.number;
    const auto choices = parse_choice_rows(layout.choice_rows);
    Faults faults = card_field_faults(card, {n, 4, layout.frame_right, 2, 24, int(choices.size()), layout.right,
                                             layout.reveal_row, layout.continue_row});

    std::vector<int> listed;
    // The question: "n." at column 6 and two blanks, its further lines at
    // column 11 (card 50's last line at its digit column, 12).
    check_item(card, std::to_string(n) + ".", layout.question_rows, 6, 2, n == 50 ? 12 : 11, listed, faults);
    // The choices: "k." at the digit column and two blanks, their further
    // lines at the text column four columns right of the digit.
    const int digit = digit_column(n);
    check_items(card, choices, '1', digit, 2, digit + 4, listed, faults);
    for (int row : other_rows(n)) listed.push_back(row);

    // Nothing else inside the frame, no text against its right side;
    // everything light grey on blue.
    check_rows_listed(card, listed, faults);
    return faults;
}

// The cells under `box` that show something other than a blank on `page`.
std::vector<CellPos> drawn_cells_under(const Page& page, const BoxArea& box) {
    std::vector<CellPos> cells;
    for (int row = 1; row <= 25; ++row)
        for (int column = 1; column <= 80; ++column)
            if (box_covers(box, column, row) && page.cells[row - 1][column - 1].ch != ' ')
                cells.push_back({column, row});
    return cells;
}

}  // namespace

// ---- the bank ------------------------------------------------------------------

TEST(Princ3Bank, TwentyOneCardsInNumberOrder) {
    const FlashCardModule& bank = princ3_bank();
    EXPECT_EQ(bank.subtitle, "1981 Exam Principles");
    ASSERT_EQ(bank.cards.size(), 21u);
    for (size_t i = 0; i < bank.cards.size(); ++i) EXPECT_EQ(bank.cards[i].number, 50 + i);
    ASSERT_EQ(layouts().size(), 21u);
}

TEST(Princ3Bank, EachCardFollowsItsLayout) {
    for (const CardLayout& layout : layouts()) {
        const Faults faults = layout_faults(card_number(layout.number), layout);
        EXPECT_TRUE(faults.empty()) << describe("card " + std::to_string(layout.number), faults);
    }
}

TEST(Princ3Bank, PiecesLieInsideTheFrameWithoutOverlapping) {
    const Faults faults = bank_placement_faults(princ3_bank());
    EXPECT_TRUE(faults.empty()) << describe("princ3", faults);
}

TEST(Princ3Bank, RewritesRepeatTheShownChoiceWithTheMark) {
    for (const CardLayout& layout : layouts()) {
        const RewriteRule rule{ANSWER_MARK, digit_column(layout.number), layout.rewrite};
        const Faults faults = rewrite_faults(card_number(layout.number), rule);
        EXPECT_TRUE(faults.empty()) << describe("card " + std::to_string(layout.number), faults);
    }
}

// Every line of the right choice is rewritten, and nothing else: the rows
// of the rewrite are exactly the right choice's rows.
TEST(Princ3Bank, RewriteCoversAllTheRightChoiceAndNoOtherRow) {
    for (const CardLayout& layout : layouts()) {
        const FlashCard& card = card_number(layout.number);
        const auto choices = parse_choice_rows(layout.choice_rows);
        std::vector<int> rows;
        for (const ScreenText& line : card.answer_lines) rows.push_back(line.row);
        EXPECT_EQ(rows, choices.at(size_t(card.right_choice - 1))) << "card " << layout.number;
    }
}

// No box lies over text of its card while it is open; the only drawn cells
// any box covers are those of card 55's bottom side under its reveal box
// (face 30-50 on rows 21-24, shadow in column 51).
TEST(Princ3Bank, BoxesCoverNoTextButCard55sBottomSide) {
    const Faults text = bank_box_faults(princ3_bank());
    EXPECT_TRUE(text.empty()) << describe("princ3", text);
    for (const FlashCard& card : princ3_bank().cards) {
        const std::string name = "card " + std::to_string(card.number);
        const auto under_continue = drawn_cells_under(card_answer_page(card), continue_box_area(card));
        EXPECT_TRUE(under_continue.empty()) << name << ": the continue box covers drawn cells";
        const Page question = card_question_page(card);
        const auto under_reveal = drawn_cells_under(question, reveal_box_area(card));
        if (card.number != 55) {
            EXPECT_TRUE(under_reveal.empty()) << name << ": the reveal box covers drawn cells";
            continue;
        }
        ASSERT_EQ(under_reveal.size(), 22u) << name;
        for (const CellPos& cell : under_reveal) {
            EXPECT_EQ(cell.row, 24) << name;
            EXPECT_GE(cell.column, 30) << name;
            EXPECT_LE(cell.column, 51) << name;
            EXPECT_EQ(question.cells[cell.row - 1][cell.column - 1].ch, 205) << "the bottom side's run";
        }
    }
}

// The drawing: six cells in one row, their walls on row 6 at the fixed
// columns, corners (no T-pieces) on rows 5 and 7, and the two leaders with
// their arrows and labels.
TEST(Princ3Bank, Card50DrawsItsFeatureControlFrame) {
    const FlashCard& card = card_number(50);
    const Page page = card_question_page(card);
    auto ch = [&](int column, int row) { return page.cells[row - 1][column - 1].ch; };

    const std::vector<int> walls = {15, 20, 30, 36, 42, 48, 53};
    for (int column = 15; column <= 53; ++column) {
        const bool wall = std::find(walls.begin(), walls.end(), column) != walls.end();
        const bool left_part = column <= 30;
        EXPECT_EQ(ch(column, 5), wall ? (left_part ? 218 : 191) : 196) << "top row, column " << column;
        EXPECT_EQ(ch(column, 7), wall ? (left_part ? 192 : 217) : 196) << "bottom row, column " << column;
        if (wall) {
            EXPECT_EQ(ch(column, 6), 179) << "wall at column " << column;
        }
    }
    for (int row = 5; row <= 7; ++row) {
        EXPECT_EQ(trimmed(shown_text(page, 5, row, 10)), "") << "nothing left of the drawing on row " << row;
        EXPECT_EQ(trimmed(shown_text(page, 54, row, 24)), "") << "nothing right of the drawing on row " << row;
    }

    // The cells' contents: a symbol, a value, one letter, three datum letters.
    struct Cell {
        int first, last;
    };
    const Cell cells[] = {{16, 19}, {21, 29}, {31, 35}, {37, 41}, {43, 47}, {49, 52}};
    std::vector<std::string> content;
    for (const Cell& c : cells) content.push_back(trimmed(shown_text(page, c.first, 6, c.last - c.first + 1)));
    EXPECT_FALSE(content[0].empty()) << "the geometric-characteristic symbol";
    ASSERT_FALSE(content[1].empty());
    EXPECT_TRUE(std::isdigit(uint8_t(content[1].back()))) << "a tolerance value: " << content[1];
    for (size_t k = 2; k < 6; ++k) {
        ASSERT_EQ(content[k].size(), 1u) << "cell " << k + 1 << ": \"" << content[k] << "\"";
        EXPECT_TRUE(std::isupper(uint8_t(content[k][0]))) << "cell " << k + 1;
    }

    // Leaders at columns 17 and 34 on rows 8-9, arrows after them on row 9.
    EXPECT_EQ(shown_text(page, 5, 8, 73), std::string(12, ' ') + "|" + std::string(16, ' ') + "|" +
                                              std::string(43, ' '));
    EXPECT_EQ(shown_text(page, 17, 9, 3), "|->");
    EXPECT_EQ(shown_text(page, 34, 9, 3), "|->");
    EXPECT_EQ(ch(37, 9), ' ');
    EXPECT_EQ(trimmed(shown_text(page, 5, 9, 12)), "");
    // The first label over rows 9-11 from column 20, the second over rows
    // 9-10 from column 38; nothing else on rows 10 and 11.
    for (int row : {9, 10, 11}) EXPECT_NE(ch(20, row), ' ') << "first label, row " << row;
    EXPECT_EQ(trimmed(shown_text(page, 5, 10, 15)), "");
    EXPECT_EQ(trimmed(shown_text(page, 5, 11, 15)), "");
    for (int row : {9, 10}) {
        EXPECT_NE(ch(38, row), ' ') << "second label, row " << row;
        EXPECT_EQ(ch(37, row), ' ') << "a blank before the second label, row " << row;
    }
    const std::string first_row9 = trimmed(shown_text(page, 20, 9, 14));
    EXPECT_EQ(ch(33, 9), ' ') << "the first label's top line ends before the second leader";
    EXPECT_FALSE(first_row9.empty());
    EXPECT_EQ(trimmed(shown_text(page, 38, 11, 40)), "") << "the second label has two rows";
    for (int row : {4, 12, 14}) EXPECT_EQ(trimmed(shown_text(page, 5, row, 73)), "") << "row " << row;

    // The question names the letter of the last cell, and the right choice,
    // the datum third in precedence, is the one that calls it tertiary.
    const std::string question = shown_text(page, 12, 13, 66);
    EXPECT_NE(question.find("letter " + content[5]), std::string::npos) << question;
    const std::string right = shown_text(page, 12, 16, 66);
    EXPECT_EQ(trimmed(right), "2.  tertiary datum");
    EXPECT_NE(shown_text(page, 12, 15, 66).find("primary"), std::string::npos);
    EXPECT_NE(shown_text(page, 12, 17, 66).find("secondary"), std::string::npos);
    EXPECT_NE(shown_text(page, 12, 18, 66).find(" " + content[3] + " "), std::string::npos)
        << "choice 4 names the first datum, which takes precedence itself";
}

TEST(Princ3Bank, Card50RewriteKeepsTheDigitOnColumn12) {
    const FlashCard& card = card_number(50);
    ASSERT_EQ(card.answer_lines.size(), 1u);
    const ScreenText& line = card.answer_lines[0];
    EXPECT_EQ(line.column, 5);
    EXPECT_EQ(line.row, 16);
    EXPECT_EQ(line.text.substr(0, 8), "    ==>2") << "four blanks, the mark in columns 9-11, the digit in 12";
    EXPECT_EQ(shown_text(card_question_page(card), 12, 16, 2), "2.");
}

// Three statements lettered A to C, two rows each, then two blank rows
// before the choices; the rewrite touches the right choice's row 14 alone.
TEST(Princ3Bank, Card56StatementsStandBeforeTheChoices) {
    const FlashCard& card = card_number(56);
    const Page page = card_question_page(card);
    Faults faults;
    std::vector<int> rows;
    check_items(card, {{6, 7}, {8, 9}, {10, 11}}, 'A', 11, 2, 15, rows, faults);
    EXPECT_TRUE(faults.empty()) << describe("card 56", faults);
    for (int row : {5, 12, 13}) EXPECT_EQ(trimmed(shown_text(page, 5, row, 72)), "") << "row " << row;
    for (const ScreenText& line : card.answer_lines) EXPECT_EQ(line.row, 14);
    // Every statement is an advantage, so the right choice names all three.
    EXPECT_EQ(trimmed(shown_text(page, 11, 14, 66)), "1.  A, B and C");
}

// ---- the whole program -----------------------------------------------------------

namespace {

// The snapshots of a whole run: the introductory box, then each card's
// reveal box and continue box; the screen after close_down.
const WholeRun& whole_run() {
    static const WholeRun run = [] {
        script_reset();
        for (int box = 0; box < 43; ++box) script_key(box % 3 == 0 ? KEY_ENTER : box % 3 == 1 ? ' ' : 'q');
        return run_whole_module(princ3_bank());
    }();
    return run;
}

// Card n's reveal box and continue box in the whole run.
const Snapshot& reveal_shot(int n) { return whole_run().snaps.at(size_t(2 * (n - 50) + 1)); }
const Snapshot& continue_shot(int n) { return whole_run().snaps.at(size_t(2 * (n - 50) + 2)); }

}  // namespace

TEST(Princ3Program, RunsEveryCardThroughItsTwoBoxesToExitCodeZero) {
    const WholeRun& r = whole_run();
    ASSERT_EQ(r.code, 0);
    EXPECT_EQ(r.pending, 0u) << "every key was taken";
    ASSERT_EQ(r.snaps.size(), 43u) << "the introductory box and two boxes per card";

    for (const CardLayout& layout : layouts()) {
        const FlashCard& card = card_number(layout.number);
        const std::string name = "card " + std::to_string(layout.number);
        const Snapshot& question = reveal_shot(layout.number);
        const Snapshot& answer = continue_shot(layout.number);

        EXPECT_TRUE(reveal_wait_faults(question, card).empty()) << describe(name, reveal_wait_faults(question, card));
        EXPECT_TRUE(continue_wait_faults(answer, card).empty()) << describe(name, continue_wait_faults(answer, card));
        EXPECT_TRUE(green_bar_faults(answer, card, layout.rewrite).empty())
            << describe(name, green_bar_faults(answer, card, layout.rewrite));
    }

    // After card 70, close_down: the whole screen cleared white on black.
    ASSERT_TRUE(cleared_screen_faults(r.final_page).empty()) << describe("exit", cleared_screen_faults(r.final_page));
}

// Each card's rising sweep (with the two-millisecond middle step) lies
// between the previous box and its reveal box, its chime between the
// reveal box and the continue box.
TEST(Princ3Program, EachCardRisesThenChimes) {
    const WholeRun& r = whole_run();
    ASSERT_EQ(r.snaps.size(), 43u);
    const Faults gaps = rise_and_chime_faults(r.snaps, RISE_MS);
    EXPECT_TRUE(gaps.empty()) << describe("timing", gaps);
}

TEST(Princ3Program, IntroductoryBoxIsBrownOverTheTitleFrame) {
    const Snapshot frame = title_frame_screen();
    const Snapshot& intro = whole_run().snaps.at(0);

    // Columns 28-51, rows 8-15.
    const Faults box_faults = intro_box_faults(intro, 28, 51,
                                               {{9, 35, "The Tarvo"}, {10, 36, "Sorvane"}, {11, 37, "Review"},
                                                {13, 30, "1981 Exam Principles"}, {14, 31, "Flash Card Module"}});
    EXPECT_TRUE(box_faults.empty()) << describe("intro", box_faults);

    const BoxArea box{28, 8, 20, 6};
    EXPECT_TRUE(page_faults(intro, page_of(frame), &box).empty())
        << describe("intro", page_faults(intro, page_of(frame), &box));
}

// Card 55: the reveal box at row 21 lies over the frame's bottom side,
// its shadow on row 25; when it closes the side is whole again, the three
// answer rows turn green and the continue box opens higher, at row 20.
TEST(Princ3Program, Card55RevealBoxLiesOverTheBottomSide) {
    const Snapshot& reveal = reveal_shot(55);
    EXPECT_EQ(reveal.char_at(30, 21), 201);
    EXPECT_EQ(reveal.char_at(30, 24), 200) << "the box's bottom on the frame's bottom row";
    EXPECT_EQ(reveal.char_at(50, 24), 188);
    for (int column = 31; column <= 51; ++column) EXPECT_EQ(reveal.attr_at(column, 25) >> 4, 0) << column;
    EXPECT_EQ(reveal.char_at(29, 24), 205) << "the side on both sides of the box";
    EXPECT_EQ(reveal.char_at(52, 24), 205);

    const Snapshot& answer = continue_shot(55);
    EXPECT_EQ(answer.char_at(4, 24), 200);
    EXPECT_EQ(answer.char_at(77, 24), 188);
    for (int column = 5; column <= 76; ++column) {
        EXPECT_EQ(answer.char_at(column, 24), 205) << column;
        EXPECT_EQ(answer.attr_at(column, 24), GREY_ON_BLUE) << column;
    }
    for (int column = 1; column <= 80; ++column) EXPECT_EQ(answer.char_at(column, 25), ' ') << column;
    EXPECT_EQ(answer.char_at(26, 20), 201) << "the continue box at row 20";
    EXPECT_EQ(answer.text(21, 28, 52), "Press any key to continue");
    EXPECT_EQ(answer.text(10, 5, 12), "   ==>2.");
    for (int row : {10, 11, 12}) EXPECT_EQ(answer.attr_at(5, row), BLACK_ON_GREEN) << row;
    for (int row : {9, 13, 14}) EXPECT_EQ(answer.attr_at(5, row), GREY_ON_BLUE) << row;
}

TEST(Princ3Program, Card69ShowsBothBoxesAtRow18) {
    const Snapshot& reveal = reveal_shot(69);
    EXPECT_EQ(reveal.char_at(30, 18), 201);
    EXPECT_EQ(reveal.text(19, 32, 47), "Press any key to");
    EXPECT_EQ(reveal.text(20, 32, 48), "reveal the answer");
    const Snapshot& answer = continue_shot(69);
    EXPECT_EQ(answer.char_at(26, 18), 201);
    EXPECT_EQ(answer.text(19, 28, 52), "Press any key to continue");
    // Row 22 held the reveal box's shadow; the continue box's ends on row 21.
    for (int column = 31; column <= 51; ++column) {
        EXPECT_EQ(answer.char_at(column, 22), ' ') << "the reveal box is gone, column " << column;
        EXPECT_EQ(answer.attr_at(column, 22), GREY_ON_BLUE) << column;
    }
}

// Card 56's statements stay light grey on blue after the reveal; the bar
// lies on row 14 alone.
TEST(Princ3Program, Card56TurnsOnlyTheChoiceRowGreen) {
    const Snapshot& answer = continue_shot(56);
    EXPECT_EQ(answer.text(14, 5, 14), "   ==>1.  ");
    for (int row = 6; row <= 11; ++row)
        for (int column = 5; column <= 76; ++column) EXPECT_EQ(answer.attr_at(column, row), GREY_ON_BLUE) << row;
    const Faults bar = green_bar_faults(answer, card_number(56), {{5, 14}});
    EXPECT_TRUE(bar.empty()) << describe("card 56", bar);
}

TEST(Princ3Program, Card50RevealsOnItsShiftedColumns) {
    const Snapshot& answer = continue_shot(50);
    EXPECT_EQ(answer.text(16, 5, 15), "    ==>2.  ");
    EXPECT_EQ(answer.attr_at(4, 16), GREY_ON_BLUE) << "the frame's side";
    EXPECT_EQ(answer.attr_at(5, 16), BLACK_ON_GREEN);
    EXPECT_EQ(answer.char_at(26, 20), 201) << "the continue box at row 20";
    EXPECT_EQ(reveal_shot(50).char_at(30, 19), 201) << "the reveal box at row 19";
}

TEST(Princ3Program, MouseClicksAloneTakeItToTheEnd) {
    script_reset();
    for (int box = 0; box < 43; ++box) script_click_left();
    ASSERT_EQ(run_program([] { run_flash_card_module(princ3_bank()); }), 0);
    const FlashCard& last = card_number(70);
    const Snapshot& shot = script_snapshots().back();
    EXPECT_TRUE(continue_box_shown_faults(shot, last).empty())
        << describe("card 70", continue_box_shown_faults(shot, last));
    EXPECT_TRUE(green_bar_faults(shot, last, {{5, 6}, {5, 7}}).empty())
        << describe("card 70", green_bar_faults(shot, last, {{5, 6}, {5, 7}}));
}
