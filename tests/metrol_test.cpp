// The metrol bank: its centred menus, screens and keyed answers, and the
// whole program on the scripted backend.
#include "metrol.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "scripted.h"
#include "popwin.h"
#include "topic_bank_checks.h"

namespace {

constexpr std::string_view HEADER = "You have chosen an incorrect answer. Review the following and try again.";

const TopicQuestion& question(int number) { return metrol_bank().questions.at(size_t(number - 1)); }

// What a row says from `column` on.
std::string from_column(const Screen& screen, int row, int column) {
    const std::string line = unframed_row(screen, row);
    return line.size() < size_t(column) ? std::string() : line.substr(size_t(column - 1));
}


// The rows led by a statement letter ("A." or "A)") standing at `column`,
// letter by row, in screen order.
std::map<int, char> statement_rows(const Screen& screen, int column) {
    std::map<int, char> rows;
    for (const auto& [row, first] : first_text_columns(screen)) {
        if (first != column) continue;
        const std::string text = from_column(screen, row, column);
        if (text.size() >= 3 && std::isupper(static_cast<unsigned char>(text[0])) &&
            (text[1] == '.' || text[1] == ')') && text[2] == ' ')
            rows[row] = text[0];
    }
    return rows;
}

std::string lower(std::string text) {
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The text of a statement: from its row (after "A. ") down to the row
// before the next statement or the end of the text.
std::string statement_text(const Screen& screen, int column, char letter) {
    const std::map<int, char> rows = statement_rows(screen, column);
    const std::map<int, int> firsts = first_text_columns(screen);
    std::string text;
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        if (it->second != letter) continue;
        const int next = std::next(it) == rows.end() ? 26 : std::next(it)->first;
        text = from_column(screen, it->first, column + 3);
        for (int row = it->first + 1; row < next && firsts.count(row) && firsts.at(row) > column; ++row)
            text += " " + from_column(screen, row, firsts.at(row));
    }
    return lower(text);
}

// The statements a combination label claims: "1. A only" {A}, "3. both A
// and B" {A, B}, "4. neither A nor B" none.
std::set<char> claimed(std::string_view label) {
    std::set<char> letters;
    if (label.find("neither") != std::string_view::npos) return letters;
    for (size_t i = 3; i < label.size(); ++i) {
        const bool alone = (i == 0 || !std::isalpha(static_cast<unsigned char>(label[i - 1]))) &&
                           (i + 1 == label.size() || !std::isalpha(static_cast<unsigned char>(label[i + 1])));
        if (alone && std::isupper(static_cast<unsigned char>(label[i]))) letters.insert(label[i]);
    }
    return letters;
}

// The label's text after its "k. ".
std::string_view label_text(std::string_view label) { return label.substr(3); }

// ---- the bank's data -----------------------------------------------------------

TEST(MetrolBank, SevenQuestionsInOrder) {
    const TopicModule& bank = metrol_bank();
    EXPECT_EQ(bank.title, "Metrology and Test");
    ASSERT_EQ(bank.questions.size(), 7u);
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        const TopicQuestion& q = question(n);
        EXPECT_EQ(q.number, n);
        EXPECT_EQ(q.choices.size(), q.choice_count);
        EXPECT_EQ(q.explanation_sound, &sound_fall);
        EXPECT_NE(q.right_choice, 0);
        EXPECT_TRUE(q.exit_item_label.empty());
        EXPECT_EQ(q.question_item_label, "Question #" + std::to_string(n));
        EXPECT_EQ(q.assist_item_label, "Assist");
        EXPECT_EQ(q.menu_x, BOX_CENTERED);
        EXPECT_EQ(q.menu_y, 13);
        // The choices, then the question item, then Assist.
        EXPECT_EQ(question_item(q), q.choice_count + 1);
        EXPECT_EQ(assist_item(q), item_count(q));
        EXPECT_EQ(finishing_item(q), q.right_choice);
    }
}

// Every menu centred across from row 13; its rectangle, items and right
// choice, exactly as quoted.
TEST(MetrolBank, Menus) {
    struct Row {
        int number, choices, items, right;
        std::string_view right_label;
        CellRect rect;
    };
    const Row rows[] = {
        {1, 4, 6, 1, "1. A only", {29, 13, 50, 20}},
        {2, 5, 7, 5, "5. contract specifications normally apply", {18, 13, 62, 21}},
        {3, 4, 6, 3, "3. C ", {33, 13, 47, 20}},
        {4, 4, 6, 4, "4. the Water-Break Test ", {22, 13, 57, 20}},
        {5, 4, 6, 4, "4. constant stress at a constant temperature", {16, 13, 63, 20}},
        {6, 4, 6, 4, "4. A, B, and C", {31, 13, 49, 20}},
        {7, 4, 6, 3, "3. consistancy & correctness, respectively", {17, 13, 62, 20}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        const TopicQuestion& q = question(row.number);
        ASSERT_NO_FATAL_FAILURE(expect_right_choice(q, row.choices, row.right, row.right_label));
        EXPECT_EQ(item_count(q), row.items);
        EXPECT_TRUE(menu_has_rect(placed(q), row.rect));
    }
}

// Where the right choice and the question item are narrower than the menu,
// a wrong choice is what makes it wide, to the column; in question 3 the
// question item is the widest; elsewhere the right choice is.
TEST(MetrolBank, WhatMakesEachMenuWide) {
    for (const TopicQuestion& q : metrol_bank().questions) {
        SCOPED_TRACE(int(q.number));
        const size_t w = widest_label(q);
        const size_t right = q.choices[size_t(q.right_choice - 1)].size();
        const size_t widest_wrong = widest_wrong_choice(q);
        if (q.number == 1 || q.number == 4 || q.number == 6) {
            EXPECT_EQ(widest_wrong, w);
            EXPECT_LT(right, w);
        } else if (q.number == 3) {
            EXPECT_EQ(q.question_item_label.size(), w);
            EXPECT_LT(widest_wrong, w);
        } else {
            EXPECT_EQ(right, w);
        }
    }
}

// "1. " to "5. ": the digit, a point, one blank, then the text. Only
// question 3's bare letters and question 4's right choice end in a blank.
TEST(MetrolBank, ChoiceLabelsAreNumbered) {
    for (const TopicQuestion& q : metrol_bank().questions) {
        SCOPED_TRACE(int(q.number));
        for (size_t i = 0; i < q.choices.size(); ++i) {
            const std::string_view label = q.choices[i];
            SCOPED_TRACE(std::string(label));
            ASSERT_GE(label.size(), 5u);
            EXPECT_EQ(label.substr(0, 3), std::to_string(i + 1) + ". ");
            EXPECT_NE(label[3], ' ');
            const bool trailing = q.number == 3 || (q.number == 4 && int(i) + 1 == q.right_choice);
            EXPECT_EQ(label.back() == ' ', trailing);
            EXPECT_EQ(label.find("  "), std::string_view::npos);
        }
        // No two choices read the same.
        const std::set<std::string_view> distinct(q.choices.begin(), q.choices.end());
        EXPECT_EQ(distinct.size(), q.choices.size());
    }
    EXPECT_EQ(question(3).choices, (std::vector<std::string_view>{"1. A ", "2. B ", "3. C ", "4. D "}));
}

// Frames where the bank has them, every piece inside its frame, nothing in
// column 80, no piece over another, one colour pair throughout.
TEST(MetrolBank, FramesFitAndColours) {
    for (const TopicQuestion& q : metrol_bank().questions) {
        SCOPED_TRACE(int(q.number));
        const CellRect question_frame{2, 2, 79, 24};
        const CellRect explanation_frame{2, 2, q.number == 4 ? 78 : 79, 24};
        EXPECT_TRUE(framed_by_double_frame(q.question_screen, question_frame));
        EXPECT_TRUE(framed_by_double_frame(q.explanation_screen, explanation_frame));
        for (const Screen* screen : {&q.question_screen, &q.explanation_screen}) {
            EXPECT_TRUE(pieces_short_of_column_80(*screen));
            EXPECT_TRUE(no_overlapping_pieces(*screen));
            EXPECT_TRUE(pieces_grey_on_blue(*screen));
            // Printable text and the double frame; no other drawing.
            for (const std::string& line : screen_rows(*screen))
                for (char c : line) {
                    const unsigned char u = static_cast<unsigned char>(c);
                    EXPECT_TRUE((u >= 32 && u < 127) || is_double_frame_char(c)) << "character " << int(u);
                }
        }
    }
}

// No menu, with its shadow, covers any text or frame cell of either screen.
TEST(MetrolBank, MenusCoverNothing) {
    for (const TopicQuestion& q : metrol_bank().questions) {
        SCOPED_TRACE(int(q.number));
        const CellRect area = menu_area(q);
        EXPECT_LE(area.right, 80);
        EXPECT_LE(area.bottom, 25);
        for (const Screen* screen : {&q.question_screen, &q.explanation_screen}) {
            EXPECT_TRUE(text_clear_of_menu(*screen, placed(q)));
            const std::vector<std::string> rows = screen_rows(*screen);
            for (int row = area.top; row <= area.bottom; ++row)
                for (int column = area.left; column <= area.right; ++column)
                    EXPECT_EQ(rows[size_t(row - 1)][size_t(column - 1)], ' ') << "(" << column << ", " << row << ")";
        }
    }
}

// Where the question text stands: the first column of every row that holds
// text, the number and its point, and the lettered statements.
TEST(MetrolBank, QuestionScreenLayout) {
    struct Row {
        int number;
        std::map<int, int> firsts;     // row: first column of its text
        int statement_column;          // 0: no statements
        std::map<int, char> statements;  // row: letter
        char mark;                     // "A." or "A)"
    };
    const Row rows[] = {
        {1, {{3, 5}, {4, 9}, {5, 9}, {7, 9}, {9, 9}}, 9, {{7, 'A'}, {9, 'B'}}, '.'},
        {2, {{3, 5}}, 0, {}, 0},
        {3,
         {{3, 3}, {4, 5}, {5, 5}, {7, 5}, {8, 8}, {9, 5}, {10, 8}, {11, 5}, {12, 5}},
         5,
         {{7, 'A'}, {9, 'B'}, {11, 'C'}, {12, 'D'}},
         ')'},
        {4, {{3, 5}, {4, 8}, {5, 8}}, 0, {}, 0},
        {5, {{3, 5}, {4, 8}}, 0, {}, 0},
        {6, {{3, 5}, {5, 8}, {6, 11}, {7, 8}, {8, 11}, {9, 8}, {10, 11}}, 8, {{5, 'A'}, {7, 'B'}, {9, 'C'}}, '.'},
        {7, {{3, 5}, {4, 8}}, 0, {}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        const Screen& screen = question(row.number).question_screen;
        EXPECT_EQ(first_text_columns(screen), row.firsts);
        // The number and its point lead the first row.
        const int lead = row.firsts.at(3);
        EXPECT_EQ(from_column(screen, 3, lead).substr(0, 2), std::to_string(row.number) + ".");
        if (row.statement_column != 0) {
            EXPECT_EQ(statement_rows(screen, row.statement_column), row.statements);
            for (const auto& [r, letter] : row.statements) {
                const std::string lead_in = {letter, row.mark, ' '};
                EXPECT_EQ(from_column(screen, r, row.statement_column).substr(0, 3), lead_in);
            }
        }
    }
    // Question 3's number stands against the frame's side, no blank after
    // its point; question 2's line waits for the choices to complete it.
    const std::vector<std::string> q3 = screen_rows(question(3).question_screen);
    EXPECT_EQ(uint8_t(q3[2][1]), 186);
    EXPECT_EQ(q3[2].substr(2, 2), "3.");
    EXPECT_NE(q3[2][4], ' ');
    EXPECT_EQ(unframed_row(question(2).question_screen, 3).back(), ',');
}

// The header on row 3 from column 5 alone on its row; the explanation from
// row 5, its lines from column 5 but where the bank places them elsewhere.
TEST(MetrolBank, ExplanationScreenLayout) {
    struct Row {
        int number;
        std::map<int, int> firsts;
    };
    const Row rows[] = {
        {1, {{3, 5}, {5, 5}}},
        {2, {{3, 5}, {5, 5}}},
        {3, {{3, 5}, {5, 5}, {6, 5}}},
        {4, {{3, 5}, {5, 5}}},
        {5, {{3, 5}, {5, 5}, {6, 5}}},
        {6, {{3, 5}, {5, 5}, {7, 8}, {8, 8}, {9, 8}}},
        {7, {{3, 5}, {5, 5}, {7, 16}, {9, 16}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        const Screen& screen = question(row.number).explanation_screen;
        EXPECT_EQ(unframed_row(screen, 3), std::string(4, ' ') + std::string(HEADER));
        EXPECT_EQ(first_text_columns(screen), row.firsts);
    }
    // Question 4's header row ends at its frame in column 78.
    const std::vector<std::string> q4 = screen_rows(question(4).explanation_screen);
    for (int row = 2; row <= 24; ++row) {
        EXPECT_TRUE(is_double_frame_char(q4[size_t(row - 1)][77])) << row;
        EXPECT_EQ(q4[size_t(row - 1)][78], ' ') << row;
    }
    // Question 6: a numbered list of three at column 8.
    const Screen& e6 = question(6).explanation_screen;
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(from_column(e6, 6 + k, 8).substr(0, 3), std::to_string(k) + ". ");
    // Question 7: two definitions from column 16, their equals signs in one
    // column.
    const Screen& e7 = question(7).explanation_screen;
    EXPECT_EQ(from_column(e7, 7, 16).substr(0, 9), "Precision");
    EXPECT_EQ(from_column(e7, 9, 16).substr(0, 8), "Accuracy");
    const size_t precision_equals = unframed_row(e7, 7).find('=');
    ASSERT_NE(precision_equals, std::string::npos);
    EXPECT_EQ(unframed_row(e7, 9).find('='), precision_equals);
}

// ---- the keyed answers, against what the screens say ------------------------------
//
// No question of this bank computes a figure; each keyed answer is tied
// instead to the statements and explanation that the candidate reads.

// Questions 1 and 6: the choices are four different combinations of
// exactly the statements on the screen.
TEST(MetrolAnswers, CombinationChoicesNameTheStatementsShown) {
    struct Row {
        int number, column;
    };
    for (const Row& row : {Row{1, 9}, Row{6, 8}}) {
        SCOPED_TRACE(row.number);
        const TopicQuestion& q = question(row.number);
        std::set<char> shown;
        for (const auto& [r, letter] : statement_rows(q.question_screen, row.column)) shown.insert(letter);
        std::set<std::set<char>> combinations;
        for (std::string_view label : q.choices) {
            const std::set<char> letters = claimed(label);
            EXPECT_TRUE(std::includes(shown.begin(), shown.end(), letters.begin(), letters.end())) << label;
            combinations.insert(letters);
        }
        EXPECT_EQ(combinations.size(), q.choices.size());
    }
    // Question 1's instruction is quoted on the screen; the explanation
    // takes its words: the vague criterion breaks A, "each panel" keeps B.
    const TopicQuestion& q1 = question(1);
    const std::string asked = screen_prose(q1.question_screen);
    const std::string told = screen_prose(q1.explanation_screen);
    for (const char* phrase : {"looks poor", "each panel"}) {
        EXPECT_NE(asked.find(phrase), std::string::npos) << phrase;
        EXPECT_NE(told.find(phrase), std::string::npos) << phrase;
    }
    EXPECT_NE(statement_text(q1.question_screen, 9, 'A').find("objective"), std::string::npos);
    EXPECT_NE(statement_text(q1.question_screen, 9, 'B').find("which units"), std::string::npos);
    EXPECT_EQ(claimed(q1.choices[size_t(q1.right_choice - 1)]), std::set<char>{'A'});
    // Question 6: every statement is a requirement, one numbered line each.
    const TopicQuestion& q6 = question(6);
    EXPECT_EQ(claimed(q6.choices[size_t(q6.right_choice - 1)]), (std::set<char>{'A', 'B', 'C'}));
    EXPECT_EQ(statement_rows(q6.question_screen, 8).size(), 3u);
    EXPECT_NE(screen_prose(q6.explanation_screen).find("all three"), std::string::npos);
    const std::pair<char, const char*> matched[] = {{'A', "traceable to"}, {'B', "surroundings"}, {'C', "record"}};
    for (const auto& [letter, word] : matched) {
        EXPECT_NE(statement_text(q6.question_screen, 8, letter).find(word), std::string::npos) << letter;
        EXPECT_NE(screen_prose(q6.explanation_screen).find(word), std::string::npos) << word;
    }
}

// Question 3: the choices are the statements' bare letters in order, and
// the keyed one is the statement the explanation's rule names: every unit
// examined, the defectives removed.
TEST(MetrolAnswers, ReinspectionKeyIsTheScreenedLot) {
    const TopicQuestion& q = question(3);
    std::string letters;
    for (const auto& [row, letter] : statement_rows(q.question_screen, 5)) letters += letter;
    ASSERT_EQ(letters, "ABCD");
    for (size_t i = 0; i < q.choices.size(); ++i) EXPECT_EQ(q.choices[i].substr(3, 1), letters.substr(i, 1));
    const char keyed = q.choices[size_t(q.right_choice - 1)][3];
    const std::string rule = screen_prose(q.explanation_screen);
    EXPECT_NE(rule.find("every unit"), std::string::npos);
    EXPECT_NE(rule.find("defective"), std::string::npos);
    for (char letter : letters) {
        const std::string statement = statement_text(q.question_screen, 5, letter);
        EXPECT_EQ(statement.find("every unit") != std::string::npos, letter == keyed) << letter << ": " << statement;
    }
    // Where the explanation says when a lot may be resubmitted, it names the
    // keyed statement's condition and no other statement's.
    const std::vector<std::string_view> conditions = {"more than its share", "second sample", "every unit",
                                                      "due for delivery"};
    for (size_t i = 0; i < conditions.size(); ++i)
        EXPECT_NE(statement_text(q.question_screen, 5, letters[i]).find(conditions[i]), std::string::npos)
            << conditions[i];
    EXPECT_TRUE(explanation_names_only_the_keyed_choice(q, conditions, "resubmitted"));
}

// Question 2's line is completed by each choice; the explanation gives the
// contract the last word.
TEST(MetrolAnswers, ContractGoverns) {
    const TopicQuestion& q = question(2);
    for (std::string_view label : q.choices)
        EXPECT_TRUE(std::islower(static_cast<unsigned char>(label_text(label)[0]))) << label;
    const std::string asked = screen_prose(q.question_screen);
    EXPECT_NE(asked.find("contract specifications and shop practice conflict,"), std::string::npos);
    const std::vector<std::string_view> deciders = {"shop practice", "inspector", "cheaper", "supervisor", "contract"};
    EXPECT_TRUE(names_stand_in_their_labels(q, deciders));
    EXPECT_TRUE(explanation_names_only_the_keyed_choice(q, deciders));
}

// Questions 4 and 5: where the explanation speaks of what is asked (oil on
// the surface, creep), it names the keyed test or condition and no other.
// Question 4's explanation also names every wrong test, by what it finds
// instead; question 5's names constant strain apart, as another test's.
TEST(MetrolAnswers, ExplanationsDescribeTheKeyedTest) {
    const TopicQuestion& q4 = question(4);
    for (const char* soil : {"oils", "greases", "waxes"})
        EXPECT_NE(screen_prose(q4.question_screen).find(soil), std::string::npos) << soil;
    const std::vector<std::string_view> tests = {"magnetic", "salt", "dye", "water"};
    EXPECT_TRUE(names_stand_in_their_labels(q4, tests));
    EXPECT_TRUE(explanation_names_only_the_keyed_choice(q4, tests, "oil"));
    const std::string e4 = screen_prose(q4.explanation_screen);
    for (std::string_view test : tests) EXPECT_NE(e4.find(test), std::string::npos) << test;

    const TopicQuestion& q5 = question(5);
    const std::string e5 = screen_prose(q5.explanation_screen);
    const std::vector<std::string_view> conditions = {"rising stress", "cyclic stress", "constant strain",
                                                      "constant stress"};
    EXPECT_TRUE(names_stand_in_their_labels(q5, conditions));
    EXPECT_TRUE(explanation_names_only_the_keyed_choice(q5, conditions, "creep"));
    EXPECT_NE(e5.find("strain against time"), std::string::npos);
    EXPECT_NE(e5.find(conditions[2]), std::string::npos);
}

// Question 7: the question names precision before accuracy; the keyed
// label answers in that order, as the explanation's two definitions do.
TEST(MetrolAnswers, PrecisionThenAccuracy) {
    const TopicQuestion& q = question(7);
    const std::string asked = screen_prose(q.question_screen);
    const size_t precision = asked.find("precision"), accuracy = asked.find("accuracy");
    ASSERT_NE(precision, std::string::npos);
    ASSERT_NE(accuracy, std::string::npos);
    EXPECT_LT(precision, accuracy);
    const std::string keyed(label_text(q.choices[size_t(q.right_choice - 1)]));
    EXPECT_EQ(keyed.find("consist"), 0u);
    EXPECT_NE(keyed.find("& correct"), std::string::npos);
    const Screen& e = q.explanation_screen;
    // Its lead line gives precision the keyed label's first word and
    // accuracy its second, in that order; no other choice's words appear.
    const std::string lead = lower(unframed_row(e, 5));
    const size_t said[] = {lead.find("precision"), lead.find(keyed.substr(0, 7)), lead.find("accuracy"),
                           lead.find(keyed.substr(keyed.find("& ") + 2, 7))};
    for (size_t i = 0; i < 4; ++i) ASSERT_NE(said[i], std::string::npos) << i;
    EXPECT_TRUE(std::is_sorted(std::begin(said), std::end(said)));
    EXPECT_TRUE(explanation_names_only_the_keyed_choice(q, {"sensitiv", "linear", "consist", ""}));
    EXPECT_NE(unframed_row(e, 7).find("repeated readings"), std::string::npos);
    EXPECT_NE(unframed_row(e, 9).find("true value"), std::string::npos);
    // Only the keyed label puts consistency first and correctness second.
    for (size_t i = 0; i < q.choices.size(); ++i) {
        const std::string text(label_text(q.choices[i]));
        const bool in_order = text.find("consist") == 0 && text.find("& correct") != std::string::npos;
        EXPECT_EQ(in_order, int(i) + 1 == q.right_choice) << text;
    }
}

// ---- the questions at work ---------------------------------------------------------

// Enter on every item of every question: what it draws and with which
// sound, and whether the question ends (Enter on the correct box).
TEST(MetrolQuestions, DispatchOfEveryItem) {
    // Q: the question screen again, E: the explanation, C: the correct box.
    struct Row {
        int number;
        std::string_view items;
    };
    const Row rows[] = {
        {1, "CEEEQE"}, {2, "EEEECQE"}, {3, "EECEQE"}, {4, "EEECQE"},
        {5, "EEECQE"}, {6, "EEECQE"},  {7, "EECEQE"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("question " + std::to_string(row.number));
        expect_dispatch_of_every_item(question(row.number), row.items, Sweep::Falling);
    }
}

// The whole program, each question the long way round: a wrong choice, Esc,
// Assist, the right choice over the explanation, a key other than Enter on
// the correct box, the question item, the right choice again, and Enter.
TEST(MetrolProgram, EveryQuestionTheLongWay) {
    const std::vector<Step> route = {Step::Wrong, Step::Escape, Step::Assist, Step::Right, Step::OtherKey,
                                     Step::QuestionItem, Step::Right};
    ASSERT_NO_FATAL_FAILURE(run_every_question_by(metrol_bank(), route));  // every explanation falls
    const auto& snaps = script_snapshots();
    // The introductory box: columns 29-50, rows 8-15, white on red, over the
    // title frame.
    EXPECT_EQ(snaps[0].text(13, 31, 48), "Metrology and Test");
    EXPECT_EQ(snaps[0].text(14, 31, 48), "      Module      ");
    EXPECT_EQ(snaps[0].char_at(29, 8), 201);
    EXPECT_EQ(snaps[0].char_at(50, 8), 187);
    EXPECT_EQ(snaps[0].char_at(29, 15), 200);
    EXPECT_EQ(snaps[0].char_at(50, 15), 188);
    EXPECT_EQ(snaps[0].attr_at(31, 13), WHITE_ON_RED);
    EXPECT_EQ(snaps[0].char_at(2, 1), 201) << "the title frame around it";
    // Per question: two explanations, two question screens, two correct boxes.
    EXPECT_EQ(falls(), 14);
    EXPECT_EQ(rises(), 14);
    EXPECT_EQ(chimes(), 14);
    // The last Enter ends the program at once: cleared white on black.
    for (int row = 1; row <= 25; ++row) {
        EXPECT_EQ(row_text(row), std::string(80, ' ')) << row;
        for (int column = 1; column <= 80; ++column) ASSERT_EQ(cell_attr(column, row), 0x0F) << column << ", " << row;
    }
}

// Question 2's seven-item menu reaches row 21 with its shadow on row 22;
// question 3's, the narrowest, spans columns 33-47; the rest end on row 20.
TEST(MetrolQuestions, MenuPlacesOnTheScreen) {
    struct Row {
        int number;
        CellRect frame;
    };
    const Row rows[] = {
        {1, {29, 13, 50, 20}}, {2, {18, 13, 62, 21}}, {3, {33, 13, 47, 20}}, {4, {22, 13, 57, 20}},
        {5, {16, 13, 63, 20}}, {6, {31, 13, 49, 20}}, {7, {17, 13, 62, 20}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        const TopicQuestion& q = question(row.number);
        script_reset();
        EXPECT_EQ(run_one_question(q), -1);
        ASSERT_EQ(script_snapshots().size(), 1u);
        const Snapshot& s = script_snapshots()[0];
        const CellRect& f = row.frame;
        EXPECT_EQ(s.char_at(f.left, f.top), 201);
        EXPECT_EQ(s.char_at(f.right, f.top), 187);
        EXPECT_EQ(s.char_at(f.left, f.bottom), 200);
        EXPECT_EQ(s.char_at(f.right, f.bottom), 188);
        EXPECT_EQ(s.attr_at(f.left - 1, f.top), GREY_ON_BLUE);
        EXPECT_EQ(s.attr_at(f.right + 2, f.top + 1), GREY_ON_BLUE);
        for (int r = f.top + 1; r <= f.bottom + 1; ++r) EXPECT_EQ(s.attr_at(f.right + 1, r) >> 4, 0) << r;
        for (int c = f.left + 1; c <= f.right + 1; ++c) EXPECT_EQ(s.attr_at(c, f.bottom + 1) >> 4, 0) << c;
        EXPECT_EQ(s.attr_at(f.left, f.bottom + 1), GREY_ON_BLUE) << "the shadow starts one column right";
        for (int c = 1; c <= 80; ++c) EXPECT_EQ(s.attr_at(c, f.bottom + 2), GREY_ON_BLUE) << c;
        EXPECT_EQ(highlighted_item(s, q), 1);
        EXPECT_EQ(what_shows(s, q), Shows::Question);
    }
}

// Question 4's explanation stands one column left of its question screen:
// its right side in column 78 on every row, column 79 blank, as shown.
TEST(MetrolQuestions, QuestionFourExplanationFrameInColumn78) {
    const TopicQuestion& q = question(4);
    script_reset();
    script_key(KEY_ENTER);  // item 1: wrong
    EXPECT_EQ(run_one_question(q), -1);
    const auto& snaps = script_snapshots();
    ASSERT_EQ(snaps.size(), 2u);
    EXPECT_EQ(snaps[0].char_at(79, 2), 187);
    EXPECT_EQ(snaps[0].char_at(79, 24), 188);
    const Snapshot& e = snaps[1];
    EXPECT_EQ(what_shows(e, q), Shows::Explanation);
    EXPECT_EQ(e.char_at(78, 2), 187);
    EXPECT_EQ(e.char_at(78, 24), 188);
    for (int row = 3; row <= 23; ++row) {
        EXPECT_EQ(e.char_at(78, row), 186) << row;
        EXPECT_EQ(e.char_at(79, row), ' ') << row;
    }
    EXPECT_EQ(e.text(3, 5, 76), std::string(HEADER));
}

// A left click on the right choice takes it like Enter; a left click on the
// correct box does not confirm: the menu opens again on the right choice.
TEST(MetrolQuestions, ClicksTakeItemsButDoNotConfirm) {
    expect_click_takes_without_confirming(question(1));  // right choice 1, under the bar at once
}

// Esc, a letter and a function key in the menu bring the same menu back;
// mouse motion over the correct box does not close it.
TEST(MetrolQuestions, OtherKeysKeepTheQuestion) { expect_other_keys_keep_the_question(question(2), 3); }

// Each question starts with its first item under the bar, whatever item the
// one before was left on (question 2 is left on item 5).
TEST(MetrolQuestions, EachQuestionStartsOnItemOne) {
    script_reset();
    script_key('x');
    script_key(KEY_ENTER);  // question 1: item 1 is right
    script_key(KEY_ENTER);
    move_bar(1, 5);
    script_key(KEY_ENTER);  // question 2: item 5 is right
    script_key(KEY_ENTER);
    EXPECT_EQ(run_program([] { run_topic_module(metrol_bank()); }), -1);
    discard_saved_screens();
    const auto& snaps = script_snapshots();
    ASSERT_EQ(snaps.size(), 10u);
    EXPECT_EQ(highlighted_item(snaps[7], question(2)), 5);
    EXPECT_TRUE(correct_box_shown(snaps[8]));
    EXPECT_EQ(what_shows(snaps[9], question(3)), Shows::Question);
    EXPECT_EQ(highlighted_item(snaps[9], question(3)), 1);
}

}  // namespace
