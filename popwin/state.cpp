// The library's state, start-up and the common program exit.
#include <algorithm>
#include <cstring>

#include "platform.h"
#include "popwin.h"

// Static zero initialization gives an empty stack with null pointers even before popwin_init runs.
PopwinState popwin{};

void set_menu_item(int k, std::string_view text) {
    MenuItem& item = popwin.menu_items[k];
    // Bytes beyond the new length keep older text, so readers have to go by length.
    item.length = uint8_t(std::min<size_t>(text.size(), MENU_ITEM_LEN));
    std::memcpy(item.text, text.data(), item.length);
}

// The view points into the entry itself and changes with it; center_items therefore copies the
// text before padding it.
std::string_view menu_item_text(const MenuItem& item) { return {item.text, item.length}; }

// Meant for a moment with no pop-up open, since save_depth goes to 0 without freeing any level.
// The colours are set before the final clear, which uses them.
void popwin_init() {
    popwin.item_count = 0;
    popwin.sound_on = 1;
    popwin.center_lines = 0;
    popwin.save_depth = 0;
    popwin.left_button_down = 0;
    popwin.right_button_down = 0;

    popwin.screen_foreground = 15;
    popwin.screen_background = 1;
    popwin.box_foreground = 15;
    popwin.box_background = 2;
    popwin.bar_foreground = 0;
    popwin.bar_background = 15;
    popwin.frame_color = 0;
    popwin.shadow_color = 0;

    con_text_color(popwin.screen_foreground);
    con_text_background(popwin.screen_background);

    for (int k = 1; k <= MAX_MENU_ITEMS; ++k) set_menu_item(k, "");

    // The pointer is never shown: the mouse only gives motion and buttons.
    if (is_mouse_present()) hide_mouse_pointer();

    con_clear();
}

// Frees the copies without writing them back to the screen, unlike close_popup.
void discard_saved_screens() {
    while (popwin.save_depth > 0) {
        delete popwin.saved_screens[popwin.save_depth];
        popwin.saved_screens[popwin.save_depth] = nullptr;
        --popwin.save_depth;
    }
}

void close_down() {
    discard_saved_screens();
    con_text_color(15);
    con_text_background(0);
    // The full window is set first so that the clear reaches the whole screen.
    con_window(1, 1, SCREEN_COLUMNS, SCREEN_ROWS);
    con_clear();
    pc_exit(0);
}
