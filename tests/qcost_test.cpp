// The qcost bank: its centred menus, screens, cost lists and keyed
// answers, and the whole program on the scripted backend.
#include "qcost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "scripted.h"
#include "popwin.h"
#include "topic_bank_checks.h"

namespace {

constexpr std::string_view HEADER = "You have chosen an incorrect answer. Review the following and try again.";
// Question 6's explanation has two yellow words: a snapshot shows each
// screen in its pieces' own colours.
constexpr Colours SHOWN_IN = Colours::OfThePieces;

const TopicQuestion& question(int number) { return qcost_bank().questions.at(size_t(number - 1)); }

// "$332,000" in a label, as 332000; NaN without a "$".
double dollars(std::string_view label) {
    const size_t at = label.find('$');
    if (at == std::string_view::npos) return NAN;
    std::string digits;
    for (size_t i = at + 1; i < label.size() && (std::isdigit(static_cast<unsigned char>(label[i])) || label[i] == ',');
         ++i)
        if (label[i] != ',') digits += label[i];
    return digits.empty() ? NAN : std::stod(digits);
}

// ---- the bank's data -----------------------------------------------------------

TEST(QcostBank, NineQuestionsInOrder) {
    const TopicModule& bank = qcost_bank();
    EXPECT_EQ(bank.title, "Cost of Quality");
    ASSERT_EQ(bank.questions.size(), 9u);
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        const TopicQuestion& q = question(n);
        EXPECT_EQ(q.number, n);
        EXPECT_EQ(q.choices.size(), q.choice_count);
        EXPECT_EQ(q.explanation_sound, n == 3 ? &sound_rise : &sound_fall);
        EXPECT_NE(q.right_choice, 0);
        EXPECT_TRUE(q.exit_item_label.empty());
        EXPECT_EQ(q.question_item_label, "Question #" + std::to_string(n));
        EXPECT_EQ(q.assist_item_label, "Assist");
        EXPECT_EQ(q.menu_x, BOX_CENTERED);
        // The question item second to last, Assist last.
        EXPECT_EQ(question_item(q), item_count(q) - 1);
        EXPECT_EQ(assist_item(q), item_count(q));
    }
}

// Every menu centred across; its rectangle, items and right choice.
TEST(QcostBank, Menus) {
    struct Row {
        int number, choices, items, menu_y, right;
        std::string_view right_label;
        CellRect rect;
    };
    const Row rows[] = {
        {1, 5, 7, 13, 5, "5. All of the above.", {5, 13, 74, 21}},
        {2, 5, 7, 14, 5, "5. $332,000", {33, 14, 47, 22}},
        {3, 5, 7, 16, 3, "3. Good improvement.", {16, 16, 63, 24}},
        {4, 5, 7, 14, 4, "4. failure costs", {27, 14, 52, 22}},
        {5, 5, 7, 14, 4, "4. examine each cost element in relation to other elements / total", {2, 14, 77, 22}},
        {6, 4, 6, 14, 2, "2. $484,000", {33, 14, 47, 21}},
        {7, 4, 6, 14, 1, "1. what others spend", {24, 14, 55, 21}},
        {8, 4, 6, 14, 1, "1. prevention costs", {26, 14, 54, 21}},
        {9, 4, 6, 14, 4, "4. Laboratory acceptance testing", {10, 14, 70, 21}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        const TopicQuestion& q = question(row.number);
        ASSERT_NO_FATAL_FAILURE(expect_right_choice(q, row.choices, row.right, row.right_label));
        EXPECT_EQ(item_count(q), row.items);
        EXPECT_EQ(q.menu_y, row.menu_y);
        EXPECT_TRUE(menu_has_rect(placed(q), row.rect));
    }
    EXPECT_EQ(widest_label(question(5)), 72u);
}

// Where the right choice and the question item are narrower than the menu,
// a wrong choice is what makes it wide, to the column.
TEST(QcostBank, WideMenusAreWidenedByAWrongChoice) {
    for (const TopicQuestion& q : qcost_bank().questions) {
        SCOPED_TRACE(int(q.number));
        const size_t w = widest_label(q);
        const size_t right = q.choices[size_t(q.right_choice - 1)].size();
        if (right < w && q.question_item_label.size() < w) {
            EXPECT_EQ(widest_wrong_choice(q), w);
        }
    }
}

// "1. " to "5. ": the digit, a point, one blank; no label ends in a blank.
TEST(QcostBank, ChoiceLabelsAreNumbered) {
    for (const TopicQuestion& q : qcost_bank().questions) {
        SCOPED_TRACE(int(q.number));
        for (size_t i = 0; i < q.choices.size(); ++i) {
            const std::string_view label = q.choices[i];
            SCOPED_TRACE(std::string(label));
            ASSERT_GE(label.size(), 5u);
            EXPECT_EQ(label.substr(0, 3), std::to_string(i + 1) + ". ");
            EXPECT_NE(label[3], ' ');
            EXPECT_NE(label.back(), ' ');
        }
    }
}

// Frames where the bank has them, every piece inside its frame, nothing in
// column 80, no piece over another, nothing under the menu.
TEST(QcostBank, FramesAndFit) {
    struct Row {
        int number;
        std::optional<CellRect> question_frame, explanation_frame;
    };
    const Row rows[] = {
        {1, CellRect{2, 2, 79, 24}, CellRect{3, 2, 79, 24}}, {2, CellRect{2, 1, 79, 24}, CellRect{3, 2, 79, 24}},
        {3, std::nullopt, std::nullopt},                     {4, CellRect{2, 2, 79, 24}, CellRect{2, 2, 79, 24}},
        {5, CellRect{3, 2, 79, 24}, CellRect{3, 2, 79, 24}}, {6, CellRect{3, 2, 79, 24}, CellRect{2, 2, 79, 24}},
        {7, CellRect{2, 2, 79, 24}, CellRect{3, 2, 78, 24}}, {8, CellRect{2, 2, 79, 24}, CellRect{3, 2, 78, 24}},
        {9, CellRect{2, 2, 79, 24}, CellRect{3, 2, 79, 24}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        const TopicQuestion& q = question(row.number);
        const std::pair<const Screen*, std::optional<CellRect>> screens[] = {{&q.question_screen, row.question_frame},
                                                                             {&q.explanation_screen,
                                                                              row.explanation_frame}};
        for (const auto& [screen, frame] : screens) {
            EXPECT_TRUE(pieces_short_of_column_80(*screen));
            EXPECT_TRUE(no_overlapping_pieces(*screen));
            EXPECT_TRUE(text_clear_of_menu(*screen, placed(q)));
            if (frame) {
                EXPECT_TRUE(framed_by_double_frame(*screen, *frame));
            } else {
                for (const std::string& line : screen_rows(*screen))
                    for (char c : line) EXPECT_FALSE(is_double_frame_char(c)) << line;
            }
            // One frame at most, and no single-line boxes.
            EXPECT_EQ(count_char(*screen, 201), frame ? 1 : 0);
            EXPECT_EQ(count_char(*screen, 218), 0);
        }
    }
}

// Where the text stands: the first column of every row that holds text.
TEST(QcostBank, TextRowsAndColumns) {
    struct Row {
        int number;
        std::map<int, int> question, explanation;  // row -> first text column
    };
    const Row rows[] = {
        {1, {{3, 5}, {4, 8}}, {{3, 5}, {5, 5}}},
        {2,
         {{2, 5}, {3, 8}, {4, 16}, {5, 16}, {6, 16}, {7, 16}, {8, 16}, {9, 16}, {10, 16}, {11, 16}, {13, 8}},
         {{3, 5}, {6, 5}, {8, 8}, {9, 8}, {10, 8}}},
        {3,
         {{1, 5}, {2, 8}, {3, 39}, {4, 8}, {5, 8}, {6, 8}, {7, 8}, {8, 8}, {9, 8}, {10, 8}, {11, 8}, {12, 8}, {13, 8},
          {14, 7}, {15, 8}},
         {{3, 5}, {5, 5}, {6, 5}, {8, 8}, {10, 12}}},
        {4, {{3, 5}, {4, 8}, {5, 8}}, {{3, 5}, {5, 5}}},
        {5, {{3, 6}}, {{3, 5}, {5, 5}}},
        {6, {{3, 6}, {4, 9}, {6, 9}, {7, 9}, {8, 9}, {9, 9}, {10, 9}, {11, 9}, {13, 9}}, {{3, 5}, {5, 5}}},
        {7, {{3, 5}}, {{3, 5}, {5, 5}, {6, 5}}},
        {8, {{3, 5}, {4, 8}}, {{3, 5}, {5, 5}, {6, 5}}},
        {9, {{3, 5}, {4, 8}}, {{3, 5}, {5, 5}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        const TopicQuestion& q = question(row.number);
        EXPECT_EQ(first_text_columns(q.question_screen), row.question);
        EXPECT_EQ(first_text_columns(q.explanation_screen), row.explanation);
        // The number and its full stop lead the question; then one blank.
        const auto [first_row, first_column] = *row.question.begin();
        const std::string lead = unframed_row(q.question_screen, first_row).substr(size_t(first_column - 1));
        EXPECT_EQ(lead.substr(0, 3), std::to_string(row.number) + ". ");
        EXPECT_NE(lead[3], ' ');
        // The header alone on its row, the same in every question.
        EXPECT_EQ(unframed_row(q.explanation_screen, 3), std::string(4, ' ') + std::string(HEADER));
    }
}

// Light grey on blue everywhere but two words of question 6's explanation.
TEST(QcostBank, OnlyTwoYellowWords) {
    for (const TopicQuestion& q : qcost_bank().questions) {
        SCOPED_TRACE(int(q.number));
        for (const Screen* screen : {&q.question_screen, &q.explanation_screen}) {
            std::string yellow_cells;
            for (const ScreenText& p : *screen) {
                EXPECT_EQ(p.background_color, 1) << p.text;
                if (p.text_color == YELLOW) {
                    yellow_cells += "(" + std::to_string(p.column) + "," + std::to_string(p.row) + ")" + p.text;
                } else {
                    EXPECT_EQ(p.text_color, 7) << p.text;
                }
            }
            const bool coloured = q.number == 6 && screen == &q.explanation_screen;
            EXPECT_EQ(yellow_cells, coloured ? "(28,5)surplus (45,5)not " : "");
        }
    }
    // The words read on as one line with the grey text around them.
    EXPECT_NE(unframed_row(question(6).explanation_screen, 5).find("surplus stock is not a quality cost"),
              std::string::npos);
}

// ---- the cost lists ---------------------------------------------------------------

struct Cost {
    std::string name;
    double amount;
};

// The amount in the seven columns after the "$" in column `dollar`,
// right-aligned as 999,999. Fails the test and gives nullopt when it is not.
std::optional<double> amount_at(const std::string& line, int dollar) {
    const size_t sign = size_t(dollar - 1);
    if (line.size() < sign + 8 || line[sign] != '$') {
        ADD_FAILURE() << "no \"$\" in column " << dollar << ": \"" << line << "\"";
        return std::nullopt;
    }
    const std::string field = line.substr(sign + 1, 7);
    const size_t first = field.find_first_not_of(' ');
    std::string number;
    for (size_t i = first == std::string::npos ? field.size() : first; i < field.size(); ++i) {
        const bool comma_place = field.size() - i == 4;
        if (comma_place ? field[i] != ',' : !std::isdigit(static_cast<unsigned char>(field[i]))) {
            ADD_FAILURE() << "amount \"" << field << "\" not right-aligned as 999,999";
            return std::nullopt;
        }
        if (!comma_place) number += field[i];
    }
    if (number.empty()) {
        ADD_FAILURE() << "no amount after the \"$\" in column " << dollar;
        return std::nullopt;
    }
    return std::stod(number);
}

// A cost list line from `from`: the name, a blank, dot leaders (two at
// least) up to the "$" in column `dollar`, and the amount.
std::optional<Cost> cost_at(const std::string& line, int from, int dollar) {
    const size_t start = size_t(from - 1), sign = size_t(dollar - 1);
    if (line.size() <= sign || (start > 0 && line[start - 1] != ' ')) {
        ADD_FAILURE() << "no cost line from column " << from << ": \"" << line << "\"";
        return std::nullopt;
    }
    const std::string lead = line.substr(start, sign - start);
    const size_t name_end = lead.find_last_not_of('.');
    if (name_end == std::string::npos || lead.size() - name_end - 1 < 2 || lead[name_end] != ' ' ||
        lead[0] == ' ' || lead[name_end - 1] == ' ') {
        ADD_FAILURE() << "no name, blank and dot leaders before the \"$\": \"" << lead << "\"";
        return std::nullopt;
    }
    const auto amount = amount_at(line, dollar);
    if (!amount) return std::nullopt;
    return Cost{lead.substr(0, name_end), *amount};
}

std::vector<Cost> cost_list(const Screen& screen, int first_row, int last_row, int from, int dollar) {
    std::vector<Cost> costs;
    for (int row = first_row; row <= last_row; ++row) {
        const std::string line = unframed_row(screen, row);
        EXPECT_EQ(line.size(), size_t(dollar + 7)) << "nothing after the amount on row " << row;
        if (const auto cost = cost_at(line, from, dollar)) costs.push_back(*cost);
    }
    return costs;
}

enum Category { PREVENTION, APPRAISAL, INTERNAL_FAILURE, EXTERNAL_FAILURE, NOT_QUALITY };

// How the standard categories of quality cost take each listed cost.
Category category(const std::string& name) {
    static const std::map<std::string, Category> categories = {
        {"Quality training", PREVENTION},
        {"Process control engineering", PREVENTION},
        {"Supplier quality surveys", PREVENTION},
        {"Quality improvement projects", PREVENTION},
        {"Quality engineering", PREVENTION},
        {"Incoming inspection", APPRAISAL},
        {"Receiving inspection", APPRAISAL},
        {"Final test", APPRAISAL},
        {"Calibration of gages", APPRAISAL},
        {"Product audits", APPRAISAL},
        {"Scrap", INTERNAL_FAILURE},
        {"Rework", INTERNAL_FAILURE},
        {"Scrap and rework", INTERNAL_FAILURE},
        {"Warranty repairs", EXTERNAL_FAILURE},
        {"Customer returns", EXTERNAL_FAILURE},
        {"Storage of surplus stock", NOT_QUALITY},
    };
    const auto found = categories.find(name);
    if (found == categories.end()) {
        ADD_FAILURE() << "no category for \"" << name << "\"";
        return NOT_QUALITY;
    }
    return found->second;
}

double sum_of(const std::vector<Cost>& costs, std::initializer_list<Category> wanted) {
    double sum = 0;
    for (const Cost& c : costs)
        if (std::find(wanted.begin(), wanted.end(), category(c.name)) != wanted.end()) sum += c.amount;
    return sum;
}

std::vector<Cost> march_costs() { return cost_list(question(2).question_screen, 4, 11, 16, 53); }

// Both years of question 3: rows 8 and 9 have the second year only.
struct TwoYears {
    std::vector<Cost> first, second;
};
TwoYears two_years() {
    TwoYears years;
    const Screen& screen = question(3).question_screen;
    for (int row = 4; row <= 13; ++row) {
        SCOPED_TRACE(row);
        const std::string line = unframed_row(screen, row);
        EXPECT_EQ(line.size(), 57u);
        if (row == 8 || row == 9) {
            const auto second = cost_at(line, 8, 50);
            if (second) years.second.push_back(*second);
            EXPECT_EQ(line.substr(37, 12), std::string(12, '.')) << "leaders through the first year's column";
            continue;
        }
        const auto first = cost_at(line.substr(0, 46), 8, 39);
        EXPECT_EQ(line.substr(46, 3), "...");
        const auto second = amount_at(line, 50);
        if (first && second) {
            years.first.push_back(*first);
            years.second.push_back({first->name, *second});
        }
    }
    return years;
}

TEST(QcostCostLists, QuestionTwoIsAMonthOfEightCosts) {
    const std::vector<Cost> march = march_costs();
    ASSERT_EQ(march.size(), 8u);
    for (Category c : {PREVENTION, APPRAISAL, INTERNAL_FAILURE, EXTERNAL_FAILURE}) {
        EXPECT_GT(sum_of(march, {c}), 0) << "every category appears";
    }
    EXPECT_EQ(sum_of(march, {NOT_QUALITY}), 0);
    EXPECT_NE(row_holding(question(2).question_screen, "Halvern Castings Company"), 0);
}

TEST(QcostCostLists, QuestionThreeRepeatsQuestionTwoAsItsFirstYear) {
    const std::vector<Cost> march = march_costs();
    const TwoYears years = two_years();
    ASSERT_EQ(years.first.size(), march.size());
    for (size_t i = 0; i < march.size(); ++i) {
        EXPECT_EQ(years.first[i].name, march[i].name);
        EXPECT_EQ(years.first[i].amount, march[i].amount) << march[i].name;
    }
    ASSERT_EQ(years.second.size(), 10u);
    EXPECT_NE(row_holding(question(3).question_screen, "Halvern Castings Company"), 0);
    // The headings stand over their columns of amounts.
    const std::string headings = unframed_row(question(3).question_screen, 3);
    EXPECT_EQ(headings.substr(38, 8), "1st Year");
    EXPECT_EQ(headings.substr(49, 8), "2nd Year");
    EXPECT_EQ(headings.find_first_not_of(' '), 38u);
    // The note on sales, marked in column 7.
    EXPECT_EQ(unframed_row(question(3).question_screen, 14)[6], '*');
}

TEST(QcostCostLists, QuestionSixIsAQuarterOfSixCosts) {
    const std::vector<Cost> quarter = cost_list(question(6).question_screen, 6, 11, 9, 48);
    ASSERT_EQ(quarter.size(), 6u);
    int outside = 0;
    for (const Cost& c : quarter) outside += category(c.name) == NOT_QUALITY;
    EXPECT_EQ(outside, 1) << "one listed cost is no quality cost";
}

// ---- the keyed answers, from the numbers on the screens ------------------------

TEST(QcostAnswers, TotalFailureCostOfTheMonth) {
    const std::vector<Cost> march = march_costs();
    const TopicQuestion& q = question(2);
    const double failure = sum_of(march, {INTERNAL_FAILURE, EXTERNAL_FAILURE});
    EXPECT_EQ(dollars(q.choices[size_t(q.right_choice - 1)]), failure);
    // Each wrong choice is a sum a candidate could mistake for it.
    EXPECT_EQ(dollars(q.choices[0]), sum_of(march, {INTERNAL_FAILURE}));
    EXPECT_EQ(dollars(q.choices[1]), sum_of(march, {PREVENTION, APPRAISAL, INTERNAL_FAILURE, EXTERNAL_FAILURE}));
    EXPECT_EQ(dollars(q.choices[2]), sum_of(march, {PREVENTION, APPRAISAL}));
    EXPECT_EQ(dollars(q.choices[3]), sum_of(march, {APPRAISAL, INTERNAL_FAILURE, EXTERNAL_FAILURE}));

    // The explanation lists just the failure costs, as they stand in the
    // question, and gives their total.
    const Screen& e = q.explanation_screen;
    const std::vector<Cost> listed = cost_list(e, 8, 10, 8, 44);
    ASSERT_EQ(listed.size(), 3u);
    double sum = 0;
    for (const Cost& c : listed) {
        const auto same = std::find_if(march.begin(), march.end(), [&](const Cost& m) {
            return c.name.rfind(m.name + " (", 0) == 0;
        });
        ASSERT_NE(same, march.end()) << c.name;
        EXPECT_EQ(c.amount, same->amount);
        const bool internal = category(same->name) == INTERNAL_FAILURE;
        EXPECT_NE(c.name.find(internal ? "(internal)" : "(external)"), std::string::npos) << c.name;
        EXPECT_NE(category(same->name), PREVENTION);
        EXPECT_NE(category(same->name), APPRAISAL);
        sum += c.amount;
    }
    EXPECT_EQ(sum, failure);
    EXPECT_EQ(number_after(e, "$"), failure);
}

TEST(QcostAnswers, AYearOfImprovementJudgedAgainstSales) {
    const TwoYears years = two_years();
    const double total1 = sum_of(years.first, {PREVENTION, APPRAISAL, INTERNAL_FAILURE, EXTERNAL_FAILURE});
    const double total2 = sum_of(years.second, {PREVENTION, APPRAISAL, INTERNAL_FAILURE, EXTERNAL_FAILURE});
    const double failure1 = sum_of(years.first, {INTERNAL_FAILURE, EXTERNAL_FAILURE});
    const double failure2 = sum_of(years.second, {INTERNAL_FAILURE, EXTERNAL_FAILURE});
    const double prevention1 = sum_of(years.first, {PREVENTION});
    const double prevention2 = sum_of(years.second, {PREVENTION});
    const double sales_rise = number_after(question(3).question_screen, "Sales were");
    const double cost_rise = (total2 - total1) / total1 * 100;
    const double per_sales_dollar = (1 - total2 / (total1 * (1 + sales_rise / 100))) * 100;

    // The explanation's figures.
    const Screen& e = question(3).explanation_screen;
    EXPECT_EQ(number_after(e, "1st year: total quality costs $"), total1);
    EXPECT_EQ(number_after(e, "of them failure costs $"), failure1);
    EXPECT_EQ(number_after(e, "2nd year: total quality costs $"), total2);
    EXPECT_EQ(numbers_on_row(e, 6).back(), failure2);
    const std::vector<double> rise = numbers_on_row(e, 8);  // (t2 - t1) / t1 = %
    ASSERT_EQ(rise.size(), 4u);
    EXPECT_EQ(rise[0], total2);
    EXPECT_EQ(rise[1], total1);
    EXPECT_EQ(rise[2], total1);
    EXPECT_NEAR(rise[3], cost_rise, 0.05);
    const std::vector<double> sales = numbers_on_row(e, 10);  // sales rise %, fall per sales dollar %
    ASSERT_EQ(sales.size(), 2u);
    EXPECT_EQ(sales[0], sales_rise);
    EXPECT_NEAR(sales[1], per_sales_dollar, 0.5);
    for (int row : {8, 10}) EXPECT_EQ(unframed_row(e, row)[29], '=') << row;

    // The verdict: quality costs grew far slower than sales, the failures
    // fell and the money went to prevention. So "Good improvement", and
    // each wrong choice's claim is false or its verdict the wrong way.
    const TopicQuestion& q = question(3);
    EXPECT_EQ(q.choices[size_t(q.right_choice - 1)], "3. Good improvement.");
    EXPECT_GT(total2, total1) << "choice 1's fact holds, its verdict does not";
    EXPECT_LT(cost_rise, sales_rise / 4);
    EXPECT_GT(per_sales_dollar, 10);
    EXPECT_LT(failure2, failure1 * 0.8) << "choice 2 is false";
    EXPECT_GT(prevention2, prevention1) << "choice 4 calls the wanted shift poor";
    EXPECT_NE(q.choices[4].find("kept pace"), std::string_view::npos);
}

TEST(QcostAnswers, TotalQualityCostsLeaveOutSurplusStock) {
    const std::vector<Cost> quarter = cost_list(question(6).question_screen, 6, 11, 9, 48);
    const TopicQuestion& q = question(6);
    const double quality = sum_of(quarter, {PREVENTION, APPRAISAL, INTERNAL_FAILURE, EXTERNAL_FAILURE});
    EXPECT_EQ(dollars(q.choices[size_t(q.right_choice - 1)]), quality);
    EXPECT_EQ(dollars(q.choices[0]),
              sum_of(quarter, {PREVENTION, APPRAISAL, INTERNAL_FAILURE, EXTERNAL_FAILURE, NOT_QUALITY}));
    EXPECT_EQ(dollars(q.choices[2]), sum_of(quarter, {INTERNAL_FAILURE, EXTERNAL_FAILURE}));
    EXPECT_EQ(dollars(q.choices[3]), sum_of(quarter, {APPRAISAL, INTERNAL_FAILURE, EXTERNAL_FAILURE}));

    // The explanation names the listed cost that the total leaves out, and
    // no other listed cost (each known by its last word), and gives the total.
    const Screen& e = q.explanation_screen;
    const std::string told = screen_prose(e);
    for (const Cost& c : quarter) {
        std::string last_word = c.name.substr(c.name.rfind(' ') + 1);
        for (char& ch : last_word) ch = char(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_EQ(told.find(last_word) != std::string::npos, category(c.name) == NOT_QUALITY) << c.name;
    }
    EXPECT_EQ(number_after(e, "total $"), quality);
}

// No two choices of a question read the same.
TEST(QcostAnswers, ChoicesAreDistinct) {
    for (const TopicQuestion& q : qcost_bank().questions) {
        SCOPED_TRACE(int(q.number));
        std::set<std::string> texts;
        for (std::string_view label : q.choices) texts.insert(std::string(label.substr(3)));
        EXPECT_EQ(texts.size(), q.choices.size());
    }
}

// ---- the questions at work ---------------------------------------------------------

// Enter on every item of every question: what it draws and with which
// sound, and whether the question ends (Enter on the correct box).
TEST(QcostQuestions, DispatchOfEveryItem) {
    // Q: the question screen again, E: the explanation, C: the correct box.
    struct Row {
        int number;
        std::string_view items;
    };
    const Row rows[] = {
        {1, "EEEECQE"}, {2, "EEEECQE"}, {3, "EECEEQE"}, {4, "EEECEQE"}, {5, "EEECEQE"},
        {6, "ECEEQE"},  {7, "CEEEQE"},  {8, "CEEEQE"},  {9, "EEECQE"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("question " + std::to_string(row.number));
        expect_dispatch_of_every_item(question(row.number), row.items,
                                      row.number == 3 ? Sweep::Rising : Sweep::Falling, SHOWN_IN);
    }
}

// The whole program, each question the long way round: a wrong choice, Esc,
// Assist, the right choice over the explanation, a key other than Enter on
// the correct box, the question item, the right choice again, and Enter.
TEST(QcostProgram, EveryQuestionTheLongWay) {
    const std::vector<Step> route = {Step::Wrong, Step::Escape, Step::Assist, Step::Right, Step::OtherKey,
                                     Step::QuestionItem, Step::Right};
    const std::set<int> rising_explanations = {3};
    ASSERT_NO_FATAL_FAILURE(run_every_question_by(qcost_bank(), route, rising_explanations, SHOWN_IN));
    const auto& snaps = script_snapshots();
    // The introductory box: columns 31-49, rows 8-15, white on red.
    EXPECT_EQ(snaps[0].text(13, 33, 47), "Cost of Quality");
    EXPECT_EQ(snaps[0].text(14, 33, 47), "    Module     ");
    EXPECT_EQ(snaps[0].char_at(31, 8), 201);
    EXPECT_EQ(snaps[0].char_at(49, 15), 188);
    EXPECT_EQ(snaps[0].attr_at(33, 13), 0x4F);
    // Per question: two explanations (falling, but rising in question 3),
    // two question screens, two correct boxes.
    EXPECT_EQ(falls(), 16);
    EXPECT_EQ(rises(), 20);
    EXPECT_EQ(chimes(), 18);
    EXPECT_EQ(cell_attr(1, 1), 0x0F) << "cleared white on black at the end";
    EXPECT_EQ(row_text(1), std::string(80, ' '));
}

// Question 3 fills rows 1-15 without a frame; its menu ends on row 24 with
// the shadow on row 25; its explanation rises and has no frame either.
TEST(QcostQuestions, QuestionThreeReachesTheLastRow) {
    const TopicQuestion& q = question(3);
    script_reset();
    script_key(KEY_ENTER);  // item 1: wrong
    EXPECT_EQ(run_one_question(q), -1);
    const auto& snaps = script_snapshots();
    ASSERT_EQ(snaps.size(), 2u);
    const Snapshot& menu = snaps[0];
    EXPECT_EQ(what_shows(menu, q, SHOWN_IN), Shows::Question);
    EXPECT_EQ(menu.char_at(16, 16), 201);
    EXPECT_EQ(menu.char_at(63, 24), 188);
    for (int column = 17; column <= 64; ++column) EXPECT_EQ(menu.attr_at(column, 25) >> 4, 0) << column;
    EXPECT_EQ(menu.attr_at(16, 25), GREY_ON_BLUE) << "the shadow starts one column right";
    EXPECT_EQ(menu.attr_at(65, 20), GREY_ON_BLUE);
    EXPECT_EQ(menu.text(15, 8, 45), "judge the year of quality improvement?") << "the last line, clear of the menu";
    EXPECT_EQ(rises(), 2);
    EXPECT_EQ(falls(), 0);
    EXPECT_EQ(what_shows(snaps[1], q, SHOWN_IN), Shows::Explanation) << "no frame, the rising sound";
    EXPECT_EQ(rises(snaps[0].at_ms), 1) << "the explanation rises";
}

// Question 5's menu, the widest, centred from column 2 to column 77 with its
// shadow in column 78, over the frame's left side; the text stays in view.
TEST(QcostQuestions, QuestionFiveWidestMenu) {
    const TopicQuestion& q = question(5);
    script_reset();
    EXPECT_EQ(run_one_question(q), -1);
    const Snapshot& s = script_snapshots().at(0);
    EXPECT_EQ(s.char_at(2, 14), 201);
    EXPECT_EQ(s.char_at(77, 14), 187);
    EXPECT_EQ(s.char_at(77, 22), 188);
    for (int row = 15; row <= 23; ++row) EXPECT_EQ(s.attr_at(78, row) >> 4, 0) << row;
    EXPECT_EQ(s.attr_at(79, 15), GREY_ON_BLUE);
    EXPECT_EQ(s.char_at(79, 15), 186) << "the frame's right side stays";
    EXPECT_EQ(s.char_at(3, 13), 186) << "the frame's left side above the menu";
    EXPECT_EQ(s.text(18, 4, 75), std::string(question(5).choices[3]) + std::string(6, ' '));
    EXPECT_EQ(s.text(3, 6, 60), "5. The analysis of quality costs consists of efforts to");
}

// A left click on the right choice takes it like Enter; a left click on the
// correct box does not confirm: the menu opens again on the right choice.
TEST(QcostQuestions, ClicksTakeItemsButDoNotConfirm) {
    expect_click_takes_without_confirming(question(7));  // right choice 1, under the bar at once
}

// Mouse motion over an open correct box does not close it; Esc, a letter
// and a function key in the menu bring the same menu back.
TEST(QcostQuestions, OtherKeysKeepTheQuestion) { expect_other_keys_keep_the_question(question(9), 2, SHOWN_IN); }

}  // namespace
