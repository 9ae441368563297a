// princ4: its 20 cards against their layout, the figures of card 83, and the
// whole program from the title frame to the white-on-black exit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "flashcard_bank_checks.h"
#include "princ4.h"
#include "scripted.h"
#include "popwin.h"

namespace {

// 9 x 5 + 11 x 3 + 30 x 2 + 10 x 3 ms with the two-millisecond middle step.
constexpr uint64_t RISE_MS = 168;

// Each card as it is laid out: frame sides (rows 2-24 on every card), the
// rows of the question, the column of its number, the rows of each choice
// ("5-6" is one choice on two rows), the right choice, where each rewritten
// row begins, and the box rows. The question's text, the choices' digits
// and the lettered statements' letters stand five columns right of the
// number; further lines of a choice or statement four columns further.
struct CardLayout {
    int number;
    int frame_left, frame_right;
    std::vector<int> question_rows;
    int number_column;
    const char* choice_rows;
    int right;
    std::vector<CellPos> rewrite;
    int reveal_row, continue_row;
};

const std::vector<CardLayout>& layouts() {
    static const std::vector<CardLayout> table = {
        {71, 4, 77, {3, 4, 5}, 6, "7/8/9/10/11", 5, {{5, 11}}, 15, 18},
        {72, 4, 78, {3, 4}, 6, "15/16/17/18", 1, {{5, 15}}, 15, 18},
        {73, 4, 78, {3}, 6, "5-6/8-9/11/13-14", 1, {{5, 5}, {5, 6}}, 15, 18},
        {74, 4, 78, {3}, 6, "5/6/7/8", 1, {{5, 5}}, 15, 18},
        {75, 4, 78, {3}, 6, "5/7-8/10-11/13", 4, {{5, 13}}, 15, 18},
        {76, 4, 78, {3}, 6, "5-6/8-9/11-12/14", 1, {{5, 5}, {5, 6}}, 15, 18},
        {77, 4, 78, {3}, 6, "5/7-8/10/12", 2, {{5, 7}, {5, 8}}, 15, 18},
        {78, 4, 78, {3}, 6, "5-6/8/10-11/13/15", 1, {{5, 5}, {5, 6}}, 17, 18},
        {79, 4, 77, {3, 4}, 6, "6/7/8/9", 3, {{5, 8}}, 15, 18},
        {80, 4, 78, {3}, 6, "9/10/11/12", 4, {{5, 12}}, 15, 18},
        {81, 4, 77, {3}, 6, "5-6/8/10-11/13", 1, {{5, 5}, {5, 6}}, 15, 18},
        {82, 4, 77, {3}, 6, "5-6/8/10-11/13-14/16", 3, {{5, 10}, {5, 11}}, 18, 18},
        {83, 4, 78, {3, 4}, 6, "10/12-13/15/17", 3, {{5, 15}}, 18, 18},
        {84, 4, 77, {3}, 6, "5/7-8/10-11/13/15", 4, {{5, 13}}, 17, 19},
        {85, 5, 77, {3, 4}, 7, "6/7-8/9-10/11", 2, {{6, 7}, {6, 8}}, 15, 18},
        {86, 4, 77, {3, 4, 5}, 6, "7-8/10-11/13/15-16/18", 1, {{5, 7}, {5, 8}}, 19, 19},
        {87, 4, 77, {3}, 6, "5/6/7/8/9", 2, {{5, 6}}, 15, 18},
        {88, 4, 77, {3, 4}, 6, "6/7/8/9", 3, {{5, 8}}, 15, 18},
        {89, 4, 77, {3, 4}, 6, "6-7/9-10/12-13/15-17", 3, {{5, 12}, {5, 13}}, 18, 18},
        {90, 4, 77, {3}, 6, "5/6/7/8/9", 5, {{5, 9}}, 15, 18},
    };
    return table;
}

// Lettered statements: the rows of each, in order, "A" first.
const std::map<int, std::vector<std::vector<int>>>& statements() {
    static const std::map<int, std::vector<std::vector<int>>> s = {
        {72, {{6, 7}, {9, 10}, {12}}},
        {80, {{5}, {6}, {7}}},
    };
    return s;
}

// Card 83's drawing: the formula boxes on rows 5-8 and the bar on row 9.
constexpr int FORMULA_ROWS[] = {5, 6, 7, 8, 9};

const FlashCard& card_number(int n) { return princ4_bank().cards.at(size_t(n - 71)); }
const CardLayout& layout_of(int n) { return layouts().at(size_t(n - 71)); }
int digit_column(const CardLayout& layout) { return layout.number_column + 5; }

RewriteRule rewrite_rule(const CardLayout& layout) {
    return {layout.number == 82 ? "" : ANSWER_MARK, digit_column(layout), layout.rewrite};
}

Faults layout_faults(const FlashCard& card, const CardLayout& layout) {
    const int n = layout.number;
    const auto choices = parse_choice_rows(layout.choice_rows);
    Faults faults = card_field_faults(card, {n, layout.frame_left, layout.frame_right, 2, 24, int(choices.size()),
                                             layout.right, layout.reveal_row, layout.continue_row});

    std::vector<int> listed;
    const int text_column = digit_column(layout);
    // The question: "n." at its column and two blanks; further lines under
    // its text. Card 83's question goes on through its drawing.
    check_item(card, std::to_string(n) + ".", layout.question_rows, layout.number_column, 2, text_column, listed,
               faults);
    // The choices: "k." at the digit column, further lines at the text.
    check_items(card, choices, '1', text_column, 2, text_column + 4, listed, faults);
    // Every line of the right choice is rewritten, each from the start
    // column on its own row.
    const Faults rewrite = rewrite_layout_faults(layout.rewrite, choices, layout.right, layout.frame_left + 1);
    faults.insert(faults.end(), rewrite.begin(), rewrite.end());

    // Lettered statements: "A." to "C." at the text column, their text and
    // further lines four columns right.
    if (statements().count(n)) {
        check_items(card, statements().at(n), 'A', text_column, 2, text_column + 4, listed, faults);
    }
    if (n == 83) listed.insert(listed.end(), std::begin(FORMULA_ROWS), std::end(FORMULA_ROWS));

    // Nothing else inside the frame, no text against its right side;
    // everything light grey on blue.
    check_rows_listed(card, listed, faults);
    return faults;
}

double number_in(const std::string& text, const std::string& pattern) {
    std::smatch m;
    if (!std::regex_search(text, m, std::regex(pattern))) {
        ADD_FAILURE() << "no /" << pattern << "/ in \"" << text << "\"";
        return std::nan("");
    }
    return std::stod(m[1]);
}

}  // namespace

// ---- the bank ------------------------------------------------------------------

TEST(Princ4Bank, TwentyCardsInNumberOrder) {
    const FlashCardModule& bank = princ4_bank();
    EXPECT_EQ(bank.subtitle, "1981 Exam Principles");
    ASSERT_EQ(bank.cards.size(), 20u);
    for (size_t i = 0; i < bank.cards.size(); ++i) EXPECT_EQ(bank.cards[i].number, 71 + i);
}

TEST(Princ4Bank, EachCardFollowsItsLayout) {
    for (const CardLayout& layout : layouts()) {
        const Faults faults = layout_faults(card_number(layout.number), layout);
        EXPECT_TRUE(faults.empty()) << describe("card " + std::to_string(layout.number), faults);
    }
}

TEST(Princ4Bank, PiecesLieInsideTheFrameWithoutOverlapping) {
    const Faults faults = bank_placement_faults(princ4_bank());
    EXPECT_TRUE(faults.empty()) << describe("princ4", faults);
}

TEST(Princ4Bank, RewritesRepeatTheShownChoice) {
    for (const CardLayout& layout : layouts()) {
        const Faults faults = rewrite_faults(card_number(layout.number), rewrite_rule(layout));
        EXPECT_TRUE(faults.empty()) << describe("card " + std::to_string(layout.number), faults);
    }
}

TEST(Princ4Bank, NoBoxLiesOverTextOfItsCard) {
    const Faults faults = bank_box_faults(princ4_bank());
    EXPECT_TRUE(faults.empty()) << describe("princ4", faults);
}

TEST(Princ4Bank, CardEightyTwoRewritesWithoutAMark) {
    const FlashCard& card = card_number(82);
    ASSERT_EQ(card.answer_lines.size(), 2u);
    const ScreenText& first = card.answer_lines[0];
    EXPECT_EQ(first.column, 5);
    EXPECT_EQ(first.row, 10);
    const std::string shown = row_words(card, 10);
    EXPECT_EQ(first.text, std::string(6, ' ') + shown) << "six blanks, then the line unchanged";
    EXPECT_EQ(shown.substr(0, 4), "3.  ");
    EXPECT_EQ(card.answer_lines[1].text, std::string(10, ' ') + row_words(card, 11));
    for (const ScreenText& line : card.answer_lines) EXPECT_EQ(line.text.find('='), std::string::npos);
}

TEST(Princ4Bank, CardEightyFiveStandsOneColumnFurtherRight) {
    const FlashCard& card = card_number(85);
    EXPECT_EQ(shown_text(card, 4, 3, 9), " \xBA 85.  A") << "the side in column 5, the number at 7";
    EXPECT_EQ(shown_text(card, 12, 7, 4), "2.  ");
    ASSERT_EQ(card.answer_lines.size(), 2u);
    EXPECT_EQ(card.answer_lines[0].column, 6);
    EXPECT_EQ(card.answer_lines[0].text.substr(0, 9), "   ==>2. ") << "the mark in columns 9-11";
    EXPECT_EQ(card.answer_lines[1].text.substr(0, 11), std::string(10, ' ') + "f");
}

TEST(Princ4Bank, CardEightyThreeDrawsItsBoxedFormulas) {
    const FlashCard& card = card_number(83);
    const Page page = card_question_page(card);
    auto ch = [&](int column, int row) { return page.cells[row - 1][column - 1].ch; };
    struct Box {
        int left, right;
    };
    for (const Box& box : {Box{11, 27}, Box{43, 60}}) {
        EXPECT_EQ(ch(box.left, 5), 218);
        EXPECT_EQ(ch(box.right, 5), 191);
        EXPECT_EQ(ch(box.left, 8), 192);
        EXPECT_EQ(ch(box.right, 8), 217);
        for (int column = box.left + 1; column < box.right; ++column) {
            EXPECT_EQ(ch(column, 5), 196) << column;
            EXPECT_EQ(ch(column, 8), 196) << column;
        }
        for (int row : {6, 7}) {
            EXPECT_EQ(ch(box.left, row), 179) << row;
            EXPECT_EQ(ch(box.right, row), 179) << row;
        }
    }
    // The raised marks, and nothing else on row 6 inside the boxes.
    for (int column = 12; column <= 59; ++column) {
        if (column >= 27 && column <= 43) continue;
        const uint8_t want = column == 16 || column == 48 || column == 57 ? '2' : column == 22 ? '_' : ' ';
        EXPECT_EQ(ch(column, 6), want) << "row 6, column " << column;
    }
    for (int column = 28; column <= 42; ++column) {
        EXPECT_EQ(ch(column, 5), ' ') << column;
        EXPECT_EQ(ch(column, 6), ' ') << column;
        EXPECT_EQ(ch(column, 8), ' ') << column;
    }
    // Squares over the blank right of their base, the bars over their X.
    EXPECT_EQ(shown_text(card, 12, 7, 15), "  EX   -  X(EX)");
    EXPECT_EQ(shown_text(card, 44, 7, 16), "  EX   - (EX) /n");
    EXPECT_EQ(ch(15, 7), 'X');
    EXPECT_EQ(ch(47, 7), 'X');
    EXPECT_EQ(ch(56, 7), ')');
    EXPECT_NE(ch(28, 7), 179) << "the question's words between the boxes";
    EXPECT_NE(row_words(card, 7).find("or, the same,"), std::string::npos);
    EXPECT_NE(ch(61, 7), ' ') << "and on after the second box";
    EXPECT_EQ(row_words(card, 9), "_");
    EXPECT_EQ(ch(15, 9), '_');
    EXPECT_EQ(ch(15, 10), 'X') << "the bar over the first letter of choice 1";
}

// The adjusted sum of squares from the totals the question gives, and the
// figure each wrong choice names.
TEST(Princ4Bank, CardEightyThreeFiguresFollowFromTheTotals) {
    const FlashCard& card = card_number(83);
    const std::string question = row_words(card, 3) + " " + row_words(card, 4);
    const double n = number_in(question, "n = ([0-9]+)");
    const double sum = number_in(question, "their sum ([0-9.]+)");
    const double sum_of_squares = number_in(question, "sum of their squares ([0-9.]+)");
    const double mean = sum / n;
    const double correction = mean * sum;  // = sum^2 / n, the term both forms subtract
    EXPECT_DOUBLE_EQ(correction, sum * sum / n);
    const double adjusted = sum_of_squares - correction;
    ASSERT_GT(adjusted, 0) << "totals that real readings can have";

    const auto choices = parse_choice_rows(layout_of(83).choice_rows);
    std::vector<double> value;
    for (const auto& rows : choices) {
        const std::string text = row_words(card, rows[0]);
        value.push_back(number_in(text, "^[0-9]\\.  (?:X\\(EX\\) = )?([0-9.]+)"));
    }
    EXPECT_NEAR(value[2], adjusted, 0.005) << "choice 3";
    for (size_t k : {0u, 1u, 3u}) EXPECT_GT(std::fabs(value[k] - adjusted), 1.0) << "choice " << k + 1;

    // What each wrong choice names, as it says.
    EXPECT_NEAR(value[0], correction, 0.005) << "choice 1: the subtracted term";
    EXPECT_NEAR(value[1], sum_of_squares / (n - 1), 0.005) << "choice 2: the sum of squares divided by n - 1";
    EXPECT_NEAR(number_in(row_words(card, 13), "n - 1 = ([0-9]+)"), n - 1, 0);
    EXPECT_NEAR(value[3], sum_of_squares / n, 0.005) << "choice 4: the raw mean square";
}

TEST(Princ4Bank, LetteredStatementsOfCardsSeventyTwoAndEighty) {
    // The choices name combinations of the statements that stand above them.
    for (int n : {72, 80}) {
        const FlashCard& card = card_number(n);
        const CardLayout& layout = layout_of(n);
        for (const auto& rows : parse_choice_rows(layout.choice_rows)) {
            const std::string text = row_words(card, rows[0]).substr(4);
            EXPECT_TRUE(std::regex_match(text, std::regex("(A|B|C)( only)?|(A|B) and (B|C) only|A, B and C")))
                << "card " << n << ": " << text;
        }
    }
    EXPECT_EQ(row_words(card_number(72), 15), "1.  A, B and C");
    EXPECT_EQ(row_words(card_number(80), 12), "4.  A, B and C");
}

// ---- the whole program -----------------------------------------------------------

namespace {

// One key for each of the 41 boxes.
const WholeRun& whole_run() {
    static const WholeRun run = [] {
        script_reset();
        for (int box = 0; box < 41; ++box) script_key(box % 2 ? KEY_ENTER : ' ');
        return run_whole_module(princ4_bank());
    }();
    return run;
}

// Snapshots of card n: its reveal box, then its continue box.
size_t reveal_shot(int n) { return size_t(2 * (n - 71) + 1); }
size_t continue_shot(int n) { return reveal_shot(n) + 1; }

}  // namespace

TEST(Princ4Program, RunsEveryCardThroughItsTwoBoxesToExitCodeZero) {
    const WholeRun& r = whole_run();
    ASSERT_EQ(r.code, 0);
    EXPECT_EQ(r.pending, 0u) << "every key was taken";
    const auto& snaps = r.snaps;
    ASSERT_EQ(snaps.size(), 41u) << "the introductory box and two boxes per card";

    for (const CardLayout& layout : layouts()) {
        const FlashCard& card = card_number(layout.number);
        const std::string name = "card " + std::to_string(layout.number);
        const Snapshot& question = snaps[reveal_shot(layout.number)];
        const Snapshot& answer = snaps[continue_shot(layout.number)];

        EXPECT_EQ(question.char_at(30, layout.reveal_row), 201) << name << ": the reveal box's corner";
        EXPECT_EQ(answer.char_at(26, layout.continue_row), 201) << name << ": the continue box's corner";
        EXPECT_TRUE(reveal_wait_faults(question, card).empty()) << describe(name, reveal_wait_faults(question, card));
        EXPECT_TRUE(continue_wait_faults(answer, card).empty()) << describe(name, continue_wait_faults(answer, card));
        EXPECT_TRUE(green_bar_faults(answer, card, layout.rewrite).empty())
            << describe(name, green_bar_faults(answer, card, layout.rewrite));
    }

    // The rising sound before each question, the chime before each rewrite.
    const Faults gaps = rise_and_chime_faults(snaps, RISE_MS);
    EXPECT_TRUE(gaps.empty()) << describe("timing", gaps);

    // close_down: the whole screen cleared white on black.
    ASSERT_TRUE(cleared_screen_faults(r.final_page).empty()) << describe("exit", cleared_screen_faults(r.final_page));
}

TEST(Princ4Program, IntroductoryBoxNamesThePrinciples) {
    ASSERT_EQ(whole_run().code, 0);
    const Snapshot& intro = whole_run().snaps.at(0);
    EXPECT_EQ(intro.char_at(28, 8), 201) << "the box spans columns 28-51, rows 8-15";
    EXPECT_EQ(intro.char_at(51, 15), 188);
    EXPECT_EQ(intro.text(13, 29, 50), " 1981 Exam Principles ");
    EXPECT_EQ(intro.text(14, 31, 47), "Flash Card Module");
    EXPECT_EQ(intro.attr_at(30, 13), WHITE_ON_BROWN);
    EXPECT_EQ(intro.attr_at(52, 9) >> 4, 0) << "its shadow";
    EXPECT_EQ(intro.text(2, 28, 52), "Varnok Scientific Company") << "the title frame around it";
    EXPECT_EQ(intro.text(22, 5, 40), std::string(MODULE_PROMPT));
}

TEST(Princ4Program, CardEightyTwoShowsItsAnswerGreenWithoutAMark) {
    ASSERT_EQ(whole_run().code, 0);
    const Snapshot& answer = whole_run().snaps.at(continue_shot(82));
    EXPECT_EQ(answer.text(10, 5, 14), "      3.  ");
    for (int column = 5; column <= 10; ++column) EXPECT_EQ(answer.attr_at(column, 10), BLACK_ON_GREEN) << column;
    for (int column = 5; column <= 14; ++column) EXPECT_EQ(answer.attr_at(column, 11), BLACK_ON_GREEN) << column;
    EXPECT_EQ(answer.attr_at(4, 10), GREY_ON_BLUE) << "the frame's side";
    EXPECT_EQ(answer.text(10, 5, 10), std::string(6, ' ')) << "no mark before the digit";
}

TEST(Princ4Program, TwoRowAnswersTurnGreenWithTheMarkOnTheFirstRowOnly) {
    ASSERT_EQ(whole_run().code, 0);
    for (int n : {73, 76, 77, 78, 81, 85, 86, 89}) {
        const CardLayout& layout = layout_of(n);
        const Snapshot& answer = whole_run().snaps.at(continue_shot(n));
        ASSERT_EQ(layout.rewrite.size(), 2u) << n;
        const int start = layout.rewrite[0].column;
        const int digit = digit_column(layout);
        EXPECT_EQ(answer.text(layout.rewrite[0].row, digit - 3, digit - 1), "==>") << n;
        EXPECT_EQ(answer.text(layout.rewrite[1].row, start, digit + 3), std::string(size_t(digit + 4 - start), ' '))
            << n;
        for (const CellPos& row : layout.rewrite) {
            EXPECT_EQ(answer.attr_at(row.column, row.row), BLACK_ON_GREEN) << n << " row " << row.row;
            EXPECT_EQ(answer.attr_at(row.column - 1, row.row), GREY_ON_BLUE) << n << " row " << row.row;
        }
    }
}

TEST(Princ4Program, MouseClicksAloneTakeItToTheEnd) {
    script_reset();
    for (int box = 0; box < 41; ++box) script_click_left();
    ASSERT_EQ(run_program([] { run_flash_card_module(princ4_bank()); }), 0);
    const FlashCard& last = card_number(90);
    const Snapshot& shot = script_snapshots().back();
    EXPECT_TRUE(continue_box_shown_faults(shot, last).empty())
        << describe("card 90", continue_box_shown_faults(shot, last));
    EXPECT_TRUE(green_bar_faults(shot, last, {{5, 9}}).empty())
        << describe("card 90", green_bar_faults(shot, last, {{5, 9}}));
    EXPECT_EQ(cell_attr(40, 12), WHITE_ON_BLACK);
}
