// princ1: its 25 cards against their layout, and the whole program from the
// title frame to the white-on-black exit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flashcard_bank_checks.h"
#include "princ1.h"
#include "scripted.h"
#include "popwin.h"

namespace {

// Each card as it is laid out: frame sides, question rows and the column of
// its number, the rows of each choice ("9-10" is one choice on two rows),
// the digit column, the right choice, where each rewritten row begins, and
// the box rows.
struct CardLayout {
    // Rows and columns count from 1, as on the screen. Both ends of a range are included, so a
    // frame from 2 to 79 has its sides in columns 2 and 79.
    int number;
    int frame_left, frame_right, frame_top, frame_bottom;
    int question_first, question_last, number_column;
    // A slash parts two choices and a hyphen joins the first and last row of one choice, so
    // "5-6/8/10-11/13" is four choices, the third on rows 10 and 11.
    const char* choice_rows;
    int digit_column;
    // Counts from 1, like the digit printed before the choice.
    int right;
    // Column first, then row, with one entry for each row that turns green. Card 12 has two
    // entries because its third choice fills rows 10 and 11. Card 24 has one although its right
    // choice has two rows, so the list can't be derived from choice_rows alone.
    std::vector<CellPos> rewrite;
    int reveal_row, continue_row;
};

// Built on the first call and then shared by reference. The bank tests and the whole-program test
// walk this same table, so a changed entry alters what all of them expect.
const std::vector<CardLayout>& layouts() {
    static const std::vector<CardLayout> table = {
        {1, 2, 79, 2, 24, 3, 5, 4, "7/8/9/10", 8, 2, {{4, 8}}, 15, 18},
        {2, 3, 78, 2, 24, 3, 4, 5, "6/7/8/9", 8, 2, {{4, 7}}, 15, 18},
        {3, 2, 78, 2, 24, 3, 4, 5, "6/7/8/9", 8, 1, {{3, 6}}, 15, 18},
        {4, 2, 78, 1, 24, 3, 4, 5, "6/7/8/9/10", 9, 5, {{3, 10}}, 15, 18},
        {5, 3, 78, 2, 24, 4, 5, 6, "7/9-10/12/14", 10, 1, {{4, 7}}, 15, 18},
        {6, 4, 79, 1, 24, 3, 4, 6, "6/7/8/9", 10, 3, {{5, 8}}, 15, 18},
        {7, 4, 78, 2, 24, 3, 6, 6, "8/9/10/11", 10, 3, {{5, 10}}, 15, 18},
        {8, 4, 79, 2, 24, 3, 3, 6, "5/6/7/8", 10, 3, {{5, 7}}, 15, 18},
        {9, 4, 78, 2, 24, 3, 4, 6, "6/7/8/9", 10, 1, {{5, 6}}, 15, 18},
        {10, 4, 79, 2, 24, 3, 5, 6, "7/8/9/10", 11, 3, {{5, 9}}, 15, 18},
        {11, 4, 78, 2, 24, 3, 5, 6, "7/8/9/10", 11, 4, {{5, 10}}, 15, 18},
        {12, 4, 78, 2, 24, 3, 3, 6, "5-6/8/10-11/13", 11, 3, {{5, 10}, {5, 11}}, 15, 18},
        {13, 5, 78, 2, 24, 4, 4, 7, "6/7/8/9", 12, 4, {{6, 9}}, 15, 18},
        {14, 4, 78, 2, 24, 3, 3, 6, "5-6/8/10/12-13", 11, 1, {{5, 5}, {5, 6}}, 15, 18},
        {15, 5, 78, 2, 24, 3, 4, 8, "10/11/12/13", 13, 1, {{6, 10}}, 15, 18},
        {16, 3, 78, 2, 24, 3, 4, 6, "6/7/8/9", 11, 2, {{4, 7}}, 15, 18},
        {17, 4, 77, 2, 24, 3, 3, 6, "5-7/9/11-12", 11, 3, {{5, 11}, {5, 12}}, 15, 18},
        {18, 4, 77, 2, 24, 3, 4, 6, "6/7/8/9", 11, 1, {{5, 6}}, 15, 18},
        {19, 4, 78, 2, 24, 3, 4, 6, "6/8-9/11/13", 11, 2, {{5, 8}, {5, 9}}, 15, 18},
        {20, 4, 77, 2, 24, 3, 3, 6, "5-7/9/11-12", 11, 2, {{5, 9}}, 15, 18},
        {21, 4, 78, 2, 24, 3, 4, 6, "6/8-10/12-13/15-17", 11, 4, {{5, 15}, {5, 16}, {5, 17}}, 19, 19},
        {22, 4, 77, 2, 24, 3, 4, 6, "6-7/9/11-12/14", 11, 1, {{5, 6}, {5, 7}}, 15, 18},
        {23, 4, 77, 2, 24, 3, 3, 6, "5/6/7", 11, 3, {{5, 7}}, 15, 18},
        {24, 4, 77, 2, 24, 3, 9, 6, "11/12/13-14/15-16/17", 11, 3, {{5, 13}}, 19, 19},
        {25, 4, 77, 2, 24, 3, 3, 6, "5-6/8/10-11/13/15", 11, 3, {{5, 10}, {5, 11}}, 17, 18},
    };
    return table;
}

// Rows that hold something besides the question and the choices.
std::vector<int> drawing_rows(int number) {
    // These rows have to be named here, or the check for stray text would meet rows that belong
    // neither to the question nor to a choice. Card 15 has its statements on rows 6-8, between the
    // question on 3-4 and the choices from row 10.
    switch (number) {
    case 3: return {5};           // the overbar
    case 13: return {3};          // the superscript
    case 15: return {6, 7, 8};    // the lettered statements
    default: return {};
    }
}

// Blanks after the number's point and after each choice's point.
int number_blanks(int number) { return number <= 3 ? 1 : 2; }
// Card 8 is the mixed case: two blanks after the number's point but one after each choice's point.
int choice_blanks(int number) { return number <= 3 || number == 8 ? 1 : 2; }

// Pairs the mark a card uses with the column of the digit it must stand before. Card 3 alone takes
// the two-character mark; the others share ANSWER_MARK.
RewriteRule rewrite_rule(const CardLayout& layout) {
    RewriteRule rule{layout.number == 3 ? "=>" : ANSWER_MARK, layout.digit_column, layout.rewrite};
    if (layout.number == 2) {
        // The rewrite leaves out the blank after "2.": columns 10-20 differ.
        for (int column = 10; column <= 20; ++column) rule.differing.push_back({column, 7});
    }
    return rule;
}

// Gathers every mismatch in one list instead of stopping at the first, so a failing card reports
// all its faults together. An empty list means the card agrees with its layout.
Faults layout_faults(const FlashCard& card, const CardLayout& layout) {
    const int n = layout.number;
    const auto choices = parse_choice_rows(layout.choice_rows);
    Faults faults = card_field_faults(card, {n, layout.frame_left, layout.frame_right, layout.frame_top,
                                             layout.frame_bottom, int(choices.size()), layout.right,
                                             layout.reveal_row, layout.continue_row});

    // Collects the rows accounted for by the question, the choices and the drawings. It must be
    // complete before check_rows_listed runs at the end, which is why that call comes last.
    std::vector<int> listed;
    // The question: "n." at its column, its further lines under its text.
    const std::string lead = std::to_string(n) + ".";
    // Number column, plus the length of the lead, plus the blanks. Card 10: 6 + 3 + 2 = 11, which
    // is also its digit column.
    const int text_column = layout.number_column + int(lead.size()) + number_blanks(n);
    std::vector<int> question_rows;
    for (int row = layout.question_first; row <= layout.question_last; ++row) question_rows.push_back(row);
    check_item(card, lead, question_rows, layout.number_column, number_blanks(n), text_column, listed, faults);
    // Tests the table against itself: the question's text and the choice digits share a column.
    // Card 1 is exempt, since its text starts at 4 + 2 + 1 = 7 while its digits stand in 8.
    if (n != 1 && text_column != layout.digit_column) faults.push_back("text column " + std::to_string(text_column));

    // The choices: "k." at the digit column, their further lines four
    // columns right of it.
    check_items(card, choices, '1', layout.digit_column, choice_blanks(n), layout.digit_column + 4, listed, faults);
    for (int row : drawing_rows(n)) listed.push_back(row);

    // Nothing else inside the frame; everything light grey on blue.
    check_rows_listed(card, listed, faults);
    return faults;
}

// Turns a card number into an index, which holds only while the bank stays in number order from 1.
// A number outside 1-25 makes at() throw rather than read past the cards.
const FlashCard& card_number(int n) { return princ1_bank().cards.at(size_t(n - 1)); }

}  // namespace

// ---- the bank ------------------------------------------------------------------

TEST(Princ1Bank, TwentyFiveCardsInNumberOrder) {
    const FlashCardModule& bank = princ1_bank();
    EXPECT_EQ(bank.subtitle, "1981 Exam Principles");
    ASSERT_EQ(bank.cards.size(), 25u);
    // This order is what card_number relies on to find a card by its number.
    for (size_t i = 0; i < bank.cards.size(); ++i) EXPECT_EQ(bank.cards[i].number, i + 1);
}

TEST(Princ1Bank, EachCardFollowsItsLayout) {
    for (const CardLayout& layout : layouts()) {
        const auto faults = layout_faults(card_number(layout.number), layout);
        EXPECT_TRUE(faults.empty()) << describe("card " + std::to_string(layout.number), faults);
    }
}

TEST(Princ1Bank, PiecesLieInsideTheFrameWithoutOverlapping) {
    const Faults faults = bank_placement_faults(princ1_bank());
    EXPECT_TRUE(faults.empty()) << describe("princ1", faults);
}

TEST(Princ1Bank, RewritesRepeatTheShownChoiceWithTheMark) {
    for (const CardLayout& layout : layouts()) {
        const auto faults = rewrite_faults(card_number(layout.number), rewrite_rule(layout));
        EXPECT_TRUE(faults.empty()) << describe("card " + std::to_string(layout.number), faults);
    }
}

TEST(Princ1Bank, NoBoxLiesOverTextOfItsCard) {
    const Faults faults = bank_box_faults(princ1_bank());
    EXPECT_TRUE(faults.empty()) << describe("princ1", faults);
}

TEST(Princ1Bank, CardTwoRewritesOneColumnOff) {
    const FlashCard& card = card_number(2);
    // shown_text takes column, row and length: 13 characters from column 8 end at column 20.
    EXPECT_EQ(shown_text(card, 8, 7, 13), "2. statistic.");
    ASSERT_EQ(card.answer_lines.size(), 1u);
    EXPECT_EQ(card.answer_lines[0].column, 4);
    EXPECT_EQ(card.answer_lines[0].row, 7);
    // Blank in 4, mark in 5-7, "2." in 8-9, "statistic." in 10-19 and a blank in 20. That last
    // blank covers the full stop of the shown line, which would otherwise remain in view after the
    // shifted text.
    EXPECT_EQ(card.answer_lines[0].text, " ==>2.statistic. ") << "columns 4-20, the text one column left";
}

TEST(Princ1Bank, DrawnMarksStandOverTheirCharacters) {
    // Card 3: the overbar over the R of choice 1, the short mark.
    const FlashCard& three = card_number(3);
    EXPECT_EQ(shown_text(three, 13, 5, 1), "_");
    EXPECT_EQ(shown_text(three, 13, 6, 1), "R");
    // The whole inside of the row, columns 3-77: ten blanks put the bar in column 13, and 64 more
    // reach the right side. Any other mark on the row would fail here.
    EXPECT_EQ(shown_text(three, 3, 5, 75), std::string(10, ' ') + "_" + std::string(64, ' '));
    ASSERT_EQ(three.answer_lines.size(), 1u);
    EXPECT_EQ(three.answer_lines[0].text.substr(0, 6), "   =>1");

    // Card 13: the exponent over the column right of the base 3.
    const FlashCard& thirteen = card_number(13);
    EXPECT_EQ(shown_text(thirteen, 14, 3, 2), " 2");
    EXPECT_EQ(shown_text(thirteen, 14, 4, 2), "3 ");
    // Counting from column 7, the base 3 falls in column 14, so the exponent above it is in 15.
    EXPECT_EQ(shown_text(thirteen, 7, 4, 8), "13.  A 3");

    // Card 15: the lettered statements at column 13.
    const FlashCard& fifteen = card_number(15);
    EXPECT_EQ(shown_text(fifteen, 13, 6, 2), "a.");
    EXPECT_EQ(shown_text(fifteen, 13, 7, 2), "b.");
    EXPECT_EQ(shown_text(fifteen, 13, 8, 2), "c.");
}

// ---- the whole program -----------------------------------------------------------

namespace {

// One key for each of the 51 boxes.
const WholeRun& whole_run() {
    // The lambda runs on the first call only, and the tests that read this result share one pass
    // through all the cards.
    static const WholeRun run = [] {
        script_reset();
        // One introductory box plus two for each of 25 cards makes 51. Even boxes get a blank and
        // odd ones Enter, so reveal boxes close on Enter and continue boxes on a blank.
        for (int box = 0; box < 51; ++box) script_key(box % 2 ? KEY_ENTER : ' ');
        return run_whole_module(princ1_bank());
    }();
    return run;
}

}  // namespace

TEST(Princ1Program, RunsEveryCardThroughItsTwoBoxesToExitCodeZero) {
    const WholeRun& r = whole_run();
    ASSERT_EQ(r.code, 0);
    const auto& snaps = r.snaps;
    // Must stop the test on a wrong count, because the loop below indexes the snapshots without a
    // bounds check.
    ASSERT_EQ(snaps.size(), 51u) << "the introductory box and two boxes per card";

    for (const CardLayout& layout : layouts()) {
        const FlashCard& card = card_number(layout.number);
        const std::string name = "card " + std::to_string(layout.number);
        // Snapshot 0 is the introductory box, so card n has 2n - 1 and 2n: card 1 uses 1 and 2,
        // card 25 uses 49 and 50.
        const Snapshot& question = snaps[size_t(2 * layout.number - 1)];
        const Snapshot& answer = snaps[size_t(2 * layout.number)];

        EXPECT_TRUE(reveal_wait_faults(question, card).empty()) << describe(name, reveal_wait_faults(question, card));
        EXPECT_TRUE(continue_wait_faults(answer, card).empty()) << describe(name, continue_wait_faults(answer, card));
        EXPECT_TRUE(green_bar_faults(answer, card, layout.rewrite).empty())
            << describe(name, green_bar_faults(answer, card, layout.rewrite));
    }

    // close_down: the whole screen cleared white on black.
    ASSERT_TRUE(cleared_screen_faults(r.final_page).empty()) << describe("exit", cleared_screen_faults(r.final_page));
}

TEST(Princ1Program, IntroductoryBoxIsBrownOverTheTitleFrame) {
    const Snapshot frame = title_frame_screen();
    ASSERT_EQ(whole_run().code, 0);
    const Snapshot& intro = whole_run().snaps.at(0);

    // Face and frame: columns 28-51, rows 8-15; shadow one right, one down.
    const Faults box_faults = intro_box_faults(intro, 28, 51,
                                               {{9, 35, "The Tarvo"}, {10, 36, "Sorvane"}, {11, 37, "Review"},
                                                {13, 30, "1981 Exam Principles"}, {14, 31, "Flash Card Module"}});
    EXPECT_TRUE(box_faults.empty()) << describe("intro", box_faults);

    // The title frame all around it.
    const BoxArea box{28, 8, 20, 6};
    // The box holds 20 columns and 6 rows of text. A blank and a side at each edge make it 24
    // columns wide, 28-51, and its top and bottom make it 8 rows high, 8-15.
    EXPECT_TRUE(page_faults(intro, page_of(frame), &box).empty())
        << describe("intro", page_faults(intro, page_of(frame), &box));
    // Compares with a literal, so it still fails if the reference frame and the program both lost
    // the heading.
    EXPECT_EQ(intro.text(2, 28, 52), "Varnok Scientific Company");
}

TEST(Princ1Program, FirstCardStepByStep) {
    const FlashCard& card = card_number(1);
    // Declared outside the lambda and filled through its reference capture, so both screens can
    // still be examined after close_down has cleared the display.
    Snapshot drawn{}, after_reveal_box{};
    script_reset();
    script_key('r');
    script_key('c');
    ASSERT_EQ(run_program([&] {
                  popwin_init();
                  draw_flash_card_screen(card);
                  drawn = screen_now();
                  prompt_reveal_answer(card);
                  after_reveal_box = screen_now();
                  reveal_answer(card);
                  close_down();
              }),
              0);
    const auto& snaps = script_snapshots();
    // One snapshot for each wait: the first in prompt_reveal_answer, the second in reveal_answer.
    ASSERT_EQ(snaps.size(), 2u);

    // The question screen, whole, before any box.
    EXPECT_TRUE(page_faults(drawn, card_question_page(card), nullptr).empty())
        << describe("question", page_faults(drawn, card_question_page(card), nullptr));
    EXPECT_EQ(drawn.text(3, 4, 7), "1. A");
    EXPECT_EQ(drawn.text(8, 8, 11), "2. a");

    // The reveal box over it, and the question back whole when it closes.
    EXPECT_TRUE(reveal_wait_faults(snaps[0], card).empty()) << describe("reveal", reveal_wait_faults(snaps[0], card));
    EXPECT_TRUE(page_faults(after_reveal_box, card_question_page(card), nullptr).empty())
        << describe("after the reveal box", page_faults(after_reveal_box, card_question_page(card), nullptr));

    // The answer rewritten from column 4 with the mark in 5-7, and the
    // continue box.
    const Snapshot& answer = snaps[1];
    EXPECT_EQ(answer.text(8, 4, 10), " ==>2. ");
    // attr_at takes the column first, whereas text takes the row first. Column 3 lies between the
    // left side in 2 and the bar from 4, and it must stay grey.
    EXPECT_EQ(answer.attr_at(3, 8), GREY_ON_BLUE);
    EXPECT_EQ(answer.attr_at(4, 8), BLACK_ON_GREEN);
    EXPECT_TRUE(continue_wait_faults(answer, card).empty()) << describe("answer", continue_wait_faults(answer, card));
    EXPECT_TRUE(green_bar_faults(answer, card, {{4, 8}}).empty())
        << describe("answer", green_bar_faults(answer, card, {{4, 8}}));
}

TEST(Princ1Program, OnlyTheFirstRowOfCardTwentyFourTurnsGreen) {
    ASSERT_EQ(whole_run().code, 0);
    // Card 24's answer is snapshot 2 x 24 = 48.
    const Snapshot& answer = whole_run().snaps.at(48);
    EXPECT_EQ(answer.text(13, 5, 18), "   ==>3.  With");
    EXPECT_EQ(answer.attr_at(5, 13), BLACK_ON_GREEN);
    // Row 14 carries the second line of the right choice. It has no rewritten row, so it keeps its
    // colours from one side of the frame to the other.
    for (int column = 4; column <= 77; ++column) EXPECT_EQ(answer.attr_at(column, 14), GREY_ON_BLUE) << column;
}

TEST(Princ1Program, MouseClicksAloneTakeItToTheEnd) {
    script_reset();
    for (int box = 0; box < 51; ++box) script_click_left();
    // A run of its own, since the shared one is driven by keys. A box that ignored the mouse would
    // leave this run without the input it needs.
    const WholeRun r = run_whole_module(princ1_bank());
    ASSERT_EQ(r.code, 0);
    const FlashCard& last = card_number(25);
    const Snapshot& shot = r.snaps.back();
    EXPECT_TRUE(continue_box_shown_faults(shot, last).empty())
        << describe("card 25", continue_box_shown_faults(shot, last));
    // Both rows of card 25's right choice turn green, unlike card 24's.
    EXPECT_TRUE(green_bar_faults(shot, last, {{5, 10}, {5, 11}}).empty())
        << describe("card 25", green_bar_faults(shot, last, {{5, 10}, {5, 11}}));
}
