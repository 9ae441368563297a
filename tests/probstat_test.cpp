// The probstat bank: its menus, screens and keyed answers, and the whole
// program on the scripted backend.
#include "probstat.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "scripted.h"
#include "popwin.h"
#include "topic_bank_checks.h"

namespace {

const TopicQuestion& question(int number) { return probstat_bank().questions.at(size_t(number - 1)); }

// ---- the bank's data -----------------------------------------------------------

TEST(ProbstatBank, NineQuestionsInOrder) {
    const TopicModule& bank = probstat_bank();
    EXPECT_EQ(bank.title, "Probability & Statistics");
    ASSERT_EQ(bank.questions.size(), 9u);
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        const TopicQuestion& q = question(n);
        EXPECT_EQ(q.number, n);
        EXPECT_EQ(q.explanation_sound, &sound_fall);
        EXPECT_TRUE(q.exit_item_label.empty());
        EXPECT_EQ(q.choices.size(), q.choice_count);
    }
}

// Menus: items, right choice and the frame rectangle of each.
TEST(ProbstatBank, Menus) {
    struct Row {
        int number, choices, items, right;
        std::string_view right_label, question_item, assist_item;
        CellRect rect;
    };
    const Row rows[] = {
        {1, 4, 6, 2, "2.  0.35", "Question #1", "Assist", {45, 16, 59, 23}},
        {2, 4, 6, 2, "2.  (r-1)(c-1)", "Question #2", "Assist", {45, 14, 64, 21}},
        {3, 4, 6, 2, "2. 500 miles", "Question #3", "Assist", {45, 14, 62, 21}},
        {4, 4, 6, 3, "3. .191", "Question #4", "Assist", {45, 14, 59, 21}},
        {5, 5, 7, 1, "1. 0.49", "Question #5", "Assist", {45, 14, 59, 22}},
        {6, 5, 7, 3, "3. 0.1", "Question #6", "Assist", {43, 14, 57, 22}},
        {7, 4, 6, 4, "4. .132", "Question #7", "Assist", {61, 10, 75, 17}},
        {8, 4, 5, 4, "4. .95", "Question #8", "", {53, 18, 67, 24}},
        {9, 5, 7, 4, "4. .11", "6. Question #9", "Assist", {53, 14, 76, 22}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        const TopicQuestion& q = question(row.number);
        EXPECT_EQ(q.choice_count, row.choices);
        EXPECT_EQ(item_count(q), row.items);
        EXPECT_EQ(q.right_choice, row.right);
        ASSERT_EQ(q.choices.size(), size_t(row.choices));
        EXPECT_EQ(q.choices[size_t(row.right - 1)], row.right_label);
        EXPECT_EQ(q.question_item_label, row.question_item);
        EXPECT_EQ(q.assist_item_label, row.assist_item);
        EXPECT_TRUE(menu_has_rect(q, row.rect));
    }
}

// "k." then two blanks in questions 1 and 2 (one before a minus sign, so
// the values line up), one blank elsewhere; no label ends in a blank.
TEST(ProbstatBank, ChoiceLabelsAreNumberedAndSpaced) {
    for (const TopicQuestion& q : probstat_bank().questions) {
        SCOPED_TRACE(int(q.number));
        const bool wide = q.number == 1 || q.number == 2;
        for (size_t i = 0; i < q.choices.size(); ++i) {
            const std::string_view label = q.choices[i];
            SCOPED_TRACE(std::string(label));
            ASSERT_GE(label.size(), 5u);
            EXPECT_EQ(label.substr(0, 2), std::to_string(i + 1) + ".");
            if (wide) {
                const bool negative = label[3] == '-';
                EXPECT_EQ(label.substr(2, negative ? 1 : 2), negative ? " " : "  ");
                EXPECT_NE(label[negative ? 3 : 4], ' ');
            } else {
                EXPECT_EQ(label[2], ' ');
                EXPECT_NE(label[3], ' ');
            }
            EXPECT_NE(label.back(), ' ');
        }
    }
    EXPECT_EQ(question(9).choices[4], "5. None of the above");
}

// Where a menu is wider than its right choice and question item, a wrong
// choice is exactly as long as the menu is wide.
TEST(ProbstatBank, WidestLabelIsAWrongChoiceWhereTheMenuIsWide) {
    struct Row {
        int number;
        size_t width;
    };
    for (const Row& row : {Row{2, 16}, Row{3, 14}, Row{9, 20}}) {
        SCOPED_TRACE(row.number);
        const TopicQuestion& q = question(row.number);
        EXPECT_EQ(widest_wrong_choice(q), row.width);
        EXPECT_LT(q.choices[size_t(q.right_choice - 1)].size(), row.width);
        EXPECT_LT(q.question_item_label.size(), row.width);
    }
}

TEST(ProbstatBank, ScreensFitNoPiecesOverlapNothingUnderTheMenu) {
    for (const TopicQuestion& q : probstat_bank().questions) {
        SCOPED_TRACE(int(q.number));
        EXPECT_TRUE(pieces_short_of_column_80(q.question_screen));
        EXPECT_TRUE(pieces_short_of_column_80(q.explanation_screen));
        EXPECT_TRUE(no_overlapping_pieces(q.question_screen));
        // Question 9's lower caret stands in the note box's top edge.
        const std::vector<Cell> allowed = q.number == 9 ? std::vector<Cell>{{36, 12}} : std::vector<Cell>{};
        EXPECT_TRUE(no_overlapping_pieces(q.explanation_screen, allowed));
        EXPECT_TRUE(text_clear_of_menu(q.question_screen, q));
        EXPECT_TRUE(text_clear_of_menu(q.explanation_screen, q));
        EXPECT_TRUE(pieces_grey_on_blue(q.question_screen));
        EXPECT_TRUE(pieces_grey_on_blue(q.explanation_screen));
    }
}

TEST(ProbstatBank, FramesAndBoxes) {
    struct Row {
        int number;
        CellRect question_frame, explanation_frame;
        std::vector<CellRect> boxes;  // single-line, on the explanation
    };
    const Row rows[] = {
        {1, {2, 2, 78, 24}, {2, 1, 79, 24}, {}},
        {2, {2, 2, 79, 24}, {2, 2, 79, 24}, {}},
        {3, {3, 2, 79, 24}, {2, 2, 79, 24}, {}},
        {4, {2, 2, 79, 24}, {3, 2, 79, 24}, {}},
        {5, {2, 2, 77, 24}, {2, 2, 78, 24}, {{5, 14, 36, 22}}},
        {6, {3, 2, 77, 23}, {2, 2, 78, 24}, {}},
        {7, {3, 2, 78, 23}, {3, 2, 78, 24}, {{14, 13, 61, 18}}},
        {8, {3, 2, 77, 23}, {3, 2, 79, 25}, {{4, 18, 52, 24}}},
        {9, {4, 2, 77, 23}, {3, 2, 78, 24}, {{6, 12, 53, 17}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        const TopicQuestion& q = question(row.number);
        EXPECT_TRUE(framed_by_double_frame(q.question_screen, row.question_frame));
        EXPECT_TRUE(framed_by_double_frame(q.explanation_screen, row.explanation_frame));
        for (const CellRect& box : row.boxes) EXPECT_TRUE(has_single_frame(q.explanation_screen, box));
        // No other single-line corner than those of the boxes.
        EXPECT_EQ(count_char(q.explanation_screen, 218), int(row.boxes.size()));
    }
}

// The carets stand in column 36, under the combination term of the worked
// substitution on row 10.
TEST(ProbstatBank, CaretsPointUpAtTheCombinationTerm) {
    auto term_spans_caret = [](const std::string& row, std::string_view term) {
        const size_t at = row.find(term);
        return at != std::string::npos && at <= 35 && 35 < at + term.size();
    };
    const std::vector<std::string> q7 = screen_rows(question(7).explanation_screen);
    EXPECT_EQ(q7[11][35], '^');
    EXPECT_EQ(q7[10][35], ' ');
    EXPECT_TRUE(term_spans_caret(q7[9], "2! 3!"));
    const std::vector<std::string> q9 = screen_rows(question(9).explanation_screen);
    EXPECT_EQ(q9[10][35], '^');
    EXPECT_EQ(q9[11][35], '^') << "in the note box's top edge";
    EXPECT_EQ(q9[11][34], char(196));
    EXPECT_EQ(q9[11][36], char(196));
    EXPECT_TRUE(term_spans_caret(q9[9], "0! 10!"));
}

// The standard error is the standard deviation of X-bar: the subscript of S
// has its bar on the row above it.
TEST(ProbstatBank, StandardErrorSubscriptIsXBar) {
    const std::vector<std::string> rows = screen_rows(question(3).explanation_screen);
    const int row = row_holding(question(3).explanation_screen, "so the standard error");
    ASSERT_GE(row, 2);
    const std::string& subscript_row = rows[size_t(row - 1)];
    const size_t x = subscript_row.find('X');
    ASSERT_NE(x, std::string::npos);
    EXPECT_EQ(rows[size_t(row - 2)][x], '_');
    EXPECT_EQ(rows[size_t(row - 2)][x - 1], 'S');
}

TEST(ProbstatBank, ExplanationHeaders) {
    struct Row {
        int number, column, row;
        std::string_view text;
    };
    const Row rows[] = {
        {1, 4, 2, "You Chose the incorrect answer. Please review the following."},
        {2, 5, 3, "You chose the incorrect answer for Question #2. Please review the"},
        {2, 5, 4, "following and try again."},
        {3, 4, 3, "You chose the incorrect answer. Please review the following and try again."},
        {4, 4, 3, "You have chosen the wrong answer. Please review the following and try again"},
        {5, 4, 3, "You chose an incorrect answer. Please review the following and try again."},
        {6, 4, 3, "You chose an incorrect answer. Please review the following and try again."},
        {7, 5, 3, "You chose an incorrect answer. Please review the following and try again."},
        {8, 4, 3, "You chose an incorrect answer. Please review the following and try again."},
        {9, 5, 3, "You chose an incorrect answer. Please review the following and try again."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        const Screen& screen = question(row.number).explanation_screen;
        const std::string line = screen_rows(screen)[size_t(row.row - 1)];
        EXPECT_EQ(line.substr(size_t(row.column - 1), row.text.size()), row.text);
        // Nothing else on the header's row inside the frame.
        const std::string rest = line.substr(size_t(row.column - 1) + row.text.size());
        EXPECT_EQ(rest.find_first_not_of(std::string(" ") + char(186)), std::string::npos) << rest;
        EXPECT_EQ(line.substr(3, size_t(row.column - 4)).find_first_not_of(std::string(" ") + char(186)),
                  std::string::npos);
    }
}

// The question text: led by "n." at its column on its first row, later
// lines from the continuation column, nothing below its last row.
TEST(ProbstatBank, QuestionTextRows) {
    struct Row {
        int number, first_row, last_row, number_column, continuation_column;
    };
    const Row rows[] = {
        {1, 3, 8, 4, 7}, {2, 3, 5, 4, 7}, {3, 3, 7, 4, 7}, {4, 3, 7, 4, 7}, {5, 3, 5, 3, 6},
        {6, 3, 4, 5, 0}, {7, 3, 6, 5, 8}, {8, 3, 7, 5, 8}, {9, 3, 9, 6, 9},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        const TopicQuestion& q = question(row.number);
        auto first_text = [&](int r) { return first_text_column(q.question_screen, r); };
        EXPECT_EQ(text_at(q.question_screen, row.number_column, row.first_row, 3), std::to_string(row.number) + ". ");
        EXPECT_EQ(first_text(row.first_row), row.number_column);
        for (int r = row.first_row + 1; r <= row.last_row; ++r) {
            if (row.continuation_column != 0 && first_text(r) != 0) {
                EXPECT_EQ(first_text(r), row.continuation_column) << r;
            }
        }
        EXPECT_NE(first_text(row.last_row), 0);
        for (int r = row.last_row + 1; r <= 25; ++r) EXPECT_EQ(first_text(r), 0) << r;
    }
    // Question 6's readings stand on row 4, question 9's plan on rows 8-9.
    EXPECT_EQ(numbers_on_row(question(6).question_screen, 4).size(), 5u);
    EXPECT_EQ(row_holding(question(9).question_screen, "Sample size"), 8);
    EXPECT_EQ(row_holding(question(9).question_screen, "Acceptance number"), 9);
}

TEST(ProbstatBank, ReferencesAndNamedTexts) {
    EXPECT_EQ(row_holding(question(2).explanation_screen, "Dorek's handbook"), 8);
    EXPECT_EQ(row_holding(question(2).explanation_screen, "the Practical Statistician"), 8);
    EXPECT_EQ(row_holding(question(3).explanation_screen, "Dorek and Palto"), 9);
    EXPECT_EQ(row_holding(question(3).explanation_screen, "\"Quality Planning and Analysis\""), 10);
    EXPECT_EQ(row_holding(question(4).explanation_screen, "the Practical Statistician"), 12);
    const int calculator = row_holding(question(6).explanation_screen, "Texas Instruments' TI-68");
    EXPECT_GE(calculator, 5);
    EXPECT_LE(calculator, 14);
    const int note = row_holding(question(6).explanation_screen, "n - 1");
    EXPECT_GE(note, 5);
    EXPECT_LE(note, 14);
}

// ---- the keyed answers -----------------------------------------------------------

double choose(int n, int k) {
    double c = 1;
    for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
    return c;
}

double binomial(int n, int k, double p) { return choose(n, k) * std::pow(p, k) * std::pow(1 - p, n - k); }

double correlation(const std::vector<double>& x, const std::vector<double>& y) {
    const double n = double(x.size());
    double mx = 0, my = 0;
    for (size_t i = 0; i < x.size(); ++i) mx += x[i] / n, my += y[i] / n;
    double sxy = 0, sxx = 0, syy = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        sxy += (x[i] - mx) * (y[i] - my);
        sxx += (x[i] - mx) * (x[i] - mx);
        syy += (y[i] - my) * (y[i] - my);
    }
    return sxy / std::sqrt(sxx * syy);
}

TEST(ProbstatAnswers, CorrelationUnchangedByAShift) {
    const Screen& screen = question(1).question_screen;
    const double r = number_after(screen, "found to be");
    const double shift = number_after(screen, "to read");
    EXPECT_EQ(shift, 0.10);
    // Any readings will do: a shift of every x leaves r as it was.
    std::vector<double> x{12.1, 14.3, 11.8, 15.2, 13.7, 12.9}, y{410, 455, 430, 420, 470, 405};
    const double before = correlation(x, y);
    for (double& v : x) v += shift;
    EXPECT_NEAR(correlation(x, y), before, 1e-12);
    expect_keyed(question(1), r);
}

// A small evaluator for the labels of question 2: numbers, r, c and n,
// + and -, brackets, and products written side by side.
struct Letters {
    double r, c, n;
};

double evaluate_sum(std::string_view& s, const Letters& v);

double evaluate_factor(std::string_view& s, const Letters& v) {
    if (s.empty()) return NAN;
    const char ch = s.front();
    s.remove_prefix(1);
    if (ch == '(') {
        const double inner = evaluate_sum(s, v);
        if (s.empty() || s.front() != ')') return NAN;
        s.remove_prefix(1);
        return inner;
    }
    if (ch == 'r') return v.r;
    if (ch == 'c') return v.c;
    if (ch == 'n') return v.n;
    if (std::isdigit(static_cast<unsigned char>(ch))) return ch - '0';
    return NAN;
}

double evaluate_product(std::string_view& s, const Letters& v) {
    double value = evaluate_factor(s, v);
    while (!s.empty() && s.front() != '+' && s.front() != '-' && s.front() != ')') value *= evaluate_factor(s, v);
    return value;
}

double evaluate_sum(std::string_view& s, const Letters& v) {
    double value = evaluate_product(s, v);
    while (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        const char op = s.front();
        s.remove_prefix(1);
        const double next = evaluate_product(s, v);
        value = op == '+' ? value + next : value - next;
    }
    return value;
}

double evaluate_label(std::string_view label, const Letters& v) {
    std::string_view s = label.substr(label.find_first_not_of(' ', 2));
    const double value = evaluate_sum(s, v);
    return s.empty() ? value : NAN;
}

TEST(ProbstatAnswers, InteractionDegreesOfFreedom) {
    const TopicQuestion& q = question(2);
    EXPECT_NE(row_holding(q.question_screen, "r rows, c columns and n readings"), 0);
    // The interaction takes what the total leaves after rows, columns and
    // the error within the cells.
    for (const Letters& v : {Letters{3, 4, 2}, Letters{2, 5, 3}, Letters{4, 4, 5}}) {
        const double total = v.r * v.c * v.n - 1, rows = v.r - 1, columns = v.c - 1, error = v.r * v.c * (v.n - 1);
        const double interaction = total - rows - columns - error;
        for (size_t i = 0; i < q.choices.size(); ++i) {
            const double value = evaluate_label(q.choices[i], v);
            ASSERT_FALSE(std::isnan(value)) << q.choices[i];
            if (int(i) + 1 == q.right_choice) {
                EXPECT_EQ(value, interaction) << q.choices[i];
            } else {
                EXPECT_NE(value, interaction) << q.choices[i];
            }
        }
    }
}

TEST(ProbstatAnswers, StandardErrorOfTheMean) {
    const Screen& screen = question(3).question_screen;
    const double n = number_after(screen, "sample of");
    const double s = number_after(screen, "deviation is");
    expect_keyed(question(3), s / std::sqrt(n));
}

TEST(ProbstatAnswers, BinomialRejection) {
    const Screen& screen = question(4).question_screen;
    const double p = number_after(screen, "known to be") / 100;
    const int n = int(number_after(screen, "sample of"));
    const int rejecting = int(number_after(screen, "holds"));
    double accept = 0;
    for (int k = 0; k < rejecting; ++k) accept += binomial(n, k, p);
    expect_keyed(question(4), 1 - accept);
}

TEST(ProbstatAnswers, NoDefectiveFromAContinuousProcess) {
    const Screen& screen = question(5).question_screen;
    const double p = number_after(screen, "continuously at") / 100;
    const int n = int(number_after(screen, "sample of"));
    expect_keyed(question(5), binomial(n, 0, p));
}

TEST(ProbstatAnswers, SampleStandardDeviation) {
    const std::vector<double> x = numbers_on_row(question(6).question_screen, 4);
    ASSERT_EQ(x.size(), 5u);
    double mean = 0, squares = 0;
    for (double v : x) mean += v / double(x.size());
    for (double v : x) squares += (v - mean) * (v - mean);
    const double s = std::sqrt(squares / double(x.size() - 1));
    expect_keyed(question(6), s);
    // Dividing by n is a wrong choice of its own.
    const double by_n = std::sqrt(squares / double(x.size()));
    EXPECT_NEAR(label_value(question(6).choices[0]), by_n, 0.005);
}

TEST(ProbstatAnswers, ExactlyTwoGood) {
    const Screen& screen = question(7).question_screen;
    const double good = number_after(screen, "good pieces") / 100;
    const int n = int(number_after(screen, "sample of"));
    const int k = int(number_after(screen, "exactly"));
    expect_keyed(question(7), binomial(n, k, good));
}

TEST(ProbstatAnswers, PoissonRejection) {
    const Screen& screen = question(8).question_screen;
    const double per_yard = number_after(screen, "average of");
    const double yards = number_after(screen, "inspects");
    const int rejecting = int(number_after(screen, "roll if"));
    const double m = per_yard * yards;
    double accept = 0, term = std::exp(-m);
    for (int k = 0; k < rejecting; ++k) {
        accept += term;
        term *= m / (k + 1);
    }
    expect_keyed(question(8), 1 - accept);
}

TEST(ProbstatAnswers, AcceptanceNumberZero) {
    const Screen& screen = question(9).question_screen;
    const double p = number_after(screen, "that is") / 100;
    const int n = int(number_after(screen, "n ="));
    const int c = int(number_after(screen, "c ="));
    EXPECT_EQ(c, 0);
    double accept = 0;
    for (int k = 0; k <= c; ++k) accept += binomial(n, k, p);
    expect_keyed(question(9), accept);
}

// Each explanation works its way to the figure of the right choice.
TEST(ProbstatAnswers, ExplanationsReachTheRightFigure) {
    for (const TopicQuestion& q : probstat_bank().questions) {
        SCOPED_TRACE(int(q.number));
        std::string_view right = q.choices[size_t(q.right_choice - 1)];
        right.remove_prefix(right.find_first_not_of(' ', 2));
        EXPECT_NE(row_holding(q.explanation_screen, right), 0) << right;
    }
}

// ---- the questions at work -----------------------------------------------------

// Enter on every item of every question: what it draws, and whether the
// question ends (Enter on the correct box then finishes it).
TEST(ProbstatQuestions, DispatchOfEveryItem) {
    // Q: the question screen again, E: the explanation, C: the correct box.
    struct Row {
        int number;
        std::string_view items;
    };
    const Row rows[] = {
        {1, "ECEEQE"},  {2, "ECEEQE"}, {3, "ECEEQE"}, {4, "EECEQE"},  {5, "CEEEEQE"},
        {6, "EECEEQE"}, {7, "EEECQE"}, {8, "EEECQ"},  {9, "EEECEQE"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("question " + std::to_string(row.number));
        expect_dispatch_of_every_item(question(row.number), row.items, Sweep::Falling);
    }
}

// The whole program, each question the long way round: a wrong choice,
// Esc, the question item, the right choice, a key other than Enter on the
// correct box, the right choice again, and Enter.
TEST(ProbstatProgram, EveryQuestionTheLongWay) {
    const std::vector<Step> route = {Step::Wrong, Step::Escape, Step::QuestionItem, Step::Right, Step::OtherKey,
                                     Step::Right};
    ASSERT_NO_FATAL_FAILURE(run_every_question_by(probstat_bank(), route));  // every explanation falls
    const auto& snaps = script_snapshots();
    EXPECT_EQ(snaps[0].text(13, 28, 51), "Probability & Statistics") << "the introductory box";
    EXPECT_EQ(snaps[0].char_at(26, 8), 201);
    EXPECT_EQ(snaps[0].char_at(53, 15), 188);
    // Per question: one fall for the wrong choice, a rise for its screen and
    // one for the question item, a chime for each correct box.
    EXPECT_EQ(falls(), 9);
    EXPECT_EQ(rises(), 18);
    EXPECT_EQ(chimes(), 18);
    EXPECT_EQ(cell_attr(1, 1), 0x0F) << "cleared white on black at the end";
}

// Question 8 has no Assist: Up from the first item wraps to its question
// item, the fifth; its explanation is written down to row 25 with nothing
// in the screen's last cell.
TEST(ProbstatQuestions, QuestionEightHasFiveItemsAndAFrameOnRow25) {
    const TopicQuestion& q = question(8);
    script_reset();
    script_extended(SCAN_UP);
    script_key(KEY_ENTER);
    EXPECT_EQ(run_one_question(q), -1);
    const auto& snaps = script_snapshots();
    ASSERT_EQ(snaps.size(), 3u);
    EXPECT_EQ(highlighted_item(snaps[1], q), 5);
    EXPECT_EQ(what_shows(snaps[2], q), Shows::Question);
    EXPECT_EQ(highlighted_item(snaps[2], q), 5);
    EXPECT_EQ(snaps[0].char_at(53, 24), 200) << "the menu's bottom on row 24";
    EXPECT_EQ(snaps[0].attr_at(68, 25) & 0x70, 0) << "its shadow on row 25";

    script_reset();
    script_key(KEY_ENTER);  // item 1: wrong
    EXPECT_EQ(run_one_question(q), -1);
    const Snapshot& explanation = script_snapshots().back();
    EXPECT_EQ(what_shows(explanation, q), Shows::Explanation);
    EXPECT_EQ(explanation.char_at(3, 25), 200);
    EXPECT_EQ(explanation.char_at(79, 25), 188);
    EXPECT_EQ(explanation.char_at(80, 25), ' ');
    EXPECT_EQ(explanation.char_at(3, 2), 201) << "not scrolled";
}

}  // namespace
