// The window, menu and input library on the scripted PC: start-up and exit,
// box geometry, the pick menu's inputs, the saved screen, get_key's mouse
// rules, flush_input and the message box.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "backend.h"
#include "platform.h"
#include "scripted.h"
#include "popwin.h"

namespace {

// run_program's results other than an exit code.
constexpr int SCRIPT_RAN_OUT = -1;    // the program waited for more input
// Both results are negative so that neither can be mistaken for the exit codes the tests look for,
// 0 from close_down and 255 from Ctrl+Break.
constexpr int PROGRAM_RETURNED = -2;  // the program returned without close_down

// Packs a cell's colour byte: background in bits 4-6, text colour below it. Only the background is
// masked, so fg must stay within 0-15 or it would spill into the background bits. For example
// attr(15, 1) is 0x1F, and attr(0, 15) is 0x70 because 15 & 7 is 7.
constexpr uint8_t attr(int fg, int bg) { return uint8_t(((bg & 7) << 4) | fg); }
constexpr uint8_t WHITE_ON_BLUE = attr(15, 1);
constexpr uint8_t WHITE_ON_BLACK = attr(15, 0);
constexpr uint8_t FRAME = attr(0, 2);
constexpr uint8_t ITEM = attr(15, 2);
constexpr uint8_t BAR = attr(0, 15);  // black on white; the background keeps bits 0-2

// ---- pages ------------------------------------------------------------------

struct Page {
    // 25 rows of 80 cells, two bytes a cell: the character first, then its colour byte.
    uint8_t bytes[4000];
};

// Columns and rows count from 1, as in the console calls. (1,1) gives 0 and (80,25) gives (24 * 80
// + 79) * 2 = 3998, the last cell. Nothing checks the range, so callers must stay on the screen.
size_t cell_index(int column, int row) { return size_t(((row - 1) * 80 + column - 1) * 2); }

// Returns a copy, so a page taken inside a program still holds its cells after close_down has
// cleared the screen.
Page screen_now() {
    Page p;
    std::memcpy(p.bytes, core_active_page(), sizeof p.bytes);
    return p;
}

// Turns the page a snapshot recorded into the type differences() compares.
Page page_of(const Snapshot& s) {
    Page p;
    std::memcpy(p.bytes, s.page, sizeof p.bytes);
    return p;
}

void put(Page& p, int column, int row, uint8_t ch, uint8_t a) {
    p.bytes[cell_index(column, row)] = ch;
    p.bytes[cell_index(column, row) + 1] = a;
}

// There is no clipping at the right edge: a text running past column 80 goes on in column 1 of the
// next row, since cell_index(81, 1) equals cell_index(1, 2).
void put_text(Page& p, int column, int row, std::string_view text, uint8_t a) {
    for (char ch : text) put(p, column++, row, uint8_t(ch), a);
}

// Every cell different from its neighbours, in characters and colours, so
// that a cell left out or shifted shows.
Page busy_page() {
    Page p;
    for (int i = 0; i < 2000; ++i) {
        // The characters run through 33-122 and repeat after 90 cells, because 7 and 90 share no
        // factor. A blank (32) never occurs, so any cell a box clears differs from this page. Cell
        // 0 is 33 and cell 1 is 40.
        p.bytes[i * 2] = uint8_t(33 + (i * 7) % 90);
        // The step 37 is odd, so the colour byte takes all 256 values before it repeats. One row
        // down, 80 cells on, both bytes differ as well: the character by 20 modulo 90 and the
        // colour by 144 modulo 256.
        p.bytes[i * 2 + 1] = uint8_t(i * 37 + 11);
    }
    return p;
}

// The expected picture of a cleared screen, and a plain page that is easy to tell from busy_page.
Page filled_page(uint8_t ch, uint8_t a) {
    Page p;
    for (int i = 0; i < 2000; ++i) {
        p.bytes[i * 2] = ch;
        p.bytes[i * 2 + 1] = a;
    }
    return p;
}

// Writes the bytes straight into text memory instead of printing them, so all 256 colour bytes
// arrive unchanged whatever the console colours are.
void show_page(const Page& p) { mem_write(active_text_segment(), 0, p.bytes, sizeof p.bytes); }

// "" when equal; otherwise the first differing cells.
std::string differences(const Page& want, const Page& got) {
    std::string out;
    int count = 0;
    for (int row = 1; row <= 25; ++row)
        for (int column = 1; column <= 80; ++column) {
            size_t i = cell_index(column, row);
            if (want.bytes[i] == got.bytes[i] && want.bytes[i + 1] == got.bytes[i + 1]) continue;
            // Counting goes on after the twelfth difference although no more lines are added, so
            // the closing total is the true one. A wholly wrong screen then reports 12 cells and
            // "2000 cells differ in all".
            if (++count <= 12) {
                char line[96];
                std::snprintf(line, sizeof line, "(%d,%d) want %d/0x%02X got %d/0x%02X\n", column, row,
                              want.bytes[i], want.bytes[i + 1], got.bytes[i], got.bytes[i + 1]);
                out += line;
            }
        }
    if (count > 12) out += std::to_string(count) + " cells differ in all\n";
    return out;
}

// ---- boxes ------------------------------------------------------------------

struct BoxPlace {
    // x and y are the frame's top-left corner, w the width of the widest line and n the number of
    // lines. The frame adds a border and a blank column on each side, so it covers x to x + w + 3
    // and y to y + n + 1. A centred box has x = 38 - w / 2 and y = 11 - n / 2 in whole numbers: w
    // = 23, n = 4 gives (27, 9).
    int x, y, w, n;
};

// The box as the geometry table draws it: shadow, face, frame, lines. The
// shadow and the face are cleared in the text colour that was in force.
void draw_expected_box(Page& p, BoxPlace b, const std::vector<std::string>& lines, uint8_t text_in_force,
                       uint8_t face = 2) {
    // The shadow is the face's rectangle moved one column right and one row down. It has to be
    // drawn first, because the face then covers all of it but the right column and the bottom row.
    // For the box {1, 1, 8, 1} the shadow fills columns 2-13 of rows 2-4, and after the face only
    // column 13 and row 4 still show it.
    for (int row = b.y + 1; row <= b.y + b.n + 2; ++row)
        for (int column = b.x + 1; column <= b.x + b.w + 4; ++column) put(p, column, row, ' ', attr(text_in_force, 0));
    for (int row = b.y; row <= b.y + b.n + 1; ++row)
        for (int column = b.x; column <= b.x + b.w + 3; ++column)
            put(p, column, row, ' ', attr(text_in_force, face));
    // The frame is black on the face colour whatever text colour was in force; only the cleared
    // blanks carry that colour.
    const uint8_t frame = attr(0, face);
    put(p, b.x, b.y, 201, frame);
    put(p, b.x + b.w + 3, b.y, 187, frame);
    put(p, b.x, b.y + b.n + 1, 200, frame);
    put(p, b.x + b.w + 3, b.y + b.n + 1, 188, frame);
    // The horizontal lines run between the corners, w + 2 cells long. Even a box of width 0 has
    // two such cells at the top and two at the bottom.
    for (int column = b.x + 1; column <= b.x + b.w + 2; ++column) {
        put(p, column, b.y, 205, frame);
        put(p, column, b.y + b.n + 1, 205, frame);
    }
    for (int row = b.y + 1; row <= b.y + b.n; ++row) {
        put(p, b.x, row, 186, frame);
        put(p, b.x + b.w + 3, row, 186, frame);
    }
    // Text starts at x + 2, one blank column inside the frame. A line shorter than w leaves the
    // rest of its row as cleared face, in the colour that was in force and not in white. The
    // vector must hold at least n lines.
    for (int i = 1; i <= b.n; ++i) put_text(p, b.x + 2, b.y + i, lines[size_t(i - 1)], attr(15, face));
}

// Replaces a row drawn by draw_expected_box, so it must be called after it. The bar covers the
// whole inside of the frame, w + 2 cells, including the blank on either side of the text. With
// THREE_ITEM_MENU and choice 2 that is columns 34-46 of row 12.
void draw_expected_bar(Page& p, BoxPlace b, int choice, const std::string& line) {
    for (int column = b.x + 1; column <= b.x + b.w + 2; ++column) put(p, column, b.y + choice, ' ', BAR);
    put_text(p, b.x + 2, b.y + choice, line, BAR);
}

// The item whose row carries the bar: 0 for none, -1 for more than one.
int bar_item(const Snapshot& s, BoxPlace b) {
    // Looks only at column x + 1, the blank left of the text, which the bar covers too. The first
    // hit stores its item number; a second hit turns it into -1, and further hits leave it at -1.
    int found = 0;
    for (int i = 1; i <= b.n; ++i)
        if (s.attr_at(b.x + 1, b.y + i) == BAR) found = found == 0 ? i : -1;
    return found;
}

void fill_items(const std::vector<std::string>& entries) {
    // The table counts from 1 while the vector counts from 0. Slots past the last entry are left
    // as they are, so callers rely on popwin_init or an earlier close having emptied them.
    for (size_t k = 0; k < entries.size(); ++k) set_menu_item(k + 1, std::string_view(entries[k]));
}

bool items_all_empty() {
    // Slot 0 is not looked at, since items are numbered 1 to MAX_MENU_ITEMS. An item counts as
    // empty when its length is 0, whatever characters may remain behind it.
    for (int k = 1; k <= MAX_MENU_ITEMS; ++k)
        if (menu_items[k].length != 0) return false;
    return true;
}

// The three-item menu most tests use: widest 11, so x = 38 - 5, y = 11 - 1.
const std::vector<std::string> THREE_ITEMS = {"First", "Second item", "Third"};
constexpr BoxPlace THREE_ITEM_MENU{33, 10, 11, 3};
const std::vector<std::string> ONE_ITEM = {"Only"};
// "Only" is 4 wide, so x = 38 - 2 = 36, and one line gives y = 11 - 0 = 11.
constexpr BoxPlace ONE_ITEM_MENU{36, 11, 4, 1};

// ---- input ------------------------------------------------------------------

enum class InputKind { Key, Extended, Move, Buttons };
// One scripted event. The kind decides what a and b hold: a key or scan code in a with b unused,
// the horizontal and vertical travel, or the left and right button as 0 or 1.
struct Input {
    InputKind kind;
    int a, b;
};
Input key(int code) { return {InputKind::Key, code, 0}; }
Input extended(int scan) { return {InputKind::Extended, scan, 0}; }
Input mouse_move(int dx, int dy) { return {InputKind::Move, dx, dy}; }
Input buttons(bool left, bool right) { return {InputKind::Buttons, left, right}; }

// Appends one event to the script. Key and scan codes are cut to a byte, which still leaves room
// for the codes above 127 that some rows type, such as 172 and 200.
void queue(const Input& in) {
    switch (in.kind) {
    case InputKind::Key: script_key(uint8_t(in.a)); break;
    // One event, but the program reads it as two codes: first 0, then the scan code.
    case InputKind::Extended: script_extended(uint8_t(in.a)); break;
    case InputKind::Move: script_mouse_move(in.a, in.b); break;
    case InputKind::Buttons: script_mouse_buttons(in.a != 0, in.b != 0); break;
    }
}

void queue(const std::vector<Input>& inputs) {
    for (const Input& in : inputs) queue(in);
}

// A click is a 200 Hz tone switched off exactly 10 ms later. The pair starting at first is judged
// alone and later tones do not matter, so callers that want just one click also check the size.
// The size test comes first so that a short list gives false instead of an index past its end.
bool is_one_click(const std::vector<ToneEvent>& tones, size_t first = 0) {
    return tones.size() >= first + 2 && tones[first].hz == 200 && tones[first + 1].hz == 0 &&
           tones[first + 1].at_ms - tones[first].at_ms == 10;
}

}  // namespace

// ---- start-up and exit --------------------------------------------------------

TEST(PopwinInit, BlankWhiteOnBlueScreenWithDefaults) {
    script_reset();
    // Leftovers that start-up must wipe: a full screen and a full table.
    for (int k = 1; k <= MAX_MENU_ITEMS; ++k) set_menu_item(k, "left over");
    // Each value set here differs from the default checked below, so a field that popwin_init
    // forgot would show.
    popwin.sound_on = 0;
    popwin.center_lines = 1;
    popwin.box_background = 4;
    popwin.item_count = 7;
    popwin.left_button_down = 1;
    popwin.right_button_down = 1;
    int column = 0, row = 0;
    uint8_t console_attr = 0;
    // The program returns without close_down, because close_down would repaint the screen white on
    // black and the start-up picture would be lost.
    EXPECT_EQ(run_program([&] {
                  show_page(busy_page());
                  // Moves the cursor off (1,1), so that finding it there afterwards proves
                  // popwin_init put it there.
                  con_goto(40, 12);
                  popwin_init();
                  column = con_where_x();
                  row = con_where_y();
                  console_attr = con_text_attr();
              }),
              PROGRAM_RETURNED);

    // All 2000 cells must be blanks with colour 0x1F, so any cell of the busy page that survived
    // is listed.
    EXPECT_EQ(differences(filled_page(' ', WHITE_ON_BLUE), screen_now()), "");
    EXPECT_EQ(column, 1);
    EXPECT_EQ(row, 1);
    EXPECT_TRUE(cursor_visible());
    EXPECT_EQ(console_attr, WHITE_ON_BLUE);
    EXPECT_TRUE(items_all_empty());

    EXPECT_EQ(popwin.item_count, 0);
    EXPECT_EQ(popwin.sound_on, 1);
    EXPECT_EQ(popwin.center_lines, 0);
    EXPECT_EQ(popwin.save_depth, 0);
    EXPECT_EQ(popwin.left_button_down, 0);
    EXPECT_EQ(popwin.right_button_down, 0);
    EXPECT_EQ(popwin.screen_foreground, 15);
    EXPECT_EQ(popwin.screen_background, 1);
    EXPECT_EQ(popwin.box_foreground, 15);
    EXPECT_EQ(popwin.box_background, 2);
    EXPECT_EQ(popwin.bar_foreground, 0);
    EXPECT_EQ(popwin.bar_background, 15);
    EXPECT_EQ(popwin.frame_color, 0);
    EXPECT_EQ(popwin.shadow_color, 0);
}

TEST(PopwinInit, HidesThePointerOnlyWhenADriverIsThere) {
    struct Case {
        const char* name;
        MouseVector vector;
        bool present;
        unsigned long calls;  // a driver gets exactly the hide call
    };
    const Case cases[] = {
        {"driver installed", MouseVector::Driver, true, 1},
        {"null vector", MouseVector::Null, false, 0},
        {"vector at a bare IRET", MouseVector::Iret, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptOptions options;
        options.mouse = c.vector;
        script_reset(options);
        // Starts as the opposite of the expected answer, so the check fails if the program never
        // gets as far as is_mouse_present.
        bool present = !c.present;
        run_program([&] {
            popwin_init();
            present = is_mouse_present();
        });
        EXPECT_EQ(present, c.present);
        // The count is read after is_mouse_present has run as well, so a total of 1 also shows
        // that asking for the mouse makes no driver call of its own.
        EXPECT_EQ(core_mouse_driver_calls(), c.calls);
    }
}

TEST(MenuItems, StoringKeepsAtMost76Characters) {
    std::string long_text;
    // The letters run through the alphabet and start again, so a text cut at the wrong place ends
    // on another letter than the expected one.
    for (int i = 0; i < 100; ++i) long_text.push_back(char('A' + i % 26));
    struct Case {
        size_t length, kept;
    };
    // Both sides of the limit, 77, 76 and 75, and the smallest lengths. 100 and 77 lose their
    // tail; from 76 down the text is kept whole.
    const Case cases[] = {{100, 76}, {77, 76}, {76, 76}, {75, 75}, {1, 1}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        // Fills the slot to its limit first, so that a shorter store which failed to set the new
        // length would still show the old text. This matters most for length 0.
        set_menu_item(5, std::string_view(long_text).substr(0, 90));  // something before
        set_menu_item(5, std::string_view(long_text).substr(0, c.length));
        EXPECT_EQ(menu_items[5].length, c.kept);
        EXPECT_EQ(menu_item_text(menu_items[5]), std::string_view(long_text).substr(0, c.kept));
    }
    // Empties the slot again, as this test runs no popwin_init or close_popup that would do it.
    set_menu_item(5, "");
}

TEST(CloseDown, ClearsWhiteOnBlackAndExitsWithZero) {
    // The state the program is in when it calls close_down; each one could spoil the final
    // clearing in its own way.
    enum class Before { NothingOpened, TwoScreensSaved, NarrowWindow };
    struct Case {
        const char* name;
        Before before;
    };
    const Case cases[] = {
        {"no box ever opened", Before::NothingOpened},
        {"two screens still saved", Before::TwoScreensSaved},
        {"output window left narrow", Before::NarrowWindow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script_reset();
        EXPECT_EQ(run_program([&] {
                      popwin_init();
                      show_page(busy_page());
                      // Colours other than white on black, and a cursor away from the corner, so
                      // that close_down has both to reset.
                      con_text_color(14);
                      con_text_background(4);
                      con_goto(30, 20);
                      // Two different pages are saved and left open. close_down must bring
                      // save_depth back to 0, and neither saved page may reappear on the cleared
                      // screen.
                      if (c.before == Before::TwoScreensSaved) {
                          save_screen();
                          show_page(filled_page('x', attr(2, 3)));
                          save_screen();
                      }
                      // If the clearing were limited to this window, the busy page would remain
                      // around it and differences() would list its cells.
                      if (c.before == Before::NarrowWindow) con_window(10, 5, 20, 8);
                      // Ends the program, which is why run_program gives 0 here and not
                      // PROGRAM_RETURNED.
                      close_down();
                  }),
                  0);
        EXPECT_EQ(differences(filled_page(' ', WHITE_ON_BLACK), screen_now()), "");
        EXPECT_EQ(cursor_column(), 1);
        EXPECT_EQ(cursor_row(), 1);
        EXPECT_EQ(con_text_attr(), WHITE_ON_BLACK);
        EXPECT_EQ(popwin.save_depth, 0);
    }
}

// ---- box geometry ---------------------------------------------------------------

TEST(BoxGeometry, MessageBoxCellByCellAndTheScreenGivenBack) {
    struct Case {
        const char* name;
        std::vector<std::string> entries;
        bool centred;
        uint8_t text_in_force;  // text colour the caller left before the box
        // Either BOX_CENTERED or a real column or row. The two are independent, so one axis can be
        // centred while the other is given.
        int16_t x_arg, y_arg;
        BoxPlace place;
        // The lines as they should appear on the screen, including any blanks that centring adds,
        // so they can differ from the entries.
        std::vector<std::string> shown;
    };
    // Lengths: 23, 11, 15 and 3.
    const std::vector<std::string> four = {"Press any key to begin.", "Second line", "Third line here", "End"};
    // The lengths are 9, 7, 6, 0, 20 and 17. The first falls short of 20 by 11, which puts 5
    // blanks before it and 6 after.
    const std::vector<std::string> intro = {"The Tarvo", "Sorvane", "Review", "", "Twenty chars exactly",
                                            "Flash Card Module"};
    const Case cases[] = {
        // x = 38 - 11, y = 11 - 2: frame 27-53 by 9-14, lines 29-51 of
        // rows 10-13, shadow column 54 rows 10-15 and row 15 columns 28-54.
        {"four lines, 23 wide, centred", four, false, 15, BOX_CENTERED, BOX_CENTERED, {27, 9, 23, 4}, four},
        {"all entries empty: one blank line, width 0", {}, false, 15, BOX_CENTERED, BOX_CENTERED,
         {38, 11, 0, 1}, {""}},
        {"empty middle entry is a blank line", {"Alpha", "", "Gamma ray"}, false, 15, BOX_CENTERED,
         BOX_CENTERED, {34, 10, 9, 3}, {"Alpha", "", "Gamma ray"}},
        // 23 - 17 = 6: three blanks at each end.
        {"centred lines 23 and 17", {"Press any key to begin.", "Seventeen letters"}, true, 15, BOX_CENTERED,
         BOX_CENTERED, {27, 10, 23, 2}, {"Press any key to begin.", "   Seventeen letters   "}},
        // Short by 11, 13, 14, 20 and 3: the odd ones sit half a column left.
        {"centred lines in a 20-wide box", intro, true, 15, BOX_CENTERED, BOX_CENTERED, {28, 8, 20, 6},
         {"     The Tarvo      ", "      Sorvane       ", "       Review       ", "                    ",
          "Twenty chars exactly", " Flash Card Module  "}},
        // 56 + 20 + 4 = 80 and 20 + 3 + 2 = 25: the shadow takes (80, 25).
        {"reaching column 80 and row 25", {"Bottom right corner.", "two", "three"}, false, 15, 56, 20,
         {56, 20, 20, 3}, {"Bottom right corner.", "two", "three"}},
        {"top-left corner", {"Top left"}, false, 15, 1, 1, {1, 1, 8, 1}, {"Top left"}},
        {"centred across at a given row", {"Row five"}, false, 15, BOX_CENTERED, 5, {34, 5, 8, 1}, {"Row five"}},
        {"given column, centred down", {"Left", "side"}, false, 15, 3, BOX_CENTERED, {3, 10, 4, 2},
         {"Left", "side"}},
        {"cleared in the caller's light grey", four, false, 7, BOX_CENTERED, BOX_CENTERED, {27, 9, 23, 4}, four},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script_reset();
        // The script holds a single key, so the box waits once and leaves one snapshot, taken
        // while it is fully drawn.
        script_key('k');
        const Page before = busy_page();
        Page after{};
        int after_column = 0, after_row = 0;
        bool emptied = false;
        int count_after = -1;
        uint8_t console_after = 0;
        ASSERT_EQ(run_program([&] {
                      popwin_init();
                      show_page(before);
                      // Set after popwin_init, which puts its own colours in force, so that the
                      // box meets the colour named in the case.
                      con_text_color(c.text_in_force);
                      con_goto(57, 19);
                      fill_items(c.entries);
                      center_lines = c.centred;
                      message_box(c.x_arg, c.y_arg);
                      center_lines = 0;
                      // The page and the cursor must be read before close_down, which clears the
                      // one and moves the other to (1,1).
                      after = screen_now();
                      after_column = con_where_x();
                      after_row = con_where_y();
                      emptied = items_all_empty();
                      count_after = popwin.item_count;
                      console_after = con_text_attr();
                      close_down();
                  }),
                  0);
        const auto& snaps = script_snapshots();
        // An ASSERT, because snaps[0] is read below and an empty list must stop the test here.
        ASSERT_EQ(snaps.size(), 1u);
        // The expected picture starts from the page underneath, so the comparison also proves that
        // no cell outside the box and its shadow was touched.
        Page want = before;
        draw_expected_box(want, c.place, c.shown, c.text_in_force);
        EXPECT_EQ(differences(want, page_of(snaps[0])), "");
        EXPECT_EQ(snaps[0].cursor_row, 26) << "cursor parked below the screen";

        EXPECT_EQ(popwin.last_key, 'k');
        EXPECT_EQ(differences(before, after), "") << "screen given back";
        EXPECT_EQ(after_column, 57);
        EXPECT_EQ(after_row, 19);
        EXPECT_TRUE(emptied);
        EXPECT_EQ(count_after, 0);
        // The box leaves its own white on green in force, even in the case where the caller had
        // set light grey.
        EXPECT_EQ(console_after, ITEM);
    }
}

TEST(BoxGeometry, MenuBarSpansTheFaceOnTheChosenRow) {
    struct Case {
        const char* name;
        std::vector<std::string> entries;
        bool centred;
        int choice;
        BoxPlace place;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"second of three", THREE_ITEMS, false, 2, THREE_ITEM_MENU, THREE_ITEMS},
        {"last of three", THREE_ITEMS, false, 3, THREE_ITEM_MENU, THREE_ITEMS},
        {"bar on a blank middle entry", {"Alpha", "", "Gamma ray"}, false, 2, {34, 10, 9, 3},
         {"Alpha", "", "Gamma ray"}},
        // 10 - 4 = 6: three blanks each end, under the bar too.
        {"centred items", {"Print form", "Quit"}, true, 2, {33, 10, 10, 2}, {"Print form", "   Quit   "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script_reset();
        // Enter closes the menu at its first wait, so the single snapshot shows the bar where
        // menu_choice put it, before any move.
        script_key(KEY_ENTER);
        const Page before = busy_page();
        ASSERT_EQ(run_program([&] {
                      popwin_init();
                      show_page(before);
                      fill_items(c.entries);
                      center_lines = c.centred;
                      menu_choice = uint8_t(c.choice);
                      pick_menu(BOX_CENTERED, BOX_CENTERED);
                      center_lines = 0;
                      close_down();
                  }),
                  0);
        const auto& snaps = script_snapshots();
        ASSERT_EQ(snaps.size(), 1u);
        Page want = before;
        // 15 is the text colour popwin_init leaves in force, as this test sets no other.
        draw_expected_box(want, c.place, c.shown, 15);
        // The choice counts from 1 and the vector from 0. Passing the shown text rather than the
        // entry keeps the centring blanks under the bar: choice 2 of the last case is "   Quit
        // ".
        draw_expected_bar(want, c.place, c.choice, c.shown[size_t(c.choice - 1)]);
        EXPECT_EQ(differences(want, page_of(snaps[0])), "");
        EXPECT_EQ(snaps[0].cursor_row, 26);
    }
}

// ---- pick menu ----------------------------------------------------------------------

TEST(PickMenu, EveryInputRow) {
    struct Case {
        const char* name;
        int items;  // 3 or 1
        int start;  // menu_choice before the input
        Input input;
        bool click;
        int choice;
        // What last_key holds in the end, after the menu has translated the input: letters in
        // upper case, the left button as 13, the right button as 27 and arrow keys as the codes of
        // mouse moves.
        int last;
        // True when the input only moves or clicks. The menu then waits again, the script has
        // nothing left and the run ends with SCRIPT_RAN_OUT.
        bool stays_open;
    };
    // Moves share the codes 170 right, 171 left, 172 down and 173 up, whether they come from an
    // arrow key or the mouse. Down arrow, for example, arrives as 0 and 80 and ends as 172.
    // Because a typed code is treated the same way, typing 172 moves the bar. An extended key that
    // is no arrow closes the menu and leaves its scan code in last_key.
    const Case cases[] = {
        {"Down arrow", 3, 1, extended(80), true, 2, 172, true},
        {"Down arrow on the last item wraps to 1", 3, 3, extended(80), true, 1, 172, true},
        {"mouse moved down", 3, 1, mouse_move(0, 9), true, 2, 172, true},
        {"mouse moved far down: one step, wraps", 3, 3, mouse_move(0, 60), true, 1, 172, true},
        {"diagonal move counts as vertical", 3, 1, mouse_move(9, 9), true, 2, 172, true},
        {"Up arrow", 3, 2, extended(72), true, 1, 173, true},
        {"Up arrow on the first item wraps to n", 3, 1, extended(72), true, 3, 173, true},
        {"mouse moved up", 3, 3, mouse_move(0, -9), true, 2, 173, true},
        {"mouse moved up on the first item wraps", 3, 1, mouse_move(0, -9), true, 3, 173, true},
        {"Down in a one-item menu", 1, 1, extended(80), true, 1, 172, true},
        {"Up in a one-item menu", 1, 1, extended(72), true, 1, 173, true},
        {"Left arrow clicks", 3, 2, extended(75), true, 2, 171, true},
        {"Right arrow clicks", 3, 2, extended(77), true, 2, 170, true},
        {"mouse moved left: no click", 3, 2, mouse_move(-9, 0), false, 2, 171, true},
        {"mouse moved right: no click", 3, 2, mouse_move(9, 0), false, 2, 170, true},
        {"typed 172 is a move down", 3, 2, key(172), true, 3, 172, true},
        {"Enter", 3, 2, key(13), true, 2, 13, false},
        {"left button is Enter", 3, 2, buttons(true, false), true, 2, 13, false},
        {"typed 174 is the left button", 3, 2, key(174), true, 2, 13, false},
        {"Esc", 3, 2, key(27), true, 2, 27, false},
        {"right button is Esc", 3, 2, buttons(false, true), true, 2, 27, false},
        {"both buttons: the right one", 3, 2, buttons(true, true), true, 2, 27, false},
        {"letter a", 3, 2, key('a'), true, 2, 'A', false},
        {"letter m", 3, 2, key('m'), true, 2, 'M', false},
        {"letter z", 3, 2, key('z'), true, 2, 'Z', false},
        {"upper-case letter", 3, 2, key('Q'), true, 2, 'Q', false},
        {"backquote, just below a", 3, 2, key('`'), true, 2, '`', false},
        {"brace, just above z", 3, 2, key('{'), true, 2, '{', false},
        {"digit picks nothing", 3, 2, key('3'), true, 2, '3', false},
        {"space", 3, 2, key(' '), true, 2, ' ', false},
        {"a code above 127", 3, 2, key(200), true, 2, 200, false},
        {"F1", 3, 2, extended(59), true, 2, 59, false},
        {"Home", 3, 2, extended(71), true, 2, 71, false},
        {"Delete", 3, 2, extended(83), true, 2, 83, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script_reset();
        queue(c.input);
        const BoxPlace place = c.items == 3 ? THREE_ITEM_MENU : ONE_ITEM_MENU;
        int code = run_program([&] {
            popwin_init();
            fill_items(c.items == 3 ? THREE_ITEMS : ONE_ITEM);
            menu_choice = uint8_t(c.start);
            pick_menu(BOX_CENTERED, BOX_CENTERED);
            // Reached only when the input closed the menu; otherwise the run has already ended
            // inside pick_menu.
            close_down();
        });
        discard_saved_screens();  // a menu left open when the script ran out
        const auto& tones = script_tones();
        if (c.click) {
            // is_one_click accepts further tones after the first pair, so the count is needed to
            // rule out a second click.
            EXPECT_EQ(tones.size(), 2u);
            EXPECT_TRUE(is_one_click(tones));
        } else {
            EXPECT_TRUE(tones.empty());
        }
        EXPECT_EQ(popwin.menu_choice, c.choice);
        EXPECT_EQ(popwin.last_key, c.last);
        const auto& snaps = script_snapshots();
        if (c.stays_open) {
            // Still waiting, the bar redrawn on the new choice.
            EXPECT_EQ(code, SCRIPT_RAN_OUT);
            // The first snapshot belongs to the wait before the input, the second to the wait
            // after it, at which the script ran out.
            ASSERT_EQ(snaps.size(), 2u);
            EXPECT_EQ(bar_item(snaps[0], place), c.start);
            EXPECT_EQ(bar_item(snaps[1], place), c.choice);
            EXPECT_EQ(snaps[1].char_at(place.x, place.y), 201) << "box still drawn";
            EXPECT_EQ(snaps[1].cursor_row, 26);
        } else {
            EXPECT_EQ(code, 0);
            // The menu closed on its first input, so it waited just once.
            EXPECT_EQ(snaps.size(), 1u);
        }
    }
}

TEST(PickMenu, EachStepClicksAndMovesTheBar) {
    script_reset();
    // Starting from item 1: Down goes to 2, the move right changes nothing, the move down goes to
    // 3, two Ups go back to 2 and 1, and Enter closes on 1.
    queue({extended(80), mouse_move(9, 0), mouse_move(0, 9), extended(72), extended(72), key(13)});
    const Page before = busy_page();
    Page after{};
    ASSERT_EQ(run_program([&] {
                  popwin_init();
                  show_page(before);
                  fill_items(THREE_ITEMS);
                  menu_choice = 1;
                  pick_menu(BOX_CENTERED, BOX_CENTERED);
                  after = screen_now();
                  close_down();
              }),
              0);
    const auto& snaps = script_snapshots();
    ASSERT_EQ(snaps.size(), 6u);
    // Entry i is the bar before input i is taken: snapshot 0 shows the starting choice and
    // snapshot 5 the choice that Enter confirms.
    const int bars[] = {1, 2, 2, 3, 2, 1};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(bar_item(snaps[i], THREE_ITEM_MENU), bars[i]) << "wait " << i;
        // Rows without the bar are back in the item colours.
        for (int item = 1; item <= 3; ++item)
            if (item != bars[i]) {
                // The menu stands at column 33, so 34 is the blank before the text and 35 the
                // first letter. Checking both catches a redraw that restores the text but not the
                // blank beside it.
                EXPECT_EQ(snaps[i].attr_at(34, 10 + item), ITEM) << "wait " << i << " item " << item;
                EXPECT_EQ(snaps[i].attr_at(35, 10 + item), ITEM) << "wait " << i << " item " << item;
            }
    }
    // Clicks for Down, mouse down, Up, Up and Enter; none for mouse right.
    const auto& tones = script_tones();
    // Five clicks, each a tone on and a tone off.
    ASSERT_EQ(tones.size(), 10u);
    for (size_t i = 0; i < 10; i += 2) EXPECT_TRUE(is_one_click(tones, i)) << i;
    EXPECT_EQ(popwin.menu_choice, 1);
    EXPECT_EQ(popwin.last_key, KEY_ENTER);
    EXPECT_EQ(differences(before, after), "");
}

TEST(PickMenu, BarStartsOnTheLastChoiceWhenItFits) {
    struct Case {
        int start, bar;
    };
    // With three items, 1 to 3 are taken as they are; 0, 4 and 5 fall outside and start on item 1.
    const Case cases[] = {{1, 1}, {2, 2}, {3, 3}, {0, 1}, {4, 1}, {5, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        script_reset();
        script_key(KEY_ENTER);
        run_program([&] {
            popwin_init();
            fill_items(THREE_ITEMS);
            menu_choice = uint8_t(c.start);
            pick_menu(BOX_CENTERED, BOX_CENTERED);
            close_down();
        });
        ASSERT_EQ(script_snapshots().size(), 1u);
        EXPECT_EQ(bar_item(script_snapshots()[0], THREE_ITEM_MENU), c.bar);
        // The corrected value is stored as well as shown, so after Enter the caller never sees a
        // choice outside the menu.
        EXPECT_EQ(popwin.menu_choice, c.bar);
    }
}

TEST(PickMenu, TakesAKeyTypedBeforeItOpenedWhereAMessageBoxDiscardsIt) {
    // 'q' arrives while the chime plays.
    script_reset();
    // Delivered during the wait inside sound_chime, so the key is already pending when the menu
    // opens.
    script_key_during_next_wait('q');
    ASSERT_EQ(run_program([] {
                  popwin_init();
                  sound_chime();
                  fill_items(THREE_ITEMS);
                  menu_choice = 2;
                  pick_menu(BOX_CENTERED, BOX_CENTERED);
                  close_down();
              }),
              0);
    // A snapshot is taken when the program has to wait. The menu found its key at once, so there
    // is none.
    EXPECT_TRUE(script_snapshots().empty()) << "the menu closed without waiting";
    EXPECT_EQ(popwin.last_key, 'Q');
    EXPECT_EQ(popwin.menu_choice, 2);

    script_reset();
    script_key_during_next_wait('q');
    // The 'q' is flushed before the message box waits, so the box needs this second key to close.
    script_key('k');
    ASSERT_EQ(run_program([] {
                  popwin_init();
                  sound_chime();
                  set_menu_item(1, "Press any key");
                  message_box(BOX_CENTERED, BOX_CENTERED);
                  close_down();
              }),
              0);
    EXPECT_EQ(script_snapshots().size(), 1u);
    EXPECT_EQ(popwin.last_key, 'k');
}

// ---- saved screen --------------------------------------------------------------------

TEST(SavedScreen, MenuGivesBackEveryCellAndTheCursor) {
    script_reset();
    // Down, a mouse move up and Esc make three waits, so the bar is redrawn twice before the
    // screen is given back.
    queue({extended(80), mouse_move(0, -9), key(27)});
    const Page before = busy_page();
    Page after{};
    int column = 0, row = 0;
    ASSERT_EQ(run_program([&] {
                  popwin_init();
                  show_page(before);
                  // The last cell of the screen is an extreme place to restore the cursor to, and
                  // far from the menu at (60, 2), whose shadow ends at column 68 and row 8.
                  con_goto(80, 25);
                  fill_items({"A", "menu", "of", "four"});
                  pick_menu(60, 2);
                  after = screen_now();
                  column = con_where_x();
                  row = con_where_y();
                  close_down();
              }),
              0);
    EXPECT_EQ(differences(before, after), "");
    EXPECT_EQ(column, 80);
    EXPECT_EQ(row, 25);
    // Parked after the box, after the lines and after every bar redraw.
    const auto& snaps = script_snapshots();
    ASSERT_EQ(snaps.size(), 3u);
    for (const Snapshot& s : snaps) {
        EXPECT_EQ(s.cursor_row, 26);
        EXPECT_EQ(s.cursor_column, 1);
    }
}

TEST(SavedScreen, MonochromeModeUsesTheB000Page) {
    ScriptOptions options;
    // Mode 7 is the monochrome text mode, whose page lies at segment 0xB000 instead of 0xB800.
    options.video_mode = 7;
    script_reset(options);
    script_key('k');
    const Page mono = busy_page();
    const Page colour = filled_page('Z', attr(4, 6));
    uint16_t segment = 0;
    Page mono_after{}, colour_after{};
    ASSERT_EQ(run_program([&] {
                  popwin_init();
                  segment = text_screen_segment();
                  // Both pages are filled after popwin_init, which clears the screen, and with
                  // different content, so a save or restore at the wrong segment would show in one
                  // of them.
                  mem_write(MONO_TEXT_SEGMENT, 0, mono.bytes, sizeof mono.bytes);
                  mem_write(COLOR_TEXT_SEGMENT, 0, colour.bytes, sizeof colour.bytes);
                  set_menu_item(1, "Monochrome");
                  message_box(BOX_CENTERED, BOX_CENTERED);
                  // Read by segment, not through screen_now, so that each page is checked wherever
                  // the program believes the shown one to be.
                  mem_read(MONO_TEXT_SEGMENT, 0, mono_after.bytes, sizeof mono_after.bytes);
                  mem_read(COLOR_TEXT_SEGMENT, 0, colour_after.bytes, sizeof colour_after.bytes);
                  close_down();
              }),
              0);
    EXPECT_EQ(segment, 0xB000);
    EXPECT_EQ(differences(mono, mono_after), "") << "the shown page given back";
    EXPECT_EQ(differences(colour, colour_after), "") << "the colour page never touched";
    ASSERT_EQ(script_snapshots().size(), 1u);
    // "Monochrome" is 10 wide and alone, so the frame's corner stands at column 38 - 5 = 33 and
    // row 11.
    EXPECT_EQ(script_snapshots()[0].char_at(33, 11), 201) << "box on the shown page";
}

TEST(SavedScreen, SegmentFollowsTheVideoModeByteOnEveryCall) {
    script_reset();
    std::vector<uint16_t> segments;
    run_program([&] {
        popwin_init();
        segments.push_back(text_screen_segment());
        // The mode changes while the program runs. A segment worked out once in popwin_init would
        // be wrong from here on.
        core_set_video_mode(7);
        segments.push_back(text_screen_segment());
        core_set_video_mode(2);
        segments.push_back(text_screen_segment());
        core_set_video_mode(3);
        segments.push_back(text_screen_segment());
    });
    EXPECT_EQ(segments, (std::vector<uint16_t>{0xB800, 0xB000, 0xB800, 0xB800}));
}

TEST(SavedScreen, ElevenSavesKeepTheNewestTen) {
    script_reset();
    std::vector<int> depths;
    std::string letters;
    std::vector<int> columns;
    run_program([&] {
        popwin_init();
        for (int k = 1; k <= 11; ++k) {
            con_goto(1, 1);
            con_write(std::string(1, char('A' + k - 1)));
            con_goto(10 + k, 5);
            save_screen();
            depths.push_back(popwin.save_depth);
        }
        // Neither the star nor column 70 was ever saved, so the first close has to change both.
        con_goto(1, 1);
        con_write("*");
        con_goto(70, 20);
        // One close more than the ten levels, to see what happens once the stack is empty.
        for (int j = 1; j <= 11; ++j) {
            // Refilled each round, so that the check below proves each close empties the table,
            // including the last one, which restores no screen.
            set_menu_item(3, "refilled");
            close_popup();
            depths.push_back(popwin.save_depth);
            letters.push_back(char(cell_char(1, 1)));
            columns.push_back(con_where_x());
            EXPECT_TRUE(items_all_empty()) << j;
        }
    });
    // The depth grows to 10 and stays there on the eleventh save, then falls to 0 and stays there
    // on the eleventh close.
    EXPECT_EQ(depths, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0}));
    // Save 11 took level 10 and dropped save 10 ('J'); the last close has
    // nothing to give back.
    EXPECT_EQ(letters, "KIHGFEDCBAA");
    // The same story told by the cursor: column 21 from save 11, then 19 from save 9, as 20 went
    // with the dropped save. The last close leaves the cursor at 11.
    EXPECT_EQ(columns, (std::vector<int>{21, 19, 18, 17, 16, 15, 14, 13, 12, 11, 11}));
}

TEST(SavedScreen, CursorSavedWhileParkedIsNotRestored) {
    script_reset();
    int column = 0, row = 0;
    run_program([&] {
        popwin_init();
        // Puts the cursor on row 26, below the screen, so the save records a place that must not
        // be restored: the cursor would vanish again.
        park_cursor();
        save_screen();
        // The cursor is back on the screen at a known place, and close_popup must leave it there.
        con_goto(5, 7);
        close_popup();
        column = con_where_x();
        row = con_where_y();
    });
    EXPECT_EQ(column, 5);
    EXPECT_EQ(row, 7);
    EXPECT_TRUE(cursor_visible());
}

TEST(SavedScreen, CloseWithNothingSavedOnlyEmptiesTheTable) {
    script_reset();
    Page after{};
    uint8_t console = 0;
    int column = 0;
    const Page before = busy_page();
    run_program([&] {
        popwin_init();
        show_page(before);
        fill_items({"one", "two", "three"});
        popwin.item_count = 3;
        // Colours other than the ones popwin_init sets or a box leaves behind, so any change made
        // by close_popup would show.
        con_text_color(3);
        con_text_background(5);
        con_goto(44, 4);
        close_popup();
        after = screen_now();
        console = con_text_attr();
        column = con_where_x();
    });
    EXPECT_EQ(differences(before, after), "");
    EXPECT_TRUE(items_all_empty());
    EXPECT_EQ(popwin.item_count, 0);
    EXPECT_EQ(popwin.save_depth, 0);
    EXPECT_EQ(console, attr(3, 5)) << "colours untouched";
    EXPECT_EQ(column, 44);
}

// ---- get_key -----------------------------------------------------------------------

TEST(GetKey, DeadZoneAndDirections) {
    struct Case {
        int dx, dy;
        int code;  // 'k' when the reading is no move and the key that follows is taken
    };
    // Travel must exceed 8 in a direction to count: 8 is no move, 9 is one. Vertical travel is
    // judged first, so (9, 9) gives 172 down, while (9, 8) gives 170 right because its vertical
    // part is still within the dead zone. Distance does not add steps: 300 is one move right.
    const Case cases[] = {
        {8, 0, 'k'},   {9, 0, 170},   {-8, 0, 'k'},   {-9, 0, 171},   {0, 8, 'k'},    {0, 9, 172},
        {0, -8, 'k'},  {0, -9, 173},  {8, 8, 'k'},    {-8, -8, 'k'},  {9, 9, 172},    {-9, 9, 172},
        {9, -9, 173},  {-9, -9, 173}, {9, 8, 170},    {8, -9, 173},   {300, 0, 170},  {0, -100, 173},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        script_reset();
        // The key follows the move, so a reading inside the dead zone does not leave get_key
        // waiting until the script runs out; it returns 'k' instead.
        queue({mouse_move(c.dx, c.dy), key('k')});
        int got = -1;
        run_program([&] {
            popwin_init();
            got = get_key();
            close_down();
        });
        EXPECT_EQ(got, c.code);
        EXPECT_EQ(popwin.last_key, c.code);
    }
}

TEST(GetKey, KeyBeatsButtonsAndTheRightButtonBeatsTheLeft) {
    // Buttons down and a key already waiting when get_key starts: one
    // reading sees them all.
    struct Case {
        const char* name;
        bool left, right;
        int key;       // -1: none; 0x100 + scan: an extended key
        int code;
    };
    const Case cases[] = {
        {"left button", true, false, -1, 174},   {"right button", false, true, -1, 175},
        {"both buttons", true, true, -1, 175},   {"left button and a key", true, false, 'k', 'k'},
        {"both buttons and a key", true, true, 'k', 'k'},
        {"left button and Up", true, false, 0x100 + 72, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script_reset();
        int got = -1;
        run_program([&] {
            popwin_init();
            // These calls set the state at once instead of queueing it for a wait, so the buttons
            // and the key are all present at the first reading.
            core_mouse_buttons(c.left, c.right);
            // Extended keys must be tested first, since 0x100 + 72 = 328 is also at least 0 and
            // would otherwise be typed as a plain key.
            if (c.key >= 0x100)
                core_extended_key(uint8_t(c.key - 0x100));
            else if (c.key >= 0)
                core_key(uint8_t(c.key));
            got = get_key();
            close_down();
        });
        // A key wins over both buttons. For Up the result is 0, the first of its two codes, and
        // not the button's 174.
        EXPECT_EQ(got, c.code);
        // The button state is recorded even when a key was returned instead, so the next call
        // knows a button is held.
        EXPECT_EQ(popwin.left_button_down, c.left);
        EXPECT_EQ(popwin.right_button_down, c.right);
    }
}

TEST(GetKey, ButtonsHeldAndTravelBetweenCalls) {
    struct Case {
        const char* name;
        std::vector<Input> script;
        std::vector<int> codes;  // results of successive get_key calls
    };
    // The small moves of 4 lie inside the dead zone, so they never give a code themselves; they
    // only take the pointer off its home position.
    const Case cases[] = {
        // The first reading ends off home, so the second call's first
        // reading is new: it must still wait for the release.
        {"held button waits for its release", {mouse_move(4, 0), buttons(true, false), buttons(false, false), key('k')},
         {174, 'k'}},
        {"right button held as well", {mouse_move(0, 4), buttons(false, true), buttons(false, false), key('k')},
         {175, 'k'}},
        {"pressed again after the release", {mouse_move(4, 0), buttons(true, false), buttons(false, false),
                                             buttons(true, false)},
         {174, 174}},
        // The pointer goes home at the start of each call.
        {"travel between calls is forgotten", {mouse_move(9, 0), mouse_move(0, 0), key('k')}, {170, 'k'}},
        {"one move however far", {mouse_move(0, 90), mouse_move(0, 0), key('k')}, {172, 'k'}},
        // Home comes before the wait for release, so travel while the
        // button is held counts once it is released.
        {"travel with the button held counts after release",
         {mouse_move(4, 0), buttons(true, false), mouse_move(0, -9), buttons(false, false), key('k')}, {174, 173}},
        // A key typed while the button is still held waits for the release
        // too, and then wins.
        {"key typed while the button is held", {mouse_move(4, 0), buttons(true, false), key('k'), buttons(false, false)},
         {174, 'k'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script_reset();
        queue(c.script);
        std::vector<int> got;
        run_program([&] {
            popwin_init();
            // One call for each expected code. A call that returned too early would shift the
            // later results, and one that waited too long would exhaust the script and leave the
            // list short.
            for (size_t i = 0; i < c.codes.size(); ++i) got.push_back(get_key());
            close_down();
        });
        EXPECT_EQ(got, c.codes);
    }
}

TEST(GetKey, UpArrowGivesZeroThenItsScanCode) {
    script_reset();
    script_extended(72);
    int first = -1, stored = -1, next = -1;
    run_program([&] {
        popwin_init();
        first = get_key();
        stored = last_key;
        // Reads the keyboard directly, without get_key, to show that the scan code is still
        // pending as the second half of the same key.
        next = kbd_read_key();
        close_down();
    });
    EXPECT_EQ(first, 0);
    EXPECT_EQ(stored, 0);
    EXPECT_EQ(next, 72);
}

TEST(GetKey, WithoutADriverAPlainKeyReadAndNoMouseCall) {
    struct Case {
        const char* name;
        MouseVector vector;
    };
    const Case cases[] = {{"null vector", MouseVector::Null}, {"vector at a bare IRET", MouseVector::Iret}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptOptions options;
        options.mouse = c.vector;
        script_reset(options);
        // Mouse activity that nothing must see, then keys.
        queue({mouse_move(9, 9), buttons(true, false), buttons(false, false), key('k'), mouse_move(0, 20), extended(80),
               buttons(false, true), key(13)});
        int box_key = -1, menu_key = -1, menu_pick = -1;
        ASSERT_EQ(run_program([&] {
                      popwin_init();
                      set_menu_item(1, "Press any key");
                      // Only 'k' may close the box. The mouse events queued before it would have
                      // closed it with 174 if a driver were there.
                      message_box(BOX_CENTERED, BOX_CENTERED);
                      box_key = last_key;
                      fill_items(THREE_ITEMS);
                      // Down arrow takes the bar from 1 to 2 and Enter confirms it. The move and
                      // the right button queued around them must have no effect.
                      menu_choice = 1;
                      pick_menu(BOX_CENTERED, BOX_CENTERED);
                      menu_key = last_key;
                      menu_pick = menu_choice;
                      // Included so that the driver call count below covers flushing as well as
                      // both kinds of box.
                      flush_input();
                      close_down();
                  }),
                  0);
        EXPECT_EQ(box_key, 'k');
        EXPECT_EQ(menu_key, KEY_ENTER);
        EXPECT_EQ(menu_pick, 2);
        EXPECT_EQ(core_mouse_driver_calls(), 0u);
        ASSERT_FALSE(script_snapshots().empty());
        EXPECT_EQ(script_snapshots()[0].cursor_row, 26) << "box drawn and cursor parked";
    }
}

TEST(GetKey, CtrlBreakWhileABoxWaitsEndsWith255) {
    for (MouseVector vector : {MouseVector::Driver, MouseVector::Null}) {
        SCOPED_TRACE(vector == MouseVector::Driver ? "driver" : "no driver");
        ScriptOptions options;
        options.mouse = vector;
        script_reset(options);
        script_ctrl_break();
        // 255 shows that the program ended inside the wait; had the box closed normally,
        // close_down would have given 0.
        EXPECT_EQ(run_program([] {
                      popwin_init();
                      set_menu_item(1, "Press any key");
                      message_box(BOX_CENTERED, BOX_CENTERED);
                      close_down();
                  }),
                  255);
        discard_saved_screens();  // Ctrl+Break left the box open
    }
}

// ---- flush_input ----------------------------------------------------------------------

TEST(FlushInput, DiscardsEveryPendingKeyWithBothCodesOfAnExtendedOne) {
    for (MouseVector vector : {MouseVector::Driver, MouseVector::Null}) {
        SCOPED_TRACE(vector == MouseVector::Driver ? "driver" : "no driver");
        ScriptOptions options;
        options.mouse = vector;
        script_reset(options);
        // Typed while a click sounds, so they are waiting at the flush.
        script_key_during_next_wait('a');
        script_extended_during_next_wait(80);
        // Queued for a real wait, so it is not yet pending at the flush and must be the first key
        // read after it.
        script_key('k');
        // Both flags start at the opposite of the expected value, so the checks fail if the
        // program does not reach the calls.
        bool waiting_before = false, waiting_after = true;
        int flushed = -1, next = -1;
        run_program([&] {
            popwin_init();
            // Its 10 ms pause is the wait during which 'a' and the extended key arrive.
            sound_click();
            waiting_before = kbd_key_pressed();
            flush_input();
            flushed = last_key;
            waiting_after = kbd_key_pressed();
            next = get_key();
            close_down();
        });
        EXPECT_TRUE(waiting_before);
        EXPECT_EQ(flushed, KEY_FLUSHED);
        EXPECT_FALSE(waiting_after);
        // An extended key is two codes. A flush that dropped only the 0 would make get_key return
        // 80 here.
        EXPECT_EQ(next, 'k') << "the scan code 80 must not survive the flush";
    }
}

TEST(FlushInput, ExtendedKeyClosingABoxReachesANextMenuButNotANextBox) {
    // Up closes the first box with 0; its scan code 72 stays pending.
    script_reset();
    script_extended(72);
    int box_key = -1;
    ASSERT_EQ(run_program([&] {
                  popwin_init();
                  set_menu_item(1, "Press any key");
                  message_box(BOX_CENTERED, BOX_CENTERED);
                  box_key = last_key;
                  fill_items(THREE_ITEMS);
                  menu_choice = 2;
                  // The menu reads the leftover 72 as a complete key and not as the second half of
                  // an Up arrow. It therefore closes with last_key 72 and the choice still on 2,
                  // where a real Up would have moved to 1 and stayed open.
                  pick_menu(BOX_CENTERED, BOX_CENTERED);
                  close_down();
              }),
              0);
    EXPECT_EQ(box_key, 0);
    EXPECT_EQ(script_snapshots().size(), 1u) << "the menu closed at once";
    EXPECT_EQ(popwin.last_key, 72);
    EXPECT_EQ(popwin.menu_choice, 2);
    EXPECT_TRUE(is_one_click(script_tones()));

    script_reset();
    script_extended(72);
    // The second message box flushes the leftover 72 before it waits, so it needs a key of its
    // own.
    script_key('k');
    ASSERT_EQ(run_program([&] {
                  popwin_init();
                  set_menu_item(1, "Press any key");
                  message_box(BOX_CENTERED, BOX_CENTERED);
                  box_key = last_key;
                  set_menu_item(1, "Second box");
                  message_box(BOX_CENTERED, BOX_CENTERED);
                  close_down();
              }),
              0);
    EXPECT_EQ(box_key, 0);
    EXPECT_EQ(script_snapshots().size(), 2u) << "the second box waited";
    EXPECT_EQ(popwin.last_key, 'k');
}

// ---- message box --------------------------------------------------------------------

TEST(MessageBox, IgnoresMotionAndClosesOnAnyKeyOrButtonAsGiven) {
    struct Case {
        const char* name;
        Input closer;
        int code;
    };
    // Unlike the menu, the message box translates nothing: 'a' stays lower case and the buttons
    // keep 174 and 175. An extended key gives just its leading 0.
    const Case cases[] = {
        {"lower-case letter as typed", key('a'), 'a'},
        {"upper-case letter", key('A'), 'A'},
        {"Enter", key(13), 13},
        {"Esc", key(27), 27},
        {"left button stays 174", buttons(true, false), 174},
        {"right button stays 175", buttons(false, true), 175},
        {"both buttons", buttons(true, true), 175},
        {"Up arrow gives 0", extended(72), 0},
        {"F1 gives 0", extended(59), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script_reset();
        // Moves in all four directions and one long diagonal. Each is beyond the dead zone, so
        // get_key returns a code for it and the box has to go back to waiting.
        queue({mouse_move(9, 0), mouse_move(0, 9), mouse_move(-9, 0), mouse_move(0, -9), mouse_move(40, -40)});
        queue(c.closer);
        ASSERT_EQ(run_program([] {
                      popwin_init();
                      set_menu_item(1, "Press any key");
                      message_box(BOX_CENTERED, BOX_CENTERED);
                      close_down();
                  }),
                  0);
        EXPECT_EQ(popwin.last_key, c.code);
        EXPECT_TRUE(script_tones().empty()) << "nothing sounds in a message box";
        const auto& snaps = script_snapshots();
        // One wait for each of the five moves and one for the input that closes the box.
        ASSERT_EQ(snaps.size(), 6u);
        // 13 wide: x = 38 - 6, the line on row 12 from column 34.
        for (const Snapshot& s : snaps) EXPECT_EQ(s.text(12, 34, 46), "Press any key");
    }
}

TEST(MessageBox, HeldButtonFromTheLastBoxIsReleasedBeforeTheNextDraws) {
    script_reset();
    // The press closes the first box while the button is still down. The release comes next, and
    // 'k' is for the second box.
    queue({buttons(true, false), buttons(false, false), key('k')});
    int first = -1;
    ASSERT_EQ(run_program([&] {
                  popwin_init();
                  set_menu_item(1, "First box");
                  message_box(BOX_CENTERED, BOX_CENTERED);
                  first = last_key;
                  set_menu_item(1, "Second box");
                  // Drawn at row 3, clear of the first box's text on row 12, so the snapshots can
                  // tell the two apart.
                  message_box(BOX_CENTERED, 3);
                  close_down();
              }),
              0);
    EXPECT_EQ(first, KEY_MOUSE_BUTTON_LEFT);
    EXPECT_EQ(popwin.last_key, 'k');
    const auto& snaps = script_snapshots();
    // The three waits are the first box for the press, the gap between the boxes for the release,
    // and the second box for its key.
    ASSERT_EQ(snaps.size(), 3u);
    // First box 9 wide at (34, 11); second 10 wide at (33, 3).
    EXPECT_EQ(snaps[0].text(12, 36, 44), "First box");
    EXPECT_EQ(snaps[1].text(12, 36, 44), "         ") << "first box gone";
    EXPECT_EQ(snaps[1].text(4, 35, 44), "          ") << "second box waits for the release";
    EXPECT_EQ(snaps[2].text(4, 35, 44), "Second box");
}

TEST(MessageBox, ConsoleKeepsTheBoxColoursAfterwards) {
    struct Case {
        const char* name;
        bool menu;
        uint8_t background;
        uint8_t shown;  // what text written next without setting colours gets
    };
    const Case cases[] = {
        {"green message box", false, 2, attr(15, 2)},
        {"red message box", false, 4, attr(15, 4)},
        {"background 14 shows brown", false, 14, attr(15, 6)},
        {"green menu", true, 2, attr(15, 2)},
        {"red menu", true, 4, attr(15, 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script_reset();
        // Enter closes a menu and a message box alike, so one script serves both.
        script_key(13);
        uint8_t written = 0, black = 0;
        ASSERT_EQ(run_program([&] {
                      popwin_init();
                      // Grey on blue, 0x17, is none of the expected results, so finding it
                      // afterwards would mean the box had restored the caller's colours.
                      con_text_color(7);
                      con_text_background(1);
                      box_background = c.background;
                      fill_items(THREE_ITEMS);
                      menu_choice = 1;
                      if (c.menu)
                          pick_menu(BOX_CENTERED, BOX_CENTERED);
                      else
                          message_box(BOX_CENTERED, BOX_CENTERED);
                      // Changing the setting must not touch the console: the text written next
                      // still has the colours of the box just closed.
                      box_background = 2;
                      con_goto(5, 5);
                      con_write("x");
                      written = cell_attr(5, 5);
                      // Changes the text colour alone, so the box's background stays under the new
                      // text: 0x4F becomes 0x40 after a red box.
                      con_text_color(0);  // as a flash card rewrites its answer
                      con_write("y");
                      black = cell_attr(6, 5);
                      close_down();
                  }),
                  0);
        EXPECT_EQ(written, c.shown);
        EXPECT_EQ(black, uint8_t(c.shown & 0x70));
        // The box itself was drawn in that colour.
        ASSERT_EQ(script_snapshots().size(), 1u);
        // (33, 10) is the top-left corner of the three-item box. attr keeps only the low three
        // bits of the background, so 14 is expected as 6 here too.
        EXPECT_EQ(script_snapshots()[0].attr_at(33, 10), attr(0, c.background)) << "frame";
    }
}
