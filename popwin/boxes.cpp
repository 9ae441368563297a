// Message boxes and pick menus: sized from the item table, drawn over a
// saved copy of the screen, given back when they close.
#include <algorithm>
#include <string>

#include "platform.h"
#include "popwin.h"

namespace {

// Code page 437 double-line box characters, written to the console as single bytes.
constexpr uint8_t FRAME_TOP_LEFT = 201, FRAME_HORIZONTAL = 205, FRAME_TOP_RIGHT = 187;
constexpr uint8_t FRAME_VERTICAL = 186, FRAME_BOTTOM_LEFT = 200, FRAME_BOTTOM_RIGHT = 188;

// Text starts at box_x + 2, past the frame side and one blank, and entry 1 lands on the row below
// the top side. The colours are whatever the caller last set.
void write_item(int i) {
    con_goto(popwin.box_x + 2, popwin.box_y + i);
    con_write(menu_item_text(popwin.menu_items[i]));
}

// The item's row from column x+1: w+2 blanks, then the entry from x+2.
void draw_item_row(int i, uint8_t foreground, uint8_t background) {
    con_text_color(foreground);
    con_text_background(background);
    con_goto(popwin.box_x + 1, popwin.box_y + i);
    // The blanks fill the inside exactly: with box_x 30 and item_width 10 they cover columns 31 to
    // 42, between the sides at 30 and 43.
    con_write(std::string(size_t(popwin.item_width + 2), ' '));
    write_item(i);
}

// Leaves the console window narrowed to the rectangle, so the caller has to set it back before
// drawing elsewhere.
void clear_rectangle(int x1, int y1, int x2, int y2, uint8_t background) {
    con_text_background(background);
    con_window(x1, y1, x2, y2);
    con_clear();
}

}  // namespace

// Searches from the end, so an empty entry between filled ones still counts as a row: entries 1, 2
// and 4 filled give 4. An empty table gives 1.
void count_items() {
    int n = MAX_MENU_ITEMS;
    while (n > 1 && popwin.menu_items[n].length == 0) --n;
    popwin.item_count = uint8_t(n);
}

// Needs item_count and item_width set. Blanks go on alternately, the end first, so an odd one
// lands on the right: "ABC" in width 6 becomes " ABC  ". The padded text replaces the entry in the
// table.
void center_items() {
    for (int i = 1; i <= popwin.item_count; ++i) {
        std::string text(menu_item_text(popwin.menu_items[i]));
        bool front = false;
        while (int(text.size()) < popwin.item_width) {
            if (front)
                text.insert(text.begin(), ' ');
            else
                text.push_back(' ');
            front = !front;
        }
        set_menu_item(i, text);
    }
}

// The order matters: the width is taken over the counted entries, and centring pads to that width.
void measure_items() {
    count_items();
    int w = 0;
    for (int i = 1; i <= popwin.item_count; ++i) w = std::max<int>(w, popwin.menu_items[i].length);
    popwin.item_width = int16_t(w);
    if (popwin.center_lines) center_items();
}

// Each negative coordinate is replaced on its own, the other kept. Width 20 gives column 28, and 6
// items give row 8.
void default_box_position() {
    if (popwin.box_x < 0) popwin.box_x = int16_t(38 - popwin.item_width / 2);
    if (popwin.box_y < 0) popwin.box_y = int16_t(11 - popwin.item_count / 2);
}

void draw_box(int16_t x, int16_t y, int16_t w, int16_t n) {
    popwin.box_x = x;
    popwin.box_y = y;
    if (x <= 0 || y <= 0) default_box_position();
    x = popwin.box_x;
    y = popwin.box_y;

    // Has to come before the first clear, since close_popup puts back exactly what is copied here.
    save_screen();

    // The shadow lies one column right and one row down; the box cleared over it leaves only a
    // strip at the right and bottom.
    clear_rectangle(x + 1, y + 1, x + w + 4, y + n + 2, popwin.shadow_color);
    clear_rectangle(x, y, x + w + 3, y + n + 1, popwin.box_background);
    con_window(1, 1, SCREEN_COLUMNS, SCREEN_ROWS);

    con_text_color(popwin.frame_color);
    const std::string run(size_t(w + 2), char(FRAME_HORIZONTAL));
    con_goto(x, y);
    con_write(char(FRAME_TOP_LEFT) + run + char(FRAME_TOP_RIGHT));
    for (int row = y + 1; row <= y + n; ++row) {
        con_goto(x, row);
        con_write_char(FRAME_VERTICAL);
        con_goto(x + w + 3, row);
        con_write_char(FRAME_VERTICAL);
    }
    con_goto(x, y + n + 1);
    con_write(char(FRAME_BOTTOM_LEFT) + run + char(FRAME_BOTTOM_RIGHT));

    park_cursor();
}

// Measuring comes first because draw_box takes its size from the result. The colours are set again
// afterwards, as draw_box leaves the frame colour on.
void show_items(int16_t x, int16_t y) {
    measure_items();
    draw_box(x, y, popwin.item_width, popwin.item_count);
    con_text_color(popwin.box_foreground);
    con_text_background(popwin.box_background);
    for (int i = 1; i <= popwin.item_count; ++i) write_item(i);
    park_cursor();
}

void message_box(int16_t x, int16_t y) {
    // Keys typed before the box appeared would otherwise close it at once.
    flush_input();
    show_items(x, y);
    // Mouse motion (codes 170 to 173) does not close the box; a mouse button does.
    do {
        get_key();
    } while (popwin.last_key >= KEY_MOUSE_RIGHT && popwin.last_key <= KEY_MOUSE_UP);
    close_popup();
}

// The answer is left in menu_choice and last_key. Each pass draws the bar, waits for a key, takes
// the bar off and moves the choice.
void pick_menu(int16_t x, int16_t y) {
    show_items(x, y);
    const int n = popwin.item_count;
    if (popwin.menu_choice == 0 || popwin.menu_choice > n) popwin.menu_choice = 1;
    for (;;) {
        draw_item_row(popwin.menu_choice, popwin.bar_foreground, popwin.bar_background);
        park_cursor();

        uint8_t key = get_key();
        // Letters are reported in upper case, so a caller tests for one form only.
        if (key >= 'a' && key <= 'z') key = uint8_t(key - 'a' + 'A');
        popwin.last_key = key;

        if (key != KEY_MOUSE_RIGHT && key != KEY_MOUSE_LEFT) sound_click();
        // Done while menu_choice still names the old row; the next pass draws the bar on the new
        // one.
        draw_item_row(popwin.menu_choice, popwin.box_foreground, popwin.box_background);

        // A 0 announces an extended key, whose scan code is read next. Arrows turn into the mouse
        // motion codes, so one path below serves both.
        if (key == 0) {
            key = kbd_read_key();
            switch (key) {
            case SCAN_UP: key = KEY_MOUSE_UP; break;
            case SCAN_DOWN: key = KEY_MOUSE_DOWN; break;
            case SCAN_RIGHT: key = KEY_MOUSE_RIGHT; break;
            case SCAN_LEFT: key = KEY_MOUSE_LEFT; break;
            default: break;
            }
            popwin.last_key = key;
        }

        int choice = popwin.menu_choice;
        if (key == KEY_MOUSE_DOWN) ++choice;
        if (key == KEY_MOUSE_UP) --choice;
        if (key == KEY_MOUSE_BUTTON_LEFT) popwin.last_key = KEY_ENTER;
        if (key == KEY_MOUSE_BUTTON_RIGHT) popwin.last_key = KEY_ESCAPE;
        // The choice wraps: with 5 items, down from 5 gives 6 and then 1, up from 1 gives 0 and
        // then 5.
        if (choice > n) choice = 1;
        if (choice < 1) choice = n;
        popwin.menu_choice = uint8_t(choice);

        // Left and right motion also stay in the loop, without changing the choice.
        if (popwin.last_key < KEY_MOUSE_RIGHT || popwin.last_key > KEY_MOUSE_UP) break;
    }
    // This also empties the item table, so a caller fills it again before the next menu.
    close_popup();
}
