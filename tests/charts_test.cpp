// The charts bank: its menus, screens and keyed answers, and the whole
// program on the scripted backend.
#include "charts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "scripted.h"
#include "popwin.h"
#include "topic_bank_checks.h"

namespace {

const TopicQuestion& question(int number) { return charts_bank().questions.at(size_t(number - 1)); }

// First and last columns (1-based) of a row's text that is not a frame or
// box character; 0 when the row has none.
int first_text(const Screen& screen, int row) { return text_span(screen, row, Aside::FramesAndBoxes).first; }
int last_text(const Screen& screen, int row) { return text_span(screen, row, Aside::FramesAndBoxes).second; }

// ---- the bank's data -----------------------------------------------------------

TEST(ChartsBank, NineQuestionsInOrder) {
    const TopicModule& bank = charts_bank();
    EXPECT_EQ(bank.title, "Control Charts and Acceptance Sampling");
    EXPECT_EQ(bank.title.size(), 38u);
    ASSERT_EQ(bank.questions.size(), 9u);
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        const TopicQuestion& q = question(n);
        EXPECT_EQ(q.number, n);
        EXPECT_EQ(q.explanation_sound, &sound_fall);
        EXPECT_TRUE(q.exit_item_label.empty());
        EXPECT_NE(q.right_choice, 0);
        EXPECT_EQ(q.choices.size(), q.choice_count);
    }
}

// Menus: items, right choice, labels and the frame rectangle of each.
TEST(ChartsBank, Menus) {
    struct Row {
        int number, choices, items, right;
        std::string_view right_label, question_item, assist_item;
        int x, y;  // as given; -1 centred across
        CellRect rect;
    };
    const Row rows[] = {
        {1, 4, 6, 1, "1.  .016", "Question #1", "Assist...", 59, 13, {59, 13, 73, 20}},
        {2, 4, 6, 4, "4. Range was outside control limits", "Question #2", "Assist...", 40, 15, {40, 15, 79, 22}},
        {3, 4, 6, 4, "4. None of these", "Question #3", "Assist...", 5, 15, {5, 15, 73, 22}},
        {4, 4, 5, 4, "4. All of these", "5. Question 4", "", 50, 18, {50, 18, 70, 24}},
        {5, 5, 7, 3, "3. 80", "Question #5", "Assist....", -1, 14, {33, 14, 47, 22}},
        {6, 4, 6, 4, "4. the person is not using the chart correctly", "5. Question #6", "Assist .....", -1, 14,
         {15, 14, 64, 21}},
        {7, 4, 6, 1, "1. 81 & 29", "5. Question #7", "Assist...", -1, 14, {31, 14, 48, 21}},
        {8, 4, 6, 1, "1. detect assignable causes of variation", "5. Question #8", "Assist...", -1, 16,
         {16, 16, 63, 23}},
        {9, 5, 7, 5, "5. specification limits", "6. Question #9", "Assist...", -1, 14, {24, 14, 56, 22}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        const TopicQuestion& q = question(row.number);
        ASSERT_NO_FATAL_FAILURE(expect_right_choice(q, row.choices, row.right, row.right_label));
        EXPECT_EQ(item_count(q), row.items);
        EXPECT_EQ(q.question_item_label, row.question_item);
        EXPECT_EQ(q.assist_item_label, row.assist_item);
        EXPECT_EQ(q.menu_x, row.x);
        EXPECT_EQ(q.menu_y, row.y);
        EXPECT_TRUE(menu_has_rect(placed(q), row.rect));
    }
}

// "k." and one blank before the value (two in question 1); no label ends
// in a blank.
TEST(ChartsBank, ChoiceLabelsAreNumberedAndSpaced) {
    for (const TopicQuestion& q : charts_bank().questions) {
        SCOPED_TRACE(int(q.number));
        const std::string blanks = q.number == 1 ? "  " : " ";
        for (size_t i = 0; i < q.choices.size(); ++i) {
            const std::string_view label = q.choices[i];
            SCOPED_TRACE(std::string(label));
            ASSERT_GT(label.size(), 2 + blanks.size());
            EXPECT_EQ(label.substr(0, 2), std::to_string(i + 1) + ".");
            EXPECT_EQ(label.substr(2, blanks.size()), blanks);
            EXPECT_NE(label[2 + blanks.size()], ' ');
            EXPECT_NE(label.back(), ' ');
        }
    }
}

// Where a menu is wider than every label the bank quotes (the right choice,
// the question item and the assist item), a wrong choice is exactly as long
// as the menu is wide; elsewhere a quoted label sets the width.
TEST(ChartsBank, WidestLabelFixesTheMenuWidth) {
    struct Row {
        int number;
        size_t width;
        bool set_by_a_wrong_choice;
    };
    const Row rows[] = {{1, 11, false}, {2, 36, true}, {3, 65, true}, {4, 17, true}, {5, 11, false},
                        {6, 46, false}, {7, 14, false}, {8, 44, true}, {9, 29, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        const TopicQuestion& q = question(row.number);
        EXPECT_EQ(widest_label(q), row.width);
        const size_t widest_wrong = widest_wrong_choice(q);
        const size_t quoted = std::max({q.choices[size_t(q.right_choice - 1)].size(), q.question_item_label.size(),
                                        q.assist_item_label.size()});
        if (row.set_by_a_wrong_choice) {
            EXPECT_EQ(widest_wrong, row.width);
            EXPECT_LT(quoted, row.width);
        } else {
            EXPECT_EQ(quoted, row.width);
            EXPECT_LE(widest_wrong, row.width);
        }
    }
}

TEST(ChartsBank, ScreensFitNoPiecesOverlapNothingUnderTheMenu) {
    for (const TopicQuestion& q : charts_bank().questions) {
        SCOPED_TRACE(int(q.number));
        for (const Screen* screen : {&q.question_screen, &q.explanation_screen}) {
            EXPECT_TRUE(pieces_short_of_column_80(*screen));
            EXPECT_TRUE(no_overlapping_pieces(*screen));
            EXPECT_TRUE(text_clear_of_menu(*screen, placed(q)));
            EXPECT_TRUE(pieces_grey_on_blue(*screen));
        }
    }
}

TEST(ChartsBank, FramesAndBoxes) {
    struct Row {
        int number;
        bool question_framed;
        CellRect question_frame, explanation_frame;
        std::vector<CellRect> question_boxes, explanation_boxes;  // single-line
    };
    const Row rows[] = {
        {1, true, {3, 2, 76, 23}, {2, 2, 78, 24}, {}, {}},
        {2, true, {4, 2, 77, 23}, {2, 2, 77, 25}, {}, {{7, 14, 39, 24}}},
        {3, false, {}, {2, 2, 79, 24}, {}, {}},
        {4, true, {3, 2, 77, 23}, {2, 2, 79, 24}, {{11, 3, 73, 5}, {11, 6, 73, 13}}, {{7, 12, 48, 20}}},
        {5, true, {4, 2, 77, 23}, {2, 2, 78, 24}, {}, {}},
        {6, true, {4, 2, 76, 23}, {2, 2, 79, 24}, {}, {}},
        {7, true, {4, 2, 76, 24}, {2, 2, 79, 24}, {{14, 7, 64, 9}}, {}},
        {8, true, {4, 2, 76, 24}, {2, 2, 77, 24}, {}, {}},
        {9, true, {2, 2, 78, 24}, {2, 2, 79, 24}, {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        const TopicQuestion& q = question(row.number);
        if (row.question_framed) {
            EXPECT_TRUE(framed_by_double_frame(q.question_screen, row.question_frame));
        }
        EXPECT_EQ(count_char(q.question_screen, 201), row.question_framed ? 1 : 0);
        EXPECT_EQ(count_char(q.question_screen, 205) == 0, !row.question_framed);
        EXPECT_TRUE(framed_by_double_frame(q.explanation_screen, row.explanation_frame));
        EXPECT_EQ(count_char(q.explanation_screen, 201), 1);
        for (const CellRect& box : row.question_boxes) EXPECT_TRUE(has_single_frame(q.question_screen, box));
        for (const CellRect& box : row.explanation_boxes) EXPECT_TRUE(has_single_frame(q.explanation_screen, box));
        EXPECT_EQ(count_char(q.question_screen, 218), int(row.question_boxes.size()));
        EXPECT_EQ(count_char(q.explanation_screen, 218), int(row.explanation_boxes.size()));
    }
}

TEST(ChartsBank, ExplanationHeaders) {
    struct Row {
        int number, column;
        std::string_view text;
    };
    const Row rows[] = {
        {1, 3, "1.You have chosen an incorrect answer. Review the following and try again."},
        {2, 4, "2. You chose an incorrect answer. Review the following and try again."},
        {3, 4, "3. You have chosen an incorrect answer. Review the following and try again."},
        {4, 4, "4.You have chosen an incorrect answer. Review the following and try again."},
        {5, 4, "5. You chose an incorrect answer. Review the following and try again."},
        {6, 4, "6. You have chosen an incorrect answer. Review the following and try again."},
        {7, 4, "7.You have chosen an incorrect answer. Review the following and try again."},
        {8, 4, "8. You chose an incorrect answer. Review the following and try again."},
        {9, 4, "9. You have chosen an incorrect answer. Review the following and try again."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        const Screen& screen = question(row.number).explanation_screen;
        EXPECT_EQ(first_text(screen, 3), row.column);
        EXPECT_EQ(text_at(screen, row.column, 3, row.text.size()), row.text);
        EXPECT_EQ(last_text(screen, 3), row.column + int(row.text.size()) - 1) << "nothing else on the row";
        // Nothing between the header and the frame's top side.
        for (int r = 1; r <= 2; ++r) EXPECT_EQ(first_text(screen, r), 0);
        EXPECT_EQ(first_text(screen, 4), 0);
    }
    // Question 1's header stands against the frame's left side; those of 3,
    // 6 and 9 run to column 78, against the right side.
    EXPECT_EQ(uint8_t(screen_rows(question(1).explanation_screen)[2][1]), 186);
    for (int n : {3, 6, 9}) {
        const std::string row = screen_rows(question(n).explanation_screen)[2];
        EXPECT_EQ(last_text(question(n).explanation_screen, 3), 78) << n;
        EXPECT_EQ(uint8_t(row[78]), 186) << n;
    }
}

// The question text: the number and its full stop at their column on the
// first row, later rows from the continuation column, and nothing else
// outside the boxes of the screen.
TEST(ChartsBank, QuestionTextRows) {
    struct Row {
        int number;
        int number_row, number_column;
        std::vector<int> continued;  // rows continuing the text
        int continuation_column;
    };
    const Row rows[] = {
        {1, 4, 5, {5, 6, 7}, 9},        {2, 3, 6, {4, 5, 6, 7}, 10},
        {3, 3, 6, {4, 5}, 10},          {4, 4, 6, {15, 16, 17, 18}, 12},
        {5, 3, 6, {4, 5}, 10},          {6, 3, 7, {4, 5, 6, 7, 8, 9}, 11},
        {7, 3, 7, {4, 5, 11, 12, 13}, 11}, {8, 4, 8, {}, 0},
        {9, 3, 4, {}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        const TopicQuestion& q = question(row.number);
        EXPECT_EQ(text_at(q.question_screen, row.number_column, row.number_row, 3), std::to_string(row.number) + ". ");
        EXPECT_EQ(first_text(q.question_screen, row.number_row), row.number_column);
        for (int r : row.continued) EXPECT_EQ(first_text(q.question_screen, r), row.continuation_column) << r;
    }
    // Rows outside the text hold only frames, boxes and what the boxes hold.
    auto only_on = [](int number, std::set<int> rows) {
        const Screen& s = question(number).question_screen;
        for (int r = 1; r <= 25; ++r) EXPECT_EQ(first_text(s, r) != 0, rows.count(r) == 1) << number << ", row " << r;
    };
    only_on(1, {3, 4, 5, 6, 7});  // row 3: the overbars
    only_on(2, {3, 4, 5, 6, 7});
    only_on(3, {3, 4, 5});
    only_on(4, {4, 7, 9, 11, 15, 16, 17, 18});
    only_on(5, {3, 4, 5});
    only_on(6, {3, 4, 5, 6, 7, 8, 9});
    only_on(7, {3, 4, 5, 8, 11, 12, 13});
    only_on(8, {4});
    only_on(9, {3});
    // Question 3, without a frame, writes its first line from column 5 with
    // a leading blank.
    const ScreenText& first = question(3).question_screen.front();
    EXPECT_EQ(first.column, 5);
    EXPECT_EQ(first.row, 3);
    EXPECT_EQ(first.text.substr(0, 4), " 3. ");
    // The questions completed by their choices end without a question mark.
    EXPECT_NE(screen_row(question(8).question_screen, 4).back(), '?');
    EXPECT_NE(screen_row(question(9).question_screen, 3).back(), '?');
}

// The grand average is an X with a double bar, the average range an R with
// a bar: each overbar stands on row 3 over its letter on row 4.
TEST(ChartsBank, Question1Overbars) {
    const Screen& s = question(1).question_screen;
    const std::vector<std::string> rows = screen_rows(s);
    EXPECT_EQ(rows[2][35], '=');
    EXPECT_EQ(rows[3][35], 'X');
    EXPECT_EQ(rows[2][57], '_');
    EXPECT_EQ(rows[3][57], 'R');
    EXPECT_EQ(rows[3].substr(36, 3), " = ");
    EXPECT_EQ(rows[3].substr(58, 3), " = ");
    EXPECT_EQ(first_text(s, 3), 36);
    EXPECT_EQ(last_text(s, 3), 58);
    int marks = 0;
    for (char c : rows[2]) marks += c != ' ' && !is_frame_or_box_char(c);
    EXPECT_EQ(marks, 2);
}

// Four numbered steps at column 5, each with its book reference from
// column 16 below it; Z as a fraction; on rows 13-21 nothing reaches the
// menu's column 59.
TEST(ChartsBank, Question1ExplanationLayout) {
    const Screen& e = question(1).explanation_screen;
    const std::pair<int, std::string_view> steps[] = {{5, "1st:"}, {9, "2nd:"}, {13, "3rd:"}, {19, "4th:"}};
    for (const auto& [row, step] : steps) {
        EXPECT_EQ(first_text(e, row), 5) << row;
        EXPECT_EQ(text_at(e, 5, row, 4), step) << row;
    }
    for (int row : {6, 10}) EXPECT_NE(screen_row(e, row).find("= "), std::string::npos) << "formula on " << row;
    EXPECT_NE(screen_row(e, 6).find("UCL ="), std::string::npos);
    EXPECT_NE(screen_row(e, 10).find("sigma ="), std::string::npos);
    EXPECT_NE(screen_row(e, 10).find("d2"), std::string::npos);
    // Z over rows 14-16.
    EXPECT_EQ(text_at(e, 8, 15, 4), "Z = ");
    EXPECT_EQ(first_text(e, 15), 8);
    EXPECT_EQ(text_at(e, 12, 15, 10), std::string(10, '-'));
    EXPECT_EQ(first_text(e, 14), 12);
    EXPECT_EQ(first_text(e, 16), 12);
    EXPECT_NE(screen_row(e, 16).find("\\/n"), std::string::npos) << "the denominator is sigma over root n";
    for (int row = 13; row <= 21; ++row) EXPECT_LT(last_text(e, row), 59) << row;
    for (int row : {8, 12, 18, 21, 22, 23}) EXPECT_EQ(first_text(e, row), 0) << row;
}

// Each book reference: "See", the authors, the title in double quotes
// where it is given, "page" and a number.
TEST(ChartsBank, BookReferences) {
    struct Ref {
        int number, row, column;
        bool titled;
    };
    const Ref refs[] = {
        {1, 7, 16, true}, {1, 11, 16, true}, {1, 17, 16, false}, {1, 20, 16, false}, {2, 8, 9, true},
        {2, 13, 9, true}, {4, 5, 8, false},  {5, 9, 4, true},    {6, 8, 4, true},    {8, 13, 4, true},
        {9, 7, 4, true},
    };
    const std::regex titled(R"(See Dorek & Palto, "Quality Planning & Analysis", page [0-9]+)");
    const std::regex untitled(R"(See Dorek & Palto, page [0-9]+)");
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        const Screen& e = question(n).explanation_screen;
        std::set<int> expected_rows;
        for (const Ref& ref : refs) {
            if (ref.number != n) continue;
            expected_rows.insert(ref.row);
            EXPECT_EQ(first_text(e, ref.row), ref.column) << ref.row;
            const std::string line = screen_row(e, ref.row).substr(size_t(ref.column - 1));
            const std::string text = line.substr(0, line.find_last_not_of(std::string(" ") + char(186)) + 1);
            EXPECT_TRUE(std::regex_match(text, ref.titled ? titled : untitled)) << text;
        }
        std::set<int> found;
        for (int row = 1; row <= 25; ++row)
            if (screen_row(e, row).find("See ") != std::string::npos) found.insert(row);
        EXPECT_EQ(found, expected_rows);
        EXPECT_EQ(row_holding(question(n).question_screen, "Dorek"), 0);
    }
}

// The rows each explanation fills, as the bank lays them out.
TEST(ChartsBank, ExplanationRows) {
    struct Row {
        int number;
        std::set<int> rows;
    };
    const Row rows[] = {
        {1, {3, 5, 6, 7, 9, 10, 11, 13, 14, 15, 16, 17, 19, 20}},
        {2, {3, 5, 6, 7, 8, 10, 11, 12, 13, 15, 17, 18, 19, 20, 21, 22, 23}},
        {3, {3, 5}},
        {4, {3, 5, 6, 7, 8, 9, 10, 13, 14, 15, 16, 17, 18, 19}},
        {5, {3, 5, 6, 7, 9}},
        {6, {3, 5, 6, 8}},
        {7, {3, 5, 7, 8, 9, 11, 12}},
        {8, {3, 5, 7, 8, 10, 11, 13}},
        {9, {3, 5, 7}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        const Screen& e = question(row.number).explanation_screen;
        std::set<int> filled;
        for (int r = 1; r <= 25; ++r)
            if (first_text(e, r) != 0) filled.insert(r);
        EXPECT_EQ(filled, row.rows);
    }
    // Question 8's two kinds of variation, numbered, at column 16.
    const Screen& e8 = question(8).explanation_screen;
    EXPECT_EQ(first_text(e8, 7), 16);
    EXPECT_EQ(text_at(e8, 16, 7, 3), "1. ");
    EXPECT_EQ(first_text(e8, 8), 16);
    EXPECT_EQ(text_at(e8, 16, 8, 3), "2. ");
    // Question 7 names the TI-68 on row 5.
    EXPECT_EQ(row_holding(question(7).explanation_screen, "TI-68"), 5);
}

// Question 2's explanation: the factor table in its box, the rule between
// the headings and the rows, and the menu's column 40 left clear.
TEST(ChartsBank, Question2FactorTableLayout) {
    const Screen& e = question(2).explanation_screen;
    const std::vector<std::string> rows = screen_rows(e);
    const std::string rule = char(179) + std::string(31, char(196)) + char(179);
    EXPECT_EQ(rows[15].substr(6, 33), rule);
    const std::string headings = rows[14].substr(7, 31);
    size_t at = 0;
    for (std::string_view h : {"n", "A2", "D3", "D4", "d2"}) {
        const size_t found = headings.find(h, at);
        EXPECT_NE(found, std::string::npos) << h;
        at = found + 1;
    }
    for (int row = 17; row <= 23; ++row) {
        const std::vector<double> v = numbers_on_row(e, row);
        ASSERT_EQ(v.size(), 5u) << row;
        EXPECT_EQ(v[0], row - 15) << "subgroup sizes 2 to 8";
        // Three decimals throughout; D3 written 0 where it is zero.
        std::vector<std::string> tokens;
        std::string token;
        for (char c : rows[size_t(row - 1)].substr(7, 31) + " ") {
            if (c == ' ') {
                if (!token.empty()) tokens.push_back(token);
                token.clear();
            } else {
                token += c;
            }
        }
        ASSERT_EQ(tokens.size(), 5u);
        for (size_t i = 1; i < 5; ++i) {
            if (i == 2 && v[2] == 0) {
                EXPECT_EQ(tokens[i], "0");
            } else {
                EXPECT_EQ(tokens[i].size(), 5u) << tokens[i];
                EXPECT_EQ(tokens[i][1], '.') << tokens[i];
            }
        }
    }
    for (int row = 14; row <= 24; ++row) EXPECT_LT(last_text(e, row), 40) << row;
    for (int row = 15; row <= 24; ++row) {
        EXPECT_EQ(rows[size_t(row - 1)].substr(39, 37), std::string(37, ' ')) << row;
    }
}

// Question 4: the data table, the p-chart formulas with an overbar over
// every P, the legend and the hint box.
TEST(ChartsBank, Question4Layout) {
    const Screen& q = question(4).question_screen;
    const std::string heading = screen_row(q, 4);
    size_t at = 0;
    for (std::string_view h : {"Department", "P'", "Wk 1", "Wk 2", "Wk 3", "Wk 4", "Wk 5", "Wk 6"}) {
        const size_t found = heading.find(h, at);
        EXPECT_NE(found, std::string::npos) << h;
        at = found + 1;
    }
    for (int row : {7, 9, 11}) EXPECT_EQ(numbers_on_row(q, row).size(), 7u) << row;
    for (int row : {8, 10, 12}) EXPECT_EQ(first_text(q, row), 0) << row;
    EXPECT_EQ(first_text(q, 4), 6);
    EXPECT_LT(last_text(q, 18), 50) << "the menu opens on row 18 at column 50";

    const Screen& e = question(4).explanation_screen;
    const std::vector<std::string> rows = screen_rows(e);
    EXPECT_EQ(text_at(e, 49, 6, 6), "where:");
    EXPECT_EQ(first_text(e, 5), 8);
    EXPECT_EQ(text_at(e, 8, 8, 5), "LCL =");
    EXPECT_EQ(text_at(e, 8, 10, 5), "UCL =");
    EXPECT_EQ(text_at(e, 53, 8, 4), "P = ");
    EXPECT_EQ(text_at(e, 53, 9, 4), "n = ");
    for (int bar_row : {7, 9}) {
        const std::string& bars = rows[size_t(bar_row - 1)];
        const std::string& below = rows[size_t(bar_row)];
        for (size_t c = 0; c < 52; ++c) {
            EXPECT_EQ(bars[c] == '_', below[c] == 'P') << "row " << bar_row << ", column " << c + 1;
            if (bars[c] != '_') {
                EXPECT_TRUE(bars[c] == ' ' || is_frame_or_box_char(bars[c]))
                    << "row " << bar_row << ", column " << c + 1;
            }
        }
    }
    EXPECT_EQ(rows[6][52], '_') << "the legend's own P has its bar";
    EXPECT_EQ(rows[6].substr(53, 20), std::string(20, ' '));
    EXPECT_EQ(text_at(e, 9, 13, 5), "hint:");
    for (int row = 14; row <= 19; ++row) EXPECT_EQ(first_text(e, row), 9) << row;
    EXPECT_NE(row_holding(e, "skip"), 0) << "the hint advises skipping the problem";
}

// ---- the keyed answers, from the numbers on the screens -------------------------

double normal_cdf(double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); }

// d2 and d3 of the range of n normal readings (its mean and standard
// deviation in sigmas), by numerical integration:
//   d2 = integral of 1 - F^n - (1 - F)^n
//   E[R^2] = 2 x double integral over x < y of 1 - F(y)^n - (1 - F(x))^n + (F(y) - F(x))^n
struct RangeFactors {
    double d2, d3;
};

RangeFactors range_factors(int n) {
    constexpr double STEP = 0.02, LIMIT = 7;
    std::vector<double> f;
    for (double x = -LIMIT; x <= LIMIT + 1e-9; x += STEP) f.push_back(normal_cdf(x));
    double d2 = 0, second = 0;
    for (size_t i = 0; i < f.size(); ++i) {
        const double edge = 1 - std::pow(f[i], n) - std::pow(1 - f[i], n);
        d2 += edge * STEP;
        second += 0.5 * edge;  // the diagonal, half a cell
        const double low = std::pow(1 - f[i], n);
        for (size_t j = i + 1; j < f.size(); ++j) second += 1 - std::pow(f[j], n) - low + std::pow(f[j] - f[i], n);
    }
    const double mean_square = 2 * second * STEP * STEP;
    return {d2, std::sqrt(mean_square - d2 * d2)};
}

struct ChartFactors {
    double a2, d3_limit, d4, d2;
};

ChartFactors chart_factors(int n) {
    const RangeFactors r = range_factors(n);
    return {3 / (r.d2 * std::sqrt(double(n))), std::max(0.0, 1 - 3 * r.d3 / r.d2), 1 + 3 * r.d3 / r.d2, r.d2};
}

// The factor table agrees with the factors worked from the normal
// distribution, to one unit in the third decimal (the published D4 of 3
// and 5 come of rounded d3 values).
TEST(ChartsAnswers, FactorTableHoldsTheStandardFactors) {
    const Screen& e = question(2).explanation_screen;
    for (int row = 17; row <= 23; ++row) {
        const std::vector<double> v = numbers_on_row(e, row);
        ASSERT_EQ(v.size(), 5u);
        const int n = int(v[0]);
        SCOPED_TRACE(n);
        const ChartFactors f = chart_factors(n);
        EXPECT_NEAR(v[1], f.a2, 0.0011);
        EXPECT_NEAR(v[2], f.d3_limit, 0.0011);
        EXPECT_EQ(v[2] == 0, f.d3_limit == 0);
        EXPECT_NEAR(v[3], f.d4, 0.0011);
        EXPECT_NEAR(v[4], f.d2, 0.0006);
    }
}

TEST(ChartsAnswers, Question1ShiftedAverage) {
    const TopicQuestion& q = question(1);
    const Screen& s = q.question_screen;
    const double grand = number_after(s, "X =");
    const double r_bar = number_after(s, "R =");
    const int n = int(number_after(s, "subgroups of"));
    ASSERT_NE(screen_row(s, 5).find("shifts up"), std::string::npos);
    const double shifted = numbers_on_row(s, 6).front();
    ASSERT_GT(shifted, grand);

    // The factors the explanation uses are those of n.
    const Screen& e = q.explanation_screen;
    const double a2 = number_after(e, rounded(grand, 2) + " +");
    const double d2 = number_after(e, rounded(r_bar, 2) + " /");
    const ChartFactors f = chart_factors(n);
    EXPECT_NEAR(a2, f.a2, 0.0006);
    EXPECT_NEAR(d2, f.d2, 0.0006);

    const double ucl = grand + a2 * r_bar;
    const double lcl = grand - a2 * r_bar;
    const double sigma = r_bar / d2;
    const double sigma_mean = sigma / std::sqrt(double(n));
    const double outside = normal_upper_tail((ucl - shifted) / sigma_mean) + normal_cdf((lcl - shifted) / sigma_mean);
    expect_keyed(q, outside, WrongChoices::AllFigures);
    // Wrong: twice the answer, the pieces' sigma for the averages', inside.
    EXPECT_EQ(rounded(label_value(q.choices[1]), 3), rounded(2 * label_value(q.choices[0]), 3));
    const double z_of_pieces = std::round((ucl - shifted) / sigma * 100) / 100;
    EXPECT_EQ(rounded(label_value(q.choices[2]), 3), rounded(normal_upper_tail(z_of_pieces), 3));
    EXPECT_EQ(rounded(label_value(q.choices[3]), 3), rounded(1 - label_value(q.choices[0]), 3));

    // The worked figures as the explanation writes them.
    EXPECT_EQ(rounded(numbers_on_row(e, 6).back(), 2), rounded(ucl, 2));
    EXPECT_EQ(rounded(numbers_on_row(e, 10).back(), 3), rounded(sigma, 3));
    const double z = (std::stod(rounded(ucl, 2)) - shifted) / (std::stod(rounded(sigma, 3)) / std::sqrt(double(n)));
    EXPECT_EQ(rounded(numbers_on_row(e, 15).back(), 2), rounded(z, 2));
    EXPECT_EQ(rounded(number_after(e, rounded(z, 2) + ") ="), 4),
              rounded(normal_upper_tail(std::stod(rounded(z, 2))), 4));
    EXPECT_LT(normal_cdf((lcl - shifted) / sigma_mean), 0.0001) << "below the LCL: nil";
}

TEST(ChartsAnswers, Question2RangeOutAverageIn) {
    const TopicQuestion& q = question(2);
    const Screen& s = q.question_screen;
    const double grand = number_after(s, "grand average of");
    const double r_bar = number_after(s, "average range of");
    std::vector<double> readings = numbers_on_row(s, 5);
    ASSERT_EQ(readings.size(), 5u);
    const int n = int(readings.size());
    EXPECT_NE(screen_row(s, 4).find("subgroups of five"), std::string::npos);

    // The factors of n from the explanation's own table.
    const Screen& e = q.explanation_screen;
    std::vector<double> factors;
    for (int row = 17; row <= 23; ++row)
        if (numbers_on_row(e, row).front() == n) factors = numbers_on_row(e, row);
    ASSERT_EQ(factors.size(), 5u);
    const double a2 = factors[1], d3 = factors[2], d4 = factors[3];

    double sum = 0;
    for (double x : readings) sum += x;
    const double mean = sum / n;
    const double range = *std::max_element(readings.begin(), readings.end()) -
                         *std::min_element(readings.begin(), readings.end());
    const double range_ucl = d4 * r_bar, range_lcl = d3 * r_bar;
    const double mean_ucl = grand + a2 * r_bar, mean_lcl = grand - a2 * r_bar;
    const bool range_out = range > range_ucl || range < range_lcl;
    const bool mean_out = mean > mean_ucl || mean < mean_lcl;
    ASSERT_TRUE(range_out);
    ASSERT_FALSE(mean_out);
    // The one choice that says so.
    const std::string_view right = q.choices[size_t(q.right_choice - 1)];
    EXPECT_EQ(right.find("Range"), 3u);
    EXPECT_NE(right.find("outside"), std::string_view::npos);
    for (size_t i = 0; i < q.choices.size(); ++i) {
        if (int(i) + 1 == q.right_choice) continue;
        const std::string_view wrong = q.choices[i];
        const bool says_in_control = wrong.find("in statistical control") != std::string_view::npos;
        const bool says_mean_out = wrong.find("verage") != std::string_view::npos;
        EXPECT_TRUE(says_in_control || says_mean_out) << wrong;
    }

    // The worked figures.
    EXPECT_NE(screen_row(e, 5).find(rounded(range, 1) + " mm, is above"), std::string::npos);
    EXPECT_EQ(rounded(numbers_on_row(e, 6).back(), 2), rounded(range_ucl, 2));
    EXPECT_EQ(numbers_on_row(e, 7).back(), range_lcl);
    EXPECT_NE(screen_row(e, 10).find(rounded(sum, 1) + " / " + std::to_string(n) + " = " + rounded(mean, 2)),
              std::string::npos);
    EXPECT_NE(screen_row(e, 10).find("inside"), std::string::npos);
    EXPECT_EQ(rounded(numbers_on_row(e, 11).back(), 2), rounded(mean_ucl, 2));
    EXPECT_EQ(rounded(numbers_on_row(e, 12).back(), 2), rounded(mean_lcl, 2));
}

TEST(ChartsAnswers, Question4EveryDepartmentHasAPointOut) {
    const TopicQuestion& q = question(4);
    const Screen& s = q.question_screen;
    const double n = number_after(s, "a sample of");
    std::vector<std::string> names;
    std::vector<bool> out;
    for (int row : {7, 9, 11}) {
        const std::vector<double> v = numbers_on_row(s, row);
        ASSERT_EQ(v.size(), 7u);
        const double p = v[0];
        const double spread = 3 * std::sqrt(p * (1 - p) / n);
        const double ucl = p + spread, lcl = std::max(0.0, p - spread);
        bool any = false;
        for (size_t w = 1; w < 7; ++w) any = any || v[w] > ucl || v[w] < lcl;
        out.push_back(any);
        const std::string line = screen_row(s, row);
        const size_t start = line.find_first_not_of(std::string(" ") + char(179) + char(186));
        names.push_back(line.substr(start, line.find(' ', start) - start));
    }
    for (size_t i = 0; i < out.size(); ++i) EXPECT_TRUE(out[i]) << names[i];
    // Each wrong choice names one department alone; the right one takes all.
    EXPECT_EQ(q.choices[size_t(q.right_choice - 1)], "4. All of these");
    for (size_t i = 0; i < q.choices.size(); ++i) {
        if (int(i) + 1 == q.right_choice) continue;
        EXPECT_EQ(q.choices[i], std::to_string(i + 1) + ". " + names[i] + " only");
    }
}

// Code letters of general inspection level II (lot sizes up to each
// bound) and the normal single-sampling sample size of each letter.
struct CodeLetter {
    int largest_lot;
    char letter;
    int sample;
};
constexpr CodeLetter LEVEL_II[] = {
    {8, 'A', 2},      {15, 'B', 3},     {25, 'C', 5},     {50, 'D', 8},       {90, 'E', 13},
    {150, 'F', 20},   {280, 'G', 32},   {500, 'H', 50},   {1200, 'J', 80},    {3200, 'K', 125},
    {10000, 'L', 200}, {35000, 'M', 315}, {150000, 'N', 500}, {500000, 'P', 800}, {1 << 30, 'Q', 1250},
};

TEST(ChartsAnswers, Question5SampleSize) {
    const TopicQuestion& q = question(5);
    const Screen& s = q.question_screen;
    const int lot = int(number_after(s, "lot of"));
    EXPECT_NE(row_holding(s, "level II,"), 0);
    EXPECT_NE(row_holding(s, "normal inspection"), 0);
    EXPECT_NE(row_holding(s, "single sampling"), 0);
    const CodeLetter* code = nullptr;
    for (const CodeLetter& c : LEVEL_II)
        if (code == nullptr && lot <= c.largest_lot) code = &c;
    ASSERT_NE(code, nullptr);
    expect_keyed(q, code->sample, WrongChoices::AllFigures);
    // The wrong choices are sample sizes of neighbouring letters.
    for (std::string_view label : q.choices) {
        bool listed = false;
        for (const CodeLetter& c : LEVEL_II) listed = listed || label_value(label) == c.sample;
        EXPECT_TRUE(listed) << label;
    }
    // The explanation names the letter, the lot range it covers, its sample
    // and the AQL that the question leaves out.
    const Screen& e = q.explanation_screen;
    EXPECT_NE(row_holding(e, std::string("code letter ") + code->letter), 0);
    const double from = number_after(e, "a lot of");
    const double to = number_after(e, std::to_string(int(from)) + " to");
    EXPECT_LE(from, lot);
    EXPECT_EQ(to, code->largest_lot);
    EXPECT_EQ(number_after(e, std::string("letter ") + code->letter + " samples"), code->sample);
    EXPECT_NE(row_holding(e, "AQL"), 0);
}

TEST(ChartsAnswers, Question7NaturalProcessLimits) {
    const TopicQuestion& q = question(7);
    const std::vector<double> x = numbers_on_row(q.question_screen, 8);
    ASSERT_EQ(x.size(), 10u);
    double mean = 0, squares = 0;
    for (double v : x) mean += v / double(x.size());
    for (double v : x) squares += (v - mean) * (v - mean);
    const double s = std::sqrt(squares / double(x.size() - 1));
    auto expect_limits = [&](size_t choice, double upper, double lower) {
        const std::vector<double> v = numbers_in(q.choices[choice]);
        ASSERT_EQ(v.size(), 3u) << q.choices[choice];  // the item number, upper, lower
        EXPECT_EQ(v[1], std::round(upper)) << q.choices[choice];
        EXPECT_EQ(v[2], std::round(lower)) << q.choices[choice];
    };
    ASSERT_EQ(q.right_choice, 1);
    expect_limits(0, mean + 3 * s, mean - 3 * s);
    // Wrong: two sigma, the extreme readings, one sigma.
    expect_limits(1, mean + 2 * s, mean - 2 * s);
    expect_limits(2, *std::max_element(x.begin(), x.end()), *std::min_element(x.begin(), x.end()));
    expect_limits(3, mean + s, mean - s);

    // The worked figures, their units digits in column 38.
    const Screen& e = q.explanation_screen;
    const std::vector<std::string> rows = screen_rows(e);
    const std::pair<int, std::string> values[] = {{7, rounded(mean, 1)}, {8, rounded(s, 2)}, {9, rounded(3 * s, 1)}};
    for (const auto& [row, value] : values) {
        EXPECT_EQ(first_text(e, row), 16) << row;
        EXPECT_EQ(rounded(numbers_on_row(e, row).back(), int(value.size() - value.find('.') - 1)), value) << row;
        const size_t point = rows[size_t(row - 1)].rfind('.');
        EXPECT_EQ(point, 38u) << "units digit in column 38 on row " << row;
    }
    const std::vector<double> upper = numbers_on_row(e, 11), lower = numbers_on_row(e, 12);
    // ... = mean +/- 3s = <limit>, or <whole ohms>
    ASSERT_GE(upper.size(), 4u);
    ASSERT_GE(lower.size(), 4u);
    EXPECT_EQ(rounded(upper[upper.size() - 4], 1), rounded(mean, 1));
    EXPECT_EQ(rounded(upper[upper.size() - 3], 1), rounded(3 * s, 1));
    EXPECT_EQ(rounded(upper[upper.size() - 2], 1), rounded(mean + 3 * s, 1));
    EXPECT_EQ(upper.back(), std::round(mean + 3 * s));
    EXPECT_EQ(rounded(lower[lower.size() - 2], 1), rounded(mean - 3 * s, 1));
    EXPECT_EQ(lower.back(), std::round(mean - 3 * s));
}

// The explanations of the questions without a worked answer name the idea
// the keyed answer rests on (in question 4, the rule that puts Machining's
// point out).
TEST(ChartsAnswers, ExplanationsCarryTheKeyedIdea) {
    struct Row {
        int number;
        std::string_view phrase;
    };
    const Row rows[] = {{3, "needs more parts"}, {3, "spread"},         {4, "point below the LCL is out"},
                        {6, "averages of five"}, {6, "single"},         {8, "assignable cause"},
                        {8, "prime use"},        {9, "specifications"}, {9, "centres the job"}};
    for (const Row& row : rows) EXPECT_NE(row_holding(question(row.number).explanation_screen, row.phrase), 0)
        << row.number << ": " << row.phrase;
}

// ---- the questions at work -----------------------------------------------------

// Enter on every item of every question: what it draws, and whether the
// question ends (Enter on the correct box then finishes it).
TEST(ChartsQuestions, DispatchOfEveryItem) {
    // Q: the question screen again, E: the explanation, C: the correct box.
    struct Row {
        int number;
        std::string_view items;
    };
    const Row rows[] = {
        {1, "CEEEQE"}, {2, "EEECQE"},  {3, "EEECQE"}, {4, "EEECQ"},   {5, "EECEEQE"},
        {6, "EEECQE"}, {7, "CEEEQE"},  {8, "CEEEQE"}, {9, "EEEECQE"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("question " + std::to_string(row.number));
        expect_dispatch_of_every_item(question(row.number), row.items, Sweep::Falling);
    }
}

// The whole program, each question the long way round: a wrong choice,
// Esc, the question item, the right choice, a key other than Enter on the
// correct box, the right choice again, and Enter.
TEST(ChartsProgram, EveryQuestionTheLongWay) {
    const std::vector<Step> route = {Step::Wrong, Step::Escape, Step::QuestionItem, Step::Right, Step::OtherKey,
                                     Step::Right};
    ASSERT_NO_FATAL_FAILURE(run_every_question_by(charts_bank(), route));  // every explanation falls
    const auto& snaps = script_snapshots();
    // The introductory box: red, columns 19-60, rows 8-15, over the title frame.
    EXPECT_EQ(snaps[0].text(13, 21, 58), "Control Charts and Acceptance Sampling");
    EXPECT_EQ(snaps[0].char_at(19, 8), 201);
    EXPECT_EQ(snaps[0].char_at(60, 15), 188);
    EXPECT_EQ(snaps[0].attr_at(21, 13), 0x4F);
    EXPECT_EQ(snaps[0].char_at(2, 1), 201) << "the title frame around it";
    // Per question: one fall for the wrong choice, a rise for its screen and
    // one for the question item, a chime for each correct box.
    EXPECT_EQ(falls(), 9);
    EXPECT_EQ(rises(), 18);
    EXPECT_EQ(chimes(), 18);
    EXPECT_EQ(cell_attr(1, 1), 0x0F) << "cleared white on black at the end";
    EXPECT_EQ(cell_char(40, 12), ' ');
}

// Question 4 has no assist item: Down from its question item wraps to item
// 1, Up from item 1 back to it; Enter there redraws question 4 with the
// rising sound. Its menu ends on row 24, its shadow on row 25.
TEST(ChartsQuestions, QuestionFourHasFiveItems) {
    const TopicQuestion& q = question(4);
    script_reset();
    move_bar(1, 5);
    script_extended(SCAN_DOWN);
    script_extended(SCAN_UP);
    script_key(KEY_ENTER);
    EXPECT_EQ(run_one_question(q), -1);
    const auto& snaps = script_snapshots();
    ASSERT_EQ(snaps.size(), 8u);
    EXPECT_EQ(highlighted_item(snaps[4], q), 5);
    EXPECT_EQ(highlighted_item(snaps[5], q), 1) << "wrapped";
    EXPECT_EQ(highlighted_item(snaps[6], q), 5);
    EXPECT_EQ(what_shows(snaps[7], q), Shows::Question);
    EXPECT_EQ(highlighted_item(snaps[7], q), 5);
    EXPECT_EQ(rises(), 2);
    EXPECT_EQ(falls(), 0);
    EXPECT_EQ(snaps[0].char_at(50, 24), 200) << "the menu's bottom on row 24";
    EXPECT_EQ(snaps[0].attr_at(71, 25) & 0x70, 0) << "its shadow on row 25";
    EXPECT_EQ(snaps[0].attr_at(72, 25), GREY_ON_BLUE);
}

// Question 2's menu ends in column 79 and its shadow takes column 80; its
// explanation's frame ends on row 25 with nothing in the last cell.
TEST(ChartsQuestions, QuestionTwoReachesColumn80AndRow25) {
    const TopicQuestion& q = question(2);
    script_reset();
    script_key(KEY_ENTER);  // item 1: wrong
    EXPECT_EQ(run_one_question(q), -1);
    const auto& snaps = script_snapshots();
    ASSERT_EQ(snaps.size(), 2u);
    EXPECT_EQ(snaps[0].char_at(79, 15), 187);
    EXPECT_EQ(snaps[0].char_at(79, 22), 188);
    for (int row = 16; row <= 23; ++row) EXPECT_EQ(snaps[0].attr_at(80, row) & 0x70, 0) << row;
    EXPECT_EQ(snaps[0].attr_at(80, 15), GREY_ON_BLUE);
    const Snapshot& explanation = snaps[1];
    EXPECT_EQ(what_shows(explanation, q), Shows::Explanation);
    EXPECT_EQ(explanation.char_at(2, 25), 200);
    EXPECT_EQ(explanation.char_at(77, 25), 188);
    EXPECT_EQ(explanation.char_at(80, 25), ' ');
    EXPECT_EQ(explanation.attr_at(80, 25), GREY_ON_BLUE);
    EXPECT_EQ(explanation.char_at(2, 2), 201) << "not scrolled";
}

// Collapses a run's snapshots into what the user met, one entry per change.
std::vector<std::pair<Shows, int>> met(const TopicQuestion& q) {
    std::vector<std::pair<Shows, int>> seen;
    for (const Snapshot& s : script_snapshots()) {
        const Shows shows = what_shows(s, q);
        const int bar = shows == Shows::CorrectBox ? 0 : highlighted_item(s, q);
        if (shows != Shows::CorrectBox && bar <= 0) continue;  // between a menu and a box
        if (seen.empty() || seen.back() != std::make_pair(shows, bar)) seen.emplace_back(shows, bar);
    }
    return seen;
}

// A left click on an item acts as Enter; a left click on the correct box
// does not confirm: the menu opens again with the right choice on the bar.
// Esc, a letter and a function key only open the menu again.
TEST(ChartsQuestions, ClicksAndOtherKeys) {
    const TopicQuestion& q = question(7);  // right choice 1
    script_reset();
    script_extended(SCAN_DOWN);
    script_click_left();  // item 2: wrong
    script_key('a');
    script_extended(59);  // F1
    script_click_right();
    script_extended(SCAN_UP);
    script_click_left();  // item 1: right
    script_click_left();  // on the box: not a confirmation
    script_key(KEY_ENTER);
    script_key(KEY_ENTER);
    ASSERT_EQ(run_one_question(q), 0);
    EXPECT_EQ(script_pending_items(), 0u);
    const std::vector<std::pair<Shows, int>> expected = {
        {Shows::Question, 1},    {Shows::Question, 2},      {Shows::Explanation, 2}, {Shows::Explanation, 1},
        {Shows::CorrectBox, 0},  {Shows::Explanation, 1},   {Shows::CorrectBox, 0},
    };
    EXPECT_EQ(met(q), expected);
    EXPECT_EQ(chimes(), 2);
    EXPECT_EQ(falls(), 1);
    // The box over the explanation, where the right choice was taken.
    int boxes_over_explanation = 0;
    for (const Snapshot& s : script_snapshots())
        boxes_over_explanation += correct_box_shown(s) && under_correct_box(s, q) == Shows::Explanation;
    EXPECT_GE(boxes_over_explanation, 2);
}

// Question 9 is the last: Enter on the correct box ends the program,
// cleared white on black, exit code 0.
TEST(ChartsProgram, LastQuestionEndsTheProgram) {
    script_reset();
    script_key(KEY_ENTER);  // the introductory box
    for (const TopicQuestion& q : charts_bank().questions) {
        move_bar(1, q.right_choice);
        script_key(KEY_ENTER);
        script_key(KEY_ENTER);
    }
    ASSERT_EQ(run_program([] { run_topic_module(charts_bank()); }), 0);
    EXPECT_EQ(script_pending_items(), 0u);
    const Snapshot& last = script_snapshots().back();
    EXPECT_TRUE(correct_box_shown(last));
    EXPECT_EQ(under_correct_box(last, question(9)), Shows::Question);
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(row_text(row), std::string(80, ' ')) << row;
    EXPECT_EQ(cell_attr(80, 25), 0x0F);
    EXPECT_EQ(chimes(), 9);
    EXPECT_EQ(falls(), 0);
}

}  // namespace
