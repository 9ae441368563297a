// The reliab bank: its menus, screens, drawings and keyed answers, and the
// whole program on the scripted backend.
#include "reliab.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cp437.h"
#include "scripted.h"
#include "popwin.h"
#include "topic_bank_checks.h"

namespace {

constexpr std::string_view HEADER = "You have chosen an incorrect answer. Review the following and try again.";

const TopicQuestion& question(int number) { return reliab_bank().questions.at(size_t(number - 1)); }

// ---- the bank's data -----------------------------------------------------------

TEST(ReliabBank, FiveQuestionsInOrder) {
    const TopicModule& bank = reliab_bank();
    EXPECT_EQ(bank.title, "Reliability");
    ASSERT_EQ(bank.questions.size(), 5u);
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        const TopicQuestion& q = question(n);
        EXPECT_EQ(q.number, n);
        EXPECT_EQ(q.choice_count, 4);
        ASSERT_EQ(q.choices.size(), 4u);
        EXPECT_EQ(item_count(q), 6);
        EXPECT_EQ(q.question_item_label, "Question #" + std::to_string(n));
        EXPECT_EQ(q.assist_item_label, "Assist");
        EXPECT_TRUE(q.exit_item_label.empty());
        EXPECT_EQ(q.menu_y, 15);
        // Question 4's explanation alone rises.
        EXPECT_EQ(q.explanation_sound, n == 4 ? &sound_rise : &sound_fall);
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(q.choices[i].substr(0, 3), std::to_string(i + 1) + ". ");
    }
}

// Where each menu stands, its right choice, and the frame the widest label
// gives it.
TEST(ReliabBank, Menus) {
    struct Row {
        int number, x, right;
        std::string_view right_label;
        CellRect rect;
    };
    const Row rows[] = {
        {1, 1, 3, "3. determine if requirements can be met with sub-assys at worst tolerances", {1, 15, 78, 22}},
        {2, 45, 1, "1. Lambda3 = .0018750", {45, 15, 69, 22}},
        {3, 45, 4, "4. 83%", {45, 15, 59, 22}},
        {4, BOX_CENTERED, 2, "2. .0689", {28, 15, 51, 22}},
        {5, BOX_CENTERED, 2, "2. product failures and operating time.", {19, 15, 61, 22}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        const TopicQuestion& q = question(row.number);
        EXPECT_EQ(q.menu_x, row.x);
        EXPECT_EQ(q.right_choice, row.right);
        EXPECT_EQ(q.choices.at(size_t(row.right - 1)), row.right_label);
        EXPECT_TRUE(menu_has_rect(placed(q), row.rect));
    }
}

// Which label sets each menu's width: question 1's right choice (74, the
// three wrong ones ending in a blank), question 3's question item, a wrong
// choice exactly as wide as question 4's menu, question 5's right choice.
TEST(ReliabBank, WidestLabels) {
    const TopicQuestion& q1 = question(1);
    EXPECT_EQ(q1.choices[2].size(), 74u);
    EXPECT_EQ(widest_label(q1), 74u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(std::string(q1.choices[i]));
        EXPECT_EQ(q1.choices[i].back() == ' ', i != 2);
        EXPECT_NE(q1.choices[i][q1.choices[i].size() - (i != 2 ? 2 : 1)], ' ');
    }
    for (int n = 2; n <= 5; ++n)
        for (std::string_view label : question(n).choices) EXPECT_NE(label.back(), ' ') << label;

    for (std::string_view label : question(2).choices) EXPECT_EQ(label.size(), 21u) << label;

    const TopicQuestion& q3 = question(3);
    EXPECT_EQ(widest_label(q3), q3.question_item_label.size());
    for (std::string_view label : q3.choices) EXPECT_LT(label.size(), q3.question_item_label.size()) << label;

    const TopicQuestion& q4 = question(4);
    EXPECT_EQ(widest_wrong_choice(q4), 20u);
    EXPECT_EQ(widest_label(q4), 20u);
    EXPECT_LT(q4.choices[1].size(), 20u);

    const TopicQuestion& q5 = question(5);
    EXPECT_EQ(widest_label(q5), q5.choices[1].size());
    EXPECT_EQ(widest_label(q5), 39u);
}

// Frames at their corners, every piece inside its frame and short of
// column 80, no piece over another, all light grey on blue, and no text
// under a menu or its shadow.
TEST(ReliabBank, ScreensFramesAndColours) {
    struct Row {
        int number;
        CellRect question_frame, explanation_frame;
    };
    const Row rows[] = {
        {1, {3, 2, 79, 24}, {4, 2, 78, 24}}, {2, {3, 2, 79, 24}, {3, 2, 79, 24}}, {3, {3, 2, 79, 24}, {3, 2, 79, 24}},
        {4, {3, 2, 79, 24}, {3, 2, 79, 24}}, {5, {3, 2, 79, 24}, {3, 2, 79, 24}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        const TopicQuestion& q = question(row.number);
        expect_screens_framed_and_clear(q, row.question_frame, row.explanation_frame);
        for (const Screen* screen : {&q.question_screen, &q.explanation_screen})
            EXPECT_TRUE(pieces_grey_on_blue(*screen));
        // Single-line corners only in question 4's fault tree.
        EXPECT_EQ(count_char(q.question_screen, 218) + count_char(q.explanation_screen, 218), row.number == 4 ? 4 : 0);
    }
}

// The header on row 3, alone on its row, from column 5 (6 in question 1).
TEST(ReliabBank, ExplanationHeaders) {
    for (const TopicQuestion& q : reliab_bank().questions) {
        SCOPED_TRACE(int(q.number));
        const int column = q.number == 1 ? 6 : 5;
        EXPECT_EQ(text_at(q.explanation_screen, column, 3, HEADER.size()), HEADER);
        EXPECT_EQ(text_span(q.explanation_screen, 3), std::make_pair(column, column + int(HEADER.size()) - 1));
        const std::set<int> rows = text_rows(q.explanation_screen);
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(*rows.begin(), 3);
    }
}

// The question text: led by "n. " at its column on its first row, later
// lines from the continuation column; then the rows of each drawing.
TEST(ReliabBank, QuestionTextRows) {
    struct Row {
        int number, number_column, continuation_column;
        std::set<int> rows;              // every row holding text
        std::vector<int> question_rows;  // the rows of the question's words
    };
    const Row rows[] = {
        {1, 5, 8, {3, 4}, {3, 4}},
        {2, 5, 8, {3, 4, 5, 6, 8, 9, 11, 12}, {3, 4, 5, 6, 11, 12}},
        {3, 6, 9, {3, 4, 5}, {3, 4, 5}},
        {4, 6, 0, {3, 4, 5, 6, 7, 8, 9, 10}, {3}},
        {5, 6, 0, {3}, {3}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        const TopicQuestion& q = question(row.number);
        EXPECT_EQ(text_rows(q.question_screen), row.rows);
        EXPECT_EQ(text_at(q.question_screen, row.number_column, 3, 3), std::to_string(row.number) + ". ");
        EXPECT_EQ(text_span(q.question_screen, 3).first, row.number_column);
        for (size_t i = 1; i < row.question_rows.size(); ++i)
            EXPECT_EQ(text_span(q.question_screen, row.question_rows[i]).first, row.continuation_column)
                << "row " << row.question_rows[i];
    }
}

// Question 2's weights: four entries of 11 characters, units 1 and 2 at
// column 16 and units 3 and 4 at column 40, on rows 8 and 9.
TEST(ReliabBank, WeightsTable) {
    const Screen& screen = question(2).question_screen;
    struct Entry {
        int unit, column, row;
    };
    for (const Entry& e : {Entry{1, 16, 8}, Entry{2, 16, 9}, Entry{3, 40, 8}, Entry{4, 40, 9}}) {
        SCOPED_TRACE(e.unit);
        const std::string entry = text_at(screen, e.column, e.row, 11);
        EXPECT_EQ(entry.substr(0, 5), "W" + std::to_string(e.unit) + " = ");
        const std::string value = entry.substr(5);
        ASSERT_EQ(value.size(), 6u);
        EXPECT_EQ(value[1], '.');
        EXPECT_EQ(value.find_first_not_of("0123456789."), std::string::npos) << value;
        EXPECT_EQ(text_at(screen, e.column - 1, e.row, 1), " ");
        EXPECT_EQ(text_at(screen, e.column + 11, e.row, 1), " ");
    }
    EXPECT_EQ(text_span(screen, 8), std::make_pair(16, 50));
    EXPECT_EQ(text_span(screen, 9), std::make_pair(16, 50));
}

// The fault tree of question 4, cell by cell.
TEST(ReliabBank, FaultTree) {
    const std::vector<std::string> rows = screen_rows(question(4).question_screen);
    auto at = [&](int column, int row) {
        return static_cast<unsigned char>(rows[size_t(row - 1)][size_t(column - 1)]);
    };
    auto run = [&](int column, int row, size_t length) {
        return rows[size_t(row - 1)].substr(size_t(column - 1), length);
    };

    // The top event.
    EXPECT_EQ(run(38, 4, 5), cp437("┌───┐"));
    EXPECT_EQ(run(38, 5, 5), cp437("│ H │"));
    EXPECT_EQ(run(38, 6, 5), cp437("└─+─┘"));
    EXPECT_EQ(at(40, 5), 'H');
    // The connector.
    EXPECT_EQ(run(20, 7, 39), "+" + std::string(19, '-') + "|" + std::string(17, '-') + "+");
    EXPECT_EQ(text_span(question(4).question_screen, 7), std::make_pair(20, 58));
    // The junctions in column 40, the connector's ends over the outer marks.
    for (int row : {6, 7, 8}) EXPECT_TRUE(at(40, row) == '+' || at(40, row) == '|') << row;
    EXPECT_EQ(at(20, 8), '|');
    EXPECT_EQ(at(58, 8), '|');

    struct Box {
        int left, mark;
        char letter;
    };
    for (const Box& b : {Box{15, 20, 'A'}, Box{34, 40, 'B'}, Box{52, 58, 'C'}}) {
        SCOPED_TRACE(b.letter);
        std::string top = std::string(1, char(218)) + std::string(10, char(196)) + char(191);
        top[size_t(b.mark - b.left)] = '|';
        EXPECT_EQ(run(b.left, 8, 12), top);
        EXPECT_EQ(at(b.left, 9), 179);
        EXPECT_EQ(at(b.left + 11, 9), 179);
        EXPECT_EQ(run(b.left + 1, 9, 10), std::string("P(") + b.letter + ") = " + run(b.left + 8, 9, 3));
        EXPECT_FALSE(std::isnan(number_after(question(4).question_screen, std::string("P(") + b.letter + ") =")));
        EXPECT_EQ(run(b.left, 10, 12), std::string(1, char(192)) + std::string(10, char(196)) + char(217));
    }
    // Nothing else on the tree's rows.
    EXPECT_EQ(text_span(question(4).question_screen, 4), std::make_pair(38, 42));
    for (int row = 8; row <= 10; ++row) EXPECT_EQ(text_span(question(4).question_screen, row), std::make_pair(15, 63));
}

// A fraction's bar is a run of three or more minus signs; above and below
// it stand its numerator and denominator, within the bar and centred on it
// (a blank more on the right where the two sides differ), and those rows
// hold nothing else.
struct Fraction {
    int row, left, right;  // the bar
    std::string numerator, denominator;
};

std::vector<Fraction> fractions(const Screen& screen) {
    const std::vector<std::string> rows = screen_rows(screen);
    std::vector<Fraction> found;
    for (int row = 2; row <= 24; ++row) {
        const std::string& line = rows[size_t(row - 1)];
        for (size_t c = 0; c < line.size();) {
            size_t end = c;
            while (end < line.size() && line[end] == '-') ++end;
            if (end - c >= 3) {
                auto part = [&](int r) {
                    std::string s = rows[size_t(r - 1)].substr(c, end - c);
                    return s;
                };
                found.push_back({row, int(c) + 1, int(end), part(row - 1), part(row + 1)});
            }
            c = end == c ? c + 1 : end;
        }
    }
    return found;
}

::testing::AssertionResult centred(const std::string& over_bar) {
    const size_t first = over_bar.find_first_not_of(' ');
    if (first == std::string::npos) return ::testing::AssertionFailure() << "nothing over or under the bar";
    const size_t last = over_bar.find_last_not_of(' ');
    const size_t left = first, right = over_bar.size() - 1 - last;
    if (right != left && right != left + 1)
        return ::testing::AssertionFailure() << "\"" << over_bar << "\" is not centred";
    return ::testing::AssertionSuccess();
}

// Every cell of a numerator's or denominator's row that holds something
// lies over or under one of the bars.
::testing::AssertionResult rows_hold_only_fractions(const Screen& screen, const std::vector<Fraction>& all) {
    const std::vector<std::string> rows = screen_rows(screen);
    for (const Fraction& f : all) {
        for (int r : {f.row - 1, f.row + 1}) {
            const std::string& line = rows[size_t(r - 1)];
            for (size_t c = 0; c < line.size(); ++c) {
                if (line[c] == ' ' || is_double_frame_char(line[c])) continue;
                bool covered = false;
                for (const Fraction& g : all)
                    covered = covered || (g.row == f.row && int(c) + 1 >= g.left && int(c) + 1 <= g.right);
                if (!covered)
                    return ::testing::AssertionFailure() << "row " << r << ", column " << c + 1 << ": \"" << line
                                                         << "\" holds more than the fraction of row " << f.row;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(ReliabBank, DrawnFractions) {
    struct Row {
        int number;
        std::vector<int> bar_rows;  // one entry per bar
    };
    const Row rows[] = {
        {1, {}}, {2, {8, 8, 12, 12, 18, 22}}, {3, {12, 12}}, {4, {}}, {5, {7}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        const Screen& screen = question(row.number).explanation_screen;
        const std::vector<Fraction> all = fractions(screen);
        std::vector<int> bar_rows;
        for (const Fraction& f : all) {
            SCOPED_TRACE("bar on row " + std::to_string(f.row) + " from column " + std::to_string(f.left));
            bar_rows.push_back(f.row);
            EXPECT_TRUE(centred(f.numerator));
            EXPECT_TRUE(centred(f.denominator));
            // Nothing of the numerator or denominator runs past the bar.
            for (int r : {f.row - 1, f.row + 1}) {
                const std::string line = screen_rows(screen)[size_t(r - 1)];
                EXPECT_EQ(line[size_t(f.left - 2)], ' ');
                EXPECT_EQ(line[size_t(f.right)], ' ');
            }
        }
        EXPECT_EQ(bar_rows, row.bar_rows);
        EXPECT_TRUE(rows_hold_only_fractions(screen, all));
        // The question screens draw no fraction (question 4's connector is
        // a run of minus signs of its own).
        if (row.number != 4) {
            EXPECT_TRUE(fractions(question(row.number).question_screen).empty());
        }
    }
    // Question 5's bar in columns 34-45, the name from column 5 on its row.
    const std::vector<Fraction> five = fractions(question(5).explanation_screen);
    ASSERT_EQ(five.size(), 1u);
    EXPECT_EQ(five[0].left, 34);
    EXPECT_EQ(five[0].right, 45);
    EXPECT_EQ(text_span(question(5).explanation_screen, 7), std::make_pair(5, 45));
    EXPECT_EQ(text_rows(question(5).explanation_screen), (std::set<int>{3, 6, 7, 8}));
}

// The parts of each explanation where they stand.
TEST(ReliabBank, ExplanationLayouts) {
    // 1: two lines from column 6 below the header.
    const Screen& e1 = question(1).explanation_screen;
    EXPECT_EQ(text_rows(e1), (std::set<int>{3, 5, 6}));
    EXPECT_EQ(text_span(e1, 5).first, 6);
    EXPECT_EQ(text_span(e1, 6).first, 6);

    // 2: from column 5; the product on rows 4-5 with its legend, the
    // fractions, and rows 15-23 left of column 45.
    const Screen& e2 = question(2).explanation_screen;
    EXPECT_EQ(text_rows(e2), (std::set<int>{3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 15, 17, 18, 19, 21, 22, 23}));
    EXPECT_EQ(text_at(e2, 5, 5, 22), "Rs = R1 x R2 x R3 x R4");
    EXPECT_EQ(text_at(e2, 52, 5, 6), "Where ");
    EXPECT_EQ(text_span(e2, 5).second, 56);
    EXPECT_EQ(text_span(e2, 6).first, 52);
    EXPECT_EQ(text_at(e2, 52, 6, 5), "Ri = ");
    for (int row = 15; row <= 23; ++row) EXPECT_LT(text_span(e2, row).second, 45) << row;
    for (int row : {5, 8, 12, 15, 18, 22}) EXPECT_EQ(text_span(e2, row).first, 5) << row;
    EXPECT_NE(screen_row(e2, 8).find("MTBF = ---"), std::string::npos);
    EXPECT_NE(screen_row(e2, 9).find("Lambda1+Lambda2+Lambda3+Lambda4"), std::string::npos);
    EXPECT_NE(screen_row(e2, 13).find("W1+W2+W3+W4"), std::string::npos);
    EXPECT_NE(screen_row(e2, 22).find("Lambda3 = "), std::string::npos);

    // 3: the formula on row 6 from column 5, its legend on rows 5-9 with the
    // equals signs in column 32, the MTBF on rows 11-13, R on row 15.
    const Screen& e3 = question(3).explanation_screen;
    EXPECT_EQ(text_rows(e3), (std::set<int>{3, 5, 6, 7, 8, 9, 11, 12, 13, 15}));
    EXPECT_EQ(text_at(e3, 29, 5, 5), "Where");
    EXPECT_EQ(text_at(e3, 5, 6, 8), "R(t) = e");
    for (int row = 6; row <= 9; ++row) {
        EXPECT_EQ(text_at(e3, 31, row, 3), " = ") << row;
        EXPECT_NE(text_at(e3, 30, row, 1), " ") << row;
        // Only the formula (on row 6) stands left of the legend.
        EXPECT_EQ(text_span(e3, row).first, row == 6 ? 5 : 30) << row;
    }
    EXPECT_EQ(text_at(e3, 27, 6, 4), "R(t)");
    for (std::string_view symbol : {"e", "t", "m"}) EXPECT_NE(row_holding(e3, std::string(symbol) + " = "), 0);
    EXPECT_EQ(text_span(e3, 12).first, 5);
    EXPECT_EQ(text_at(e3, 5, 15, 7), "R(450) ");
    EXPECT_LT(text_span(e3, 15).second, 45);

    // 4: the expansion on row 5 from column 5, the numbers on row 7 from 20.
    const Screen& e4 = question(4).explanation_screen;
    EXPECT_EQ(text_rows(e4), (std::set<int>{3, 5, 7}));
    EXPECT_EQ(text_span(e4, 5).first, 5);
    EXPECT_EQ(text_span(e4, 7).first, 20);
}

// ---- the keyed answers, from the numbers on the screens ------------------------------

// The value after "=" in a label such as "1. Lambda3 = .0018750".
double value_after_equals(std::string_view label) { return numbers_in(label.substr(label.find('='))).at(0); }

TEST(ReliabAnswers, SeriesAllocationByWeights) {
    const TopicQuestion& q = question(2);
    const Screen& screen = q.question_screen;
    const double mtbf = number_after(screen, "failures of");
    std::vector<double> w;
    for (int unit = 1; unit <= 4; ++unit) w.push_back(number_after(screen, "W" + std::to_string(unit) + " ="));
    double sum = 0;
    for (double v : w) sum += v;
    const double system_rate = 1 / mtbf;
    const double relative = w[2] / sum;
    const double allocated = relative * system_rate;

    // Every choice names unit 3's rate; the right one is the computed share.
    for (std::string_view label : q.choices) EXPECT_EQ(label.substr(3, 10), "Lambda3 = ") << label;
    const std::string_view right = q.choices[size_t(q.right_choice - 1)];
    EXPECT_EQ(rounded(value_after_equals(right), 7), rounded(allocated, 7));
    // The wrong ones: the weight not scaled, equal shares, the MTBF shared
    // out in place of the rate.
    EXPECT_EQ(rounded(value_after_equals(q.choices[1]), 7), rounded(w[2] * system_rate, 7));
    EXPECT_EQ(rounded(value_after_equals(q.choices[2]), 7), rounded(system_rate / 4, 7));
    EXPECT_EQ(rounded(value_after_equals(q.choices[3]), 7), rounded(1 / (relative * mtbf), 7));
    for (size_t i = 1; i < 4; ++i)
        EXPECT_NE(rounded(value_after_equals(q.choices[i]), 7), rounded(allocated, 7)) << q.choices[i];
    // The shares of all four units add up to the system rate.
    double shares = 0;
    for (double v : w) shares += v / sum * system_rate;
    EXPECT_NEAR(shares, system_rate, 1e-15);

    // The explanation works the same figures.
    const Screen& e = q.explanation_screen;
    EXPECT_EQ(numbers_on_row(e, 8).back(), system_rate);
    const std::vector<double> listed = numbers_on_row(e, 13);  // W1+W2+W3+W4, then the weights
    ASSERT_EQ(listed.size(), 8u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(listed[4 + i], w[i]) << i;
    EXPECT_EQ(numbers_on_row(e, 12).back(), 1 / sum);
    EXPECT_EQ(numbers_on_row(e, 21), std::vector<double>{w[2]});
    EXPECT_EQ(numbers_on_row(e, 23), std::vector<double>{sum});
    const std::vector<double> worked = numbers_on_row(e, 22);  // Lambda3 (the 3), the rate, the result
    ASSERT_EQ(worked.size(), 3u);
    EXPECT_EQ(worked[1], system_rate);
    EXPECT_EQ(rounded(worked[2], 7), rounded(allocated, 7));
    EXPECT_EQ(rounded(worked[2], 7), rounded(value_after_equals(right), 7));
}

TEST(ReliabAnswers, ExponentialReliabilityFromFieldRecords) {
    const TopicQuestion& q = question(3);
    const Screen& screen = q.question_screen;
    const double units = number_after(screen, "show that");
    const double hours = number_after(screen, "each ran");
    const double failures = number_after(screen, "hours, with");
    const double mission = number_after(screen, "one unit for");
    const double mtbf = hours * units / failures;
    const double reliability = std::exp(-mission / mtbf);
    expect_keyed(q, 100 * reliability, WrongChoices::MayBeWords, StandOff::BeyondRounding);
    // The wrong choices: the units left out, a mission as long as the MTBF,
    // the straight line 1 - t/m.
    EXPECT_EQ(label_value(q.choices[0]), std::round(100 * std::exp(-mission / (hours / failures))));
    EXPECT_EQ(label_value(q.choices[1]), std::round(100 * std::exp(-1.0)));
    EXPECT_EQ(label_value(q.choices[2]), std::round(100 * (1 - mission / mtbf)));

    const Screen& e = q.explanation_screen;
    EXPECT_EQ(numbers_on_row(e, 11), (std::vector<double>{hours, units}));
    EXPECT_EQ(numbers_on_row(e, 13), std::vector<double>{failures});
    EXPECT_EQ(numbers_on_row(e, 12).back(), mtbf);
    const std::vector<double> r = numbers_on_row(e, 15);  // R(450) = e^(-450/2,400) = .829 = 83%
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0], mission);
    EXPECT_EQ(r[1], -mission);
    EXPECT_EQ(r[2], mtbf);
    EXPECT_EQ(rounded(r[3], 3), rounded(reliability, 3));
    EXPECT_EQ(r[4], label_value(q.choices[size_t(q.right_choice - 1)]));
}

TEST(ReliabAnswers, TopEventOfAnOrTree) {
    const TopicQuestion& q = question(4);
    const Screen& screen = q.question_screen;
    EXPECT_NE(row_holding(screen, "independent"), 0);
    const double a = number_after(screen, "P(A) =");
    const double b = number_after(screen, "P(B) =");
    const double c = number_after(screen, "P(C) =");
    const double top = 1 - (1 - a) * (1 - b) * (1 - c);
    expect_keyed(q, top, WrongChoices::MayBeWords, StandOff::BeyondRounding);
    EXPECT_EQ(rounded(label_value(q.choices[0]), 6), rounded(a + b + c, 6)) << "the plain sum";
    EXPECT_EQ(rounded(label_value(q.choices[2]), 6), rounded(a * b * c, 6)) << "all three together";
    EXPECT_NE(q.choices[3].find("none of the above"), std::string_view::npos);

    // The expansion term by term, then with the numbers in the same order.
    const Screen& e = q.explanation_screen;
    const std::string expansion = "P(H) = P(A) + P(B) + P(C) - P(A)P(B) - P(A)P(C) - P(B)P(C) + P(A)P(B)P(C)";
    EXPECT_EQ(text_at(e, 5, 5, expansion.size() + 1), expansion + " ");
    const std::vector<double> terms = numbers_on_row(e, 7);
    const std::vector<double> expected = {a, b, c, a * b, a * c, b * c, a * b * c};
    ASSERT_EQ(terms.size(), 8u);
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(rounded(terms[i], 6), rounded(expected[i], 6)) << i;
    const double expanded = terms[0] + terms[1] + terms[2] - terms[3] - terms[4] - terms[5] + terms[6];
    EXPECT_NEAR(expanded, top, 1e-12);
    // The sum in full, not rounded to the choice's four decimals.
    EXPECT_EQ(rounded(terms[7], 6), rounded(top, 6));
    EXPECT_EQ(rounded(terms[7], 4), rounded(top, 4));
    const std::string signs = screen_row(e, 7);
    EXPECT_EQ(std::count(signs.begin(), signs.end(), '+'), 3);
    EXPECT_EQ(std::count(signs.begin(), signs.end(), '-'), 3);
}

// What the data system collects is what the MTBF is made of: the right
// choice names both the fraction's parts, no wrong choice names either.
TEST(ReliabAnswers, DataSystemFeedsTheMtbf) {
    const TopicQuestion& q = question(5);
    const std::vector<Fraction> f = fractions(q.explanation_screen);
    ASSERT_EQ(f.size(), 1u);
    // The fraction is worked out as the MTBF: the words left of its bar,
    // before the "=", are the ones the letters stand for.
    const std::string worked = unframed_row(q.explanation_screen, f[0].row).substr(0, size_t(f[0].left - 1));
    const size_t equals = worked.rfind('=');
    ASSERT_NE(equals, std::string::npos) << worked;
    std::string initials;
    for (size_t i = 0; i < equals; ++i)
        if (worked[i] != ' ' && (i == 0 || worked[i - 1] == ' ')) initials += char(std::toupper(static_cast<unsigned char>(worked[i])));
    EXPECT_EQ(initials, "MTBF") << worked;
    auto trimmed = [](std::string s) {
        s.erase(0, s.find_first_not_of(' '));
        s.erase(s.find_last_not_of(' ') + 1);
        return s;
    };
    EXPECT_EQ(trimmed(f[0].numerator), "running time");
    EXPECT_EQ(trimmed(f[0].denominator), "failures");
    for (size_t i = 0; i < 4; ++i) {
        const std::string_view label = q.choices[i];
        const bool names_both = label.find("failures") != label.npos && label.find("time") != label.npos;
        const bool names_either = label.find("failure") != label.npos || label.find("time") != label.npos;
        EXPECT_EQ(names_both, int(i) + 1 == q.right_choice) << label;
        EXPECT_EQ(names_either, int(i) + 1 == q.right_choice) << label;
    }
}

TEST(ReliabAnswers, ExplanationsReachTheRightFigure) {
    for (int n : {2, 3, 4}) {
        SCOPED_TRACE(n);
        const TopicQuestion& q = question(n);
        const std::string_view label = q.choices[size_t(q.right_choice - 1)];
        const std::string_view figure = label.substr(label.rfind(' ') + 1);  // ".0018750", "83%", ".0689"
        EXPECT_NE(row_holding(q.explanation_screen, "= " + std::string(figure)), 0) << figure;
    }
}

// ---- the questions at work -------------------------------------------------------

// Enter on every item of every question: what it draws with which sound
// (the question screen rises; the explanation falls, but in question 4 it
// rises), and whether the question ends (Enter on the correct box then
// ends it).
TEST(ReliabQuestions, DispatchOfEveryItem) {
    // Q: the question screen again, E: the explanation, C: the correct box.
    struct Row {
        int number;
        std::string_view items;
    };
    const Row rows[] = {{1, "EECEQE"}, {2, "CEEEQE"}, {3, "EEECQE"}, {4, "ECEEQE"}, {5, "ECEEQE"}};
    for (const Row& row : rows) {
        SCOPED_TRACE("question " + std::to_string(row.number));
        expect_dispatch_of_every_item(question(row.number), row.items,
                                      row.number == 4 ? Sweep::Rising : Sweep::Falling);
    }
}

// Nothing that a screen writes is hidden by its menu: over the question
// and over the explanation, every character other than a frame side shows
// in the snapshot, and the menu shows all its labels.
TEST(ReliabQuestions, MenusHideNoText) {
    for (const TopicQuestion& q : reliab_bank().questions) {
        SCOPED_TRACE(int(q.number));
        script_reset();
        const size_t moves = move_bar(1, assist_item(q));
        script_key(KEY_ENTER);
        EXPECT_EQ(run_one_question(q), -1);
        const auto& snaps = script_snapshots();
        ASSERT_EQ(snaps.size(), moves + 2);
        const std::pair<const Screen*, const Snapshot*> views[] = {{&q.question_screen, &snaps.front()},
                                                                   {&q.explanation_screen, &snaps.back()}};
        for (const auto& [screen, s] : views) {
            EXPECT_GE(highlighted_item(*s, q), 1);
            const std::vector<std::string> rows = screen_rows(*screen);
            for (int row = 1; row <= 25; ++row)
                for (int column = 1; column <= 80; ++column) {
                    const char c = rows[size_t(row - 1)][size_t(column - 1)];
                    if (c == ' ' || is_double_frame_char(c)) continue;
                    EXPECT_EQ(s->char_at(column, row), uint8_t(c)) << "(" << column << ", " << row << ")";
                    EXPECT_EQ(s->attr_at(column, row), GREY_ON_BLUE) << "(" << column << ", " << row << ")";
                }
        }
    }
}

// Questions 2 and 3 with their menus at column 45 over the explanation:
// the worked fractions left of it show whole.
TEST(ReliabQuestions, WorkedFractionsBesideTheMenu) {
    for (int n : {2, 3}) {
        SCOPED_TRACE(n);
        const TopicQuestion& q = question(n);
        script_reset();
        move_bar(1, 6);
        script_key(KEY_ENTER);  // Assist
        EXPECT_EQ(run_one_question(q), -1);
        const Snapshot& s = script_snapshots().back();
        ASSERT_EQ(what_shows(s, q), Shows::Explanation);
        EXPECT_EQ(highlighted_item(s, q), 6);
        EXPECT_EQ(s.char_at(45, 15), 201);
        for (const Fraction& f : fractions(q.explanation_screen)) {
            for (int row = f.row - 1; row <= f.row + 1; ++row)
                EXPECT_EQ(s.text(row, f.left, f.right), screen_rows(q.explanation_screen)[size_t(row - 1)].substr(
                                                            size_t(f.left - 1), size_t(f.right - f.left + 1)))
                    << row;
        }
        const std::string result = n == 2 ? "Lambda3 = --------" : "R(450) = e^(";
        EXPECT_NE(s.text(n == 2 ? 22 : 15, 1, 44).find(result), std::string::npos);
        EXPECT_NE(s.text(n == 2 ? 22 : 15, 1, 44).find(n == 2 ? ".0018750" : "83%"), std::string::npos);
    }
}

// Question 1's menu at column 1 with its shadow reaches column 79: over
// the question it covers the frame's left side on rows 15-23 and its right
// side on rows 16-23; over the explanation both sides (4 and 78).
TEST(ReliabQuestions, QuestionOneMenuCoversTheFrameSides) {
    const TopicQuestion& q = question(1);
    script_reset();
    script_key(KEY_ENTER);  // item 1: wrong
    EXPECT_EQ(run_one_question(q), -1);
    const auto& snaps = script_snapshots();
    ASSERT_EQ(snaps.size(), 2u);
    const Snapshot& over_question = snaps[0];
    const Snapshot& over_explanation = snaps[1];
    ASSERT_EQ(what_shows(over_question, q), Shows::Question);
    ASSERT_EQ(what_shows(over_explanation, q), Shows::Explanation);

    for (const Snapshot* s : {&over_question, &over_explanation}) {
        // The menu's frame from column 1 to 78, its items from column 3, the
        // right choice filling columns 3-76; the shadow in column 79 and on
        // row 23, nothing in column 80.
        EXPECT_EQ(s->char_at(1, 15), 201);
        EXPECT_EQ(s->char_at(78, 15), 187);
        EXPECT_EQ(s->char_at(1, 22), 200);
        EXPECT_EQ(s->char_at(78, 22), 188);
        EXPECT_EQ(s->text(18, 3, 76), cp437(q.choices[2]));
        EXPECT_EQ(s->char_at(2, 18), ' ');
        EXPECT_EQ(s->char_at(77, 18), ' ');
        EXPECT_EQ(s->text(16, 1, 80).substr(2, q.choices[0].size()), q.choices[0]);
        for (int row = 16; row <= 23; ++row) EXPECT_EQ(s->attr_at(79, row) & 0x70, 0) << row;
        for (int column = 2; column <= 79; ++column) EXPECT_EQ(s->attr_at(column, 23) & 0x70, 0) << column;
        for (int row = 1; row <= 25; ++row) {
            EXPECT_EQ(s->char_at(80, row), ' ') << row;
            EXPECT_EQ(s->attr_at(80, row), GREY_ON_BLUE) << row;
        }
        EXPECT_EQ(s->attr_at(1, 23), GREY_ON_BLUE) << "the shadow starts one column right";
        EXPECT_EQ(s->attr_at(79, 15), GREY_ON_BLUE) << "and one row down";
    }
    // Over the question: column 3's side hidden on rows 15-23, column 79's
    // on rows 16-23; row 15 of column 79 and both sides on row 14 show.
    // (The menu's own sides are 186 too, black on green: a frame side of
    // the screen shows light grey on blue.)
    auto side_shows = [](const Snapshot& s, int column, int row) {
        return s.char_at(column, row) == 186 && s.attr_at(column, row) == GREY_ON_BLUE;
    };
    for (int row = 15; row <= 23; ++row) EXPECT_FALSE(side_shows(over_question, 3, row)) << row;
    for (int row = 16; row <= 23; ++row) EXPECT_FALSE(side_shows(over_question, 79, row)) << row;
    EXPECT_TRUE(side_shows(over_question, 79, 15));
    EXPECT_TRUE(side_shows(over_question, 3, 14));
    EXPECT_EQ(over_question.char_at(3, 24), 200);
    // Over the explanation: columns 4 and 78 hidden on rows 15-23.
    for (int row = 15; row <= 23; ++row) {
        EXPECT_FALSE(side_shows(over_explanation, 4, row)) << row;
        EXPECT_FALSE(side_shows(over_explanation, 78, row)) << row;
    }
    EXPECT_TRUE(side_shows(over_explanation, 4, 14));
    EXPECT_TRUE(side_shows(over_explanation, 78, 14));
    EXPECT_EQ(over_explanation.char_at(4, 24), 200);
    EXPECT_EQ(over_explanation.char_at(78, 24), 188);
    EXPECT_EQ(over_explanation.char_at(79, 14), ' ') << "the explanation's frame stops at column 78";
}

// The whole program, each question the long way round: a wrong choice,
// Esc, Assist, the question item, the right choice, a key other than Enter
// on the correct box, the right choice again, and Enter.
TEST(ReliabProgram, EveryQuestionTheLongWay) {
    const std::vector<Step> route = {Step::Wrong, Step::Escape, Step::Assist, Step::QuestionItem, Step::Right,
                                     Step::OtherKey, Step::Right};
    const std::set<int> rising_explanations = {4};
    ASSERT_NO_FATAL_FAILURE(run_every_question_by(reliab_bank(), route, rising_explanations));
    const auto& snaps = script_snapshots();
    // The introductory box over the title frame: columns 33-47, rows 8-15.
    EXPECT_EQ(snaps[0].text(13, 35, 45), "Reliability");
    EXPECT_EQ(snaps[0].char_at(33, 8), 201);
    EXPECT_EQ(snaps[0].char_at(47, 8), 187);
    EXPECT_EQ(snaps[0].char_at(33, 15), 200);
    EXPECT_EQ(snaps[0].char_at(47, 15), 188);
    EXPECT_EQ(snaps[0].attr_at(35, 13), 0x4F);
    EXPECT_EQ(snaps[0].char_at(2, 1), 201) << "the title frame around it";
    // Five question screens and five redraws rise, and question 4's two
    // explanations; the other eight explanations fall; ten chimes.
    EXPECT_EQ(rises(), 12);
    EXPECT_EQ(falls(), 8);
    EXPECT_EQ(chimes(), 10);
    EXPECT_EQ(cell_attr(1, 1), 0x0F) << "cleared white on black at the end";
    EXPECT_EQ(row_text(12), std::string(80, ' '));
}

}  // namespace
