// popwin: pop-up message boxes and pick menus over a saved copy of the text
// screen, keyboard and mouse folded into one key code, four speaker sounds,
// start-up defaults and the common program exit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

constexpr int MAX_MENU_ITEMS = 46;
constexpr int MENU_ITEM_LEN = 76;
constexpr int MAX_SAVED_SCREENS = 10;
constexpr int SAVED_SCREEN_SIZE = 4002;

constexpr int16_t BOX_CENTERED = -1;

// Key codes of last_key and get_key.
constexpr uint8_t KEY_ENTER = 13;
constexpr uint8_t KEY_ESCAPE = 27;
constexpr uint8_t KEY_FLUSHED = 126;
constexpr uint8_t KEY_MOUSE_RIGHT = 170;
constexpr uint8_t KEY_MOUSE_LEFT = 171;
constexpr uint8_t KEY_MOUSE_DOWN = 172;
constexpr uint8_t KEY_MOUSE_UP = 173;
constexpr uint8_t KEY_MOUSE_BUTTON_LEFT = 174;
constexpr uint8_t KEY_MOUSE_BUTTON_RIGHT = 175;

constexpr uint16_t MOUSE_HOME_X = 320;
constexpr uint16_t MOUSE_HOME_Y = 100;
constexpr int MOUSE_DEAD_ZONE = 8;

// The wait per step over steps 21 to 50 of both sweeps, 1 or 2 ms: the one
// constant the deliverables differ in, defined in each bank's library.
extern const int SWEEP_MID_DELAY_MS;

struct SavedScreen {
    uint8_t page[4000];
    uint8_t cursor_column;
    uint8_t cursor_row;
};
static_assert(sizeof(SavedScreen) == SAVED_SCREEN_SIZE);

// One entry of the item table: a length and up to 76 characters.
struct MenuItem {
    uint8_t length;
    char text[MENU_ITEM_LEN];
};

// The library's state, one set for the whole program. Programs touch only
// menu_items, box_background, center_lines, menu_choice and last_key.
struct PopwinState {
    uint8_t center_lines;
    uint8_t left_button_down;
    uint8_t right_button_down;
    uint8_t sound_on;
    uint8_t last_key;
    uint8_t item_count;
    uint8_t screen_foreground;
    uint8_t screen_background;
    uint8_t box_foreground;
    uint8_t box_background;
    uint8_t bar_foreground;
    uint8_t bar_background;
    uint8_t shadow_color;
    uint8_t menu_choice;
    uint8_t frame_color;
    int16_t item_width;
    int16_t box_x;
    int16_t box_y;
    uint16_t last_mouse_x;
    uint16_t last_mouse_y;
    MenuItem menu_items[MAX_MENU_ITEMS + 1];  // entries 1 to 46; 0 is unused
    SavedScreen* saved_screens[MAX_SAVED_SCREENS + 1];  // levels 1 to 10
    uint8_t save_depth;
};

extern PopwinState popwin;

// The five fields the programs use, by their own names.
inline MenuItem* const menu_items = popwin.menu_items;
inline uint8_t& box_background = popwin.box_background;
inline uint8_t& center_lines = popwin.center_lines;
inline uint8_t& menu_choice = popwin.menu_choice;
inline uint8_t& last_key = popwin.last_key;

// Entry k of the item table (1 to 46); a longer text keeps its first 76
// characters.
void set_menu_item(int k, std::string_view text);
std::string_view menu_item_text(const MenuItem& item);

// Start-up and exit.
void popwin_init();
[[noreturn]] void close_down();
void discard_saved_screens();

// Saved-screen stack.
void save_screen();
void close_popup();
uint16_t text_screen_segment();
void park_cursor();

// Keyboard and mouse.
uint8_t get_key();
void flush_input();
void wait_mouse_release();
bool is_mouse_present();
void hide_mouse_pointer();
void read_mouse(uint16_t& x, uint16_t& y, uint8_t& left, uint8_t& right);
void set_mouse_position(uint16_t x, uint16_t y);

// Boxes and menus.
void message_box(int16_t x, int16_t y);
void pick_menu(int16_t x, int16_t y);

// Steps of the two above, exposed for their tests.
void count_items();
void measure_items();
void center_items();
void default_box_position();
void draw_box(int16_t x, int16_t y, int16_t w, int16_t n);
void show_items(int16_t x, int16_t y);

// Sounds.
void sound_rise();
void sound_fall();
void sound_chime();
void sound_click();
