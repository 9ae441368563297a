// The saved-screen stack: a box's screen is copied out of video memory when
// it opens and back when it closes, so the program never redraws.
#include "platform.h"
#include "popwin.h"

uint16_t text_screen_segment() {
    return mem_peek(BIOS_DATA_SEGMENT, BIOS_VIDEO_MODE_OFFSET) == MONO_TEXT_MODE ? MONO_TEXT_SEGMENT
                                                                                : COLOR_TEXT_SEGMENT;
}

void park_cursor() { bios_set_cursor(0, SCREEN_ROWS, 0); }

void save_screen() {
    if (popwin.save_depth < MAX_SAVED_SCREENS) {
        ++popwin.save_depth;
    } else {
        // Full: the newest screen takes the top level; the one it held is lost.
        delete popwin.saved_screens[popwin.save_depth];
    }
    SavedScreen* saved = new SavedScreen;
    popwin.saved_screens[popwin.save_depth] = saved;
    mem_read(text_screen_segment(), 0, saved->page, sizeof saved->page);
    saved->cursor_column = uint8_t(con_where_x());
    saved->cursor_row = uint8_t(con_where_y());
}

void close_popup() {
    if (popwin.save_depth > 0) {
        SavedScreen* saved = popwin.saved_screens[popwin.save_depth];
        mem_write(text_screen_segment(), 0, saved->page, sizeof saved->page);
        con_goto(saved->cursor_column, saved->cursor_row);
        delete saved;
        popwin.saved_screens[popwin.save_depth] = nullptr;
        --popwin.save_depth;
    }
    for (int k = 1; k <= MAX_MENU_ITEMS; ++k) set_menu_item(k, "");
    popwin.item_count = 0;
}
