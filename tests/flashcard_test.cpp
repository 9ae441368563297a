// The flash card, the case-study card and the flash-card program frame, on
// small cards made for the test.
#include <gtest/gtest.h>

#include "flashcard.h"
#include "scripted.h"
#include "popwin.h"

namespace {

constexpr uint8_t GREY_ON_BLUE = 0x17;
constexpr uint8_t BLACK_ON_GREEN = 0x20;
constexpr uint8_t BAR = 0x70;  // black on white, background kept to light grey

FlashCard test_card() {
    FlashCard card{};
    card.number = 7;
    card.frame_left = 3;
    card.frame_right = 78;
    card.frame_top = 2;
    card.frame_bottom = 24;
    card.question_screen = pieces_from_picture(3, R"(
    7.  Which of these is a measure of spread?

        1.  the median
        2.  the range
        3.  the mode)");
    card.choice_count = 3;
    card.right_choice = 2;
    card.answer_lines = {{4, 6, 0, 2, "    ==>2.  the range"}};
    card.reveal_x = BOX_CENTERED;
    card.reveal_row = DEFAULT_REVEAL_ROW;
    card.continue_row = DEFAULT_CONTINUE_ROW;
    card.case_study = nullptr;
    return card;
}

const CaseStudy& test_case_study() {
    static const CaseStudy study{pieces_from_picture(3, R"(
                                Mini Case Study

     A plant ships 400 valves a week.)")};
    return study;
}

FlashCard test_case_card() {
    FlashCard card = test_card();
    card.case_study = &test_case_study();
    card.answer_lines = {{4, 6, 0, 2, "    ==>2.  the range"}};
    return card;
}

// The continue box is centred at row 18: "Press any key to continue".
bool shows_continue_box(const Snapshot& s) { return s.text(19, 28, 52) == "Press any key to continue"; }
bool shows_reveal_box(const Snapshot& s) {
    return s.text(16, 32, 47) == "Press any key to" && s.text(17, 32, 48) == "reveal the answer";
}
bool shows_case_study(const Snapshot& s) { return s.text(3, 33, 47) == "Mini Case Study"; }
bool shows_menu(const Snapshot& s) {
    return s.text(17, 28, 51) == "View the mini case study" && s.text(18, 28, 44) == "Reveal the answer";
}
bool answer_marked(const Snapshot& s) { return s.attr_at(11, 6) == BLACK_ON_GREEN; }

}  // namespace

TEST(FlashCard, StepsThroughQuestionRevealAndContinue) {
    script_reset();
    script_key('x');
    script_key(KEY_ENTER);
    FlashCard card = test_card();
    ASSERT_EQ(run_program([&] {
                  popwin_init();
                  show_flash_card(card);
                  close_down();
              }),
              0);
    const auto& snaps = script_snapshots();
    ASSERT_EQ(snaps.size(), 2u);

    // The reveal box over the question; the rewrite not yet there.
    EXPECT_TRUE(shows_reveal_box(snaps[0]));
    EXPECT_EQ(snaps[0].text(3, 5, 46), "7.  Which of these is a measure of spread?");
    EXPECT_EQ(snaps[0].char_at(3, 2), 201);
    EXPECT_EQ(snaps[0].char_at(78, 24), 188);
    EXPECT_EQ(snaps[0].attr_at(11, 6), GREY_ON_BLUE);
    EXPECT_EQ(snaps[0].cursor_row, 26) << "cursor parked while the box is open";

    // After the reveal: black on green from the start column to the end of
    // the row's text, nowhere else; the continue box open.
    const Snapshot& after = snaps[1];
    EXPECT_TRUE(shows_continue_box(after));
    EXPECT_EQ(after.text(6, 4, 23), "    ==>2.  the range");
    for (int col = 4; col <= 23; ++col) EXPECT_EQ(after.attr_at(col, 6), BLACK_ON_GREEN) << col;
    EXPECT_EQ(after.attr_at(24, 6), GREY_ON_BLUE);
    EXPECT_EQ(after.attr_at(3, 6), GREY_ON_BLUE) << "frame side keeps its colours";
    EXPECT_EQ(after.attr_at(13, 5), GREY_ON_BLUE) << "other choices unchanged";
    EXPECT_EQ(after.text(16, 32, 47), "                ") << "the reveal box is gone";
}

TEST(FlashCard, SoundsRiseBeforeTheScreenAndChimeBeforeTheRewrite) {
    script_reset();
    script_key('a');
    script_key('b');
    FlashCard card = test_card();
    run_program([&] {
        popwin_init();
        show_flash_card(card);
        close_down();
    });
    const auto& tones = script_tones();
    ASSERT_FALSE(tones.empty());
    EXPECT_EQ(tones.front().hz, 100u);
    EXPECT_EQ(tones.front().at_ms, 0u);
    const auto& snaps = script_snapshots();
    // The reveal box waits after the 168 ms sweep; the continue box after
    // the 240 ms chime.
    EXPECT_EQ(snaps[0].at_ms, 168u);
    EXPECT_EQ(snaps[1].at_ms, 168u + 240u);
    EXPECT_EQ(tones.back().hz, 0u);
}

TEST(FlashCard, KeyDuringTheSweepDoesNotReveal) {
    script_reset();
    script_key_during_next_wait('x');  // typed while the rising sound plays
    script_key(KEY_ENTER);
    script_key(KEY_ENTER);
    FlashCard card = test_card();
    run_program([&] {
        popwin_init();
        show_flash_card(card);
        close_down();
    });
    const auto& snaps = script_snapshots();
    ASSERT_EQ(snaps.size(), 2u);
    EXPECT_TRUE(shows_reveal_box(snaps[0]));
    EXPECT_TRUE(shows_continue_box(snaps[1]));
}

TEST(FlashCard, ButtonsCloseEitherBoxMotionDoesNot) {
    script_reset();
    script_mouse_move(40, 0);  // motion: the reveal box stays
    script_click_left();       // closes it
    script_mouse_move(0, 40);
    script_click_right();      // closes the continue box
    FlashCard card = test_card();
    ASSERT_EQ(run_program([&] {
                  popwin_init();
                  show_flash_card(card);
                  close_down();
              }),
              0);
    const auto& snaps = script_snapshots();
    // reveal (motion), reveal (press), wait for release, continue (motion),
    // continue (press), wait for release at close_down's end is not a wait.
    ASSERT_GE(snaps.size(), 5u);
    EXPECT_TRUE(shows_reveal_box(snaps[0]));
    EXPECT_TRUE(shows_reveal_box(snaps[1]));
    EXPECT_TRUE(answer_marked(snaps.back()));
    EXPECT_TRUE(shows_continue_box(snaps.back()));
    EXPECT_EQ(script_pending_items(), 1u) << "only the last release is left";
}

TEST(FlashCard, ReplacementLineWhenNoChoiceIsRight) {
    script_reset();
    script_keys("  ");
    FlashCard card = test_card();
    card.right_choice = 0;
    card.answer_lines = {{5, 19, 0, 2, "  NONE OF THE ABOVE CHOICES ARE CORRECT !"}};
    card.continue_row = 20;
    run_program([&] {
        popwin_init();
        show_flash_card(card);
        close_down();
    });
    const Snapshot& s = script_snapshots().back();
    EXPECT_EQ(s.text(19, 5, 45), "  NONE OF THE ABOVE CHOICES ARE CORRECT !");
    EXPECT_EQ(s.attr_at(5, 19), BLACK_ON_GREEN);
    EXPECT_EQ(s.attr_at(45, 19), BLACK_ON_GREEN);
    EXPECT_EQ(s.attr_at(11, 6), GREY_ON_BLUE) << "no choice rewritten";
}

// ---- case-study card ---------------------------------------------------------

namespace {

int run_case_card() {
    FlashCard card = test_case_card();
    return run_program([card] {
        popwin_init();
        show_case_study_card(card);
        run_case_study_menu(card);
        close_down();
    });
}

}  // namespace

TEST(CaseStudyCard, CaseStudyInSilenceThenQuestionWithRise) {
    script_reset();
    script_key('k');            // progress box
    script_extended(SCAN_DOWN);  // menu: to "Reveal the answer"
    script_key(KEY_ENTER);
    script_key(KEY_ENTER);      // continue box
    ASSERT_EQ(run_case_card(), 0);
    const auto& snaps = script_snapshots();
    ASSERT_EQ(snaps.size(), 4u);
    EXPECT_TRUE(shows_case_study(snaps[0]));
    EXPECT_EQ(snaps[0].at_ms, 0u) << "no sound before the case study";
    EXPECT_EQ(snaps[0].text(2, 52, 76), "Press any key to progress");
    EXPECT_EQ(snaps[0].char_at(50, 1), 201);
    EXPECT_TRUE(shows_menu(snaps[1]));
    EXPECT_EQ(snaps[1].attr_at(28, 17), BAR) << "first item highlighted";
    EXPECT_EQ(snaps[1].at_ms, 168u);
    EXPECT_EQ(snaps[2].attr_at(28, 18), BAR);
    EXPECT_TRUE(answer_marked(snaps[3]));
    EXPECT_EQ(snaps[3].text(19, 28, 52), "Press any key to continue");
}

TEST(CaseStudyCard, OnlyEnterOnTheContinueBoxEndsIt) {
    script_reset();
    script_key(' ');             // progress box
    script_key(KEY_ESCAPE);      // menu closes and opens again, same item
    script_extended(SCAN_DOWN);
    script_key(KEY_ENTER);       // reveal
    script_key('q');             // continue box: not Enter, back to the menu
    script_key(KEY_ENTER);       // "Reveal the answer" again
    script_click_left();         // a click on the continue box does not end it
    script_key(KEY_ENTER);       // menu: reveal again
    script_key(KEY_ENTER);       // continue box: ends
    ASSERT_EQ(run_case_card(), 0);
    EXPECT_EQ(script_pending_items(), 0u);

    const auto& snaps = script_snapshots();
    std::vector<std::string> seen;
    for (const Snapshot& s : snaps) {
        if (shows_case_study(s) && s.text(2, 52, 76) == "Press any key to progress") seen.push_back("study");
        else if (shows_menu(s)) seen.push_back(s.attr_at(28, 17) == BAR ? "menu1" : "menu2");
        else if (shows_continue_box(s)) seen.push_back("continue");
        else seen.push_back("other");
    }
    // After the click the menu is drawn and waits for the button's release
    // before it reads a key: two waits on the same menu.
    std::vector<std::string> expected = {"study", "menu1", "menu1", "menu2", "continue",
                                         "menu2", "continue", "menu2", "menu2", "continue"};
    EXPECT_EQ(seen, expected);
}

TEST(CaseStudyCard, ViewingAgainRedrawsTheQuestionWithoutTheAnswer) {
    script_reset();
    script_key(' ');             // progress box
    script_extended(SCAN_DOWN);
    script_key(KEY_ENTER);       // reveal
    script_key('n');             // continue box: back to the menu on item 2
    script_extended(SCAN_UP);
    script_key(KEY_ENTER);       // view the case study again
    script_key(' ');             // progress box
    script_key(KEY_ESCAPE);      // menu again; inspect it
    script_extended(SCAN_DOWN);
    script_key(KEY_ENTER);
    script_key(KEY_ENTER);
    ASSERT_EQ(run_case_card(), 0);
    const auto& snaps = script_snapshots();
    // Find the menu shown after the second case study.
    int studies = 0;
    bool checked = false;
    for (const Snapshot& s : snaps) {
        if (shows_case_study(s)) ++studies;
        if (studies == 2 && shows_menu(s)) {
            EXPECT_FALSE(answer_marked(s)) << "the answer is no longer marked";
            EXPECT_EQ(s.attr_at(28, 17), BAR) << "the item taken stays highlighted";
            checked = true;
            break;
        }
    }
    EXPECT_EQ(studies, 2);
    EXPECT_TRUE(checked);
    // A rise for each question screen, a chime for each reveal.
    int rises = 0, chimes = 0;
    const auto& tones = script_tones();
    for (size_t i = 0; i + 1 < tones.size(); ++i) {
        if (tones[i].hz == 100 && tones[i + 1].hz == 200) ++rises;
        if (tones[i].hz == 1000 && tones[i + 1].hz == 2000) ++chimes;
    }
    EXPECT_EQ(rises, 2);
    EXPECT_EQ(chimes, 2);
}

// ---- program frame -------------------------------------------------------------

TEST(FlashCardModuleRun, IntroBoxThenEveryCardThenCleanExit) {
    static const FlashCardModule module{"1981 Exam Applications", {test_card(), test_card()}};
    script_reset();
    script_mouse_move(0, 30);  // motion does not close the intro box
    script_key(' ');
    script_keys("1234");
    ASSERT_EQ(run_program([] { run_flash_card_module(module); }), 0);
    const auto& snaps = script_snapshots();
    ASSERT_EQ(snaps.size(), 6u);
    const Snapshot& intro = snaps[0];
    // Brown box, columns 27-52, rows 8-15, centred lines.
    EXPECT_EQ(intro.char_at(27, 8), 201);
    EXPECT_EQ(intro.char_at(52, 15), 188);
    EXPECT_EQ(intro.attr_at(30, 9), 0x6F);
    EXPECT_EQ(intro.text(9, 29, 50), "      The Tarvo       ");
    EXPECT_EQ(intro.text(13, 29, 50), "1981 Exam Applications");
    EXPECT_EQ(intro.text(14, 29, 50), "  Flash Card Module   ");
    EXPECT_EQ(intro.attr_at(53, 9), 0x07) << "shadow";
    EXPECT_EQ(intro.text(22, 5, 40), "Press Any Key to Continue.......... ");
    EXPECT_TRUE(shows_reveal_box(snaps[2]));
    EXPECT_TRUE(shows_continue_box(snaps[5]));
    // The end: white on black, cleared.
    for (int row = 1; row <= 25; ++row)
        for (int col = 1; col <= 80; ++col) {
            ASSERT_EQ(cell_char(col, row), ' ');
            ASSERT_EQ(cell_attr(col, row), 0x0F);
        }
}
