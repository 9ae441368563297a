// The PC core on the scripted backend: the console's rules, the text page,
// the BIOS cursor, the keyboard, the mouse driver, Ctrl+Break, the printer
// channel and the speaker.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "scripted.h"

namespace {

// The attribute byte holds the text colour in its low four bits and the background above them:
// text 14 on background 1 gives 0x1E, and on background 4 gives 0x4E.
constexpr uint8_t YELLOW_ON_BLUE = 0x1E;
constexpr uint8_t YELLOW_ON_RED = 0x4E;
constexpr uint8_t WHITE_ON_BLUE = 0x1F;

using Page = std::array<uint8_t, TEXT_PAGE_BYTES>;

// Columns and rows count from 1, and each cell takes two bytes, the character first and its
// attribute after it: (1,1) is 0 and (80,25) is (24*80 + 79) * 2 = 3998. The range is not checked:
// column 81 of row 5 gives the offset of column 1 of row 6, and column 81 of row 25 lies past the
// page.
uint16_t cell_offset(int column, int row) { return uint16_t(((row - 1) * SCREEN_COLUMNS + column - 1) * 2); }

// Every cell tells its row by its character and its column by its
// attribute, so a shift either way shows.
uint8_t pattern_char(int row) { return uint8_t('A' + row - 1); }
// Attributes run from 1 to 80 and characters from 'A' to 'Y', so no pattern cell is a blank and a
// cleared cell cannot pass for an untouched one.
uint8_t pattern_attr(int column) { return uint8_t(column); }

// Pokes text memory directly instead of printing, so filling the last cell cannot scroll the page.
// The tests call it inside the run, before the output under test.
void fill_pattern() {
    for (int row = 1; row <= SCREEN_ROWS; ++row)
        for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
            mem_poke(active_text_segment(), cell_offset(column, row), pattern_char(row));
            mem_poke(active_text_segment(), uint16_t(cell_offset(column, row) + 1), pattern_attr(column));
        }
}

// Builds the same picture as fill_pattern in plain memory, without going through the core. Tests
// then edit this copy with put to describe the screen they expect.
Page pattern_page() {
    Page p{};
    for (int row = 1; row <= SCREEN_ROWS; ++row)
        for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
            p[cell_offset(column, row)] = pattern_char(row);
            p[cell_offset(column, row) + 1u] = pattern_attr(column);
        }
    return p;
}

// Takes a copy of the page as it stands now. The tests call it after the run has ended, so it
// relies on the page keeping its contents until the next script_reset.
Page page_now() {
    Page p{};
    std::memcpy(p.data(), core_active_page(), p.size());
    return p;
}

// Edits an expected page only; the core's screen is not touched. Both bytes are set, so a right
// character in a wrong colour still fails the comparison.
void put(Page& p, int column, int row, uint8_t ch, uint8_t attr) {
    p[cell_offset(column, row)] = ch;
    p[cell_offset(column, row) + 1u] = attr;
}

// Lists the cells where two pages differ, for a readable failure.
std::string page_differences(const Page& expected, const Page& actual) {
    std::string out;
    int shown = 0;
    for (int row = 1; row <= SCREEN_ROWS; ++row)
        for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
            size_t i = cell_offset(column, row);
            if (expected[i] == actual[i] && expected[i + 1] == actual[i + 1]) continue;
            // The count goes up before the test, so twelve cells are listed and the thirteenth
            // difference ends the list. A scrolled page would otherwise report up to 2000 cells.
            if (++shown > 12) return out + " ...";
            // Attributes are printed in decimal: yellow on blue, 0x1E, reads as 30.
            out += " (" + std::to_string(column) + "," + std::to_string(row) + "): want '" +
                   char(expected[i]) + "'/" + std::to_string(expected[i + 1]) + " got '" + char(actual[i]) +
                   "'/" + std::to_string(actual[i + 1]) + ";";
        }
    return out;
}

void expect_page(const Page& expected) {
    Page actual = page_now();
    // GoogleTest evaluates the streamed text only when the check fails, so the list of differences
    // costs nothing on a pass.
    EXPECT_TRUE(expected == actual) << page_differences(expected, actual);
}

// Runs `body` as a program that ends normally.
int run(const std::function<void()>& body) {
    // A result of 0 also tells that the body ran to its end, since a run ended by Ctrl+Break gives
    // 255 and one that runs out of scripted input gives -1. That is why the tests check it even
    // where the exit code is not their subject. Bodies hand their findings out through variables
    // captured by reference.
    return run_program([&] {
        body();
        pc_exit(0);
    });
}

// Function 3 of the mouse interrupt answers in the same registers: button bits in bx, x in cx and
// y in dx.
MouseRegisters mouse_read() {
    MouseRegisters r{3, 0, 0, 0};
    int33(r);
    return r;
}

// Leaves ax out, as it carries the function number going in and is no part of the position or the
// buttons.
bool same_reading(const MouseRegisters& a, const MouseRegisters& b) {
    return a.bx == b.bx && a.cx == b.cx && a.dx == b.dx;
}

// Polls the driver as a program does until its answer changes. A poll that
// spins instead of waiting for input shows as more than a few readings.
MouseRegisters mouse_poll_change(const MouseRegisters& last, int& readings) {
    for (;;) {
        // The count belongs to the caller and adds up over several calls, so the limit of 1000
        // covers them together. On reaching it the unchanged reading is returned, which lets the
        // caller's checks fail instead of hanging the test.
        MouseRegisters now = mouse_read();
        ++readings;
        if (!same_reading(now, last) || readings > 1000) return now;
    }
}

// The registers are unsigned, so a negative coordinate is passed in two's complement: -8 arrives
// as 65528.
void mouse_set(uint16_t x, uint16_t y) {
    MouseRegisters r{4, 0, x, y};
    int33(r);
}

class Platform : public ::testing::Test {
protected:
    // Runs once for each test, not for each case in a test's own loop. Tests that loop over cases
    // call script_reset again, or input, cursor and screen would carry over from the case before.
    void SetUp() override { script_reset(); }
};

// ---- console writes ------------------------------------------------------------

struct Piece {
    // The cell of the first character. Text that wraps is listed as one piece for each row, so the
    // expected place of every part can be read off the table.
    int column, row;
    std::string text;
};

// The string starts at (x, y) on a patterned screen with no window set. The cursor fields give the
// place after the last character, and an empty list of pieces means that the page must not change
// at all.
struct WriteCase {
    const char* name;
    int x, y;
    std::string text;
    std::vector<Piece> shown;  // what changes on the patterned screen
    int cursor_x, cursor_y;
    unsigned bells;
};

// Keeps the test list readable: the case by its name, not its bytes.
void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

// The first two cases fix the moment of wrapping. Ten characters from column 70 fill 70 to 79 and
// leave the cursor in column 80; from column 71 they fill 71 to 80 and the cursor is at once in
// column 1 of row 6, without waiting for another character. The same rule makes a write into the
// last cell of the screen scroll straight away.
const WriteCase WRITE_CASES[] = {
    {"piece ending in column 79 stays on its row", 70, 5, "0123456789", {{70, 5, "0123456789"}}, 80, 5, 0},
    {"write into column 80 moves to the next row", 71, 5, "0123456789", {{71, 5, "0123456789"}}, 1, 6, 0},
    {"text past column 80 goes on at column 1", 75, 5, "ABCDEFGH", {{75, 5, "ABCDEF"}, {1, 6, "GH"}}, 3, 6, 0},
    {"full row from column 1", 1, 12, std::string(80, 'x'), {{1, 12, std::string(80, 'x')}}, 1, 13, 0},
    {"column 79 on row 25 does not scroll", 70, 25, "0123456789", {{70, 25, "0123456789"}}, 80, 25, 0},
    {"carriage return goes to column 1", 10, 5, "abc\r", {{10, 5, "abc"}}, 1, 5, 0},
    {"line feed keeps the column", 10, 5, "abc\n", {{10, 5, "abc"}}, 13, 6, 0},
    {"CR LF starts the next row", 10, 5, "ab\r\ncd", {{10, 5, "ab"}, {1, 6, "cd"}}, 3, 6, 0},
    {"backspace backs up without erasing", 10, 5, "abc\b", {{10, 5, "abc"}}, 12, 5, 0},
    {"backspace then a character overwrites", 10, 5, "abc\bX", {{10, 5, "abX"}}, 13, 5, 0},
    {"backspace at column 1 stays", 1, 5, "\b\bq", {{1, 5, "q"}}, 2, 5, 0},
    {"backspace does not go back to the row above", 1, 6, "\b", {}, 1, 6, 0},
    {"bell rings and does not move the cursor", 10, 5, "a\ab", {{10, 5, "ab"}}, 12, 5, 1},
    {"bell in the last cell neither moves nor scrolls", 80, 25, "\a\a", {}, 80, 25, 2},
};

// A fixture of its own because the cases come in as test parameters; it needs the same fresh
// script as Platform.
class ConsoleWrite : public ::testing::TestWithParam<WriteCase> {
protected:
    void SetUp() override { script_reset(); }
};

TEST_P(ConsoleWrite, ShowsTextAndMovesCursor) {
    const WriteCase& c = GetParam();
    int where_x = 0, where_y = 0;
    EXPECT_EQ(run([&] {
                  // The pattern goes in before the write, so anything the write disturbs shows up.
                  // Text 14 on background 1 is the attribute the expected pieces are drawn in.
                  fill_pattern();
                  con_text_color(14);
                  con_text_background(1);
                  con_goto(c.x, c.y);
                  con_write(c.text);
                  // The console's own idea of the cursor is read while the program runs; the
                  // screen's cursor is read after it. With no window both count from the screen's
                  // corner, so one pair of expected values serves for both.
                  where_x = con_where_x();
                  where_y = con_where_y();
              }),
              0);
    Page expected = pattern_page();
    // Only the listed cells change from the pattern. A stray blank, such as one left by an erasing
    // backspace, fails the page comparison.
    for (const Piece& p : c.shown)
        for (size_t i = 0; i < p.text.size(); ++i)
            put(expected, p.column + int(i), p.row, uint8_t(p.text[i]), YELLOW_ON_BLUE);
    expect_page(expected);
    EXPECT_EQ(where_x, c.cursor_x);
    EXPECT_EQ(where_y, c.cursor_y);
    EXPECT_EQ(cursor_column(), c.cursor_x);
    EXPECT_EQ(cursor_row(), c.cursor_y);
    EXPECT_TRUE(cursor_visible());
    EXPECT_EQ(script_bells(), c.bells);
}

// Each case becomes a test of its own, named after its text. GoogleTest accepts only letters,
// digits and underscores there and wants the names unique, so two case names must differ in more
// than their punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, ConsoleWrite, ::testing::ValuesIn(WRITE_CASES),
                         [](const ::testing::TestParamInfo<WriteCase>& info) {
                             std::string name;
                             // The cast keeps a negative char out of isalnum, where it would be
                             // undefined behaviour. "CR LF starts the next row" becomes
                             // "CR_LF_starts_the_next_row".
                             for (const char* p = info.param.name; *p; ++p)
                                 name += (std::isalnum(uint8_t(*p)) ? *p : '_');
                             return name;
                         });

// The last cell of the screen, or a line feed on the last row, scrolls the
// whole screen: row 1 is lost, row 25 comes up blank in the attribute in force.
TEST_F(Platform, LastRowScrollsWholeScreen) {
    // All cases start on row 25 and scroll once, and differ in where the cursor ends up. 'Z' in
    // column 80 wraps to column 1; after 'Z' in column 10 a bare line feed keeps column 11, while
    // CR LF goes to column 1.
    struct Case {
        int x;
        std::string text;
        int written_column;
        int cursor_x;  // on row 25
    };
    const Case cases[] = {{80, "Z", 80, 1}, {10, "Z\n", 10, 11}, {10, "Z\r\n", 10, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        script_reset();
        EXPECT_EQ(run([&] {
                      fill_pattern();
                      con_text_color(14);
                      con_text_background(4);
                      con_goto(c.x, 25);
                      con_write(c.text);
                  }),
                  0);
        Page expected{};
        // Row 1 now shows what row 2 held, 'B', and row 24 shows the 'Y' of row 25. The attributes
        // move with their rows, and being numbered by column they stay the same down each column.
        for (int row = 1; row <= 24; ++row)
            for (int column = 1; column <= 80; ++column)
                put(expected, column, row, pattern_char(row + 1), pattern_attr(column));
        // Comes after the loop because it replaces one of the cells just moved up: 'Z' was written
        // on row 25 and scrolled to row 24 with the rest.
        put(expected, c.written_column, 24, 'Z', YELLOW_ON_RED);
        for (int column = 1; column <= 80; ++column) put(expected, column, 25, ' ', YELLOW_ON_RED);
        expect_page(expected);
        EXPECT_EQ(cursor_row(), 25);
        EXPECT_EQ(cursor_column(), c.cursor_x);
    }
}

TEST_F(Platform, WritelnEndsTheLine) {
    // The first call prints at column 30 and goes to row 11, the second prints nothing and goes to
    // row 12. Row 10 is read one column past the text, to show that the line end left no character
    // behind.
    EXPECT_EQ(run([] {
                  con_goto(30, 10);
                  con_writeln("end");
                  con_writeln();
              }),
              0);
    EXPECT_EQ(row_text(10, 30, 33), "end ");
    EXPECT_EQ(cursor_column(), 1);
    EXPECT_EQ(cursor_row(), 12);
}

// ---- colours -------------------------------------------------------------------

TEST_F(Platform, TextAndBackgroundColourBits) {
    // The steps build on each other, so attr is the whole attribute after this step and all those
    // before it. Setting background 14 on 0x9E keeps the blink bit and the text, 0x8E, and puts 14
    // & 7 = 6 into bits 4-6, giving 0xEE. Moving or removing a step changes the values expected
    // after it.
    struct Step {
        bool background;
        uint8_t value;
        uint8_t attr;
    };
    // From the start-up attribute 07h (light grey on black).
    const Step steps[] = {
        {false, 14, 0x0E},        // yellow into bits 0-3
        {true, 1, 0x1E},          // blue behind it, text kept
        {false, 14 + 128, 0x9E},  // blink into bit 7
        {true, 14, 0xEE},         // 14 keeps bits 0-2: 6 (brown); blink and text kept
        {false, 15, 0x6F},        // a plain colour clears blink, keeps the background
        {true, 7, 0x7F},
        {false, 0, 0x70},
        {true, 0, 0x00},
        {false, 1 + 128, 0x81},
        {true, 15, 0xF1},  // 15 shows as 7, blink kept
        {true, 8, 0x81},   // 8 shows as 0
        {false, 4, 0x04},
        {true, 14, 0x64},  // brown, and no blink from the background's bit 3
        {true, 9, 0x14},
    };
    std::vector<uint8_t> attrs;
    EXPECT_EQ(run([&] {
                  // The start-up attribute takes index 0, so the result of step i is found at i +
                  // 1.
                  attrs.push_back(con_text_attr());
                  int column = 1;
                  for (const Step& s : steps) {
                      if (s.background)
                          con_text_background(s.value);
                      else
                          con_text_color(s.value);
                      attrs.push_back(con_text_attr());
                      // Each step writes in its own column of row 1, so the final check also
                      // proves that later colour changes leave cells already written alone.
                      con_goto(column++, 1);
                      con_write("*");
                  }
              }),
              0);
    // Stops the test here if the run was cut short, as the loop below would index past the end of
    // the list.
    ASSERT_EQ(attrs.size(), std::size(steps) + 1);
    EXPECT_EQ(attrs[0], 0x07);
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(attrs[i + 1], steps[i].attr);
        EXPECT_EQ(cell_char(int(i) + 1, 1), '*');
        EXPECT_EQ(cell_attr(int(i) + 1, 1), steps[i].attr);
    }
}

// ---- output windows ------------------------------------------------------------

struct Rect {
    // Both corners belong to the window, so its width is x2 - x1 + 1: columns 11 to 30 are 20
    // columns.
    int x1, y1, x2, y2;
};

// Covers the full screen, windows touching its edges, and the narrow shapes where an off-by-one
// shows first: a single column, a single row and a single cell.
const Rect WINDOWS[] = {
    {1, 1, 80, 25}, {11, 6, 30, 9}, {61, 1, 80, 3}, {1, 23, 80, 25}, {5, 5, 5, 10}, {3, 14, 50, 14}, {40, 12, 40, 12},
};

// Takes screen coordinates, not window ones, and counts all four edges as inside.
bool inside(const Rect& w, int column, int row) {
    return column >= w.x1 && column <= w.x2 && row >= w.y1 && row <= w.y2;
}

// Clearing fills the window alone in the attribute in force and homes the
// cursor there; con_goto counts from the window's corner and ignores a place
// outside it.
TEST_F(Platform, WindowClearAndGoto) {
    for (const Rect& w : WINDOWS) {
        SCOPED_TRACE(testing::Message() << w.x1 << "," << w.y1 << "-" << w.x2 << "," << w.y2);
        script_reset();
        const int width = w.x2 - w.x1 + 1, height = w.y2 - w.y1 + 1;
        struct Place {
            int abs_x, abs_y, where_x, where_y;
        };
        std::vector<Place> places;
        // Records the screen's cursor and the window's count together, so each place is checked in
        // both systems.
        auto note = [&] { places.push_back({cursor_column(), cursor_row(), con_where_x(), con_where_y()}); };
        EXPECT_EQ(run([&] {
                      fill_pattern();
                      con_text_color(14);
                      con_text_background(4);
                      con_window(w.x1, w.y1, w.x2, w.y2);
                      // Moves off the home position first. con_window has already put the cursor
                      // there, so otherwise the check after con_clear would pass even if clearing
                      // did not move it.
                      con_goto(width, height);
                      con_clear();
                      note();  // 0: home after clearing
                      con_goto(width, height);
                      note();  // 1: the far corner
                      con_goto(width + 1, 1);
                      note();  // 2-6: outside, no effect
                      con_goto(1, height + 1);
                      note();
                      con_goto(0, 1);
                      note();
                      con_goto(1, 0);
                      note();
                      con_goto(-3, -3);
                      note();
                  }),
                  0);
        // Clearing may touch the cells of the window and no others; the pattern outside must
        // survive in both bytes.
        Page expected = pattern_page();
        for (int row = 1; row <= 25; ++row)
            for (int column = 1; column <= 80; ++column)
                if (inside(w, column, row)) put(expected, column, row, ' ', YELLOW_ON_RED);
        expect_page(expected);
        ASSERT_EQ(places.size(), 7u);
        EXPECT_EQ(places[0].abs_x, w.x1);
        EXPECT_EQ(places[0].abs_y, w.y1);
        EXPECT_EQ(places[0].where_x, 1);
        EXPECT_EQ(places[0].where_y, 1);
        // Place 1 is the far corner, and places 2 to 6 must repeat it because every con_goto after
        // it aims outside the window. A clamped move would also be caught: from the corner of a 20
        // by 4 window, con_goto(1, 5) must not end in column 1.
        for (size_t i = 1; i < places.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(places[i].abs_x, w.x2);
            EXPECT_EQ(places[i].abs_y, w.y2);
            EXPECT_EQ(places[i].where_x, width);
            EXPECT_EQ(places[i].where_y, height);
        }
    }
}

TEST_F(Platform, WindowPlacesCursorAtItsCorner) {
    int x = 0, y = 0;
    EXPECT_EQ(run([&] {
                  // Starts the cursor outside the window to come, at a place that con_window has
                  // to change.
                  con_goto(50, 20);
                  con_window(11, 6, 30, 9);
                  x = con_where_x();
                  y = con_where_y();
              }),
              0);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 1);
    EXPECT_EQ(cursor_column(), 11);
    EXPECT_EQ(cursor_row(), 6);
}

// A window of 20 columns by 4 rows at (11,6)-(30,9).
TEST_F(Platform, WindowWrapsAtItsRightEdge) {
    int x = 0, y = 0;
    EXPECT_EQ(run([&] {
                  fill_pattern();
                  con_text_color(14);
                  con_text_background(1);
                  con_window(11, 6, 30, 9);
                  // Window column 18 is screen column 28, so three letters fit up to column 30 and
                  // 'D' starts the next row at column 11, the window's left edge and not the
                  // screen's. After 'F' the cursor is in window column 4, screen column 14.
                  con_goto(18, 1);
                  con_write("ABCDEF");
                  x = con_where_x();
                  y = con_where_y();
              }),
              0);
    Page expected = pattern_page();
    put(expected, 28, 6, 'A', YELLOW_ON_BLUE);
    put(expected, 29, 6, 'B', YELLOW_ON_BLUE);
    put(expected, 30, 6, 'C', YELLOW_ON_BLUE);
    put(expected, 11, 7, 'D', YELLOW_ON_BLUE);
    put(expected, 12, 7, 'E', YELLOW_ON_BLUE);
    put(expected, 13, 7, 'F', YELLOW_ON_BLUE);
    expect_page(expected);
    EXPECT_EQ(x, 4);
    EXPECT_EQ(y, 2);
    EXPECT_EQ(cursor_column(), 14);
    EXPECT_EQ(cursor_row(), 7);
}

TEST_F(Platform, WindowScrollsOnlyItself) {
    // x, y and text_column are counted within the window. Each case scrolls it once, either by
    // filling the last cell or by a line feed on the last row.
    struct Case {
        const char* name;
        int x, y;
        std::string text;
        int text_column;  // window column where the text starts
    };
    const Case cases[] = {
        {"write into the window's last cell", 20, 4, "X", 20},
        {"line feed on the window's last row", 5, 4, "X\r\n", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script_reset();
        int x = 0, y = 0;
        EXPECT_EQ(run([&] {
                      fill_pattern();
                      con_text_color(14);
                      con_text_background(4);
                      con_window(11, 6, 30, 9);
                      con_clear();
                      // Labels each window row so the scroll can be followed. "row4" covers
                      // columns 1 to 4 of the last row, too short to reach the last cell and
                      // scroll early.
                      for (int row = 1; row <= 4; ++row) {
                          con_goto(1, row);
                          con_write("row" + std::to_string(row));
                      }
                      // The colours change after the window was cleared, so the blank row brought
                      // in by the scroll tells whether it takes the attribute in force now or the
                      // one used for clearing.
                      con_text_color(15);
                      con_text_background(1);
                      con_goto(c.x, c.y);
                      con_write(c.text);
                      x = con_where_x();
                      y = con_where_y();
                  }),
                  0);
        Page expected = pattern_page();
        for (int row = 6; row <= 9; ++row)
            for (int column = 11; column <= 30; ++column) put(expected, column, row, ' ', YELLOW_ON_RED);
        // After one scroll screen row 6 shows "row2" and row 8 shows "row4"; "row1" is gone.
        for (int row = 6; row <= 8; ++row) {
            std::string text = "row" + std::to_string(row - 4);
            for (size_t i = 0; i < text.size(); ++i) put(expected, 11 + int(i), row, uint8_t(text[i]), YELLOW_ON_RED);
        }
        // Window column 20 is screen column 30. The text was written on row 9 and moved up to row
        // 8 with the scroll; in the second case it stands in column 15, just behind "row4" in 11
        // to 14.
        put(expected, 10 + c.text_column, 8, 'X', WHITE_ON_BLUE);
        for (int column = 11; column <= 30; ++column) put(expected, column, 9, ' ', WHITE_ON_BLUE);
        expect_page(expected);
        EXPECT_EQ(x, 1);
        EXPECT_EQ(y, 4);
    }
}

TEST_F(Platform, WindowControlCharacters) {
    std::vector<std::pair<int, int>> where;
    auto note = [&] { where.emplace_back(con_where_x(), con_where_y()); };
    EXPECT_EQ(run([&] {
                  con_window(11, 6, 30, 9);
                  con_goto(5, 2);
                  con_write("\r");
                  note();  // CR: the window's column 1
                  con_write("\b");
                  note();  // backspace at the window's left edge stays
                  // Window place (7,2) goes to (7,3) on the line feed. On the screen that is
                  // column 10 + 7 = 17 and row 5 + 3 = 8, as checked at the end.
                  con_goto(7, 2);
                  con_write("\n");
                  note();  // LF: same column, next row
              }),
              0);
    ASSERT_EQ(where.size(), 3u);
    EXPECT_EQ(where[0], std::make_pair(1, 2));
    EXPECT_EQ(where[1], std::make_pair(1, 2));
    EXPECT_EQ(where[2], std::make_pair(7, 3));
    EXPECT_EQ(cursor_column(), 17);
    EXPECT_EQ(cursor_row(), 8);
}

// ---- the text page -------------------------------------------------------------

TEST_F(Platform, TextPageFollowsVideoModeByte) {
    struct Case {
        // segment is where output must land for this mode; other is the page that must be left as
        // it was at the start.
        uint8_t mode;
        uint16_t segment, other;
    };
    const Case cases[] = {
        {3, COLOR_TEXT_SEGMENT, MONO_TEXT_SEGMENT},
        {7, MONO_TEXT_SEGMENT, COLOR_TEXT_SEGMENT},
        {2, COLOR_TEXT_SEGMENT, MONO_TEXT_SEGMENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        ScriptOptions options;
        options.video_mode = c.mode;
        // The mode has to be in the options given to the reset, since the program reads the mode
        // byte and the segment from its first lines on.
        script_reset(options);
        uint8_t mode_byte = 0;
        uint16_t segment = 0;
        EXPECT_EQ(run([&] {
                      // 0040:0049 is the byte in which the BIOS keeps the current video mode.
                      mode_byte = mem_peek(0x0040, 0x0049);
                      segment = active_text_segment();
                      con_text_color(14);
                      con_text_background(1);
                      con_goto(2, 3);
                      con_write("Hi");
                      con_goto(80, 25);
                      con_write("!");  // scrolls the page in that segment
                  }),
                  0);
        EXPECT_EQ(mode_byte, c.mode);
        EXPECT_EQ(segment, c.segment);
        // (2,3) moved up to (2,2) with the scroll: offset ((2-1)*80 + 1) * 2 = 162.
        EXPECT_EQ(mem_peek(c.segment, 162), 'H');
        EXPECT_EQ(mem_peek(c.segment, 163), YELLOW_ON_BLUE);
        EXPECT_EQ(mem_peek(c.segment, 164), 'i');
        // (80,25) moved up to (80,24): offset (23*80 + 79) * 2 = 3838.
        EXPECT_EQ(mem_peek(c.segment, 3838), '!');
        EXPECT_EQ(mem_peek(c.segment, 3999), YELLOW_ON_BLUE);  // the new blank last row
        EXPECT_EQ(cell_char(2, 2), 'H');
        // The page not in use must still be blank, spaces in attribute 07h. ASSERT stops at the
        // first wrong cell instead of reporting thousands.
        for (uint16_t off = 0; off < TEXT_PAGE_BYTES; off += 2) {
            ASSERT_EQ(mem_peek(c.other, off), ' ') << off;
            ASSERT_EQ(mem_peek(c.other, uint16_t(off + 1)), 0x07) << off;
        }
    }
}

// ---- the BIOS cursor service -----------------------------------------------------

TEST_F(Platform, BiosCursorParksBelowScreen) {
    struct Seen {
        bool visible;
        int where_x, where_y, column, row;
    };
    std::vector<Seen> seen;
    auto note = [&] { seen.push_back({cursor_visible(), con_where_x(), con_where_y(), cursor_column(), cursor_row()}); };
    script_key('k');
    EXPECT_EQ(run([&] {
                  // The arguments are page, row and column, with row and column counted from 0.
                  // Row 25 is therefore one below the last, which the console reports as row 26,
                  // with the cursor hidden.
                  bios_set_cursor(0, 25, 0);
                  note();
                  kbd_read_key();  // the screen is shown with the cursor parked
                  con_goto(5, 7);
                  note();
                  // Row 4 and column 9 counted from 0 are column 10 of row 5 in the console's
                  // count.
                  bios_set_cursor(0, 4, 9);
                  note();
                  con_window(11, 6, 30, 9);
                  // The cursor goes to column 13, row 7 of the screen whatever the window is. The
                  // window starts at (11,6), so the console then reports 13 - 10 = 3 and 7 - 5 =
                  // 2.
                  bios_set_cursor(0, 6, 12);  // the BIOS counts from the screen's corner
                  note();
              }),
              0);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_FALSE(seen[0].visible);
    EXPECT_EQ(seen[0].where_x, 1);
    EXPECT_EQ(seen[0].where_y, 26);
    EXPECT_EQ(seen[0].row, 26);
    ASSERT_EQ(script_snapshots().size(), 1u);
    EXPECT_EQ(script_snapshots()[0].cursor_row, 26);
    EXPECT_TRUE(seen[1].visible);
    EXPECT_EQ(seen[1].column, 5);
    EXPECT_EQ(seen[1].row, 7);
    EXPECT_TRUE(seen[2].visible);
    EXPECT_EQ(seen[2].where_x, 10);
    EXPECT_EQ(seen[2].where_y, 5);
    EXPECT_TRUE(seen[3].visible);
    EXPECT_EQ(seen[3].column, 13);
    EXPECT_EQ(seen[3].row, 7);
    EXPECT_EQ(seen[3].where_x, 3);
    EXPECT_EQ(seen[3].where_y, 2);
}

// A box parks the cursor while the screen around it must stay put: output
// there shows nowhere and scrolls nothing.
TEST_F(Platform, OutputAtParkedCursorChangesNothing) {
    EXPECT_EQ(run([] {
                  fill_pattern();
                  bios_set_cursor(0, 25, 0);
                  // A hundred characters are more than a row holds, so wrapping is put to the test
                  // here as well as the line end that follows.
                  con_write(std::string(100, 'x'));
                  con_writeln("y");
              }),
              0);
    expect_page(pattern_page());
    EXPECT_FALSE(cursor_visible());
}

// ---- keyboard --------------------------------------------------------------------

TEST_F(Platform, ExtendedKeyGivesZeroThenScanCode) {
    // One scripted special key answers two reads, 0 and then the scan code. After the 0 the key
    // test gives 1, because the second half is already there. After the scan code it gives 0,
    // though 'a' is next in the script: a scripted key arrives when the program waits for input,
    // not when it merely tests.
    script_extended(SCAN_UP);
    script_key('a');
    script_extended(SCAN_RIGHT);
    std::vector<int> got;
    EXPECT_EQ(run([&] {
                  got.push_back(kbd_read_key());
                  got.push_back(kbd_key_pressed());
                  got.push_back(kbd_read_key());
                  got.push_back(kbd_key_pressed());
                  got.push_back(kbd_read_key());
                  got.push_back(kbd_read_key());
                  got.push_back(kbd_read_key());
              }),
              0);
    EXPECT_EQ(got, (std::vector<int>{0, 1, SCAN_UP, 0, 'a', 0, SCAN_RIGHT}));
    EXPECT_EQ(script_snapshots().size(), 3u);  // one wait per item
}

TEST_F(Platform, KeyArrivingDuringDelayIsWaiting) {
    // The key arrives while the program sleeps, so the test before the delay gives 0. The two
    // tests after it both give 1, as testing does not take the key, and the read then gets it
    // without waiting, which is why no snapshot is made.
    script_key_during_next_wait('x');
    std::vector<int> got;
    EXPECT_EQ(run([&] {
                  got.push_back(kbd_key_pressed());
                  clk_delay(5);
                  got.push_back(kbd_key_pressed());
                  got.push_back(kbd_key_pressed());
                  got.push_back(kbd_read_key());
                  got.push_back(kbd_key_pressed());
              }),
              0);
    EXPECT_EQ(got, (std::vector<int>{0, 1, 1, 'x', 0}));
    EXPECT_TRUE(script_snapshots().empty());
}

TEST_F(Platform, ScriptRunningOutEndsRunWithScreenShown) {
    // The read finds no input left, and the run ends with -1 instead of hanging. A snapshot is
    // still taken at that wait, so the last screen can be examined.
    EXPECT_EQ(run([] {
                  con_write("Ready");
                  kbd_read_key();
              }),
              -1);
    ASSERT_EQ(script_snapshots().size(), 1u);
    EXPECT_EQ(script_snapshots()[0].text(1, 1, 6), "Ready ");
    EXPECT_EQ(script_snapshots()[0].cursor_column, 6);
    EXPECT_EQ(script_snapshots()[0].cursor_row, 1);
}

TEST_F(Platform, LineReadEchoesAndEditsLine) {
    // The backspace takes 'b' back, the arrow and the escape character (27) add nothing, and 'c'
    // then lands in the column where 'b' stood. The carriage return ends the line and moves the
    // cursor on, but is not part of the string returned.
    script_keys("ab");
    script_key(8);
    script_extended(SCAN_LEFT);  // no place in a line
    script_key(27);
    script_keys("c\r");
    std::string line;
    EXPECT_EQ(run([&] {
                  fill_pattern();
                  con_text_color(14);
                  con_text_background(1);
                  con_goto(5, 3);
                  line = con_read_line();
              }),
              0);
    EXPECT_EQ(line, "ac");
    Page expected = pattern_page();
    put(expected, 5, 3, 'a', YELLOW_ON_BLUE);
    put(expected, 6, 3, 'c', YELLOW_ON_BLUE);
    expect_page(expected);
    EXPECT_EQ(cursor_column(), 1);
    EXPECT_EQ(cursor_row(), 4);
}

// ---- mouse driver -------------------------------------------------------------------

TEST_F(Platform, MouseVectorTellsWhetherDriverIsThere) {
    // A program finds a driver where the vector is neither null nor pointing at a bare IRET; each
    // case sets up one of the three situations.
    struct Case {
        MouseVector kind;
        bool null_vector;
        bool target_is_iret;
    };
    const Case cases[] = {
        {MouseVector::Null, true, false},
        {MouseVector::Iret, false, true},
        {MouseVector::Driver, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        ScriptOptions options;
        options.mouse = c.kind;
        script_reset(options);
        // Starts at a value that is not null, so a body that did not run cannot pass for a null
        // vector.
        uint16_t offset = 0xFFFF, segment = 0xFFFF;
        uint8_t first_byte = 0;
        EXPECT_EQ(run([&] {
                      // Each interrupt vector takes four bytes, so that of interrupt 33h is at
                      // 0x33 * 4 = 0xCC: the offset in the first word and the segment in the
                      // second, low byte first.
                      offset = uint16_t(mem_peek(0, 0xCC) | mem_peek(0, 0xCD) << 8);
                      segment = uint16_t(mem_peek(0, 0xCE) | mem_peek(0, 0xCF) << 8);
                      first_byte = mem_peek(segment, offset);
                  }),
                  0);
        EXPECT_EQ(segment == 0 && offset == 0, c.null_vector);
        // With a null vector the byte read is just whatever lies at address 0, so it is not
        // judged.
        if (!c.null_vector) {
            EXPECT_EQ(first_byte == IRET_OPCODE, c.target_is_iret);
        }
    }
}

TEST_F(Platform, MouseReadReportsPositionAndButtons) {
    // Five reports are queued, and the five polls in the body must each see exactly one. The first
    // flag shows as bit 0 of bx and the second as bit 1, so both together read 3.
    script_mouse_buttons(true, false);
    script_mouse_buttons(false, true);
    script_mouse_buttons(true, true);
    script_mouse_buttons(false, false);
    script_mouse_move(16, -8);
    std::vector<MouseRegisters> answers;
    int readings = 0;
    EXPECT_EQ(run([&] {
                  mouse_set(320, 96);
                  // The first reading is the starting point: it gives the position just set with
                  // no button down, and takes nothing from the script.
                  answers.push_back(mouse_read());
                  for (int i = 0; i < 5; ++i) answers.push_back(mouse_poll_change(answers.back(), readings));
              }),
              0);
    struct Want {
        uint16_t bx, cx, dx;
    };
    const Want want[] = {{0, 320, 96}, {1, 320, 96}, {2, 320, 96}, {3, 320, 96}, {0, 320, 96}, {0, 336, 88}};
    ASSERT_EQ(answers.size(), std::size(want));
    for (size_t i = 0; i < answers.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(answers[i].bx, want[i].bx);
        EXPECT_EQ(answers[i].cx, want[i].cx);
        EXPECT_EQ(answers[i].dx, want[i].dx);
    }
    // One wait per report, and the poll does not spin between them.
    EXPECT_EQ(script_snapshots().size(), 5u);
    // Allows three readings for each report on average. A reading that returned at once without
    // waiting would run far past this.
    EXPECT_LE(readings, 5 * 3);
    EXPECT_EQ(script_pending_items(), 0u);
}

// A key typed while the mouse is polled must not be held up by a reading
// that waits for the mouse, where the loop reads the keyboard too; a loop
// that reads only the mouse cannot take the key, and waits for the mouse.
TEST_F(Platform, MouseReadWaitsWhileKeyIsWaitingOnlyWhereTheLoopCannotTakeIt) {
    // The key arrives during the delay and the mouse move is still in the script. Where the loop
    // tests the keyboard, all five readings stay at 320, the move remains pending and the key is
    // read with no wait. Where it does not, a reading waits once and takes the move to 328, and
    // the key is still there for the read at the end.
    struct Case {
        bool loop_reads_keyboard;
        int cx_after_loop, pending_after_loop;
        size_t waits;
    };
    for (const Case& c : {Case{true, 320, 1, 0}, Case{false, 328, 0, 1}}) {
        SCOPED_TRACE(c.loop_reads_keyboard);
        script_reset();
        script_key_during_next_wait('k');
        script_mouse_move(8, 0);
        std::vector<int> got;
        EXPECT_EQ(run([&] {
                      mouse_set(320, 96);
                      got.push_back(mouse_read().cx);
                      clk_delay(1);
                      MouseRegisters now{};
                      for (int i = 0; i < 5; ++i) {
                          now = mouse_read();
                          if (now.cx != 320) break;
                          if (c.loop_reads_keyboard) kbd_key_pressed();
                      }
                      got.push_back(now.cx);
                      got.push_back(int(script_pending_items()));
                      got.push_back(kbd_read_key());
                  }),
                  0);
        EXPECT_EQ(got, (std::vector<int>{320, c.cx_after_loop, c.pending_after_loop, 'k'}));
        EXPECT_EQ(script_snapshots().size(), c.waits);
    }
}

// The wait for a release ends with the release; the move made while the
// button was held must be seen by the poll that follows, before the key
// typed after it.
TEST_F(Platform, MouseMoveBehindReleaseSeenBeforeNextInput) {
    // The order of the script matters: press, move, release, key. The first loop ends at the press
    // and the second at the release, so the move between them can have passed unseen by the
    // program.
    script_mouse_buttons(true, false);
    script_mouse_move(0, -9);
    script_mouse_buttons(false, false);
    script_key('k');
    bool moved = false, key = false;
    EXPECT_EQ(run([&] {
                  mouse_set(320, 100);
                  while (!(mouse_read().bx & 1)) {
                  }
                  while (mouse_read().bx & 1) {
                  }
                  for (;;) {
                      // The pointer started at 100 and moved by -9, so 91 is already below 92. The
                      // mouse is read before the keyboard, and the move has to show before the key
                      // does.
                      if (mouse_read().dx < 92) {
                          moved = true;
                          break;
                      }
                      if (kbd_key_pressed()) {
                          key = true;
                          break;
                      }
                  }
              }),
              0);
    EXPECT_TRUE(moved);
    EXPECT_FALSE(key);
    // The key is the one item left, so polling for the move did not take it.
    EXPECT_EQ(script_pending_items(), 1u);
}

TEST_F(Platform, MouseSetPositionClamps) {
    // x is held to 0..632 and y to 0..192, the units of the last cell's corner at 8 units a cell:
    // 79 * 8 and 24 * 8. The value -8 travels as 65528 and must end at 0; read as unsigned it
    // would end at 632.
    struct Case {
        uint16_t cx, dx;
        uint16_t x, y;
    };
    const Case cases[] = {
        {320, 96, 320, 96},
        {0, 0, 0, 0},
        {632, 192, 632, 192},
        {633, 193, 632, 192},
        {700, 300, 632, 192},
        {uint16_t(-8), uint16_t(-1), 0, 0},  // the driver's registers are signed
        {uint16_t(-32768), 32767, 0, 192},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cx << "," << c.dx);
        script_reset();
        MouseRegisters got{};
        EXPECT_EQ(run([&] {
                      mouse_set(c.cx, c.dx);
                      got = mouse_read();
                  }),
                  0);
        EXPECT_EQ(got.cx, c.x);
        EXPECT_EQ(got.dx, c.y);
    }
}

TEST_F(Platform, MouseMotionMovesPointerWithinRange) {
    // The limit applies at each move and the excess is not remembered. From (8,8) the first move
    // stops at (0,0), the second at (632,192), and -16 then gives 616 at once.
    script_mouse_move(-80, -80);
    script_mouse_move(1000, 1000);
    script_mouse_move(-16, 0);
    script_mouse_move(0, -24);
    std::vector<std::pair<int, int>> at;
    EXPECT_EQ(run([&] {
                  mouse_set(8, 8);
                  MouseRegisters r = mouse_read();
                  int readings = 0;
                  for (int i = 0; i < 4; ++i) {
                      r = mouse_poll_change(r, readings);
                      at.emplace_back(r.cx, r.dx);
                  }
              }),
              0);
    EXPECT_EQ(at, (std::vector<std::pair<int, int>>{{0, 0}, {632, 192}, {616, 192}, {616, 168}}));
}

// Terminal reports give absolute cells; the pointer moves by the change, 8
// units a cell, from wherever the driver has put it.
TEST_F(Platform, MouseCellReportsMovePointerByChange) {
    std::vector<std::pair<int, int>> at;
    auto note = [&] { at.emplace_back(core_mouse_x(), core_mouse_y()); };
    EXPECT_EQ(run([&] {
                  mouse_set(320, 96);
                  // With no cell known before it there is no change to apply, so the pointer
                  // stays. The next report, two cells right and one up, adds 16 and takes away 8,
                  // giving (336,88).
                  core_mouse_cell(10, 5);  // first report: origin only
                  note();
                  core_mouse_cell(12, 4);
                  note();
                  mouse_set(320, 96);  // home again; the terminal cell stays where it is
                  core_mouse_cell(13, 4);
                  note();
                  // Drops the remembered cell, so the next report is an origin again. Without this
                  // the step from (13,4) to (40,20) would move the pointer.
                  core_forget_mouse_cell();
                  core_mouse_cell(40, 20);
                  note();
                  // In units that is 312 left and 152 up: 320 - 312 = 16 for x, when the pointer
                  // is at 328 before it, and 96 - 152 stops at 0. The last report then adds 8 to
                  // each.
                  core_mouse_cell(1, 1);  // 39 cells left, 19 up: y stops at 0
                  note();
                  core_mouse_cell(2, 2);
                  note();
              }),
              0);
    EXPECT_EQ(at, (std::vector<std::pair<int, int>>{
                      {320, 96}, {336, 88}, {328, 96}, {328, 96}, {16, 0}, {24, 8}}));
}

// ---- Ctrl+Break ---------------------------------------------------------------------

enum class MeetsBreak { KeyRead, LineRead, KeyTest, Write, WriteChar, Writeln };

// Names the call in which the program meets the break; the echo, the exit code and the cursor must
// be the same for all of them.
struct BreakCase {
    const char* name;
    MeetsBreak how;
};

const BreakCase BREAK_CASES[] = {
    {"key read", MeetsBreak::KeyRead},   {"line read", MeetsBreak::LineRead},
    {"key test", MeetsBreak::KeyTest},   {"string write", MeetsBreak::Write},
    {"char write", MeetsBreak::WriteChar}, {"line write", MeetsBreak::Writeln},
};

TEST_F(Platform, CtrlBreakEchoesAndEndsWith255) {
    for (const BreakCase& c : BREAK_CASES) {
        SCOPED_TRACE(c.name);
        script_reset();
        script_ctrl_break();
        script_key('x');  // never read
        bool went_on = false;
        int code = run([&] {
            fill_pattern();
            con_text_color(14);
            con_text_background(1);
            con_goto(10, 5);
            // The two reading calls wait for input and meet the break there. The others do not
            // wait, so the break has to be taken from the script first. Two items are queued, and
            // the loop ends when the count drops to 1, with the break taken and 'x' still to come.
            if (c.how != MeetsBreak::KeyRead && c.how != MeetsBreak::LineRead) {
                // The break arrives while the mouse is polled.
                for (int i = 0; i < 1000 && script_pending_items() == 2; ++i) mouse_read();
            }
            switch (c.how) {
            case MeetsBreak::KeyRead: kbd_read_key(); break;
            case MeetsBreak::LineRead: con_read_line(); break;
            case MeetsBreak::KeyTest: kbd_key_pressed(); break;
            case MeetsBreak::Write: con_write("XYZ"); break;
            case MeetsBreak::WriteChar: con_write_char('X'); break;
            case MeetsBreak::Writeln: con_writeln("XYZ"); break;
            }
            went_on = true;
        });
        // 255 with went_on still false shows that the call did not return to the program. The
        // write cases must leave no part of their own text on the screen, just the echo.
        EXPECT_EQ(code, 255);
        EXPECT_FALSE(went_on);
        Page expected = pattern_page();
        put(expected, 10, 5, '^', YELLOW_ON_BLUE);
        put(expected, 11, 5, 'C', YELLOW_ON_BLUE);
        expect_page(expected);
        // The echo ends its line, so the cursor goes from row 5 to the start of row 6.
        EXPECT_EQ(cursor_column(), 1);
        EXPECT_EQ(cursor_row(), 6);
        EXPECT_EQ(script_pending_items(), 1u);
    }
}

// Inside a box the cursor is parked below the screen: the echo goes nowhere
// and the box stays exactly where it was.
TEST_F(Platform, CtrlBreakWithParkedCursorLeavesScreen) {
    script_ctrl_break();
    EXPECT_EQ(run([] {
                  fill_pattern();
                  bios_set_cursor(0, 25, 0);
                  // The break is met in the wait for a key, with the cursor already parked. The
                  // exit code is the same as with a visible cursor.
                  kbd_read_key();
              }),
              255);
    expect_page(pattern_page());
}

TEST_F(Platform, CtrlBreakInsideWindowEchoesAtItsCursor) {
    script_ctrl_break();
    EXPECT_EQ(run([] {
                  fill_pattern();
                  con_text_color(14);
                  con_text_background(1);
                  con_window(11, 6, 30, 9);
                  // Window place (5,2) is screen column 15, row 7. The line end after the echo
                  // goes to the window's column 1, screen column 11, on row 8.
                  con_goto(5, 2);
                  kbd_read_key();
              }),
              255);
    Page expected = pattern_page();
    put(expected, 15, 7, '^', YELLOW_ON_BLUE);
    put(expected, 16, 7, 'C', YELLOW_ON_BLUE);
    expect_page(expected);
    EXPECT_EQ(cursor_column(), 11);
    EXPECT_EQ(cursor_row(), 8);
}

// ---- printer ------------------------------------------------------------------------

enum class Lpt { Open, Write, Result, AllowOpen };

// One call made by the program, or for AllowOpen a change at the device in the middle of the run.
// bytes counts for Write alone and result for Result alone.
struct LptStep {
    Lpt op;
    std::string bytes;  // Write
    int result;         // Result
};

// The first three settings prepare the device before the run, and paper is all that must have
// reached it by the end. fail_write counts from 1: with 2 the second write fails.
struct PrinterCase {
    const char* name;
    int fail_write;    // 0: none
    bool refuse_open;
    int refuse_first_opens;
    std::vector<LptStep> steps;
    std::string paper;
};

// An error stays until Result asks for it, and what is written meanwhile is lost. In the second
// case "2" fails and "3" and "4" are dropped; the first Result gives the fault and clears it, the
// next gives 0, and "5" prints, so the paper shows "15". A refused open is not reported by itself:
// Result straight after it is still 0, and the first write raises the fault.
const PrinterCase PRINTER_CASES[] = {
    {"writes reach the device at once",
     0, false, 0,
     {{Lpt::Open, "", 0}, {Lpt::Write, "AB", 0}, {Lpt::Result, "", 0}, {Lpt::Write, "CD\r\n", 0},
      {Lpt::Result, "", 0}},
     "ABCD\r\n"},
    {"a failed write holds the error until it is asked for",
     2, false, 0,
     {{Lpt::Open, "", 0}, {Lpt::Write, "1", 0}, {Lpt::Write, "2", 0}, {Lpt::Write, "3", 0}, {Lpt::Write, "4", 0},
      {Lpt::Result, "", LPT_WRITE_FAULT}, {Lpt::Result, "", 0}, {Lpt::Write, "5", 0}, {Lpt::Result, "", 0}},
     "15"},
    {"a refused open fails the first write",
     0, true, 0,
     {{Lpt::Open, "", 0}, {Lpt::Result, "", 0}, {Lpt::Write, "A", 0}, {Lpt::Write, "B", 0},
      {Lpt::Result, "", LPT_WRITE_FAULT}, {Lpt::Write, "C", 0}, {Lpt::AllowOpen, "", 0},
      {Lpt::Write, "D", 0},  // the error from C is still pending
      {Lpt::Result, "", LPT_WRITE_FAULT}, {Lpt::Write, "E", 0}, {Lpt::Result, "", 0}, {Lpt::Write, "F", 0}},
     "EF"},
    {"a printer connected later is opened by the next write",
     0, false, 2,
     {{Lpt::Open, "", 0}, {Lpt::Write, "A", 0}, {Lpt::Result, "", LPT_WRITE_FAULT}, {Lpt::Write, "B", 0},
      {Lpt::Result, "", 0}},
     "B"},
};

TEST_F(Platform, PrinterChannel) {
    for (const PrinterCase& c : PRINTER_CASES) {
        SCOPED_TRACE(c.name);
        script_reset();
        if (c.fail_write) script_printer_fail_write(c.fail_write);
        // Set before the run, because the first step of every case is already an open.
        script_printer_refuse_open(c.refuse_open);
        script_printer_refuse_first_opens(c.refuse_first_opens);
        std::vector<int> results;
        EXPECT_EQ(run([&] {
                      for (const LptStep& s : c.steps) switch (s.op) {
                          case Lpt::Open: lpt_open("LPT1"); break;
                          case Lpt::Write: lpt_write(s.bytes); break;
                          case Lpt::Result: results.push_back(lpt_io_result()); break;
                          case Lpt::AllowOpen: script_printer_refuse_open(false); break;
                          }
                  }),
                  0);
        std::vector<int> want;
        // Gathers the expected answers in the order the steps ask for them, so a Result step added
        // to the table needs no change here.
        for (const LptStep& s : c.steps)
            if (s.op == Lpt::Result) want.push_back(s.result);
        EXPECT_EQ(results, want);
        EXPECT_EQ(script_printer_output(), c.paper);
    }
}

// While the error is pending the device is not even asked.
TEST_F(Platform, PrinterLeftAloneWhileErrorPending) {
    script_printer_refuse_open(true);
    int opens_after_failure = 0, opens_after_more = 0;
    EXPECT_EQ(run([&] {
                  lpt_open("LPT1");
                  lpt_write("A");
                  // The count is noted once the first write has failed. If "B" or "C" made the
                  // core try the port again, the second count would be higher.
                  opens_after_failure = script_printer_opens();
                  lpt_write("B");
                  lpt_write("C");
                  opens_after_more = script_printer_opens();
              }),
              0);
    EXPECT_EQ(opens_after_more, opens_after_failure);
}

// ---- speaker and clock ----------------------------------------------------------------

TEST_F(Platform, SpeakerLogsTonesOnVirtualClock) {
    // Both start with values the checks would refuse, so a body that did not run cannot pass.
    uint64_t start = 1, end = 0;
    EXPECT_EQ(run([&] {
                  start = script_now_ms();
                  spk_sound(440);
                  clk_delay(10);
                  spk_sound(880);  // replaces the sounding tone, no silence between
                  clk_delay(5);
                  // A delay of 0 adds no time, so the total is 10 + 5 + 0 + 3 + 1 = 19 ms.
                  clk_delay(0);
                  spk_nosound();
                  clk_delay(3);
                  spk_sound(1000);
                  clk_delay(1);
                  spk_nosound();
                  end = script_now_ms();
              }),
              0);
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 19u);
    const std::vector<ToneEvent>& tones = script_tones();
    // The exact count matters as much as the entries: an extra silence between 440 and 880 would
    // make six. It also keeps the loop below within the table.
    ASSERT_EQ(tones.size(), 5u);
    // A frequency of 0 stands for silence. The times are running totals of the delays: the tone
    // replaced at 10 stops at 15, and the last one sounds from 18 to 19.
    const ToneEvent want[] = {{0, 440}, {10, 880}, {15, 0}, {18, 1000}, {19, 0}};
    for (size_t i = 0; i < tones.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tones[i].at_ms, want[i].at_ms);
        EXPECT_EQ(tones[i].hz, want[i].hz);
    }
}

TEST_F(Platform, SnapshotCarriesVirtualTime) {
    script_key('a');
    script_key('b');
    // Waiting for a key takes no virtual time; only the delays move the clock. The first wait is
    // therefore at 7 and the second at 7 + 5 = 12.
    EXPECT_EQ(run([] {
                  clk_delay(7);
                  kbd_read_key();
                  clk_delay(5);
                  kbd_read_key();
              }),
              0);
    ASSERT_EQ(script_snapshots().size(), 2u);
    EXPECT_EQ(script_snapshots()[0].at_ms, 7u);
    EXPECT_EQ(script_snapshots()[1].at_ms, 12u);
}

}  // namespace
