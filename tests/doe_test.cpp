// The doe bank: its menus, screens and worked answers, and the whole
// program on the scripted backend, question 1 (the one without a right
// choice) left only through "Next Question".
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "scripted.h"
#include "popwin.h"
#include "topic_bank_checks.h"
#include "doe.h"

namespace {

// Question numbers count from 1 while the vector counts from 0. With at(), a number past the end
// throws, and so does 0, which wraps to the largest size_t.
const TopicQuestion& question(int number) { return doe_bank().questions.at(size_t(number - 1)); }

// The piece that starts at (column, row), or null.
const ScreenText* piece_at(const Screen& screen, int column, int row) {
    // The match is on the cell where a piece starts. A piece that merely runs across the cell from
    // further left is not found, and of two pieces starting there the first in screen order wins.
    // The pointer refers into the caller's screen and must not outlive it.
    for (const ScreenText& p : screen)
        if (p.column == column && p.row == row) return &p;
    return nullptr;
}

// Rows with a piece that holds something other than the double frame.
std::set<int> rows_of_text_pieces(const Screen& screen) {
    std::set<int> rows;
    for (const ScreenText& p : screen) {
        // One character outside the double frame is enough to make the whole piece count as text.
        // A piece with empty text keeps the flag true, so it adds no row.
        bool frame = true;
        for (char c : p.text) frame = frame && is_double_frame_char(c);
        if (!frame) rows.insert(p.row);
    }
    // The set is ordered, which lets callers take the first text row from begin() and the last
    // from rbegin(). Both need a set that is not empty.
    return rows;
}

// ---- the bank's data ---------------------------------------------------------

TEST(DoeBank, NineQuestionsInOrder) {
    const TopicModule& bank = doe_bank();
    EXPECT_EQ(bank.title, "Design of Experiments");
    // ASSERT rather than EXPECT: with fewer questions, question(n) below would throw instead of
    // giving a readable failure.
    ASSERT_EQ(bank.questions.size(), 9u);
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        const TopicQuestion& q = question(n);
        EXPECT_EQ(q.number, n);
        EXPECT_EQ(q.choices.size(), q.choice_count);
        // Question 1 alone rises; it alone has an exit item and no right choice.
        EXPECT_EQ(q.explanation_sound, n == 1 ? &sound_rise : &sound_fall);
        // A right_choice of 0 means that no choice is right. Code that turns right_choice into an
        // index has to rule that value out first.
        EXPECT_EQ(q.right_choice == 0, n == 1);
        // An empty label stands for a menu without an exit item.
        EXPECT_EQ(q.exit_item_label, n == 1 ? "Next Question" : "");
        EXPECT_EQ(q.assist_item_label, "Assist");
        EXPECT_EQ(q.question_item_label, "Question #" + std::to_string(n));
    }
}

// Menus: item count, right choice and the frame rectangle of each.
TEST(DoeBank, Menus) {
    struct Row {
        int number, items, right;
        std::string_view right_label;
        CellRect rect;
    };
    // The rectangles read left column, top row, right column, bottom row. Their height follows
    // from the item count plus two border rows: question 1 has 7 items on rows 15 to 23, which is
    // 9 rows, and question 2 has 6 items on rows 13 to 20, which is 8.
    const Row rows[] = {
        {1, 7, 0, "", {45, 15, 61, 23}},
        {2, 6, 2, "2.  1.645", {45, 13, 59, 20}},
        {3, 6, 2, "2. MS treatments divided by MS residual", {30, 13, 72, 20}},
        {4, 6, 2, "2. t", {30, 13, 44, 20}},
        {5, 6, 4, "4.  4", {30, 13, 44, 20}},
        {6, 6, 3, "3. variances are equal", {30, 13, 57, 20}},
        {7, 6, 1, "1. mean A = mean B", {30, 13, 57, 20}},
        {8, 6, 2, "2. A and C only", {30, 13, 48, 20}},
        {9, 6, 4, "4. all of the above", {20, 16, 74, 23}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        const TopicQuestion& q = question(row.number);
        EXPECT_EQ(q.choice_count, 4);
        // Four choices, the question item and Assist make 6 items; the exit item of question 1
        // makes 7.
        EXPECT_EQ(item_count(q), row.items);
        EXPECT_EQ(q.right_choice, row.right);
        // Question 1 has to be skipped here, since 0 - 1 as a size_t would make at() throw.
        if (row.right != 0) {
            EXPECT_EQ(q.choices.at(size_t(row.right - 1)), row.right_label);
        }
        EXPECT_TRUE(menu_has_rect(q, row.rect));
    }
    // The exit item comes last in the menu. As question 1 has no right choice to finish it, its
    // finishing item is that same item 7.
    EXPECT_EQ(exit_item(question(1)), 7);
    EXPECT_EQ(finishing_item(question(1)), 7);
}

// "k." in order; the numeric values of questions 1, 2 and 5 right-aligned
// (two blanks at least after the point in 1 and 2), one blank elsewhere.
TEST(DoeBank, ChoiceLabelSpacing) {
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        const TopicQuestion& q = question(n);
        const bool aligned = n == 1 || n == 2 || n == 5;
        const size_t min_blanks = (n == 1 || n == 2) ? 2 : 1;
        for (size_t i = 0; i < q.choices.size(); ++i) {
            const std::string_view label = q.choices[i];
            SCOPED_TRACE(std::string(label));
            ASSERT_GE(label.size(), 4u);
            EXPECT_EQ(label.substr(0, 2), std::to_string(i + 1) + ".");
            // The search starts behind the "k." prefix. For "2.  1.645" the value is found at
            // index 4, which gives 2 blanks.
            const size_t value_at = label.find_first_not_of(' ', 2);
            // This has to stop the test: npos less 2 is a huge count that would slip through the
            // check for a minimum of blanks.
            ASSERT_NE(value_at, std::string_view::npos);
            const size_t blanks = value_at - 2;
            if (aligned) {
                EXPECT_GE(blanks, min_blanks);
                // Equal label lengths, together with the check below that no label ends in a
                // blank, mean that the last digits of all the values stand in the same column.
                EXPECT_EQ(label.size(), q.choices[0].size()) << "values not right-aligned";
                EXPECT_FALSE(std::isnan(label_value(label)));
            } else {
                EXPECT_EQ(blanks, 1u);
            }
            EXPECT_NE(label.back(), ' ');
        }
    }
}

// What is expected of one question's two screens. Rectangles are left, top, right, bottom and
// cells are column, row. The row of header_at serves twice: it places the header and it is also
// the first text row of the explanation.
struct ScreenLayout {
    int number;
    CellRect question_frame;
    int question_first_row, question_last_row;
    Cell number_at;
    CellRect explanation_frame;
    std::string_view header;
    Cell header_at;
    int explanation_last_row;
};

// One entry for each question from 1 to 9. For question 1 the frame spans rows 2 to 23 and the
// text inside it rows 3 to 13. The header strings are compared whole, so their exact spelling,
// closing point and leading number are part of the expected data and differ between questions.
const ScreenLayout LAYOUTS[] = {
    {1, {3, 2, 77, 23}, 3, 13, {5, 3}, {3, 1, 78, 24},
     "You have choose an incorrect answer. Review the following and try again.", {5, 2}, 19},
    {2, {3, 2, 77, 23}, 3, 4, {5, 3}, {2, 2, 78, 24},
     "You have chose an incorrect answer. Review the following and try again.", {4, 3}, 9},
    {3, {4, 2, 77, 23}, 3, 5, {6, 3}, {2, 2, 78, 24},
     "You have chose an incorrect answer. Review the following and try again.", {5, 3}, 10},
    {4, {4, 2, 78, 24}, 3, 5, {6, 3}, {3, 2, 79, 24},
     "4. You have chosen an incorrect answer. Review the following and try again", {5, 3}, 8},
    {5, {3, 2, 77, 23}, 3, 7, {5, 3}, {4, 2, 79, 24},
     "5. You have chosen an incorrect answer. Review the following and try again", {5, 3}, 7},
    {6, {4, 2, 77, 23}, 4, 6, {6, 4}, {2, 2, 79, 24},
     "6. You have choosen an incorrect answer. Review the following and try again", {4, 3}, 9},
    {7, {3, 2, 77, 23}, 4, 12, {5, 4}, {2, 2, 79, 24},
     "7. You have choosen an incorrect answer. Review the following and try again", {4, 3}, 9},
    {8, {4, 2, 77, 23}, 4, 9, {6, 4}, {2, 2, 79, 24},
     "You have choosen an incorrect answer. Review the following and try again.", {4, 3}, 10},
    {9, {4, 1, 77, 25}, 2, 16, {6, 2}, {2, 1, 79, 24},
     "You have choosen an incorrect answer. Review the following and try again.", {4, 2}, 15},
};

// Frames, the rows the text takes, the number that leads the question and
// the header; every piece fits and none covers another.
TEST(DoeBank, ScreenFramesAndHeaders) {
    for (const ScreenLayout& l : LAYOUTS) {
        SCOPED_TRACE(l.number);
        const TopicQuestion& q = question(l.number);
        // Both screens go through the same two checks before anything is said about where their
        // pieces stand.
        for (const Screen* screen : {&q.question_screen, &q.explanation_screen}) {
            EXPECT_TRUE(pieces_short_of_column_80(*screen));
            EXPECT_TRUE(no_overlapping_pieces(*screen));
        }
        EXPECT_TRUE(framed_by_double_frame(q.question_screen, l.question_frame));
        EXPECT_TRUE(framed_by_double_frame(q.explanation_screen, l.explanation_frame));

        const std::set<int> asked = rows_of_text_pieces(q.question_screen);
        // Dereferencing begin() of an empty set is undefined, so a screen without text must end
        // the test here.
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(*asked.begin(), l.question_first_row);
        EXPECT_EQ(*asked.rbegin(), l.question_last_row);
        // The number has to lead a piece of its own starting at this cell; if it were joined to a
        // piece that begins further left, the lookup would give null.
        const ScreenText* lead = piece_at(q.question_screen, l.number_at.column, l.number_at.row);
        ASSERT_NE(lead, nullptr);
        EXPECT_EQ(lead->text.substr(0, 2), std::to_string(l.number) + ".");

        const std::set<int> explained = rows_of_text_pieces(q.explanation_screen);
        ASSERT_FALSE(explained.empty());
        // Nothing but frame may stand above the header, since its row has to be the lowest row
        // number that holds text.
        EXPECT_EQ(*explained.begin(), l.header_at.row);
        EXPECT_EQ(*explained.rbegin(), l.explanation_last_row);
        const ScreenText* header = piece_at(q.explanation_screen, l.header_at.column, l.header_at.row);
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->text, l.header);
    }
}

// Places the bank fixes inside the screens: labels, lettered statements,
// formulas, boxes.
TEST(DoeBank, FixedPlacesInsideTheScreens) {
    struct Row {
        int number;
        bool explanation;
        Cell at;
        std::string_view starts_with;
    };
    // Each place is given as column, then row. The flag selects the explanation screen when true
    // and the question screen when false.
    const Row rows[] = {
        {1, false, {9, 7}, "A."},   {1, false, {9, 9}, "B."},   {1, false, {9, 11}, "C."},
        {1, true, {6, 16}, "NOTE"}, {6, true, {16, 7}, "A)"},   {6, true, {16, 9}, "B)"},
        {8, false, {11, 7}, "A."},  {8, false, {11, 8}, "B."},  {8, false, {11, 9}, "C."},
        {8, true, {16, 7}, "A)"},   {8, true, {16, 9}, "B)"},   {8, true, {16, 10}, "C)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.number) + " " + std::string(row.starts_with));
        const TopicQuestion& q = question(row.number);
        const ScreenText* p = piece_at(row.explanation ? q.explanation_screen : q.question_screen, row.at.column,
                                       row.at.row);
        ASSERT_NE(p, nullptr);
        // Only the beginning is compared, so the wording after the label can change without
        // touching this table.
        EXPECT_EQ(p->text.substr(0, row.starts_with.size()), row.starts_with);
    }

    // Question 1: five values to each machine, the last line on row 13; the
    // method on its rows, the note box below it.
    const TopicQuestion& q1 = question(1);
    // The count is exact: another number anywhere on these rows, for instance in a machine's name,
    // would fail here. The sums of squares test reads its samples from the same three rows.
    for (int row : {7, 9, 11}) EXPECT_EQ(numbers_on_row(q1.question_screen, row).size(), 5u) << row;
    EXPECT_NE(screen_row(q1.question_screen, 13).find("sum of squares?"), std::string::npos);
    const Screen& e1 = q1.explanation_screen;
    EXPECT_NE(screen_row(e1, 5).find("Correction term"), std::string::npos);
    EXPECT_NE(screen_row(e1, 5).find("-----"), std::string::npos);  // the fraction line between rows 4 and 6
    EXPECT_NE(screen_row(e1, 8).find("Total SS"), std::string::npos);
    EXPECT_NE(screen_row(e1, 11).find("Treatment SS"), std::string::npos);
    EXPECT_NE(screen_row(e1, 11).find("-----"), std::string::npos);
    EXPECT_NE(screen_row(e1, 14).find("Error SS"), std::string::npos);
    // The box's edges are columns 5 and 35 and rows 15 and 19, which leaves columns 6 to 34 and
    // rows 16 to 18 for the note. The colour test uses those inner limits, so the two must move
    // together.
    EXPECT_TRUE(has_single_frame(e1, {5, 15, 35, 19}));
    EXPECT_NE(screen_row(e1, 17).find("published"), std::string::npos);
    EXPECT_NE(screen_row(e1, 18).find("wrong"), std::string::npos);

    // Question 3: F as MST over MSE on rows 5-7.
    const Screen& e3 = question(3).explanation_screen;
    EXPECT_NE(screen_row(e3, 5).find("MST"), std::string::npos);
    // The dashes on this row are the fraction line, with the numerator on the row above and the
    // denominator on the row below.
    EXPECT_NE(screen_row(e3, 6).find("F  =  ---"), std::string::npos);
    EXPECT_NE(screen_row(e3, 7).find("MSE"), std::string::npos);

    // Question 9: the data box and its rows; the formula box.
    const Screen& q9 = question(9).question_screen;
    EXPECT_TRUE(has_single_frame(q9, {11, 5, 71, 13}));
    EXPECT_NE(screen_row(q9, 6).find("Trainee A"), std::string::npos);
    EXPECT_NE(screen_row(q9, 6).find("Total"), std::string::npos);
    // Three trainees and the total give four numbers. The chi-square test indexes these rows by
    // that order, with the total last.
    EXPECT_EQ(numbers_on_row(q9, 8).size(), 4u);
    EXPECT_EQ(numbers_on_row(q9, 10).size(), 4u);
    EXPECT_NE(screen_row(q9, 11).find("-----"), std::string::npos);
    EXPECT_EQ(numbers_on_row(q9, 12).size(), 4u);
    const std::set<int> q9_rows = rows_of_text_pieces(q9);
    // No row from 2 to 16 may be empty; a set's count() is either 0 or 1.
    for (int row = 2; row <= 16; ++row) EXPECT_EQ(q9_rows.count(row), 1u) << row;
    const Screen& e9 = question(9).explanation_screen;
    EXPECT_TRUE(has_single_frame(e9, {3, 3, 73, 7}));
    EXPECT_NE(screen_row(e9, 4).find("(Fo - Fe)^2 / Fe"), std::string::npos);
    EXPECT_NE(screen_row(e9, 5).find("Fo ="), std::string::npos);
    EXPECT_NE(screen_row(e9, 6).find("Fe ="), std::string::npos);
}

// Light grey on blue everywhere but the yellow of question 1's note lines
// and question 9's formula for Fe.
TEST(DoeBank, Colours) {
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        const TopicQuestion& q = question(n);
        EXPECT_TRUE(pieces_grey_on_blue(q.question_screen));
        // The grid has one row and one column more than the 25 by 80 screen, so that screen
        // positions, which start at 1, can be used as indexes directly. Index 0 stays unused.
        std::vector<std::vector<bool>> yellow(26, std::vector<bool>(81, false));
        for (const ScreenText& p : q.explanation_screen) {
            EXPECT_EQ(p.background_color, 1);
            if (p.text_color == YELLOW) {
                // Every character cell of a yellow piece is marked, blanks included. The indexing
                // is unchecked, so a piece has to end by column 80 and lie on rows 1 to 25.
                for (size_t i = 0; i < p.text.size(); ++i) yellow[p.row][p.column + i] = true;
            } else {
                EXPECT_EQ(p.text_color, 7) << "row " << int(p.row);
            }
        }
        for (int row = 1; row <= 25; ++row) {
            for (int column = 1; column <= 80; ++column) {
                bool expected = false;
                // For question 9 yellow must fill the whole block of columns 3 to 47 on rows 8 to
                // 12, not just the cells with visible characters.
                if (n == 9) expected = row >= 8 && row <= 12 && column >= 3 && column <= 47;
                if (n == 1 && row >= 16 && row <= 18 && column >= 6 && column <= 34) {
                    // The note's lines from column 6; the box's edges stay grey.
                    const ScreenText* line = piece_at(q.explanation_screen, 6, row);
                    ASSERT_NE(line, nullptr);
                    // Yellow reaches exactly as far as the line's own text. A line of 20
                    // characters from column 6 is yellow up to column 25 and the rest of the row
                    // is not.
                    expected = column < 6 + int(line->text.size());
                }
                // Comparing every cell catches both yellow that is missing and yellow where none
                // belongs.
                EXPECT_EQ(yellow[size_t(row)][size_t(column)], expected) << "(" << column << ", " << row << ")";
            }
        }
    }
}

// ---- the worked answers, from the numbers on the screens ---------------------

TEST(DoeAnswers, Question1SumsOfSquares) {
    const TopicQuestion& q = question(1);
    std::vector<std::vector<double>> machines;
    // The data come from the displayed question, so a changed figure there changes every expected
    // result below.
    for (int row : {7, 9, 11}) machines.push_back(numbers_on_row(q.question_screen, row));
    double grand = 0, squares = 0, squared_totals = 0, negative_squares = 0;
    std::vector<double> totals;
    size_t n_all = 0;
    for (const auto& results : machines) {
        // The treatment sum of squares further down divides by a fixed n of 5, which is correct
        // only if each machine has five results.
        ASSERT_EQ(results.size(), 5u);
        double total = 0;
        for (double x : results) {
            total += x;
            squares += x * x;
            if (x < 0) negative_squares += x * x;
        }
        totals.push_back(total);
        grand += total;
        squared_totals += total * total;
        n_all += results.size();
    }
    const double n = 5, big_n = double(n_all), k = double(machines.size());
    // One-way analysis of variance: the correction term is the squared grand total over all 15
    // results. It is subtracted from the sum of squares for the total SS and from the squared
    // machine totals over n for the treatment SS; the error SS is what remains.
    const double ct = grand * grand / big_n;
    const double total_ss = squares - ct;
    const double treatment_ss = squared_totals / n - ct;
    const double error_ss = total_ss - treatment_ss;

    // The working as the explanation writes it.
    const Screen& e = q.explanation_screen;
    // The grand total is searched for as text with its brackets, so the squared figure must be
    // written out in the working and not just its result.
    EXPECT_NE(screen_row(e, 4).find("(" + rounded(grand, 0) + ")^2"), std::string::npos);
    EXPECT_NE(screen_row(e, 6).find(rounded(big_n, 0)), std::string::npos);
    EXPECT_EQ(rounded(numbers_on_row(e, 5).back(), 2), rounded(ct, 2));
    // The number directly behind this text is the raw sum of squares, the figure from which the
    // correction term is then taken.
    EXPECT_NEAR(number_after(e, "- CT = "), squares, 1e-9);
    EXPECT_EQ(rounded(numbers_on_row(e, 8).back(), 2), rounded(total_ss, 2));
    // Brackets are put round negative totals only: 12 becomes "12^2" and -7 becomes "(-7)^2".
    auto squared = [](double t) { return (t < 0 ? "(" + rounded(t, 0) + ")" : rounded(t, 0)) + "^2"; };
    const std::string totals_squared = squared(totals[0]) + "+" + squared(totals[1]) + "+" + squared(totals[2]);
    EXPECT_NE(screen_row(e, 10).find(totals_squared), std::string::npos) << totals_squared;
    EXPECT_EQ(rounded(numbers_on_row(e, 11).back(), 2), rounded(treatment_ss, 2));
    EXPECT_EQ(rounded(numbers_on_row(e, 14).back(), 2), rounded(error_ss, 2));
    // The rounded figures on the screen also subtract to what they show.
    EXPECT_EQ(rounded(std::stod(rounded(squares, 2)) - std::stod(rounded(ct, 2)), 2), rounded(total_ss, 2));
    // Figures rounded one by one need not subtract to the rounded difference: 2.344 less 1.336 is
    // 1.008, shown as 1.01, but 2.34 less 1.34 is 1.00. This check makes sure a reader redoing the
    // sum from the screen gets the figure shown.
    EXPECT_EQ(rounded(std::stod(rounded(total_ss, 2)) - std::stod(rounded(treatment_ss, 2)), 2),
              rounded(error_ss, 2));

    // No choice is right: they are the total SS, the treatment SS, the
    // published answer (negative results squared to negative squares) and
    // the error mean square.
    for (std::string_view label : q.choices)
        EXPECT_GT(std::fabs(label_value(label) - error_ss), 0.005) << label;
    EXPECT_EQ(rounded(label_value(q.choices[0]), 2), rounded(total_ss, 2));
    EXPECT_EQ(rounded(label_value(q.choices[1]), 2), rounded(treatment_ss, 2));
    // Counting a negative result's square as negative lowers the sum by twice that square: for -3,
    // 9 turns into -9, which is 18 less. The correction term and treatment SS use totals and do
    // not change, so the error SS drops by the same amount.
    EXPECT_EQ(rounded(label_value(q.choices[2]), 2), rounded(error_ss - 2 * negative_squares, 2));
    // The error mean square divides by the results less the machines, 15 - 3 = 12 degrees of
    // freedom.
    EXPECT_EQ(rounded(label_value(q.choices[3]), 2), rounded(error_ss / (big_n - k), 2));
}

TEST(DoeAnswers, Question9ChiSquare) {
    const TopicQuestion& q = question(9);
    const std::vector<double> defective = numbers_on_row(q.question_screen, 8);
    const std::vector<double> good = numbers_on_row(q.question_screen, 10);
    const std::vector<double> totals = numbers_on_row(q.question_screen, 12);
    ASSERT_EQ(defective.size(), 4u);
    ASSERT_EQ(good.size(), 4u);
    ASSERT_EQ(totals.size(), 4u);
    // The table adds up across and down.
    EXPECT_EQ(defective[0] + defective[1] + defective[2], defective[3]);
    EXPECT_EQ(good[0] + good[1] + good[2], good[3]);
    // Column 3 is the total column, so this also checks that the two row totals add up to the
    // grand total.
    for (size_t c = 0; c < 4; ++c) EXPECT_EQ(defective[c] + good[c], totals[c]) << c;

    const std::vector<std::vector<double>> observed = {{defective[0], defective[1], defective[2]},
                                                       {good[0], good[1], good[2]}};
    const double row_totals[2] = {defective[3], good[3]};
    const double grand = totals[3];
    double chi_square = 0;
    std::vector<double> terms;
    std::vector<std::vector<double>> expected(2, std::vector<double>(3));
    for (size_t r = 0; r < 2; ++r) {
        for (size_t c = 0; c < 3; ++c) {
            // The frequency expected if the trainees did not differ: row total times column total
            // over the grand total.
            expected[r][c] = row_totals[r] * totals[c] / grand;
            const double d = observed[r][c] - expected[r][c];
            terms.push_back(d * d / expected[r][c]);
            chi_square += terms.back();
        }
    }
    const int df = (2 - 1) * (3 - 1);
    // With 2 degrees of freedom the upper tail of chi-square is exp(-x/2). Setting that to 0.05
    // gives x = -2 ln 0.05, about 5.99. The shortcut holds for 2 degrees of freedom only, so a
    // table of another size would need another value.
    const double five_percent_point = -2 * std::log(0.05);  // chi-square with 2 df

    const Screen& e = q.explanation_screen;
    // The degrees of freedom the formula box works out.
    EXPECT_EQ(number_after(e, "(rows-1)(columns-1) = "), df);
    // Fe worked in the yellow formula, one line per row of the table.
    EXPECT_EQ(numbers_on_row(e, 11).back(), expected[0][0]);
    EXPECT_EQ(numbers_on_row(e, 12).back(), expected[1][0]);
    // The six terms as they stand on rows 13-14, then their values.
    std::string written = screen_row(e, 13) + screen_row(e, 14);
    // Each search resumes behind the previous match. The terms must therefore appear in table
    // order, and two equal terms must really be written twice.
    size_t from = 0;
    for (size_t r = 0; r < 2; ++r) {
        for (size_t c = 0; c < 3; ++c) {
            // An observed 7 against an expected 5 would be looked for as "(7-5)^2/5".
            const std::string term = "(" + rounded(observed[r][c], 0) + "-" + rounded(expected[r][c], 0) + ")^2/" +
                                     rounded(expected[r][c], 0);
            const size_t at = written.find(term, from);
            EXPECT_NE(at, std::string::npos) << term;
            // After a miss the position stays where it was, so one wrong term is reported without
            // making the later ones fail as well.
            if (at != std::string::npos) from = at + term.size();
        }
    }
    const std::vector<double> sums = numbers_on_row(e, 15);
    // The row must hold the six terms, their sum at index 6 and the 5 percent point at index 7.
    ASSERT_GE(sums.size(), 8u);
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(rounded(sums[i], 2), rounded(terms[i], 2)) << i;
    EXPECT_EQ(rounded(sums[6], 2), rounded(chi_square, 2));
    EXPECT_EQ(rounded(sums[7], 2), rounded(five_percent_point, 2));

    // Choices 1 to 3 are true of this test, so "all of the above" is right.
    EXPECT_EQ(numbers_in(q.choices[0]).at(1), df);
    EXPECT_NE(q.choices[0].find("degrees of freedom"), std::string_view::npos);
    // The three expected defective counts must be equal, because choice 2 states a single number
    // for all of them.
    EXPECT_EQ(expected[0][0], expected[0][1]);
    EXPECT_EQ(expected[0][0], expected[0][2]);
    // Index 0 is the choice's own number from its "k." prefix, so the first figure of the
    // statement itself is at index 1.
    EXPECT_EQ(numbers_in(q.choices[1]).at(1), expected[0][0]);
    EXPECT_EQ(rounded(numbers_in(q.choices[2]).at(1), 2), rounded(chi_square, 2));
    // The statistic must exceed the 5 percent point for "differ" to be the right conclusion;
    // otherwise choice 3 would be false and choice 4 with it.
    ASSERT_GT(chi_square, five_percent_point);
    EXPECT_NE(q.choices[2].find("differ"), std::string_view::npos);
    EXPECT_NE(q.choices[2].find("5 %"), std::string_view::npos);
    EXPECT_EQ(q.right_choice, 4);
}

TEST(DoeAnswers, Question2NormalTable) {
    const TopicQuestion& q = question(2);
    const double z = label_value(q.choices[size_t(q.right_choice - 1)]);
    // The tolerance is tight enough to demand the third decimal: 1.645 leaves a tail of about
    // 0.04998, while 1.64 leaves about 0.0505 and would fail.
    EXPECT_NEAR(normal_upper_tail(z), 0.05, 0.00005);
    // The table values the explanation reads and halves between.
    const Screen& e = q.explanation_screen;
    const std::vector<double> row = numbers_on_row(e, 7);  // 0.9495 at 1.64, 0.9505 at 1.65
    ASSERT_GE(row.size(), 4u);
    // The row alternates area and z: area at indexes 0 and 2, z at 1 and 3. The table gives the
    // area below z, hence 1 less the upper tail.
    EXPECT_EQ(rounded(1 - normal_upper_tail(row[1]), 4), rounded(row[0], 4));
    EXPECT_EQ(rounded(1 - normal_upper_tail(row[3]), 4), rounded(row[2], 4));
    // Halfway between 1.64 and 1.65 is 1.645, which must be the right choice's value.
    EXPECT_NEAR((row[1] + row[3]) / 2, z, 1e-9);
    // The wrong choices' tails as the explanation gives them.
    EXPECT_NEAR(normal_upper_tail(label_value(q.choices[0])), 0.10, 0.0005);
    EXPECT_NEAR(normal_upper_tail(label_value(q.choices[2])), 0.025, 0.0005);
    EXPECT_NEAR(normal_upper_tail(label_value(q.choices[3])), 0.01, 0.0005);
}

TEST(DoeAnswers, Question5DegreesOfFreedom) {
    const TopicQuestion& q = question(5);
    const std::vector<double> working = numbers_on_row(q.explanation_screen, 7);  // (5 - 1) x (2 - 1) = 4 x 1 = 4
    // The seven numbers are 5, 1, 2, 1, 4, 1, 4. A minus between blanks has to be read as an
    // operator: were the ones taken as -1, the product below would be 6 x 3 = 18 instead of 4 x 1
    // = 4.
    ASSERT_EQ(working.size(), 7u);
    EXPECT_EQ((working[0] - working[1]) * (working[2] - working[3]), working[6]);
    EXPECT_EQ(label_value(q.choices[size_t(q.right_choice - 1)]), working[6]);
    // The question gives its table size in words, so these searches tie the 5 and 2 of the working
    // to what is asked.
    EXPECT_NE(screen_row(q.question_screen, 5).find("five rows"), std::string::npos);
    EXPECT_NE(screen_row(q.question_screen, 6).find("two"), std::string::npos);
    EXPECT_EQ(working[0], 5);
    EXPECT_EQ(working[2], 2);
}

// ---- the whole program ----------------------------------------------------------

struct Expectation {
    size_t snapshot;  // the wait after the item that leads to it
    int number;
    Shows sees;
    int highlighted;  // 0: not checked
    // Sounds started between the previous wait and this one, not totals since the program began.
    int rises, falls, chimes;
};

// Writes the key script and the expected results side by side. The running item count is what
// links them, so all input for the program has to go through key() or move(); a key scripted past
// them would shift every later expectation by one snapshot.
struct Road {
    std::vector<Expectation> expectations;
    size_t items = 0;

    void key(uint8_t code) {
        script_key(code);
        ++items;
    }
    void then_sees(int number, Shows sees, int highlighted, int rises, int falls, int chimes) {
        // Snapshot 0 is the wait before any input, so after n items the next wait has index n. The
        // first key is item 0, and what it leads to is seen in snapshot 1.
        expectations.push_back({items, number, sees, highlighted, rises, falls, chimes});
    }
    // From item `from` to item `to` of the menu.
    void move(int from, int to) { items += move_bar(from, to); }
};

TEST(DoeProgram, RunsEveryQuestionToTheEnd) {
    script_reset();
    Road road;
    road.key('x');  // the introductory box
    road.then_sees(1, Shows::Question, 1, 1, 0, 0);

    // Question 1: every choice, the question item and Assist before the exit
    // item; each choice and Assist draws the explanation with the rising sound.
    for (int item = 1; item <= 6; ++item) {
        // The bar opens on item 1 and afterwards stays on the item last taken, so each move starts
        // one item back. For item 1 start and target are the same.
        road.move(item == 1 ? 1 : item - 1, item);
        road.key(KEY_ENTER);
        // Item 5 is the question item and brings back the question screen, also with the rising
        // sound; the other five lead to the explanation.
        road.then_sees(1, item == 5 ? Shows::Question : Shows::Explanation, item, 1, 0, 0);
    }
    road.key(KEY_ESCAPE);  // the menu opens again over the same screen
    road.then_sees(1, Shows::Explanation, 6, 0, 0, 0);
    road.move(6, 7);
    road.key(KEY_ENTER);  // "Next Question": no chime, no box
    road.then_sees(2, Shows::Question, 1, 1, 0, 0);

    // Questions 2 to 9: a wrong choice, then the right one and Enter on the box.
    for (int n = 2; n <= 9; ++n) {
        const TopicQuestion& q = question(n);
        // Choice 1 serves as the wrong one unless it is the right one, as in question 7, where
        // choice 2 is taken.
        const int wrong = q.right_choice == 1 ? 2 : 1;
        road.move(1, wrong);
        road.key(KEY_ENTER);
        road.then_sees(n, Shows::Explanation, wrong, 0, 1, 0);
        road.move(wrong, q.right_choice);
        road.key(KEY_ENTER);
        // The highlight is not checked here because the box, not the menu, is waiting for a key.
        road.then_sees(n, Shows::CorrectBox, 0, 0, 0, 1);
        road.key(KEY_ENTER);
        // Enter on the box of question 9 ends the program. No further wait follows, so there is no
        // snapshot to expect anything of.
        if (n < 9) road.then_sees(n + 1, Shows::Question, 1, 1, 0, 0);
    }

    EXPECT_EQ(run_program([] { run_topic_module(doe_bank()); }), 0);
    const auto& snaps = script_snapshots();
    // One wait for each scripted item: fewer snapshots mean the program ended early, more mean it
    // asked for input the script did not plan. Either way the indexes below would be meaningless,
    // so the test stops.
    ASSERT_EQ(snaps.size(), road.items);
    EXPECT_NE(snaps[0].text(13, 28, 52).find("Design of Experiments"), std::string::npos);

    for (const Expectation& x : road.expectations) {
        SCOPED_TRACE("question " + std::to_string(x.number) + ", snapshot " + std::to_string(x.snapshot));
        ASSERT_LT(x.snapshot, snaps.size());
        const Snapshot& s = snaps[x.snapshot];
        const TopicQuestion& q = question(x.number);
        switch (x.sees) {
        case Shows::Question:
            EXPECT_TRUE(shows_screen(s, q.question_screen, menu_area(q), Colours::OfThePieces));
            break;
        case Shows::Explanation:
            EXPECT_TRUE(shows_screen(s, q.explanation_screen, menu_area(q), Colours::OfThePieces));
            break;
        case Shows::CorrectBox:
            EXPECT_TRUE(correct_box_shown(s));
            // The box lies over the explanation left by the wrong choice, so the same snapshot has
            // to pass both checks.
            EXPECT_TRUE(shows_screen(s, q.explanation_screen, CORRECT_BOX_AREA, Colours::OfThePieces));
            break;
        case Shows::Other:
            // The script above never expects Other; an entry that did would fail here rather than
            // pass unchecked.
            ADD_FAILURE() << "nothing to check";
            break;
        }
        if (x.highlighted != 0) {
            EXPECT_EQ(highlighted_item(s, q), x.highlighted);
        }
        // An expectation is recorded after at least one key, so its snapshot is 1 or higher and
        // the index before it exists.
        const uint64_t from = snaps[x.snapshot - 1].at_ms;
        EXPECT_EQ(rises(from, s.at_ms), x.rises);
        EXPECT_EQ(falls(from, s.at_ms), x.falls);
        EXPECT_EQ(chimes(from, s.at_ms), x.chimes);
    }

    // Question 1 never shows the correct box and never chimes.
    const size_t q2_first = road.expectations.at(8).snapshot;
    // Entry 0 is the first question screen, 1 to 6 are the six items, 7 is Escape and 8 is the
    // arrival at question 2. The check stops the test if the script above gains or loses a step.
    ASSERT_EQ(road.expectations.at(8).number, 2);
    EXPECT_EQ(chimes(snaps[0].at_ms, snaps[q2_first].at_ms), 0);
    // Snapshot 0 is the introductory box, so the loop starts at 1 and ends before question 2.
    // Columns 32 to 48 are 17 cells, exactly the length of the message.
    for (size_t i = 1; i < q2_first; ++i) EXPECT_NE(snaps[i].text(11, 32, 48), "That is Correct !") << i;
}

}  // namespace
