// The qplan bank: its centred menus, screens, yellow words and keyed
// answers, and the whole program on the scripted backend, each question
// the long way round.
#include "qplan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "scripted.h"
#include "popwin.h"
#include "topic_bank_checks.h"

namespace {

constexpr uint8_t YELLOW_ON_BLUE = 0x1E;
constexpr std::string_view HEADER = "You have chosen an incorrect answer. Review the following and try again.";
// Question 5's screens have a yellow word each: a snapshot shows each
// screen in its pieces' own colours.
constexpr Colours SHOWN_IN = Colours::OfThePieces;

const TopicQuestion& question(int number) { return qplan_bank().questions.at(size_t(number - 1)); }

// Statement letters named in a text: capitals standing alone ("B, C and
// D", "A and B only"), or only those in parentheses ("(A)").
std::set<char> standalone_letters(std::string_view text) {
    std::set<char> letters;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c < 'A' || c > 'E') continue;
        const bool alone_before = i == 0 || !std::isalpha(static_cast<unsigned char>(text[i - 1]));
        const bool alone_after = i + 1 == text.size() || !std::isalpha(static_cast<unsigned char>(text[i + 1]));
        if (alone_before && alone_after) letters.insert(c);
    }
    return letters;
}

std::set<char> letters_in_parentheses(std::string_view text) {
    std::set<char> letters;
    for (size_t i = 0; i + 2 < text.size(); ++i)
        if (text[i] == '(' && text[i + 2] == ')' && text[i + 1] >= 'A' && text[i + 1] <= 'E')
            letters.insert(text[i + 1]);
    return letters;
}

// ---- the bank's data -------------------------------------------------------------

TEST(QplanBank, FiveQuestionsInOrder) {
    const TopicModule& bank = qplan_bank();
    EXPECT_EQ(bank.title, "Quality Planning & Management");
    ASSERT_EQ(bank.questions.size(), 5u);
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        const TopicQuestion& q = question(n);
        EXPECT_EQ(q.number, n);
        EXPECT_EQ(q.choices.size(), q.choice_count);
        // Question 1's explanation rises like a question screen; the rest fall.
        EXPECT_EQ(q.explanation_sound, n == 1 ? &sound_rise : &sound_fall);
        EXPECT_EQ(q.question_item_label, "Question #" + std::to_string(n));
        EXPECT_EQ(q.assist_item_label, "Assist");
        EXPECT_TRUE(q.exit_item_label.empty());
        EXPECT_EQ(q.menu_x, BOX_CENTERED);
        EXPECT_EQ(q.menu_y, 15);
        EXPECT_EQ(item_count(q), q.choice_count + 2);
        EXPECT_EQ(question_item(q), q.choice_count + 1);
        EXPECT_EQ(assist_item(q), q.choice_count + 2);
        EXPECT_EQ(finishing_item(q), q.right_choice);
    }
}

// The centred menus: item count, right choice and the frame each makes.
TEST(QplanBank, Menus) {
    struct Row {
        int number, choices, items, right;
        std::string_view right_label;
        CellRect rect;
    };
    const Row rows[] = {
        {1, 4, 6, 2, "2. familiarize vendor with quality requirements", {15, 15, 65, 22}},
        {2, 4, 6, 3, "3. classification of characteristics", {20, 15, 59, 22}},
        {3, 4, 6, 1, "1. A and B only", {31, 15, 49, 22}},
        {4, 5, 7, 2, "2. corrective action", {26, 15, 53, 23}},
        {5, 4, 6, 1, "1. A ", {33, 15, 47, 22}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        const TopicQuestion& q = question(row.number);
        ASSERT_NO_FATAL_FAILURE(expect_right_choice(q, row.choices, row.right, row.right_label));
        EXPECT_EQ(item_count(q), row.items);
        EXPECT_TRUE(menu_has_rect(placed(q), row.rect));
    }
}

// What fixes each menu's width: the right choice in questions 1 to 3, a
// wrong choice exactly as wide as the menu in question 4 (wider than its
// quoted labels), the question item in question 5.
TEST(QplanBank, WidestLabels) {
    for (int n : {1, 2, 3}) {
        const TopicQuestion& q = question(n);
        EXPECT_EQ(q.choices[size_t(q.right_choice - 1)].size(), widest_label(q)) << n;
    }
    const TopicQuestion& q4 = question(4);
    EXPECT_EQ(widest_label(q4), 24u);
    EXPECT_EQ(widest_wrong_choice(q4), 24u);
    EXPECT_LT(q4.choices[size_t(q4.right_choice - 1)].size(), 24u);

    const TopicQuestion& q5 = question(5);
    EXPECT_EQ(widest_label(q5), q5.question_item_label.size());
    const std::vector<std::string_view> letters(q5.choices.begin(), q5.choices.end());
    EXPECT_EQ(letters, (std::vector<std::string_view>{"1. A ", "2. B", "3. C", "4. D"}));
}

// "k. " and a word in order; only question 5's first label ends in a blank.
TEST(QplanBank, ChoiceLabelsAreNumbered) {
    for (const TopicQuestion& q : qplan_bank().questions) {
        for (size_t i = 0; i < q.choices.size(); ++i) {
            const std::string_view label = q.choices[i];
            SCOPED_TRACE(std::string(label));
            ASSERT_GE(label.size(), 4u);
            EXPECT_EQ(label.substr(0, 3), std::to_string(i + 1) + ". ");
            EXPECT_NE(label[3], ' ');
            EXPECT_EQ(label.back() == ' ', q.number == 5 && i == 0);
        }
    }
}

TEST(QplanBank, FramesAndNothingUnderTheMenus) {
    struct Row {
        int number;
        CellRect question_frame, explanation_frame;
    };
    const Row rows[] = {
        {1, {4, 2, 77, 24}, {3, 2, 79, 24}}, {2, {2, 2, 79, 24}, {3, 2, 79, 24}},
        {3, {2, 2, 78, 24}, {2, 2, 79, 24}}, {4, {3, 2, 79, 24}, {2, 2, 78, 24}},
        {5, {2, 2, 79, 24}, {3, 2, 79, 24}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        const TopicQuestion& q = question(row.number);
        expect_screens_framed_and_clear(q, row.question_frame, row.explanation_frame);
        // No single-line boxes on these screens.
        EXPECT_EQ(count_char(q.question_screen, 218) + count_char(q.explanation_screen, 218), 0);
        // Only question 1's question frame stands inside columns 4-77.
        const CellRect frame = double_frame_corners(q.question_screen);
        EXPECT_EQ(frame.left >= 4 && frame.right <= 77, row.number == 1);
    }
}

// Every piece light grey on blue but question 5's two yellow words, and
// those cover exactly "except " and "not ".
TEST(QplanBank, Colours) {
    struct Yellow {
        int number;
        bool explanation;
        Cell at;
        std::string_view word;
    };
    const Yellow words[] = {{5, false, {25, 5}, "except "}, {5, true, {61, 5}, "not "}};
    for (const TopicQuestion& q : qplan_bank().questions) {
        for (bool explanation : {false, true}) {
            SCOPED_TRACE(std::to_string(q.number) + (explanation ? " explanation" : " question"));
            const Screen& screen = explanation ? q.explanation_screen : q.question_screen;
            std::vector<std::string_view> yellow_words;
            for (const ScreenText& p : screen) {
                EXPECT_EQ(p.background_color, 1) << p.text;
                if (p.text_color == YELLOW) {
                    bool listed = false;
                    for (const Yellow& w : words)
                        listed = listed || (w.number == q.number && w.explanation == explanation &&
                                            w.at.column == p.column && w.at.row == p.row && w.word == p.text);
                    EXPECT_TRUE(listed) << "yellow \"" << p.text << "\" at (" << int(p.column) << ", "
                                        << int(p.row) << ")";
                    yellow_words.push_back(p.text);
                } else {
                    EXPECT_EQ(p.text_color, 7) << p.text;
                }
            }
            EXPECT_EQ(yellow_words.size(), q.number == 5 ? 1u : 0u);
        }
    }
    // The yellow words read on in their sentences.
    struct Sentence {
        const Screen& screen;
        int column;
        std::string_view text;
    };
    for (const Sentence& line :
         {Sentence{question(5).question_screen, 8, "of the following except one. Which one is not required?"},
          Sentence{question(5).explanation_screen, 5,
                   "The regulations require each of B, C and D, but they do not require every"}}) {
        const std::string row = screen_rows(line.screen)[4];
        EXPECT_EQ(row.substr(size_t(line.column - 1), line.text.size()), line.text);
        EXPECT_EQ(first_text_column(line.screen, 5), line.column);
    }
}

// The header on row 3 from column 5, alone on its row; the explanation from
// row 5, its lines from column 5 but question 4's numbered lines.
TEST(QplanBank, ExplanationRows) {
    struct Row {
        int number;
        std::vector<int> rows;  // below the header
    };
    const Row rows[] = {{1, {5}}, {2, {5, 6}}, {3, {5, 6}}, {4, {5, 7, 9, 11}}, {5, {5, 6}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        const Screen& e = question(row.number).explanation_screen;
        EXPECT_EQ(text_at(e, 5, 3, HEADER.size()), HEADER);
        EXPECT_EQ(first_text_column(e, 3), 5);
        const std::string after = screen_row(e, 3).substr(4 + HEADER.size());
        EXPECT_EQ(after.find_first_not_of(std::string(" ") + char(186)), std::string::npos) << after;
        std::set<int> expected{3};
        expected.insert(row.rows.begin(), row.rows.end());
        EXPECT_EQ(text_rows(e), expected);
        for (int r : row.rows) {
            const bool numbered = row.number == 4 && (r == 7 || r == 9);
            EXPECT_EQ(first_text_column(e, r), numbered ? 16 : 5) << r;
        }
    }
    const Screen& e4 = question(4).explanation_screen;
    EXPECT_EQ(text_at(e4, 16, 7, 3), "1. ");
    EXPECT_EQ(text_at(e4, 16, 9, 3), "2. ");
    const std::string reference = screen_row(e4, 11);
    EXPECT_NE(reference.find("Dorek and Palto, \"Quality Planning & Analysis\", pages "), std::string::npos);
    const std::vector<double> pages = numbers_on_row(e4, 11);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_LT(pages[0], pages[1]) << "a page range";
}

// The question text: its number and point, then the text; later lines
// from the continuation column; the lettered statements where they stand.
TEST(QplanBank, QuestionRows) {
    struct Row {
        int number;
        std::vector<int> rows;
        int number_column;
        std::string_view lead;  // the number as it stands, with its blanks
    };
    const Row rows[] = {
        {1, {4}, 7, "1.  "},
        {2, {3, 4}, 5, "2. "},
        {3, {3, 4, 5, 7, 8, 10, 11, 13, 14}, 5, "3. "},
        {4, {3, 4, 5}, 5, "4. "},
        {5, {3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14}, 5, "5. "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        const Screen& s = question(row.number).question_screen;
        const std::set<int> expected(row.rows.begin(), row.rows.end());
        EXPECT_EQ(text_rows(s), expected);
        const int first = row.rows.front();
        EXPECT_EQ(first_text_column(s, first), row.number_column);
        EXPECT_EQ(text_at(s, row.number_column, first, row.lead.size()), row.lead);
        EXPECT_NE(text_at(s, row.number_column + int(row.lead.size()), first, 1), " ");
        for (int r : row.rows) {
            if (r > first && r < 7) {
                EXPECT_EQ(first_text_column(s, r), 8) << r;
            }
        }
    }
    EXPECT_EQ(first_text_column(question(1).question_screen, 3), 0) << "row 3 empty";

    // Lettered statements at column 8, their second lines from column 11.
    struct Statement {
        int number, row;
        std::string_view letter;
    };
    const Statement statements[] = {
        {3, 7, "A. "}, {3, 10, "B. "}, {3, 13, "C. "},
        {5, 7, "A) "}, {5, 9, "B) "},  {5, 11, "C) "}, {5, 13, "D) "},
    };
    for (const Statement& st : statements) {
        SCOPED_TRACE(std::to_string(st.number) + " " + std::string(st.letter));
        const Screen& s = question(st.number).question_screen;
        EXPECT_EQ(first_text_column(s, st.row), 8);
        EXPECT_EQ(text_at(s, 8, st.row, 3), st.letter);
        EXPECT_EQ(first_text_column(s, st.row + 1), 11);
    }
}

// Question 4's fill-in: 13 underscores in columns 23-35 and 14 in 37-50,
// and no other underscore on the screen.
TEST(QplanBank, FillInBlanks) {
    const Screen& s = question(4).question_screen;
    const std::string row5 = screen_rows(s)[4];
    EXPECT_EQ(row5.substr(22, 13), std::string(13, '_'));
    EXPECT_EQ(row5.substr(35, 1), " ");
    EXPECT_EQ(row5.substr(36, 14), std::string(14, '_'));
    int underscores = 0;
    for (const std::string& line : screen_rows(s)) underscores += int(std::count(line.begin(), line.end(), '_'));
    EXPECT_EQ(underscores, 27);
    EXPECT_NE(row5[21], '_');
    EXPECT_NE(row5[50], '_');
}

// ---- the keyed answers -------------------------------------------------------------

// Question 3: the statements the explanation names as right are exactly
// those of the keyed choice, and each wrong choice names another set.
TEST(QplanAnswers, DriftTakesTheStatementsTheExplanationNames) {
    const TopicQuestion& q = question(3);
    const std::set<char> named = letters_in_parentheses(screen_row(q.explanation_screen, 5) + " " +
                                                        screen_row(q.explanation_screen, 6));
    std::set<char> on_screen;
    for (int row : {7, 10, 13}) on_screen.insert(text_at(q.question_screen, 8, row, 1)[0]);
    EXPECT_EQ(on_screen, (std::set<char>{'A', 'B', 'C'}));
    const std::set<char> keyed = standalone_letters(q.choices[size_t(q.right_choice - 1)].substr(3));
    EXPECT_EQ(keyed, named);
    EXPECT_NE(q.choices[size_t(q.right_choice - 1)].find("only"), std::string_view::npos);
    std::set<std::set<char>> sets;
    for (std::string_view label : q.choices) sets.insert(standalone_letters(label.substr(3)));
    EXPECT_EQ(sets.size(), q.choices.size()) << "each choice a different combination";
    // The statement left out says to wait: the one that does not prevent.
    for (int row : {7, 10, 13}) {
        const char letter = text_at(q.question_screen, 8, row, 1)[0];
        const bool waits = screen_row(q.question_screen, row).find("no action") != std::string::npos;
        EXPECT_EQ(waits, named.count(letter) == 0) << letter;
    }
}

// Question 5: the keyed letter is the one statement the explanation says is
// not required; the others are the ones it says are.
TEST(QplanAnswers, FoodRulesTheOneNotRequired) {
    const TopicQuestion& q = question(5);
    const Screen& e = q.explanation_screen;
    const std::string row5 = screen_row(e, 5);
    const size_t not_at = row5.find(" not ");
    ASSERT_EQ(not_at, 59u) << "\"not\" at column 61";
    const std::set<char> required = standalone_letters(row5.substr(0, not_at));
    const std::set<char> not_required = letters_in_parentheses(row5.substr(not_at) + " " + screen_row(e, 6));
    EXPECT_EQ(required, (std::set<char>{'B', 'C', 'D'}));
    ASSERT_EQ(not_required.size(), 1u);
    const char keyed = q.choices[size_t(q.right_choice - 1)][3];
    EXPECT_EQ(keyed, *not_required.begin());
    for (size_t i = 0; i < q.choices.size(); ++i) {
        if (int(i) + 1 != q.right_choice) {
            EXPECT_EQ(required.count(q.choices[i][3]), 1u) << q.choices[i];
        }
    }
    // In its words the explanation speaks of the keyed statement's rule and
    // of no other's: each name is a phrase of its own statement.
    const std::vector<std::string_view> rules = {"outside laboratory", "wash", "utensils", "pests"};
    for (size_t i = 0; i < rules.size(); ++i) {
        const int statement_row = 7 + 2 * int(i);
        EXPECT_EQ(text_at(q.question_screen, 8, statement_row, 1)[0], 'A' + int(i));
        EXPECT_NE(screen_row(q.question_screen, statement_row).find(rules[i]), std::string::npos) << rules[i];
    }
    EXPECT_TRUE(explanation_names_only_the_keyed_choice(q, rules));
}

// Question 4: the keyed function is the second one the explanation lists,
// the one it says is neglected; its two words fit the two blanks; the
// wrong choices are all the dispositions of the first line.
TEST(QplanAnswers, ReviewBoardNeglectsTheSecondFunction) {
    const TopicQuestion& q = question(4);
    const Screen& e = q.explanation_screen;
    // The lead line says which of the numbered functions boards neglect.
    const std::string lead = screen_row(e, 5);
    const size_t neglect = lead.find("neglect");
    ASSERT_NE(neglect, std::string::npos) << lead;
    int neglected = 0;
    for (const auto& [word, number] : {std::pair{"first", 1}, std::pair{"second", 2}})
        if (lead.find(word, neglect) != std::string::npos) neglected = number;
    ASSERT_NE(neglected, 0) << lead;
    const int neglected_row = 7 + 2 * (neglected - 1);
    EXPECT_EQ(text_at(e, 16, neglected_row, 2), std::to_string(neglected) + ".");
    std::string keyed(q.choices[size_t(q.right_choice - 1)].substr(3));
    const size_t blank = keyed.find(' ');
    ASSERT_NE(blank, std::string::npos);
    EXPECT_LE(blank, 13u);
    EXPECT_LE(keyed.size() - blank - 1, 14u);
    std::string second = screen_row(e, neglected_row).substr(18);
    for (char& c : second) c = char(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(second.substr(0, keyed.size() + 1), keyed + ":");
    std::string first = screen_row(e, 7 + 2 * (2 - neglected));
    for (char& c : first) c = char(std::tolower(static_cast<unsigned char>(c)));
    const std::string_view marks[] = {"disposition", "", "as is", "rework", "scrap"};
    for (size_t i = 0; i < q.choices.size(); ++i) {
        if (int(i) + 1 == q.right_choice) continue;
        std::string label(q.choices[i]);
        for (char& c : label) c = char(std::tolower(static_cast<unsigned char>(c)));
        const std::string_view mark = marks[i];
        EXPECT_NE(label.find(mark == "as is" ? "as-is" : mark), std::string::npos) << label;
        EXPECT_NE(first.find(mark), std::string::npos) << mark;
    }
}

// Questions 1 and 2: the explanation speaks of the keyed answer, not of
// the others.
TEST(QplanAnswers, ExplanationsBackTheKeyedWords) {
    const std::vector<std::string_view> steps = {"manual", "requirements", "first shipment", "plant"};
    EXPECT_TRUE(names_stand_in_their_labels(question(1), steps));
    EXPECT_TRUE(explanation_names_only_the_keyed_choice(question(1), steps));
    const std::vector<std::string_view> analyses = {"capability", "stack-up", "classification", "sampling"};
    EXPECT_TRUE(names_stand_in_their_labels(question(2), analyses));
    EXPECT_TRUE(explanation_names_only_the_keyed_choice(question(2), analyses));
}

// ---- the whole program -------------------------------------------------------------

// Each question: a wrong choice, Esc, the question item, Assist, the right
// choice (over the explanation), a key other than Enter on the correct box,
// the question item, the right choice again (over the question), Enter.
TEST(QplanProgram, EveryQuestionTheLongWay) {
    const std::vector<Step> route = {Step::Wrong, Step::Escape, Step::QuestionItem, Step::Assist, Step::Right,
                                     Step::OtherKey, Step::QuestionItem, Step::Right};
    const std::set<int> rising_explanations = {1};
    ASSERT_NO_FATAL_FAILURE(run_every_question_by(qplan_bank(), route, rising_explanations, SHOWN_IN));
    const auto& snaps = script_snapshots();
    // The introductory box, red over the title frame, columns 24-56, rows 8-15.
    EXPECT_EQ(snaps[0].text(13, 26, 54), "Quality Planning & Management");
    EXPECT_EQ(snaps[0].char_at(24, 8), 201);
    EXPECT_EQ(snaps[0].char_at(56, 15), 188);
    EXPECT_EQ(snaps[0].attr_at(25, 9) >> 4, 4);
    EXPECT_EQ(cell_attr(1, 1), 0x0F) << "cleared white on black at the end";
    EXPECT_EQ(cell_char(40, 12), ' ');
}

// Question 4's seven items reach row 23 and the shadow lies on the frames'
// bottom edge, row 24, columns 27-54; the other menus end on row 22 and
// leave row 23 and the frames' edges alone.
TEST(QplanQuestions, OnlyQuestionFoursShadowLiesOnTheFrame) {
    for (const TopicQuestion& q : qplan_bank().questions) {
        SCOPED_TRACE(int(q.number));
        script_reset();
        move_bar(1, q.right_choice == 1 ? 2 : 1);
        script_key(KEY_ENTER);  // a wrong choice: the explanation
        EXPECT_EQ(run_one_question(q), -1);
        const auto& snaps = script_snapshots();
        ASSERT_GE(snaps.size(), 2u);
        const Snapshot& on_question = snaps.front();
        const Snapshot& on_explanation = snaps.back();
        ASSERT_EQ(what_shows(on_explanation, q, SHOWN_IN), Shows::Explanation);
        const CellRect area = menu_area(q);
        const int bottom = q.number == 4 ? 23 : 22;
        EXPECT_EQ(area.bottom - 1, bottom);
        for (const Snapshot* s : {&on_question, &on_explanation}) {
            EXPECT_EQ(s->char_at(area.left, bottom), 200);
            for (int column = area.left + 1; column <= area.right; ++column)
                EXPECT_EQ(s->attr_at(column, bottom + 1) & 0x70, 0) << "shadow at column " << column;
            // Beside the shadow the row stands as the screen has it.
            EXPECT_EQ(s->attr_at(area.left, bottom + 1), GREY_ON_BLUE);
            EXPECT_EQ(s->attr_at(area.right + 1, bottom + 1), GREY_ON_BLUE);
        }
        if (q.number == 4) {
            EXPECT_EQ(area.left + 1, 27);
            EXPECT_EQ(area.right, 54);
            for (const Snapshot* s : {&on_question, &on_explanation}) {
                EXPECT_EQ(s->char_at(26, 24), 205) << "the edge left of the shadow";
                EXPECT_EQ(s->char_at(27, 24), ' ') << "the shadow over the edge";
                EXPECT_EQ(s->char_at(54, 24), ' ');
                EXPECT_EQ(s->char_at(55, 24), 205);
            }
        } else {
            // Row 24 is clear of the menu: the frames' bottom edges show whole.
            EXPECT_EQ(area.bottom, 23);
            EXPECT_EQ(what_shows(on_question, q, SHOWN_IN), Shows::Question);
        }
    }
}

// Question 5's yellow words on the real console: yellow on blue exactly
// over "except " and "not ", and the colour back to light grey on blue for
// the next piece and the frame's side.
TEST(QplanQuestions, YellowWordsOnTheConsole) {
    const TopicQuestion& q = question(5);
    script_reset();
    script_extended(SCAN_DOWN);
    script_key(KEY_ENTER);  // "2. B": the explanation
    ASSERT_EQ(run_one_question(q), -1);
    const auto& snaps = script_snapshots();
    ASSERT_EQ(snaps.size(), 3u);
    struct Row {
        const Snapshot& s;
        int first, last, frame_side;
    };
    for (const Row& row : {Row{snaps[0], 25, 31, 79}, Row{snaps[2], 61, 64, 79}}) {
        SCOPED_TRACE(row.first);
        for (int column = 2; column <= 79; ++column) {
            const bool yellow = column >= row.first && column <= row.last;
            EXPECT_EQ(row.s.attr_at(column, 5), yellow ? YELLOW_ON_BLUE : GREY_ON_BLUE) << column;
        }
        EXPECT_EQ(row.s.char_at(row.frame_side, 5), 186);
        EXPECT_NE(row.s.char_at(row.last + 1, 5), ' ') << "the sentence goes on after the word";
    }
    EXPECT_EQ(snaps[0].text(5, 25, 31), "except ");
    EXPECT_EQ(snaps[2].text(5, 61, 64), "not ");
}

}  // namespace
