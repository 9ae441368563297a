// applic2 from its first screen to its end in a real terminal: the plain
// cards take Enter on both boxes; the three case-study cards take Enter on
// the progress box, Down and Enter on "Reveal the answer" in their menu,
// and Enter on the continue box.
#include "program_runs.h"

namespace {

void plain_card(PtyProgram& p, int card) {
    ASSERT_TRUE(shows(p, "reveal the answer")) << "card " << card;
    EXPECT_TRUE(pty_screen_has(p, std::to_string(card) + ".")) << "card " << card;
    press(p, "\r");
    ASSERT_TRUE(shows(p, "Press any key to continue")) << "card " << card;
    press(p, "\r");
}

// The menu "View the mini case study" / "Reveal the answer" at
// (centred, 16): frame columns 26-53, items on rows 17 and 18, the bar
// from column 27.
void case_study_card(PtyProgram& p, int card) {
    ASSERT_TRUE(shows(p, "Mini Case Study")) << "card " << card;
    ASSERT_TRUE(shows(p, "Press any key to progress")) << "card " << card;
    press(p, "\r");
    ASSERT_TRUE(shows(p, "View the mini case study")) << "card " << card;
    ASSERT_TRUE(bar_on(p, 27, 17)) << "card " << card << ": the menu opens on its first item";
    EXPECT_TRUE(pty_screen_has(p, std::to_string(card) + ".")) << "card " << card;
    press(p, KEY_DOWN);
    ASSERT_TRUE(bar_on(p, 27, 18)) << "card " << card;
    EXPECT_EQ(pty_row_text(p, 18, 28, 44), "Reveal the answer");
    press(p, "\r");
    ASSERT_TRUE(shows(p, "Press any key to continue")) << "card " << card;
    press(p, "\r");
}

}  // namespace

TEST(PtyRun, Applic2ThroughAllTwentyCards) {
    PtyProgram* p = pty_start({APPLIC2_PATH});
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(shows(*p, "1981 Exam Applications"));
    press(*p, "\r");
    for (int card = 21; card <= 40; ++card) {
        if (card >= 23 && card <= 25)
            case_study_card(*p, card);
        else
            plain_card(*p, card);
        if (HasFatalFailure()) break;
    }
    expect_normal_end(*p);
    pty_close(p);
}
