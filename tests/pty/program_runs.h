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

// The end every program comes to: the screen cleared white on black.
inline void expect_normal_end(PtyProgram& p) {
    EXPECT_EQ(pty_wait_exit(p, 60000), 0) << pty_dump(p);
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(pty_row_text(p, row), std::string(80, ' ')) << "row " << row;
    EXPECT_EQ(pty_cell_bg(p, 40, 12), 0);
    EXPECT_EQ(p.mouse_mode, 0);
    EXPECT_TRUE(pty_line_mode_restored(p));
}
