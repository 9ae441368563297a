// The qaudit bank: its numbered menu items, menus from row 12, screens and
// keyed answers, and the whole program on the scripted backend, each
// question the long way round.
#include "qaudit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "scripted.h"
#include "popwin.h"
#include "topic_bank_checks.h"

namespace {

constexpr std::string_view HEADER = "You have chosen an incorrect answer. Review the following and try again.";

const TopicQuestion& question(int number) { return qaudit_bank().questions.at(size_t(number - 1)); }

// The text of the screen's rows from `first` to `last`, frames left out,
// joined with single blanks: sentences read on across line ends.
std::string running_text(const Screen& screen, int first, int last) {
    std::string all;
    for (int row = first; row <= last; ++row) {
        const int column = first_text_column(screen, row);
        if (column == 0) continue;
        std::string line = screen_row(screen, row).substr(size_t(column - 1));
        while (!line.empty() && (line.back() == ' ' || is_double_frame_char(line.back()))) line.pop_back();
        if (!all.empty()) all += ' ';
        all += line;
    }
    return all;
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// ---- the bank's data -------------------------------------------------------------

TEST(QauditBank, FiveQuestionsInOrder) {
    const TopicModule& bank = qaudit_bank();
    EXPECT_EQ(bank.title, "Quality Audit");
    ASSERT_EQ(bank.questions.size(), 5u);
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        const TopicQuestion& q = question(n);
        EXPECT_EQ(q.number, n);
        EXPECT_EQ(q.choices.size(), q.choice_count);
        EXPECT_EQ(q.explanation_sound, &sound_fall);
        EXPECT_TRUE(q.exit_item_label.empty());
        EXPECT_EQ(q.menu_y, 12) << "every menu starts on row 12";
        EXPECT_EQ(q.menu_x == BOX_CENTERED, n == 5) << "only question 5's menu is centred";
        EXPECT_EQ(item_count(q), q.choice_count + 2);
        EXPECT_EQ(finishing_item(q), q.right_choice);
    }
}

// Every item numbered: the choices, then the question item (no "#") and
// "Assist" with the next two numbers.
TEST(QauditBank, Menus) {
    struct Row {
        int number, choices, right;
        std::string_view right_label, question_item, assist_item;
        int question_at, assist_at;
        CellRect rect;
    };
    const Row rows[] = {
        {1, 5, 4, "4. a charter of policy, objectives & procedures ", "6. Question 1", "7. Assist", 6, 7,
         {15, 12, 67, 20}},
        {2, 5, 5, "5. continually specified basis, frequency adjustable, random procedures", "6. Question 2",
         "7. Assist", 6, 7, {4, 12, 78, 20}},
        {3, 4, 3, "3. initiate a special investigation", "5. Question 3", "6. Assist", 5, 6, {4, 12, 77, 19}},
        {4, 4, 3, "3. the application of a specification to a unique situation", "5. Question 4", "6. Assist", 5, 6,
         {4, 12, 74, 19}},
        {5, 4, 3, "3. inspection supervisor", "5. Question 5", "6. Assist", 5, 6, {26, 12, 53, 19}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        const TopicQuestion& q = question(row.number);
        ASSERT_NO_FATAL_FAILURE(expect_right_choice(q, row.choices, row.right, row.right_label));
        EXPECT_EQ(q.question_item_label, row.question_item);
        EXPECT_EQ(q.assist_item_label, row.assist_item);
        EXPECT_EQ(question_item(q), row.question_at);
        EXPECT_EQ(assist_item(q), row.assist_at);
        EXPECT_TRUE(menu_has_rect(placed(q), row.rect));
    }
}

// What fixes each menu's width: the right choice in questions 2 and 5; a
// wrong choice exactly as wide as the menu where the menu is wider than
// every quoted label (questions 1, 3 and 4).
TEST(QauditBank, WidestLabels) {
    struct Row {
        int number;
        size_t width;
        bool right_is_widest;
    };
    for (const Row& row : {Row{1, 49, false}, Row{2, 71, true}, Row{3, 70, false}, Row{4, 67, false},
                           Row{5, 24, true}}) {
        SCOPED_TRACE(row.number);
        const TopicQuestion& q = question(row.number);
        const size_t right = q.choices[size_t(q.right_choice - 1)].size();
        EXPECT_EQ(widest_label(q), row.width);
        if (row.right_is_widest) {
            EXPECT_EQ(right, row.width);
            EXPECT_LE(widest_wrong_choice(q), row.width);
        } else {
            EXPECT_LT(right, row.width);
            EXPECT_EQ(widest_wrong_choice(q), row.width);
        }
    }
}

// "k. " and a word, in order; only question 1's right label ends in a blank.
TEST(QauditBank, ChoiceLabelsAreNumbered) {
    for (const TopicQuestion& q : qaudit_bank().questions) {
        for (size_t i = 0; i < q.choices.size(); ++i) {
            const std::string_view label = q.choices[i];
            SCOPED_TRACE(std::string(label));
            ASSERT_GE(label.size(), 4u);
            EXPECT_EQ(label.substr(0, 3), std::to_string(i + 1) + ". ");
            EXPECT_NE(label[3], ' ');
            EXPECT_EQ(label.back() == ' ', q.number == 1 && int(i) + 1 == q.right_choice);
        }
    }
}

TEST(QauditBank, FramesColoursAndNothingUnderTheMenus) {
    struct Row {
        int number;
        CellRect question_frame, explanation_frame;
    };
    const Row rows[] = {
        {1, {3, 2, 78, 24}, {2, 2, 79, 24}}, {2, {3, 2, 79, 24}, {3, 2, 78, 24}},
        {3, {3, 2, 79, 24}, {3, 2, 79, 24}}, {4, {3, 2, 78, 24}, {3, 2, 79, 24}},
        {5, {2, 2, 78, 24}, {2, 2, 79, 24}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        const TopicQuestion& q = question(row.number);
        expect_screens_framed_and_clear(q, row.question_frame, row.explanation_frame);
        for (const Screen* screen : {&q.question_screen, &q.explanation_screen}) {
            EXPECT_TRUE(pieces_grey_on_blue(*screen));
            // One frame, no single-line boxes.
            EXPECT_EQ(count_char(*screen, 201), 1);
            EXPECT_EQ(count_char(*screen, 218), 0);
        }
    }
}

// The header on row 3, alone on its row, from column 4 in questions 1 and 5
// and column 5 elsewhere; the explanation from row 5, from the same column.
TEST(QauditBank, ExplanationRows) {
    struct Row {
        int number, column;
        std::vector<int> rows;  // below the header
    };
    const Row rows[] = {{1, 4, {5, 6, 8}}, {2, 5, {5, 6}}, {3, 5, {5, 6, 7}}, {4, 5, {5, 6}}, {5, 4, {5}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        const Screen& e = question(row.number).explanation_screen;
        EXPECT_EQ(text_at(e, row.column, 3, HEADER.size()), HEADER);
        EXPECT_EQ(first_text_column(e, 3), row.column);
        const std::string after = screen_row(e, 3).substr(size_t(row.column - 1) + HEADER.size());
        EXPECT_EQ(after.find_first_not_of(std::string(" ") + char(186)), std::string::npos) << after;
        std::set<int> expected{3};
        expected.insert(row.rows.begin(), row.rows.end());
        EXPECT_EQ(text_rows(e), expected);
        for (int r : row.rows) EXPECT_EQ(first_text_column(e, r), row.column) << r;
    }
    // Question 1's book reference, with its page, on row 8.
    const std::string reference = screen_row(question(1).explanation_screen, 8);
    EXPECT_TRUE(contains(reference, "Dorek and Palto, \"Quality Planning & Analysis\", page ")) << reference;
    const std::vector<double> page = numbers_on_row(question(1).explanation_screen, 8);
    ASSERT_EQ(page.size(), 1u);
    EXPECT_GT(page[0], 0);
}

// The question only: its number and point from its column, later lines
// from the continuation column, nothing else on the screen.
TEST(QauditBank, QuestionRows) {
    struct Row {
        int number, last_row, number_column, continuation_column;
    };
    const Row rows[] = {{1, 3, 5, 0}, {2, 3, 6, 0}, {3, 8, 6, 9}, {4, 4, 6, 9}, {5, 3, 5, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        const Screen& s = question(row.number).question_screen;
        std::set<int> expected;
        for (int r = 3; r <= row.last_row; ++r) expected.insert(r);
        EXPECT_EQ(text_rows(s), expected);
        EXPECT_EQ(first_text_column(s, 3), row.number_column);
        EXPECT_EQ(text_at(s, row.number_column, 3, 3), std::to_string(row.number) + ". ");
        EXPECT_NE(text_at(s, row.number_column + 3, 3, 1), " ");
        for (int r = 4; r <= row.last_row; ++r) EXPECT_EQ(first_text_column(s, r), row.continuation_column) << r;
        // The choices stand only in the menu.
        for (std::string_view label : question(row.number).choices)
            EXPECT_EQ(row_holding(s, label.substr(3)), 0) << label;
    }
}

// ---- the keyed answers -------------------------------------------------------------

// Question 2's explanation names the right choice by its item number, and
// gives the reasons the keyed label states: continuing, adjusted, random.
TEST(QauditAnswers, ExplanationNamesTheRightItemByNumber) {
    const TopicQuestion& q = question(2);
    const Screen& e = q.explanation_screen;
    EXPECT_EQ(text_at(e, 5, 5, 7), "Choice ");
    EXPECT_EQ(int(number_after(e, "Choice")), q.right_choice);
    const std::string text = running_text(e, 5, 6);
    EXPECT_TRUE(contains(text, "all the time")) << "continually";
    EXPECT_TRUE(contains(text, "more often where")) << "frequency adjustable";
    EXPECT_TRUE(contains(text, "at random"));
    const std::string_view right = q.choices[size_t(q.right_choice - 1)];
    EXPECT_TRUE(contains(right, "random"));
    for (size_t i = 0; i < q.choices.size(); ++i) {
        if (int(i) + 1 == q.right_choice) continue;
        EXPECT_FALSE(contains(q.choices[i], "random")) << q.choices[i];
        EXPECT_FALSE(contains(q.choices[i], "adjustable")) << q.choices[i];
    }
}

// Question 3: the rates on the screen show one inspector outside the range
// of the other seven; the explanation calls for the keyed action, not for
// retraining first.
TEST(QauditAnswers, OneInspectorDepartsAndIsInvestigated) {
    const TopicQuestion& q = question(3);
    const Screen& s = q.question_screen;
    const double low = number_after(s, "between");
    const double high = number_after(s, "% and");
    const double eighth = number_after(s, "accepts only");
    EXPECT_LT(low, high);
    EXPECT_TRUE(eighth < low || eighth > high) << eighth << " lies within " << low << "-" << high;
    EXPECT_TRUE(contains(running_text(s, 3, 8), "Nothing more is yet known"));
    const std::string e = running_text(q.explanation_screen, 5, 7);
    std::string keyed(q.choices[size_t(q.right_choice - 1)].substr(3));
    keyed = keyed.substr(keyed.find("special"));
    EXPECT_TRUE(contains(e, keyed)) << keyed;
    EXPECT_TRUE(contains(e, "cause first"));
    EXPECT_TRUE(contains(q.choices[0], "retrain"));
}

// Questions 1, 4 and 5: the explanation speaks of the keyed answer, and no
// wrong choice shares its key words.
TEST(QauditAnswers, ExplanationsBackTheKeyedWords) {
    struct Row {
        int number;
        std::string_view key;  // words of the keyed label
        int first_row, last_row;
    };
    for (const Row& row : {Row{1, "charter", 5, 6}, Row{4, "unique situation", 5, 6}, Row{5, "production", 5, 5}}) {
        SCOPED_TRACE(row.number);
        const TopicQuestion& q = question(row.number);
        const std::string e = running_text(q.explanation_screen, row.first_row, row.last_row);
        EXPECT_TRUE(contains(e, row.key)) << e;
        for (size_t i = 0; i < q.choices.size(); ++i) {
            const bool right = int(i) + 1 == q.right_choice;
            if (row.number == 5) {
                // The explanation rules out reporting to production: every
                // wrong choice is production's line, the keyed one is not.
                const bool production_line = contains(q.choices[i], "production") || contains(q.choices[i], "foreman");
                EXPECT_EQ(production_line, !right) << q.choices[i];
            } else {
                EXPECT_EQ(contains(q.choices[i], row.key), right) << q.choices[i];
            }
        }
    }
    EXPECT_TRUE(contains(screen_row(question(5).explanation_screen, 5), "report outside production"));
    EXPECT_TRUE(contains(screen_row(question(4).question_screen, 4), "cannot be used to judge"));
}

// ---- the program at work -----------------------------------------------------------

// Each question: a wrong choice, Esc, the question item, Assist, the right
// choice (over the explanation), a key other than Enter on the correct box,
// the question item, the right choice again (over the question), Enter.
TEST(QauditProgram, EveryQuestionTheLongWay) {
    const std::vector<Step> route = {Step::Wrong, Step::Escape, Step::QuestionItem, Step::Assist, Step::Right,
                                     Step::OtherKey, Step::QuestionItem, Step::Right};
    ASSERT_NO_FATAL_FAILURE(run_every_question_by(qaudit_bank(), route));  // every explanation falls
    const auto& snaps = script_snapshots();
    // The introductory box, red over the title frame, columns 32-48, rows 8-15.
    EXPECT_EQ(snaps[0].text(13, 34, 46), "Quality Audit");
    EXPECT_EQ(snaps[0].text(14, 34, 46), "   Module    ");
    EXPECT_EQ(snaps[0].char_at(32, 8), 201);
    EXPECT_EQ(snaps[0].char_at(48, 15), 188);
    EXPECT_EQ(snaps[0].attr_at(33, 9) >> 4, 4);
    EXPECT_EQ(snaps[0].text(22, 5, 40), "Press Any Key to Continue.......... ");
    EXPECT_EQ(cell_attr(1, 1), 0x0F) << "cleared white on black at the end";
    EXPECT_EQ(cell_char(40, 12), ' ');
}

// Enter on every item of every question: what it draws, and whether the
// question ends (Enter on the correct box then finishes it). "7. Assist"
// and the wrong choices draw the one explanation.
TEST(QauditQuestions, DispatchOfEveryItem) {
    // Q: the question screen again, E: the explanation, C: the correct box.
    struct Row {
        int number;
        std::string_view items;
    };
    const Row rows[] = {{1, "EEECEQE"}, {2, "EEEECQE"}, {3, "EECEQE"}, {4, "EECEQE"}, {5, "EECEQE"}};
    for (const Row& row : rows) {
        SCOPED_TRACE("question " + std::to_string(row.number));
        expect_dispatch_of_every_item(question(row.number), row.items, Sweep::Falling);
    }
}

// Typing an item's number does not take it: the menu closes as on Esc and
// opens again at once on the same item, over the same screen, silently.
TEST(QauditQuestions, TypingAnItemNumberDoesNotTakeIt) {
    struct Row {
        int number;
        int bar;       // where the bar stands when the digit is typed
        uint8_t key;   // a digit naming an item
    };
    // The right choice's number, the question item's, the assist item's,
    // and a digit typed with the bar on the right choice.
    const Row rows[] = {{1, 1, '4'}, {1, 1, '6'}, {1, 1, '7'}, {2, 5, '5'}, {3, 2, '3'}, {5, 3, '6'}};
    for (const Row& row : rows) {
        SCOPED_TRACE("question " + std::to_string(row.number) + ", key " + std::string(1, char(row.key)));
        const TopicQuestion& q = question(row.number);
        script_reset();
        const size_t typed_at = move_bar(1, row.bar);
        script_key(row.key);
        ASSERT_EQ(run_one_question(q), -1);
        const auto& snaps = script_snapshots();
        ASSERT_EQ(snaps.size(), typed_at + 2);
        const Snapshot& after = snaps.back();
        EXPECT_EQ(what_shows(after, q), Shows::Question);
        EXPECT_EQ(highlighted_item(after, q), row.bar);
        EXPECT_EQ(rises(snaps[typed_at].at_ms), 0);
        EXPECT_EQ(falls(), 0);
        EXPECT_EQ(chimes(), 0);
    }
}

// No menu hides any text or frame of its screens, but question 2's, whose
// box and shadow lie on the frames' right sides: on the question screen
// (sides in columns 3 and 79) its shadow covers column 79 on rows 13-21;
// on the explanation (sides in 3 and 78) the box covers column 78 on rows
// 12-20 and its shadow row 21.
TEST(QauditQuestions, OnlyQuestionTwosMenuLiesOnTheFrame) {
    for (const TopicQuestion& q : qaudit_bank().questions) {
        SCOPED_TRACE(int(q.number));
        script_reset();
        move_bar(1, q.right_choice == 1 ? 2 : 1);
        script_key(KEY_ENTER);  // a wrong choice: the explanation
        ASSERT_EQ(run_one_question(q), -1);
        const auto& snaps = script_snapshots();
        ASSERT_GE(snaps.size(), 2u);
        struct Under {
            const Snapshot& s;
            const Screen& screen;
            int side;  // the frame's right column
        };
        const int question_side = q.number == 1 || q.number == 4 || q.number == 5 ? 78 : 79;
        const int explanation_side = q.number == 2 ? 78 : 79;
        for (const Under& u : {Under{snaps.front(), q.question_screen, question_side},
                               Under{snaps.back(), q.explanation_screen, explanation_side}}) {
            const std::vector<std::string> rows = screen_rows(u.screen);
            for (int row = 1; row <= 25; ++row) {
                for (int column = 1; column <= 80; ++column) {
                    const char c = rows[size_t(row - 1)][size_t(column - 1)];
                    if (c == ' ') continue;
                    const bool covered = q.number == 2 && column == u.side && row >= (u.side == 79 ? 13 : 12) &&
                                         row <= 21;
                    if (covered) {
                        EXPECT_NE(u.s.attr_at(column, row), GREY_ON_BLUE) << column << ", " << row;
                    } else {
                        EXPECT_EQ(u.s.char_at(column, row), uint8_t(c)) << column << ", " << row;
                        EXPECT_EQ(u.s.attr_at(column, row), GREY_ON_BLUE) << column << ", " << row;
                    }
                }
            }
        }
    }
    // Question 2 in detail: the box's right edge stands on the explanation's
    // side, the shadow on the question's; both sides show again on row 22.
    const TopicQuestion& q = question(2);
    script_reset();
    script_key(KEY_ENTER);
    ASSERT_EQ(run_one_question(q), -1);
    const auto& snaps = script_snapshots();
    const Snapshot& on_question = snaps.front();
    const Snapshot& on_explanation = snaps.back();
    EXPECT_EQ(on_question.char_at(79, 12), 186) << "the face ends in column 78";
    EXPECT_EQ(on_question.char_at(78, 12), 187);
    for (int row = 13; row <= 21; ++row) {
        EXPECT_EQ(on_question.char_at(79, row), ' ') << row;
        EXPECT_EQ(on_question.attr_at(79, row) >> 4, 0) << "shadow on row " << row;
    }
    EXPECT_EQ(on_question.char_at(79, 22), 186);
    EXPECT_EQ(on_explanation.char_at(78, 12), 187);
    EXPECT_EQ(on_explanation.char_at(78, 20), 188);
    EXPECT_EQ(on_explanation.attr_at(78, 21) >> 4, 0) << "the shadow's row";
    EXPECT_EQ(on_explanation.char_at(78, 22), 186);
    EXPECT_EQ(on_explanation.attr_at(79, 13) >> 4, 0);
    EXPECT_EQ(on_explanation.char_at(3, 12), 186) << "the left side stays";
}

}  // namespace
