// princ4 from its first screen to its end in a real terminal: Enter on the
// introductory box, then a key on each card's reveal box and continue box,
// with the right choice seen black on green where it stands.
#include "program_runs.h"

namespace {

// Where each card's rewritten answer begins (its first row), and whether it
// carries the mark.
struct Answer {
    int card, column, row;
    bool marked;
};
constexpr Answer ANSWERS[] = {
    {71, 5, 11, true}, {72, 5, 15, true}, {73, 5, 5, true},   {74, 5, 5, true},   {75, 5, 13, true},
    {76, 5, 5, true},  {77, 5, 7, true},  {78, 5, 5, true},   {79, 5, 8, true},   {80, 5, 12, true},
    {81, 5, 5, true},  {82, 5, 10, false}, {83, 5, 15, true}, {84, 5, 13, true},  {85, 6, 7, true},
    {86, 5, 7, true},  {87, 5, 6, true},  {88, 5, 8, true},   {89, 5, 12, true},  {90, 5, 9, true},
};

}  // namespace

TEST(PtyRun, Princ4ThroughAllTwentyCards) {
    PtyProgram* p = pty_start({PRINC4_PATH});
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(shows(*p, "1981 Exam Principles"));
    EXPECT_TRUE(pty_screen_has(*p, "Flash Card Module"));
    EXPECT_EQ(pty_cell_bg(*p, 30, 9), 6) << "the brown introductory box";
    press(*p, "\r");
    for (const Answer& a : ANSWERS) {
        const std::string number = std::to_string(a.card) + ".";
        ASSERT_TRUE(shows(*p, "reveal the answer")) << "card " << a.card;
        EXPECT_TRUE(pty_screen_has(*p, number)) << "card " << a.card << pty_dump(*p);
        EXPECT_EQ(pty_cell_bg(*p, a.column, a.row), 1) << "card " << a.card << ": not yet revealed";
        press(*p, " ");
        ASSERT_TRUE(shows(*p, "Press any key to continue")) << "card " << a.card;
        EXPECT_EQ(pty_cell_bg(*p, a.column, a.row), 2) << "card " << a.card << pty_dump(*p);
        EXPECT_EQ(pty_cell_fg(*p, a.column + 6, a.row), 0) << "card " << a.card;
        EXPECT_EQ(pty_row_text(*p, a.row, a.column + 3, a.column + 5), a.marked ? "==>" : "   ")
            << "card " << a.card;
        press(*p, "\r");
    }
    expect_normal_end(*p);
    pty_close(p);
}
