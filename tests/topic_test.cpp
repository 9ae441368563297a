// The topic question's answer loop, the correct box and the topic program
// frame, on small questions made for the test.
#include <gtest/gtest.h>

#include "scripted.h"
#include "popwin.h"
#include "topic.h"

namespace {

// Black on light grey; highlighted() finds the current menu item by this value alone, so it must
// match the colour the menu draws its bar in.
constexpr uint8_t BAR = 0x70;

// Four choices with item 2 right, then the question item (5) and Assist (6); no exit item label is
// set. Tests copy this question and change single fields, and what() and the item numbers in the
// tests depend on its texts and order.
TopicQuestion test_question() {
    // Value-initialised, so the fields not set below, such as the exit item label, start empty.
    TopicQuestion q{};
    q.number = 3;
    q.question_screen = pieces_from_picture(3, R"(
   3. What is the mean of 2, 4 and 6?)");
    add_double_frame(q.question_screen, 2, 2, 78, 24);
    q.explanation_screen = pieces_from_picture(3, R"(
   You chose the wrong answer.
   The mean is (2 + 4 + 6) / 3 = 4.)");
    q.explanation_sound = sound_fall;
    q.choices = {"1. 3", "2. 4", "3. 6", "4. 12"};
    q.choice_count = 4;
    q.right_choice = 2;
    q.question_item_label = "Question #3";
    q.assist_item_label = "Assist";
    q.menu_x = 45;
    q.menu_y = 14;
    return q;
}

enum class Shows { Question, Explanation, CorrectBox, Other };

// Tells the screens apart by one line of text each. The correct box is tested first because it
// covers only the middle rows: row 3 of the screen beneath still shows and would match one of the
// later tests. text() takes the row first and then both end columns, so columns 32 to 48 are the
// 17 characters compared.
Shows what(const Snapshot& s) {
    if (s.text(11, 32, 48) == "That is Correct !") return Shows::CorrectBox;
    if (s.text(3, 4, 37) == "3. What is the mean of 2, 4 and 6?") return Shows::Question;
    if (s.text(3, 4, 30) == "You chose the wrong answer.") return Shows::Explanation;
    return Shows::Other;
}

// Item i stands on row menu_y + i, two columns in from the frame's left side. Seven is the longest
// menu used here: four choices, question, Assist and exit. Gives 0 when no item is under the bar.
int highlighted(const Snapshot& s, const TopicQuestion& q) {
    for (int i = 1; i <= 7; ++i)
        if (s.attr_at(q.menu_x + 2, q.menu_y + i) == BAR) return i;
    return 0;
}

// A run whose script ends while the menu is open leaves the menu's saved
// screen held; it is released here so that each run starts clean.
int run_question(const TopicQuestion& q) {
    // The code is 0 when the question ends and the program closes down, and -1 when the script
    // runs out first.
    int code = run_program([&q] {
        popwin_init();
        draw_question_screen(q);
        ask_question(q);
        close_down();
    });
    discard_saved_screens();
    return code;
}

// Counts neighbouring tones with these two pitches, so a sweep is known by its first two steps:
// 100, 200 rises, 6000, 5900 falls and 1000, 2000 is the chime.
int count_sweeps(unsigned first_hz, unsigned second_hz) {
    int n = 0;
    const auto& tones = script_tones();
    // Written as i + 1 < size() because size() - 1 would wrap round to a huge number when no tone
    // was played.
    for (size_t i = 0; i + 1 < tones.size(); ++i)
        if (tones[i].hz == first_hz && tones[i + 1].hz == second_hz) ++n;
    return n;
}

}  // namespace

// What Enter on each item draws, and whether the question ends there.
TEST(AskQuestion, DispatchOfEveryItem) {
    struct Row {
        int item;
        Shows shows;
        bool ends_after_enter_on_box;
    };
    const Row rows[] = {
        {1, Shows::Explanation, false}, {2, Shows::CorrectBox, true}, {3, Shows::Explanation, false},
        {4, Shows::Explanation, false}, {5, Shows::Question, false},   {6, Shows::Explanation, false},
    };
    TopicQuestion q = test_question();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.item);
        script_reset();
        // The bar starts on item 1, so item - 1 presses reach the wanted item.
        for (int i = 1; i < row.item; ++i) script_extended(SCAN_DOWN);
        script_key(KEY_ENTER);
        script_key(KEY_ENTER);  // on the correct box this ends the question
        int code = run_question(q);
        const auto& snaps = script_snapshots();
        // Stops the test before the index below can run past the end.
        ASSERT_GE(snaps.size(), size_t(row.item) + 1);
        // Snapshot 0 is the first menu and each key adds one, so item - 1 arrows and the first
        // Enter put its result at index item: for item 3, two arrows and Enter give snapshot 3.
        const Snapshot& after = snaps[size_t(row.item)];
        EXPECT_EQ(what(after), row.shows);
        if (row.ends_after_enter_on_box) {
            EXPECT_EQ(code, 0);
        } else {
            EXPECT_EQ(code, -1) << "the question waits for more";
            EXPECT_EQ(highlighted(snaps.back(), q), row.item) << "menu back with the same item";
        }
    }
}

TEST(AskQuestion, TheLongWayRound) {
    TopicQuestion q = test_question();
    script_reset();
    script_key(KEY_ENTER);         // 1: wrong -> explanation
    script_key(KEY_ESCAPE);        // menu again, same item
    // From item 1 down to 5; the three presses up further on go from 5 to 2.
    for (int i = 0; i < 4; ++i) script_extended(SCAN_DOWN);
    script_key(KEY_ENTER);         // 5: the question again
    for (int i = 0; i < 3; ++i) script_extended(SCAN_UP);
    script_key(KEY_ENTER);         // 2: right -> correct box
    script_click_left();           // a click does not confirm
    script_key(KEY_ENTER);         // right again
    script_key(KEY_ENTER);         // confirmed
    ASSERT_EQ(run_question(q), 0);
    // Nothing left over shows that the question ended on the last Enter and not on an earlier one.
    EXPECT_EQ(script_pending_items(), 0u);

    const auto& snaps = script_snapshots();
    std::vector<Shows> seen;
    for (const Snapshot& s : snaps) seen.push_back(what(s));
    // The menu over the question; over the explanation after the wrong
    // choice; over the question again; the correct box twice.
    EXPECT_EQ(seen.front(), Shows::Question);
    EXPECT_EQ(seen[1], Shows::Explanation);
    EXPECT_EQ(seen[2], Shows::Explanation) << "Esc re-opened the menu";
    EXPECT_EQ(highlighted(snaps[2], q), 1);
    int boxes = 0;
    for (Shows s : seen) boxes += s == Shows::CorrectBox;
    EXPECT_EQ(boxes, 2);
    EXPECT_EQ(count_sweeps(6000, 5900), 1) << "one falling sweep for the wrong choice";
    EXPECT_EQ(count_sweeps(100, 200), 2) << "rise for the first screen and the question item";
    EXPECT_EQ(count_sweeps(1000, 2000), 2) << "chime for each correct box";
}

TEST(AskQuestion, CorrectBoxGeometry) {
    TopicQuestion q = test_question();
    script_reset();
    script_extended(SCAN_DOWN);
    script_key(KEY_ENTER);
    script_key(KEY_ENTER);
    ASSERT_EQ(run_question(q), 0);
    // Snapshot 0 is the menu, 1 the bar on item 2, 2 the box.
    const Snapshot& box = script_snapshots()[2];
    // char_at() and attr_at() take the column first, unlike text(). 201 and 188 are the double
    // frame's top-left and bottom-right corners in code page 437.
    EXPECT_EQ(box.char_at(27, 9), 201);
    EXPECT_EQ(box.char_at(53, 14), 188);
    EXPECT_EQ(box.text(11, 29, 51), "   That is Correct !   ");
    EXPECT_EQ(box.text(13, 29, 51), "Press Enter to Continue");
    EXPECT_EQ(box.text(10, 29, 51), std::string(23, ' '));
    EXPECT_EQ(box.attr_at(29, 11), 0x4F) << "white on red";
    // The mask keeps the background bits only: 0 is black, 0x10 the blue of the screen.
    EXPECT_EQ(box.attr_at(54, 10) & 0x70, 0) << "black shadow";
    EXPECT_EQ(box.attr_at(28, 15) & 0x70, 0);
    EXPECT_EQ(box.attr_at(55, 10) & 0x70, 0x10) << "nothing right of the shadow";
    EXPECT_EQ(box_background, 2);
    EXPECT_EQ(center_lines, 0);
}

TEST(AskQuestion, NoRightChoiceEndsOnlyThroughTheExitItem) {
    TopicQuestion q = test_question();
    // Items are numbered from 1, so 0 matches none of them and no choice can bring up the correct
    // box.
    q.right_choice = 0;
    q.exit_item_label = "Next Question";
    q.explanation_sound = sound_rise;
    script_reset();
    for (int item = 1; item <= 6; ++item) {
        // Enter leaves the bar where it is, so one press down after it reaches the next item;
        // after six rounds the bar is on item 7.
        script_key(KEY_ENTER);
        script_extended(SCAN_DOWN);
    }
    script_key(KEY_ENTER);  // item 7
    ASSERT_EQ(run_question(q), 0);
    const auto& snaps = script_snapshots();
    for (const Snapshot& s : snaps) EXPECT_NE(what(s), Shows::CorrectBox);
    // The last snapshot is taken at the wait before the final Enter, with the menu still open.
    EXPECT_EQ(snaps.back().text(q.menu_y + 7, q.menu_x + 2, q.menu_x + 14), "Next Question");
    EXPECT_EQ(count_sweeps(1000, 2000), 0) << "no chime";
    // Five explanations (four choices and Assist) with the rising sound, and
    // the two question screens.
    EXPECT_EQ(count_sweeps(100, 200), 7);
    EXPECT_EQ(count_sweeps(6000, 5900), 0);
}

TEST(AskQuestion, WithoutAssistTheMenuHasOneItemFewer) {
    TopicQuestion q = test_question();
    q.assist_item_label = "";
    EXPECT_EQ(item_count(q), 5);
    script_reset();
    script_extended(SCAN_UP);  // wraps from item 1 to item 5, the question item
    script_key(KEY_ENTER);
    ASSERT_EQ(run_question(q), -1);
    const auto& snaps = script_snapshots();
    EXPECT_EQ(highlighted(snaps[1], q), 5);
    // 200 is the frame's bottom-left corner; with Assist in the menu it would stand one row lower,
    // at menu_y + 7.
    EXPECT_EQ(snaps[0].char_at(q.menu_x, q.menu_y + 6), 200) << "five items, frame bottom below them";
}

TEST(TopicModuleRun, RedIntroBoxThenQuestionsThenExit) {
    // Static, so the lambda passed to run_program() can use it without a capture.
    static const TopicModule module{"Reliability", {test_question(), test_question()}};
    script_reset();
    script_key('x');
    for (int question = 0; question < 2; ++question) {
        // Each question takes three keys: down to item 2, Enter to choose it and Enter on the
        // correct box.
        script_extended(SCAN_DOWN);
        script_key(KEY_ENTER);
        script_key(KEY_ENTER);
    }
    ASSERT_EQ(run_program([] { run_topic_module(module); }), 0);
    const auto& snaps = script_snapshots();
    const Snapshot& intro = snaps[0];
    EXPECT_EQ(intro.char_at(33, 8), 201);
    EXPECT_EQ(intro.char_at(47, 15), 188);
    EXPECT_EQ(intro.attr_at(35, 9), 0x4F);
    EXPECT_EQ(intro.text(13, 35, 45), "Reliability");
    EXPECT_EQ(intro.text(14, 35, 45), "  Module   ");
    // The second question starts on its first item again.
    EXPECT_EQ(highlighted(snaps[4], module.questions[1]), 1);
    // Read from the screen after the program has ended, not from a snapshot: bright white on
    // black.
    EXPECT_EQ(cell_attr(1, 1), 0x0F);
}
