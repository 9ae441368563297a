// Helpers for the whole runs of the deliverables in a pseudo-terminal.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "harness.h"

// Waits until the screen shows `text`; fails the test with the screen if not.
inline ::testing::AssertionResult shows(PtyProgram& p, const std::string& text, int timeout_ms = 30000) {
    if (pty_wait(p, [&] { return pty_screen_has(p, text); }, timeout_ms)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "never showed \"" << text << "\"" << pty_dump(p);
}

// Waits until the highlight bar of a menu (black on light grey) lies on
// the given row, from the given column.
inline ::testing::AssertionResult bar_on(PtyProgram& p, int column, int row, int timeout_ms = 30000) {
    auto on = [&] { return pty_cell_bg(p, column, row) == 7 && pty_cell_fg(p, column, row) == 0; };
    if (pty_wait(p, on, timeout_ms)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no bar at column " << column << ", row " << row << pty_dump(p);
}

inline void press(PtyProgram& p, const std::string& keys) { pty_send(p, keys); }

// Takes item `item` of a topic question's menu, whose frame stands at
// (menu_x, menu_y): the bar starts on item 1, Down moves it to the item,
// whose label the menu shows, and Enter takes it. A right choice is then
// confirmed with Enter on the red "That is Correct !" box.
inline void take_menu_item(PtyProgram& p, int number, int menu_x, int menu_y, int item, const std::string& label,
                           bool correct_box = true) {
    SCOPED_TRACE("question " + std::to_string(number));
    ASSERT_TRUE(bar_on(p, menu_x + 1, menu_y + 1));
    for (int i = 1; i < item; ++i) press(p, KEY_DOWN);
    ASSERT_TRUE(bar_on(p, menu_x + 1, menu_y + item));
    EXPECT_EQ(pty_row_text(p, menu_y + item, menu_x + 2, menu_x + 1 + int(label.size())), label);
    press(p, "\r");
    if (!correct_box) return;
    ASSERT_TRUE(shows(p, "That is Correct !"));
    EXPECT_EQ(pty_cell_bg(p, 40, 10), 4) << "the red correct box";
    press(p, "\r");
}

// The end every program comes to: the screen cleared white on black.
inline void expect_normal_end(PtyProgram& p) {
    EXPECT_EQ(pty_wait_exit(p, 60000), 0) << pty_dump(p);
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(pty_row_text(p, row), std::string(80, ' ')) << "row " << row;
    EXPECT_EQ(pty_cell_bg(p, 40, 12), 0);
    EXPECT_EQ(p.mouse_mode, 0);
    EXPECT_TRUE(pty_line_mode_restored(p));
}
