// applic1: its twenty cards' layout, the drawings of cards 9, 12, 13 and
// 17, what the boxes cover, the figures behind every computed answer as the
// screens show them, and the whole program from the title frame to the
// white-on-black exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "flashcard_bank_checks.h"
#include "applic1.h"
#include "scripted.h"
#include "popwin.h"

namespace {

// 9 x 5 + 11 x 3 + 30 x 2 + 10 x 3 ms: the rising sweep with the
// two-millisecond middle step.
constexpr uint64_t RISE_MS = 168;

// Two blanks and 39 characters of words make 41, so a piece that starts at column 5 fills columns
// 5 to 45. Card 13's tests rely on that width both for the text and for the length of the green
// bar.
const std::string REPLACEMENT = "  NONE OF THE ABOVE CHOICES ARE CORRECT !";

// Each card's layout: its frame and boxes, where its number, question,
// choices and rewrite stand. `question_rows` are the rows of the question's
// text, data rows included; drawings are listed apart (see drawing_starts).
struct Layout {
    // Cards are numbered from 1, and a card's number less one is its index in both the table and
    // the bank.
    int number;
    // Columns of the frame's two sides and rows of its top and bottom. Text may stand only
    // strictly between them, which is why the tests read from left + 1 to right - 1.
    int left, right, top, bottom;
    std::vector<int> question_rows;
    // The number's first digit stands at number_col. choice_col serves twice: the question's text
    // starts there, and so does the digit of each choice.
    int number_col, number_row, choice_col;
    std::vector<std::vector<int>> choices;  // the rows of each choice
    int right_choice;                       // 0: none is right
    // Start of each piece written when the answer is shown, in the order of the card's
    // answer_lines. Card 9 is the one with two pieces; card 13's single piece is its replacement
    // line.
    std::vector<CellPos> rewrite;
    // Top rows of the two boxes. Card 13, for example, opens its reveal box at row 15 and its
    // continue box at row 14.
    int reveal_row, continue_row;
};

// Built once on the first call and shared by the tests. The rows must stay in card order without
// gaps, because layout_of finds a card by position and not by its number field.
const std::vector<Layout>& table() {
    static const std::vector<Layout> cards = {
        {1, 2, 78, 2, 24, {3, 4, 5, 6, 7, 8}, 4, 3, 7, {{10}, {12}, {14}, {16}}, 2, {{3, 12}}, 15, 18},
        {2, 2, 79, 2, 24, {3, 4, 5}, 4, 3, 7, {{7}, {9}, {11}, {13}}, 2, {{3, 9}}, 15, 18},
        {3, 3, 79, 2, 24, {3, 4, 5, 6, 7}, 4, 3, 7, {{9}, {11}, {13}, {15}}, 2, {{4, 11}}, 15, 18},
        {4, 2, 79, 2, 24, {3, 4, 5, 6, 7}, 4, 3, 7, {{9}, {11}, {13}, {15}}, 3, {{3, 13}}, 15, 18},
        {5, 2, 77, 2, 24, {3, 4, 5}, 4, 3, 7, {{7}, {9}, {11}, {13}, {15}}, 1, {{3, 7}}, 15, 18},
        {6, 3, 77, 2, 23, {3, 4}, 5, 3, 9, {{6}, {8}, {10}, {12}, {14}}, 3, {{5, 10}}, 15, 18},
        {7, 3, 77, 2, 23, {3}, 5, 3, 9, {{5}, {7}, {9}, {11}}, 3, {{5, 9}}, 15, 18},
        {8, 3, 77, 2, 23, {3, 4}, 5, 3, 9, {{6}, {8}, {10}, {12}, {14}}, 3, {{5, 10}}, 15, 18},
        {9, 3, 77, 2, 23, {3, 4}, 5, 3, 9, {{6}, {8}, {10}, {12}}, 2, {{5, 7}, {5, 8}}, 15, 18},
        {10, 3, 78, 2, 23, {3, 4, 5, 6}, 5, 3, 10, {{8}, {10}, {12}, {14}}, 4, {{5, 14}}, 15, 18},
        {11, 3, 77, 2, 23, {3, 4, 5, 6, 7}, 5, 3, 10, {{9}, {11}, {13}, {15}}, 4, {{5, 15}}, 15, 18},
        {12, 3, 76, 2, 23, {4, 5, 6, 7}, 4, 4, 9, {{9}, {11}, {13}, {15}}, 1, {{5, 9}}, 15, 18},
        {13, 3, 77, 2, 23, {3, 4, 5, 7, 9, 11, 13}, 4, 3, 9, {{15}, {16}, {17}, {18}}, 0, {{5, 19}}, 15, 14},
        {14, 3, 77, 2, 23, {3, 4}, 5, 3, 10, {{6}, {8}, {10}, {12}}, 2, {{5, 8}}, 15, 18},
        {15, 4, 77, 2, 23, {3, 4, 5, 6, 7}, 5, 3, 10, {{9}, {11}, {13}, {15}}, 4, {{6, 15}}, 15, 18},
        {16, 3, 79, 2, 24, {3, 4, 5}, 5, 3, 10, {{7, 8}, {10, 11}, {13}, {15}}, 4, {{5, 15}}, 15, 18},
        {17, 3, 77, 1, 24, {14, 15, 16, 17}, 5, 4, 12, {{19}, {20}, {21}, {22}, {23}}, 4, {{5, 22}}, 17, 18},
        {18, 4, 77, 2, 23, {3, 4, 5, 6, 8, 9}, 5, 3, 10, {{11}, {13}, {15}, {17}, {19}}, 4, {{6, 17}}, 15, 18},
        {19, 4, 77, 2, 23, {3, 4, 5}, 5, 3, 10, {{7}, {9}, {11}, {13}}, 2, {{6, 9}}, 15, 18},
        {20, 4, 78, 2, 24, {3, 4, 5}, 5, 3, 10, {{7}, {9}, {11}, {13}}, 2, {{6, 9}}, 15, 18},
    };
    return cards;
}

// Rows that hold a drawing, and the column where each begins: card 9's
// overbars, card 12's double bar and bar, card 17's table.
const std::map<int, std::map<int, int>>& drawing_starts() {
    // Only the first drawn column of a row is listed, so card 12's row 3 gives 36 although a
    // second bar stands at 58. Card 17's row 4 is left out because the card's number, at column 5,
    // comes before the table's side there.
    static const std::map<int, std::map<int, int>> starts = {
        {9, {{5, 13}, {7, 13}, {9, 13}, {11, 13}}},
        {12, {{3, 36}}},
        {17, {{3, 11}, {5, 11}, {6, 11}, {7, 11}, {8, 11}, {9, 11}, {10, 11}, {11, 11}, {12, 11}}},
    };
    return starts;
}

// A number of 0 turns into a huge index, and at() throws instead of reading outside the table; the
// same holds for bank_card.
const Layout& layout_of(int number) { return table().at(size_t(number - 1)); }
const FlashCard& bank_card(int number) { return applic1_bank().cards.at(size_t(number - 1)); }

// The question's text as one line: its rows in order, runs of blanks made
// one, so that a phrase reads the same across a line end.
std::string question_text(const Snapshot& s, const Layout& c) {
    // The frame's sides are cut off before trimming. Every row adds a blank after it, so words on
    // two rows never run together and the result ends in a blank.
    std::string text;
    for (int row : c.question_rows) text += trimmed(s.text(row, c.left + 1, c.right - 1)) + " ";
    return std::regex_replace(text, std::regex(" +"), " ");
}

// The text of choice k (1-based) without its number, its rows joined.
std::string choice_text(const Snapshot& s, const Layout& c, int k) {
    std::string text;
    for (int row : c.choices.at(size_t(k - 1))) {
        if (!text.empty()) text += " ";
        // The first row skips three columns for the digit, the point and a blank: with choice_col
        // 7 the text is read from column 10. Later rows carry no number and are read from just
        // inside the frame.
        text += trimmed(s.text(row, row == c.choices[size_t(k - 1)][0] ? c.choice_col + 3 : c.left + 1, c.right - 1));
    }
    return text;
}

// The first figure of a text ("0.50 g" -> 0.5; "P(accept) = 0.368" -> 0.368).
double figure_in(const std::string& text) {
    std::smatch m;
    // The figure must follow the start of the text, a blank or an equals sign, so digits joined to
    // a letter are passed over. With no match the result is NAN, which fails the near and the
    // greater-than comparison alike, so an unreadable choice cannot slip through expect_answer.
    if (!std::regex_search(text, m, std::regex("(^|[ =])([0-9]+(\\.[0-9]+)?)"))) return NAN;
    return std::atof(m[2].str().c_str());
}

// The one figure a pattern names in the question ("sample of ([0-9]+)").
double named(const std::string& text, const std::string& pattern) {
    // The pattern needs one group in brackets around the figure, and the first match in the text
    // counts. The words around the group tie the figure to its role, so a reworded question is
    // reported as a failure here.
    std::smatch m;
    if (!std::regex_search(text, m, std::regex(pattern))) {
        ADD_FAILURE() << "no \"" << pattern << "\" in: " << text;
        return NAN;
    }
    return std::atof(m[1].str().c_str());
}

std::vector<double> figures_of(const std::string& text) {
    std::vector<double> values;
    // Unlike figure_in, this takes digits wherever they stand, even against a letter. The
    // expression is a named variable because the iterator keeps a pointer to it for the whole
    // loop.
    std::regex figure("[0-9]+(\\.[0-9]+)?");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), figure); it != std::sregex_iterator(); ++it)
        values.push_back(std::atof(it->str().c_str()));
    return values;
}

// After step i the product is itself a binomial coefficient, so each division comes out whole.
// choose(5, 2) goes 1 x 4 / 1 = 4, then 4 x 5 / 2 = 10; k = 0 skips the loop and gives 1.
double choose(int n, int k) {
    double c = 1;
    for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
    return c;
}
// Chance of exactly k defectives among n when each is defective with chance p. Callers add up
// several values of k for an "at most" question.
double binomial(int n, double p, int k) { return choose(n, k) * std::pow(p, k) * std::pow(1 - p, n - k); }
// tgamma(k + 1) is k factorial, so k = 0 leaves just exp(-mean).
double poisson(double mean, int k) { return std::exp(-mean) * std::pow(mean, k) / std::tgamma(k + 1.0); }
// The complementary error function keeps small tail areas accurate; z = 0 gives 0.5.
double normal_cdf(double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); }
// Bisection between 0 and 10, so the area must not exceed 0.5; a larger one would need a negative
// z, and the search would end at 0.
double upper_point(double area) {  // z with P(Z > z) = area
    double lo = 0, hi = 10;
    for (int i = 0; i < 200; ++i) {
        // If the tail beyond the middle is still larger than the wanted area, the point lies
        // further right and the lower end moves up; otherwise the upper end comes down. For 0.05
        // the middles are 5, 2.5 and 1.25: the first two lower hi, the third raises lo, and the
        // search closes in on 1.645.
        const double mid = (lo + hi) / 2;
        (1 - normal_cdf(mid) > area ? lo : hi) = mid;
    }
    return lo;
}

// Factors for X-bar and R charts by subgroup size.
struct ChartFactors {
    // Limits for the mean are the grand average plus and minus a2 times the average range. The
    // range divided by d2 estimates the standard deviation, and d3 and d4 times the average range
    // are the lower and upper limits for a range.
    double a2, d2, d3, d4;
};
ChartFactors factors(int n) {
    // Sizes 2 to 6 are covered, and d3 is 0 for each of them, so a range can never fall below its
    // lower limit. Any other size records a failure and hands back NAN, which makes the
    // comparisons built on it fail as well.
    switch (n) {
    case 2: return {1.880, 1.128, 0, 3.267};
    case 3: return {1.023, 1.693, 0, 2.574};
    case 4: return {0.729, 2.059, 0, 2.282};
    case 5: return {0.577, 2.326, 0, 2.114};
    case 6: return {0.483, 2.534, 0, 2.004};
    default: ADD_FAILURE() << "no factors for n = " << n; return {NAN, NAN, NAN, NAN};
    }
}

// The right choice within `tolerance` of the answer worked from the
// screen, every other choice further than `margin` from it.
void expect_answer(int number, double answer, double tolerance, double margin) {
    SCOPED_TRACE("card " + std::to_string(number));
    const Layout& c = layout_of(number);
    // Choices are read from the drawn screen and not from the card's data, so a figure that is
    // drawn wrongly or cut off fails too.
    const Snapshot s = question_screen(bank_card(number));
    // A tolerance of half the last printed decimal allows for rounding: 0.0005 suits figures with
    // three decimals. The margin on the other side keeps the wrong choices clearly apart, so that
    // no second choice could pass as a rounded answer.
    for (int k = 1; k <= int(c.choices.size()); ++k) {
        const double value = figure_in(choice_text(s, c, k));
        if (k == c.right_choice)
            EXPECT_NEAR(value, answer, tolerance) << choice_text(s, c, k);
        else
            EXPECT_GT(std::fabs(value - answer), margin) << "choice " << k << ": " << choice_text(s, c, k);
    }
}

}  // namespace

// ---- the cards' layout ------------------------------------------------------------

TEST(Applic1Bank, TwentyCardsInOrderWithTheirFields) {
    const FlashCardModule& bank = applic1_bank();
    EXPECT_EQ(bank.subtitle, "1981 Exam Applications");
    // The sizes must agree before the loop, since it walks both lists with one index.
    ASSERT_EQ(bank.cards.size(), table().size());
    for (size_t i = 0; i < table().size(); ++i) {
        const Layout& c = table()[i];
        const FlashCard& card = bank.cards[i];
        SCOPED_TRACE("card " + std::to_string(c.number));
        const Faults fields = card_field_faults(card, {c.number, c.left, c.right, c.top, c.bottom,
                                                       int(c.choices.size()), c.right_choice, c.reveal_row,
                                                       c.continue_row});
        EXPECT_TRUE(fields.empty()) << describe("fields", fields);
        // A fatal check, because the loop below indexes answer_lines by the table's pieces.
        ASSERT_EQ(card.answer_lines.size(), c.rewrite.size());
        for (size_t k = 0; k < c.rewrite.size(); ++k) {
            EXPECT_EQ(card.answer_lines[k].column, c.rewrite[k].column) << "piece " << k + 1;
            EXPECT_EQ(card.answer_lines[k].row, c.rewrite[k].row) << "piece " << k + 1;
            // Colour 0 on 2 is the pair that the program tests later find on screen as
            // BLACK_ON_GREEN.
            EXPECT_EQ(card.answer_lines[k].text_color, 0);
            EXPECT_EQ(card.answer_lines[k].background_color, 2);
        }
        // Card 13 has no right choice, so there is no choice row to compare its piece with; its
        // own test checks row 19.
        if (c.right_choice > 0) {
            const std::vector<int>& rows = c.choices[size_t(c.right_choice - 1)];
            EXPECT_EQ(rows.size(), 1u) << "every right choice is one line";
            EXPECT_EQ(c.rewrite.back().row, rows[0]) << "the last piece is the right choice's row";
        }
    }
}

TEST(Applic1Bank, QuestionScreensFollowTheTable) {
    for (const Layout& c : table()) {
        SCOPED_TRACE("card " + std::to_string(c.number));
        const Snapshot s = question_screen(bank_card(c.number));

        // The frame, and nothing outside it; all light grey on blue.
        const Faults frame = drawn_frame_faults(s, c.left, c.top, c.right, c.bottom);
        EXPECT_TRUE(frame.empty()) << describe("frame", frame);
        // The whole 80 by 25 screen is compared, cells outside the frame included. The fatal form
        // stops at the first wrong cell instead of reporting up to 2000.
        for (int row = 1; row <= 25; ++row)
            for (int col = 1; col <= 80; ++col) ASSERT_EQ(s.attr_at(col, row), GREY_ON_BLUE) << col << "," << row;

        // The number and its point, then one blank (cards 1 to 5) or two,
        // then the question's text at the choice column.
        const std::string number = std::to_string(c.number) + ".";
        // First column after the number and its point. Card 10 has "10." in columns 5 to 7, so
        // this is 8; two blanks follow and the text starts at 10. Card 1 has "1." in columns 4 and
        // 5, one blank, and text at 7.
        const int after = c.number_col + int(number.size());
        // text() takes the row first and then the first and last column, both included, while
        // char_at() and attr_at() take the column first.
        EXPECT_EQ(s.text(c.number_row, c.number_col, after - 1), number);
        EXPECT_TRUE(blank(s, c.number_row, c.left + 1, c.number_col - 1));
        // Card 17's number stands beside its table's header row, so what follows it is the table's
        // side at column 11 and not the question's text.
        if (c.number != 17) {
            EXPECT_EQ(first_char(s, c.number_row, after, c.right) - after, c.number <= 5 ? 1 : 2)
                << "blanks after the number";
            EXPECT_EQ(first_char(s, c.number_row, after, c.right), c.choice_col);
        }

        // Which rows hold text, and where each starts.
        std::map<int, int> expected_start;
        // The order of filling matters, since later entries replace earlier ones: question rows
        // first, then drawings, then the number's row.
        for (int row : c.question_rows) expected_start[row] = c.choice_col;
        if (drawing_starts().count(c.number))
            for (auto [row, col] : drawing_starts().at(c.number)) expected_start[row] = col;
        // The number's row is usually a question row as well, but its first character is the
        // number. On card 1, row 3 is entered as column 7 above and must end up as column 4.
        expected_start[c.number_row] = c.number_col;
        // Up to here the map holds the question, drawing and number rows but none of the choices'
        // rows. The same map goes on to the check of the row starts below.
        const Faults choices = drawn_choice_faults(s, c.choice_col, c.choices, expected_start);
        EXPECT_TRUE(choices.empty()) << describe("choices", choices);
        const Faults starts = row_start_faults(s, c.left, c.top, c.right, c.bottom, expected_start);
        EXPECT_TRUE(starts.empty()) << describe("rows", starts);
    }
}

TEST(Applic1Bank, PiecesLieInsideTheirFramesWithoutOverlap) {
    const Faults faults = bank_placement_faults(applic1_bank());
    EXPECT_TRUE(faults.empty()) << describe("applic1", faults);
}

// Blanks up to the three columns before the digit, "==>" in them, then
// the line exactly as shown, to the end of its text. Card 9 writes its
// overbar row first; the check takes the marked row first, so it is given
// the pieces in that order.
TEST(Applic1Bank, RewritesRepeatTheRightChoiceWithTheMark) {
    for (const Layout& c : table()) {
        if (c.right_choice == 0) continue;
        // A copy, because card 9's pieces are turned round below and the bank's own card, shared
        // by all tests, must keep its order.
        FlashCard card = bank_card(c.number);
        RewriteRule rule{ANSWER_MARK, c.choice_col, c.rewrite};
        // Both lists are reversed together, so that piece k still belongs to start k.
        if (c.number == 9) {
            std::reverse(card.answer_lines.begin(), card.answer_lines.end());
            std::reverse(rule.starts.begin(), rule.starts.end());
        }
        const Faults faults = rewrite_faults(card, rule);
        EXPECT_TRUE(faults.empty()) << describe("card " + std::to_string(c.number), faults);
    }
}

TEST(Applic1Bank, Card4MarksChoice3FromColumn3) {
    const FlashCard& card = bank_card(4);
    ASSERT_EQ(card.answer_lines.size(), 1u);
    const ScreenText& line = card.answer_lines[0];
    EXPECT_EQ(line.text.substr(0, 6), " ==>3.") << "the mark in columns 4-6, the digit in 7";
    const Snapshot s = question_screen(card);
    // The piece starts at column 3, so its last column is 3 + length - 1. It must equal the last
    // character of choice 3: a shorter piece would leave part of the line without green, a longer
    // one would carry the green past the text.
    EXPECT_EQ(3 + int(line.text.size()) - 1, last_char(s, 13, 3, 78)) << "to the end of choice 3's text";
}

TEST(Applic1Bank, Card9RewritesTheOverbarRowAndTheChoice) {
    const FlashCard& card = bank_card(9);
    const Snapshot s = question_screen(card);
    // Each bar stands one row above its choice, the choices being on rows 6, 8, 10 and 12. The
    // digit is at column 9 and the formula opens with a bracket at 12, so the letter under the bar
    // is at 13.
    for (int row : {5, 7, 9, 11}) {
        EXPECT_EQ(s.char_at(13, row), '_') << row;
        EXPECT_EQ(first_char(s, row, 4, 76), 13) << "only the bar on row " << row;
        EXPECT_EQ(last_char(s, row, 4, 76), 13) << "only the bar on row " << row;
        EXPECT_EQ(s.text(row + 1, 12, 13), "(X") << "the bar over the formula's first letter";
    }
    ASSERT_EQ(card.answer_lines.size(), 2u);
    // The piece starts at column 5; eight blanks fill columns 5 to 12 and put the bar back at
    // column 13, where the question had it.
    EXPECT_EQ(card.answer_lines[0].text, std::string(8, ' ') + "_") << "row 7: eight blanks and the bar";
    EXPECT_EQ(card.answer_lines[1].text.substr(0, 6), " ==>2.");
}

TEST(Applic1Bank, Card12BarsStandOverTheirLetters) {
    const Snapshot s = question_screen(bank_card(12));
    EXPECT_EQ(s.char_at(36, 3), '=');
    EXPECT_EQ(s.char_at(58, 3), '_');
    // The string starts at column 4, so column c is index c - 4: the bars at 36 and 58 sit at
    // indexes 32 and 54. Once both are blanked, anything left over is a stray character.
    std::string row3 = s.text(3, 4, 75);
    row3[size_t(36 - 4)] = ' ';
    row3[size_t(58 - 4)] = ' ';
    EXPECT_EQ(trimmed(row3), "") << "row 3 holds only the two bars";
    EXPECT_EQ(s.char_at(36, 4), 'X') << "the double bar: the grand average";
    EXPECT_EQ(s.char_at(58, 4), 'R') << "the bar: the average range";
    EXPECT_EQ(s.text(4, 4, 6), "12.");
}

TEST(Applic1Bank, Card13HasItsDataRowsAndNoRightChoice) {
    const FlashCard& card = bank_card(13);
    const Snapshot s = question_screen(card);
    EXPECT_EQ(card.right_choice, 0);
    const char letters[] = {'A', 'B', 'C'};
    for (int i = 0; i < 3; ++i) {
        // The three machines take rows 7, 9 and 11. The sum of squares test reads the same rows,
        // so a moved data row must be changed in both places.
        const int row = 7 + 2 * i;
        EXPECT_EQ(s.char_at(9, row), letters[i]) << row;
        EXPECT_EQ(s.char_at(10, row), ' ') << row;
        EXPECT_EQ(figures_of(s.text(row, 10, 76)).size(), 3u) << "three parts per machine, row " << row;
    }
    ASSERT_EQ(card.answer_lines.size(), 1u);
    const ScreenText& line = card.answer_lines[0];
    EXPECT_EQ(line.text, REPLACEMENT);
    EXPECT_EQ(line.text.size(), 41u);
    EXPECT_EQ(line.text.find_first_not_of(' '), 2u) << "the words from column 7";
    // The replacement line goes on row 19, so the question screen must leave that row empty or old
    // text would show beside or under it.
    EXPECT_TRUE(blank(s, 19, 4, 76)) << "the blank row under choice 4";
    for (int row = 15; row <= 18; ++row)
        EXPECT_LT(last_char(s, row, 4, 76), 26) << "the choices end left of the continue box, row " << row;
}

// The table is two boxes that share a line: the header on row 4 lies between the lines on rows 3
// and 5, and the departments on rows 6 to 11 are closed by row 12. Row 5 repeats the top corners
// of row 3.
TEST(Applic1Bank, Card17DrawsItsTable) {
    const Snapshot s = question_screen(bank_card(17));
    EXPECT_EQ(s.char_at(3, 1), 201) << "the frame's top side on the first row";
    for (int row : {3, 5}) {
        EXPECT_EQ(s.char_at(11, row), 218) << row;
        EXPECT_EQ(s.char_at(73, row), 191) << row;
    }
    EXPECT_EQ(s.char_at(11, 12), 192);
    EXPECT_EQ(s.char_at(73, 12), 217);
    for (int col = 12; col <= 72; ++col)
        for (int row : {3, 5, 12}) EXPECT_EQ(s.char_at(col, row), 196) << col << "," << row;
    for (int row = 4; row <= 11; ++row) {
        // Row 5 has corners at its ends instead of plain sides, and they are checked above.
        if (row == 5) continue;
        EXPECT_EQ(s.char_at(11, row), 179) << row;
        EXPECT_EQ(s.char_at(73, row), 179) << row;
    }
    for (int row : {7, 9, 11}) EXPECT_TRUE(blank(s, row, 12, 72)) << "empty table row " << row;
    EXPECT_EQ(s.text(4, 5, 7), "17.");
    EXPECT_TRUE(blank(s, 4, 8, 10));
    const std::string header = s.text(4, 12, 72);
    EXPECT_NE(header.find("Department"), std::string::npos) << header;
    // The comparison is exact, so the header may hold no other digit, not even in the heading of
    // the sample size column.
    EXPECT_EQ(figures_of(header), (std::vector<double>{1, 2, 3, 4, 5, 6})) << "six weekly columns: " << header;
    for (int row : {6, 8, 10}) {
        // The first figure is the sample size and the next six are the weeks. The p chart test
        // depends on that order.
        EXPECT_EQ(figures_of(s.text(row, 12, 72)).size(), 7u) << "the sample size and six weeks, row " << row;
        EXPECT_NE(s.char_at(13, row), ' ') << "the department's name, row " << row;
    }
}

TEST(Applic1Bank, Card20ShowsItsNumberWhereCards18And19Do) {
    for (int number : {18, 19, 20}) {
        const Snapshot s = question_screen(bank_card(number));
        EXPECT_EQ(s.text(3, 5, 7), std::to_string(number) + ".") << number;
    }
}

// ---- what the boxes cover --------------------------------------------------------

namespace {

// The cells of question pieces under a box, row by row.
std::map<int, std::vector<int>> text_under(const FlashCard& card, const BoxArea& box) {
    // Blanks inside a piece count as covered text. Columns are listed in the order of the pieces,
    // so the comparison with span() holds only while the pieces of a row run from left to right.
    std::map<int, std::vector<int>> covered;
    for (const ScreenText& p : card.question_screen)
        for (size_t i = 0; i < p.text.size(); ++i)
            if (box_covers(box, p.column + int(i), p.row))
                covered[p.row].push_back(p.column + int(i));
    return covered;
}

// Both ends are included: span(26, 28) is 26, 27, 28.
std::vector<int> span(int first, int last) {
    std::vector<int> cols;
    for (int col = first; col <= last; ++col) cols.push_back(col);
    return cols;
}

}  // namespace

// Only card 15's reveal box and the continue boxes of cards 17 and 18 lie
// over text, and no box over a rewritten answer.
TEST(Applic1Bank, BoxesCoverTextOnlyWhereTheLayoutSays) {
    for (const FlashCard& card : applic1_bank().cards) {
        const std::string name = "card " + std::to_string(card.number);
        // The excepted cards are not let off: their overlap is compared cell by cell after the
        // loop, so a box that grows or moves still fails.
        if (card.number != 15) {
            EXPECT_TRUE(reveal_box_faults(card).empty()) << describe(name, reveal_box_faults(card));
        }
        if (card.number != 17 && card.number != 18) {
            EXPECT_TRUE(continue_box_faults(card).empty()) << describe(name, continue_box_faults(card));
        }
        // This has no exceptions. A continue box appears together with the rewritten answer, so
        // any overlap would hide part of it.
        EXPECT_TRUE(continue_box_over_answer_faults(card).empty())
            << describe(name, continue_box_over_answer_faults(card));
    }

    // Card 15: the reveal box over columns 30-50 of choice 4's line.
    const auto reveal15 = text_under(bank_card(15), reveal_box_area(bank_card(15)));
    // One entry means the box touches text on a single row; the fatal check also keeps at() from
    // throwing.
    ASSERT_EQ(reveal15.size(), 1u);
    EXPECT_EQ(reveal15.at(15), span(30, 50));

    // Card 17: the continue box over columns 26-28 of rows 19 and 20, its
    // shadow over columns 27-28 of row 21.
    const auto cont17 = text_under(bank_card(17), continue_box_area(bank_card(17)));
    ASSERT_EQ(cont17.size(), 3u);
    EXPECT_EQ(cont17.at(19), span(26, 28));
    EXPECT_EQ(cont17.at(20), span(26, 28));
    EXPECT_EQ(cont17.at(21), span(27, 28));

    // Card 18: the continue box over columns 26-29 of choice 5's line.
    const auto cont18 = text_under(bank_card(18), continue_box_area(bank_card(18)));
    ASSERT_EQ(cont18.size(), 1u);
    EXPECT_EQ(cont18.at(19), span(26, 29));

    // Card 17's reveal box stands just right of the question's last line
    // and of the first two choices.
    const Snapshot s = question_screen(bank_card(17));
    // The reveal box's left side is at column 30, so text on the rows it spans must end by column
    // 29.
    for (int row : {17, 19, 20}) EXPECT_LT(last_char(s, row, 4, 76), 30) << row;

    // Card 13's continue box opens one row above its reveal box.
    EXPECT_EQ(bank_card(13).continue_row, bank_card(13).reveal_row - 1);
}

// ---- the figures behind the computed answers, as the screens show them --------

TEST(Applic1Answers, Card2InteractionDegreesOfFreedom) {
    const std::string q = question_text(question_screen(bank_card(2)), layout_of(2));
    const double a = named(q, "factor A at ([0-9]+) levels");
    const double b = named(q, "factor B at ([0-9]+) levels");
    EXPECT_NE(q.find("AB interaction"), std::string::npos);
    // Degrees of freedom of an interaction are the product of the two factors' own: 3 and 4
    // levels, say, would give 2 x 3 = 6. The answer is a whole number, so the tolerance is zero.
    expect_answer(2, (a - 1) * (b - 1), 0, 0.5);
}

TEST(Applic1Answers, Card3StandardErrorOfTheMean) {
    const std::string q = question_text(question_screen(bank_card(3)), layout_of(3));
    const double n = named(q, "sample of ([0-9]+)");
    const double s = named(q, "standard deviation of ([0-9.]+) g");
    // The spread of a mean shrinks with the square root of the sample size. The tolerance is half
    // a unit of the second decimal.
    expect_answer(3, s / std::sqrt(n), 0.005, 0.1);
}

TEST(Applic1Answers, Card4BinomialTwoOrMore) {
    const std::string q = question_text(question_screen(bank_card(4)), layout_of(4));
    const double p = named(q, "([0-9]+) percent defective") / 100;
    const int n = int(named(q, "sample of ([0-9]+) castings"));
    const int c = int(named(q, "acceptance number of ([0-9]+)"));
    EXPECT_NE(q.find("two or more"), std::string::npos);
    // Rejection on two or more and an acceptance number of 1 state the same rule. If the
    // question's two figures drifted apart, the sum below would answer a different question from
    // the one in words.
    EXPECT_EQ(c, 1) << "rejected on two or more";
    // Adds the chances of 0 up to c defectives; what is left of 1 is the chance of rejection.
    double accept = 0;
    for (int k = 0; k <= c; ++k) accept += binomial(n, p, k);
    expect_answer(4, 1 - accept, 0.0005, 0.02);
}

TEST(Applic1Answers, Card5NoDefectiveInTheSample) {
    const std::string q = question_text(question_screen(bank_card(5)), layout_of(5));
    const double p = named(q, "([0-9]+) percent defective") / 100;
    const int n = int(named(q, "sample of ([0-9]+) units"));
    EXPECT_NE(q.find("no defective"), std::string::npos);
    // With k = 0 the formula reduces to (1 - p) to the power n.
    expect_answer(5, binomial(n, p, 0), 0.0005, 0.02);
    // The Poisson approximation lands nearest the same choice.
    expect_answer(5, poisson(n * p, 0), 0.003, 0.02);
}

TEST(Applic1Answers, Card6SampleStandardDeviation) {
    const std::string q = question_text(question_screen(bank_card(6)), layout_of(6));
    std::smatch m;
    // The bracketed set takes digits, commas, blanks and the letters of "and", so a list such as
    // "4, 7 and 9" is caught whole up to the unit. It holds no point, so the lengths must be whole
    // numbers.
    ASSERT_TRUE(std::regex_search(q, m, std::regex("lengths ([0-9, and]+) mm"))) << q;
    const std::vector<double> x = figures_of(m[1]);
    ASSERT_EQ(x.size(), 5u) << "a sample of five";
    EXPECT_NE(q.find("n - 1"), std::string::npos);
    double mean = 0;
    for (double v : x) mean += v / double(x.size());
    double ss = 0;
    for (double v : x) ss += (v - mean) * (v - mean);
    // The squares are divided by n - 1, as the question says. The check above for those words ties
    // the divisor to the text on screen.
    expect_answer(6, std::sqrt(ss / double(x.size() - 1)), 0.005, 0.2);
}

TEST(Applic1Answers, Card10BinomialExactlyOne) {
    const std::string q = question_text(question_screen(bank_card(10)), layout_of(10));
    const double p = named(q, "([0-9]+) percent defective") / 100;
    const int n = int(named(q, "of ([0-9]+) units"));
    EXPECT_NE(q.find("exactly one"), std::string::npos);
    // Exactly one, so a single term and no sum over smaller counts.
    expect_answer(10, binomial(n, p, 1), 0.0005, 0.02);
}

TEST(Applic1Answers, Card11PoissonRejection) {
    const std::string q = question_text(question_screen(bank_card(11)), layout_of(11));
    const double area = named(q, "examining ([0-9]+) square yards");
    const int c = int(named(q, "more than ([0-9]+) defects"));
    const double rate = named(q, "averages ([0-9.]+) defects per square yard");
    double accept = 0;
    // The Poisson mean is the area examined times the defects per square yard. The lot is rejected
    // on more than c defects, so the terms 0 to c are the chance of acceptance.
    for (int k = 0; k <= c; ++k) accept += poisson(area * rate, k);
    expect_answer(11, 1 - accept, 0.0005, 0.02);
}

TEST(Applic1Answers, Card12MeanOutsideTheOldLimitsAfterTheShift) {
    const std::string q = question_text(question_screen(bank_card(12)), layout_of(12));
    const int n = int(named(q, "subgroups of ([0-9]+)"));
    // The set of characters can also catch a full stop that ends the sentence; atof stops at a
    // second point, so the value is not changed by it.
    const double grand = named(q, "X = ([0-9.]+)");
    const double range = named(q, "R = ([0-9.]+)");
    const double shift = named(q, "shifts up by ([0-9.]+)");
    const ChartFactors f = factors(n);
    // The limits stay where the old average put them; only the process mean moves by the shift.
    const double upper = grand + f.a2 * range, lower = grand - f.a2 * range;
    // With subgroups of 4 this is range / 2.059 / 2 = 0.243 range, and the limits at 0.729 range
    // lie three of these away. A shift of one of them would leave two up to the upper limit, a
    // chance of about 0.023.
    const double sigma_means = range / f.d2 / std::sqrt(double(n));
    const double mean = grand + shift;
    // Both tails are added, although after an upward shift nearly all of the chance lies above the
    // upper limit.
    const double outside = 1 - normal_cdf((upper - mean) / sigma_means) + normal_cdf((lower - mean) / sigma_means);
    expect_answer(12, outside, 0.005, 0.05);
}

// The error sum of squares of the three machines is none of the choices.
TEST(Applic1Answers, Card13ErrorSumOfSquaresIsNoneOfTheChoices) {
    const Layout& c = layout_of(13);
    const Snapshot s = question_screen(bank_card(13));
    double sse = 0;
    std::vector<double> all;
    for (int row : {7, 9, 11}) {
        // Reading starts at column 10, just past the machine's letter at column 9.
        const std::vector<double> x = figures_of(s.text(row, 10, 76));
        ASSERT_FALSE(x.empty()) << row;
        double mean = 0;
        for (double v : x) mean += v / double(x.size());
        // Each reading is compared with its own machine's mean, which keeps the differences
        // between machines out of the error sum.
        for (double v : x) sse += (v - mean) * (v - mean);
        all.insert(all.end(), x.begin(), x.end());
    }
    EXPECT_NE(question_text(s, c).find("sum of squares for error"), std::string::npos);
    // No choice may come within 0.5 of the true value, or the replacement line that says none is
    // correct would be false.
    for (int k = 1; k <= 4; ++k) {
        const double value = figure_in(choice_text(s, c, k));
        EXPECT_FALSE(std::isnan(value)) << k;
        EXPECT_GT(std::fabs(value - sse), 0.5) << "choice " << k << " would be right";
    }
    // The choices are the sums and mean squares a candidate may confuse
    // with it: the machines' and the total sum of squares among them.
    double grand = 0;
    for (double v : all) grand += v / double(all.size());
    double total = 0;
    for (double v : all) total += (v - grand) * (v - grand);
    std::set<double> shown;
    for (int k = 1; k <= 4; ++k) shown.insert(figure_in(choice_text(s, c, k)));
    // The set finds a value by exact equality, with no tolerance: the computed sums must be the
    // very numbers that the choices read as.
    EXPECT_EQ(shown.count(total), 1u) << "the total sum of squares";
    // The total sum of squares splits into the part between machines and the error part, so the
    // difference is the machines' share.
    EXPECT_EQ(shown.count(total - sse), 1u) << "the machines' sum of squares";
}

TEST(Applic1Answers, Card14UpperTailPoint) {
    const std::string q = question_text(question_screen(bank_card(14)), layout_of(14));
    // The pattern ends on a digit, so the sentence's full stop stays outside the figure.
    expect_answer(14, upper_point(named(q, "to the right of z is ([0-9.]+[0-9])")), 0.0005, 0.1);
}

// Where the new subgroup's mean and range fall, against what each choice
// says of them.
TEST(Applic1Answers, Card15NewSubgroupOnBothCharts) {
    const Layout& c = layout_of(15);
    const Snapshot s = question_screen(bank_card(15));
    const std::string q = question_text(s, c);
    const int n = int(named(q, "subgroups of ([0-9]+)"));
    const double grand = named(q, "grand average of ([0-9.]+[0-9])");
    const double range = named(q, "average range of ([0-9.]+[0-9])");
    std::smatch m;
    // The set has no point in it, so the list ends at the sentence's full stop and the readings
    // must be whole numbers. A decimal reading would cut the list short, and the count below would
    // then fail.
    ASSERT_TRUE(std::regex_search(q, m, std::regex("readings ([0-9, and]+)\\."))) << q;
    const std::vector<double> x = figures_of(m[1]);
    ASSERT_EQ(int(x.size()), n);
    double mean = 0;
    for (double v : x) mean += v / double(n);
    // The range is the largest reading less the smallest. The count has been checked against n
    // first, so the list is not empty here.
    const double r = *std::max_element(x.begin(), x.end()) - *std::min_element(x.begin(), x.end());
    const ChartFactors f = factors(n);
    // A mean exactly on its limit counts as in control, and so does a range, since the test for
    // the range is a strict one.
    const bool mean_in = std::fabs(mean - grand) <= f.a2 * range;
    const bool range_above = r > f.d4 * range;
    const bool range_below = r < f.d3 * range;
    // With the lower case ruled out, a range that is outside its limits is above them, and two
    // yes-or-no values are enough to describe each choice.
    ASSERT_FALSE(range_below);

    // What each choice claims: (mean in control, range above its limit).
    struct Claim {
        const char* words;
        bool mean_in, range_above;
    };
    // Listed in the order of the choices on screen. The four entries are the four combinations of
    // the two values, so exactly one of them can hold.
    const Claim claims[] = {{"still in control on both charts", true, false},
                            {"mean is above its upper limit and the range is in control", false, false},
                            {"both the mean and the range are outside", false, true},
                            {"mean is in control but the range is above its upper limit", true, true}};
    for (int k = 1; k <= 4; ++k) {
        const std::string text = choice_text(s, c, k);
        const Claim& claim = claims[k - 1];
        EXPECT_NE(text.find(claim.words), std::string::npos) << text;
        const bool holds = claim.mean_in == mean_in && claim.range_above == range_above;
        // Checked both ways: the right choice must hold and each of the others must not.
        EXPECT_EQ(holds, k == c.right_choice) << "choice " << k << ": " << text;
    }
}

// Each department on its own p chart: the departments with a week outside
// their limits are the ones the right choice names, and no other choice
// names that set.
TEST(Applic1Answers, Card17DepartmentsOutOfControl) {
    const Layout& c = layout_of(17);
    const Snapshot s = question_screen(bank_card(17));
    // Sets, so a department with several weeks outside its limits is entered once, and the order
    // of names in a choice does not matter.
    std::set<std::string> names, out;
    for (int row : {6, 8, 10}) {
        const std::string line = s.text(row, 12, 72);
        std::smatch m;
        ASSERT_TRUE(std::regex_search(line, m, std::regex("([A-Za-z]+)"))) << line;
        names.insert(m[1]);
        const std::vector<double> x = figures_of(line);
        ASSERT_EQ(x.size(), 7u) << line;
        const double n = x[0];
        double defectives = 0;
        for (size_t w = 1; w < 7; ++w) defectives += x[w];
        // The average share over all six weeks, the weeks outside the limits included. Each
        // department has its own average and limits.
        const double p = defectives / (6 * n);
        // Three standard deviations of a share. With samples of 100 and 30 defectives in six
        // weeks, p is 0.05 and the spread 0.065, so the upper limit is about 0.115: 11 defectives
        // in a week are inside, 12 are outside.
        const double spread = 3 * std::sqrt(p * (1 - p) / n);
        for (size_t w = 1; w < 7; ++w) {
            const double share = x[w] / n;
            // When the lower limit is negative, no share can fall below it, and only the upper
            // limit can catch a week.
            if (share > p + spread || share < p - spread) out.insert(m[1]);
        }
    }
    ASSERT_EQ(names.size(), 3u);
    for (int k = 1; k <= 5; ++k) {
        const std::string text = choice_text(s, c, k);
        std::set<std::string> named_set;
        // This choice names no department, so it is spelled out as the full set before the
        // comparison.
        if (text == "All three") {
            named_set = names;
        } else {
            for (const std::string& name : names)
                if (text.find(name) != std::string::npos) named_set.insert(name);
        }
        EXPECT_FALSE(named_set.empty()) << text;
        // The sets must be equal, not just overlap: a choice that names one department too many or
        // too few counts as wrong.
        EXPECT_EQ(named_set == out, k == c.right_choice) << "choice " << k << ": " << text;
    }
}

TEST(Applic1Answers, Card18PoissonAcceptance) {
    const std::string q = question_text(question_screen(bank_card(18)), layout_of(18));
    const double p = named(q, "be ([0-9]+) percent defective") / 100;
    const double n = named(q, "sample of ([0-9]+) bearings");
    EXPECT_NE(q.find("no more than one defective"), std::string::npos);
    EXPECT_NE(q.find("Poisson"), std::string::npos);
    // No more than one defective is the chance of none plus the chance of one, with a mean of n
    // times p.
    expect_answer(18, poisson(n * p, 0) + poisson(n * p, 1), 0.0005, 0.02);
    // The binomial gives the same choice.
    expect_answer(18, binomial(int(n), p, 0) + binomial(int(n), p, 1), 0.0005, 0.02);
}

TEST(Applic1Answers, Card19FRatio) {
    const std::string q = question_text(question_screen(bank_card(19)), layout_of(19));
    const double k = named(q, "has ([0-9]+) treatments");
    const double per = named(q, "with ([0-9]+) observations each");
    const double ss_treatments = named(q, "treatment sum of squares is ([0-9]+)");
    const double ss_error = named(q, "error sum of squares is ([0-9]+)");
    // The ratio of the two mean squares. The treatments have k - 1 degrees of freedom and the
    // error has the number of observations less k: 4 treatments of 5 each, say, would give 3 and
    // 16.
    const double f = (ss_treatments / (k - 1)) / (ss_error / (k * per - k));
    expect_answer(19, f, 0.005, 0.1);
}

// ---- the whole program ---------------------------------------------------------------

namespace {

// A key for each of the 41 boxes: a blank for the introductory box, then a
// letter, Enter or Esc by turns.
const WholeRun& whole_run() {
    // The program runs once, on the first call, and the tests of this group read the same result.
    // The script is reset first, then the keys are queued, then the module is run.
    static const WholeRun run = [] {
        script_reset();
        script_key(' ');
        const uint8_t keys[] = {'r', KEY_ENTER, KEY_ESCAPE, 'c'};
        // Two boxes per card: odd cards get 'r' for the reveal box and Enter for the continue box,
        // even cards get Esc and 'c'. Esc therefore has to act like any other key; if it ended the
        // run, the count of 41 screens would not be reached.
        for (int box = 0; box < 40; ++box) script_key(keys[box % 4]);
        return run_whole_module(applic1_bank());
    }();
    return run;
}

// Screen 0 is the introductory box, so card n has its reveal box at 2n - 1 and its continue box at
// 2n: card 20 uses 39 and 40. A run that stopped early makes at() throw.
const Snapshot& reveal_shot(int number) { return whole_run().snaps.at(size_t(2 * number - 1)); }
const Snapshot& continue_shot(int number) { return whole_run().snaps.at(size_t(2 * number)); }

}  // namespace

TEST(Applic1Program, RunsItsTwentyCardsToExitCodeZero) {
    const WholeRun& r = whole_run();
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.pending, 0u) << "every scripted key was taken";
    // One screen for each box, 1 + 2 x 20.
    ASSERT_EQ(r.snaps.size(), 41u) << "the introductory box and two boxes per card";
    ASSERT_TRUE(cleared_screen_faults(r.final_page).empty()) << describe("exit", cleared_screen_faults(r.final_page));
}

TEST(Applic1Program, IntroBoxNamesTheApplications) {
    ASSERT_EQ(whole_run().code, 0);
    const Snapshot& s = whole_run().snaps.at(0);
    // The box spans columns 27-52, rows 8-15.
    const Faults box = intro_box_faults(s, 27, 52,
                                        {{9, 35, "The Tarvo"}, {10, 36, "Sorvane"}, {11, 37, "Review"},
                                         {13, 29, "1981 Exam Applications"}, {14, 31, "Flash Card Module"}});
    EXPECT_TRUE(box.empty()) << describe("intro", box);
    EXPECT_EQ(s.text(2, 28, 52), "Varnok Scientific Company") << "the title frame around it";
    EXPECT_EQ(s.char_at(2, 1), 201);
}

TEST(Applic1Program, EachCardRevealsAndRewritesWhereTheTableSays) {
    ASSERT_EQ(whole_run().snaps.size(), 41u);
    for (const Layout& c : table()) {
        SCOPED_TRACE("card " + std::to_string(c.number));
        const FlashCard& card = bank_card(c.number);
        const Snapshot& reveal = reveal_shot(c.number);
        const Snapshot& answer = continue_shot(c.number);

        // The last column counts the digits and adds the point: card 7 is read from column 5 to 6,
        // card 10 from 5 to 7.
        EXPECT_EQ(reveal.text(c.number_row, c.number_col, c.number_col + int(std::to_string(c.number).size())),
                  std::to_string(c.number) + ".");
        const Faults question = reveal_wait_faults(reveal, card);
        EXPECT_TRUE(question.empty()) << describe("question", question);
        const Faults shown = continue_wait_faults(answer, card);
        EXPECT_TRUE(shown.empty()) << describe("answer", shown);
        // Card 13 repeats no choice; its green line has a test of its own further down.
        if (c.right_choice > 0) {
            const Faults bar = green_bar_faults(answer, card, c.rewrite);
            EXPECT_TRUE(bar.empty()) << describe("bar", bar);
        }
    }
}

TEST(Applic1Program, EachCardRisesThenChimes) {
    const WholeRun& r = whole_run();
    ASSERT_EQ(r.snaps.size(), 41u);
    const Faults gaps = rise_and_chime_faults(r.snaps, RISE_MS);
    EXPECT_TRUE(gaps.empty()) << describe("timing", gaps);
}

TEST(Applic1Program, Card4TurnsRow13GreenFromColumn3) {
    const Snapshot& s = continue_shot(4);
    EXPECT_EQ(s.text(13, 3, 10), " ==>3. 0");
    EXPECT_EQ(s.attr_at(2, 13), GREY_ON_BLUE) << "the frame's side";
    // The bar's end is taken from the text on screen, so the green must reach the last character
    // and stop directly after it.
    const int end = last_char(s, 13, 3, 78);
    for (int col = 3; col <= end; ++col) EXPECT_EQ(s.attr_at(col, 13), BLACK_ON_GREEN) << col;
    EXPECT_EQ(s.attr_at(end + 1, 13), GREY_ON_BLUE);
}

TEST(Applic1Program, Card9TurnsTheOverbarRowAndTheChoiceGreen) {
    const Snapshot& s = continue_shot(9);
    // The eight leading blanks of the piece turn green together with the bar at column 13.
    for (int col = 5; col <= 13; ++col) EXPECT_EQ(s.attr_at(col, 7), BLACK_ON_GREEN) << col;
    EXPECT_EQ(s.attr_at(14, 7), GREY_ON_BLUE);
    EXPECT_EQ(s.char_at(13, 7), '_');
    EXPECT_EQ(s.text(8, 5, 13), " ==>2. (X");
    for (int row : {5, 9, 11}) EXPECT_EQ(s.attr_at(13, row), GREY_ON_BLUE) << "the other bars stay, row " << row;
}

TEST(Applic1Program, Card13WritesTheReplacementLineAndNoMark) {
    const Layout& c = layout_of(13);
    const FlashCard& card = bank_card(13);
    const Snapshot& s = continue_shot(13);
    EXPECT_EQ(s.text(19, 5, 45), REPLACEMENT);
    // The row is scanned from one side of the frame to the other, so green that spills past either
    // end of the 41 columns is caught.
    for (int col = c.left; col <= c.right; ++col) {
        const bool bar = col >= 5 && col <= 45;
        EXPECT_EQ(s.attr_at(col, 19), bar ? BLACK_ON_GREEN : GREY_ON_BLUE) << col;
    }
    // The choices stay as they were, light grey on blue.
    for (int row = 15; row <= 18; ++row)
        for (int col = c.left; col <= 25; ++col) EXPECT_EQ(s.attr_at(col, row), GREY_ON_BLUE) << col << "," << row;
    EXPECT_EQ(s.text(15, 9, 10), "1.");
    // The continue box at row 14, one above the reveal box's row.
    EXPECT_EQ(s.char_at(26, 14), 201);
    EXPECT_EQ(reveal_shot(13).char_at(30, 15), 201);
    const Faults box = continue_box_shown_faults(s, card);
    EXPECT_TRUE(box.empty()) << describe("continue box", box);
}

TEST(Applic1Program, Card15RevealBoxHidesTheMiddleOfTheAnswerUntilTheKey) {
    const Snapshot& reveal = reveal_shot(15);
    // The box's words stand one row below its top side, so row 16 shows that the box is open while
    // row 15 is partly hidden.
    EXPECT_EQ(reveal.text(16, 32, 48), "Press any key to ");
    EXPECT_EQ(reveal.char_at(30, 15), 201) << "the box's top over choice 4's line";
    // The digit stands left of the box's column 30 and stays readable while the middle of the line
    // is covered.
    EXPECT_EQ(reveal.text(15, 10, 12), "4. ");
    const Snapshot& answer = continue_shot(15);
    const int end = last_char(answer, 15, 5, 76);
    // The line runs past column 50, the last one the reveal box covered, so the loop below passes
    // over the whole stretch that was hidden.
    EXPECT_GT(end, 50);
    EXPECT_EQ(answer.text(15, 6, 12), " ==>4. ");
    for (int col = 6; col <= end; ++col) EXPECT_EQ(answer.attr_at(col, 15), BLACK_ON_GREEN) << col;
    EXPECT_EQ(answer.attr_at(5, 15), GREY_ON_BLUE);
}

TEST(Applic1Program, Card17FillsTheTopRowAndRevealsAtRow17) {
    const Snapshot& reveal = reveal_shot(17);
    EXPECT_EQ(reveal.char_at(3, 1), 201);
    EXPECT_EQ(reveal.char_at(30, 17), 201) << "the reveal box at row 17";
    // The question's last line ends at column 26, short of the reveal box at 30, and can still be
    // read in full.
    EXPECT_EQ(reveal.text(17, 12, 26), "out of control?");
    const Snapshot& answer = continue_shot(17);
    EXPECT_EQ(answer.char_at(26, 18), 201) << "the continue box at row 18";
    // Card 17's piece starts at column 5 while its digit is at 12, so four blanks come before the
    // mark in columns 9 to 11.
    EXPECT_EQ(answer.text(22, 5, 14), "    ==>4. ");
    EXPECT_EQ(answer.attr_at(5, 22), BLACK_ON_GREEN);
}

TEST(Applic1Program, MouseClicksAloneTakeItToTheEnd) {
    script_reset();
    // One click for each of the 41 boxes and no key at all, so a box that took keys only would
    // leave the run unfinished.
    for (int box = 0; box < 41; ++box) script_click_left();
    // Fatal, since the lines below take the last screen and need a run that got to its end.
    ASSERT_EQ(run_program([] { run_flash_card_module(applic1_bank()); }), 0);
    const FlashCard& last = bank_card(20);
    // The last screen taken is card 20's continue box, so it must show both the box and the green
    // answer.
    const Snapshot& shot = script_snapshots().back();
    EXPECT_TRUE(continue_box_shown_faults(shot, last).empty())
        << describe("card 20", continue_box_shown_faults(shot, last));
    EXPECT_TRUE(green_bar_faults(shot, last, layout_of(20).rewrite).empty())
        << describe("card 20", green_bar_faults(shot, last, layout_of(20).rewrite));
}
