// The PC model shared by both backends: memory with the text page, the
// run time's console rules, the keyboard buffer, Ctrl+Break, the BIOS
// cursor, the mouse driver and the printer channel.
#include <algorithm>
#include <csignal>
#include <cstring>
#include <deque>
#include <vector>

#include "backend.h"
#include "platform.h"

namespace {

constexpr uint32_t MEMORY_BYTES = 1u << 20;
constexpr uint16_t MOUSE_DRIVER_SEGMENT = 0xC800;  // where our "driver" sits
constexpr uint16_t IRET_STUB_SEGMENT = 0xF000;
constexpr uint16_t STUB_OFFSET = 0x0100;
constexpr int MOUSE_MAX_X = 632;
constexpr int MOUSE_MAX_Y = 192;

uint8_t memory[MEMORY_BYTES];

struct Console {
    uint8_t attr = 0x07;
    int win_x1 = 1, win_y1 = 1, win_x2 = SCREEN_COLUMNS, win_y2 = SCREEN_ROWS;
    int cur_col = 0, cur_row = 0;  // hardware cursor, 0-based
} con;

std::deque<uint8_t> keyboard;
// Set from a signal handler on the terminal backend.
volatile std::sig_atomic_t break_pending = 0;

struct Mouse {
    int x = 0, y = 0;
    bool left = false, right = false;
    bool have_cell = false;
    int cell_col = 0, cell_row = 0;
    unsigned long calls = 0;
    int read_x = -1, read_y = -1, read_buttons = -1;  // the last function-3 answer
    int repeats = 0;                                   // times in a row it was given again
    bool keyboard_read = false;                        // the keyboard was looked at since the last answer
} mouse;

struct Printer {
    bool open = false;
    int pending = 0;
} printer;

uint32_t linear(uint16_t seg, uint16_t off) { return (uint32_t(seg) * 16 + off) % MEMORY_BYTES; }

uint8_t* page_cell(int col0, int row0) {
    return &memory[linear(active_text_segment(), uint16_t((row0 * SCREEN_COLUMNS + col0) * 2))];
}

// The run time checks for Ctrl+Break at every screen write and key read.
void check_break() {
    if (!break_pending) return;
    break_pending = 0;
    con_write_char('^');
    con_write_char('C');
    con_write_char('\r');
    con_write_char('\n');
    pc_exit(255);
}

void scroll_window_up() {
    for (int r = con.win_y1 - 1; r < con.win_y2 - 1; ++r)
        std::memmove(page_cell(con.win_x1 - 1, r), page_cell(con.win_x1 - 1, r + 1),
                     size_t(con.win_x2 - con.win_x1 + 1) * 2);
    uint8_t* last = page_cell(con.win_x1 - 1, con.win_y2 - 1);
    for (int c = 0; c <= con.win_x2 - con.win_x1; ++c) {
        last[c * 2] = ' ';
        last[c * 2 + 1] = con.attr;
    }
}

void line_feed() {
    // A cursor parked below the screen (an open box) writes nowhere, and
    // must not scroll the box away either.
    if (con.cur_row >= SCREEN_ROWS) return;
    if (con.cur_row + 1 >= con.win_y2)
        scroll_window_up();
    else
        ++con.cur_row;
}

void put_char(uint8_t ch) {
    switch (ch) {
    case 7: be_bell(); return;
    case 8:
        if (con.cur_col + 1 > con.win_x1) --con.cur_col;
        return;
    case 10: line_feed(); return;
    case 13: con.cur_col = con.win_x1 - 1; return;
    default: break;
    }
    if (con.cur_col < SCREEN_COLUMNS && con.cur_row < SCREEN_ROWS) {
        uint8_t* cell = page_cell(con.cur_col, con.cur_row);
        cell[0] = ch;
        cell[1] = con.attr;
    }
    ++con.cur_col;
    if (con.cur_col + 1 > con.win_x2) {
        con.cur_col = con.win_x1 - 1;
        line_feed();
    }
}

void set_vector(uint16_t seg, uint16_t off) {
    uint32_t v = uint32_t(MOUSE_INTERRUPT) * 4;
    memory[v] = uint8_t(off);
    memory[v + 1] = uint8_t(off >> 8);
    memory[v + 2] = uint8_t(seg);
    memory[v + 3] = uint8_t(seg >> 8);
}

}  // namespace

// ---- memory ----------------------------------------------------------------

uint8_t mem_peek(uint16_t segment, uint16_t offset) { return memory[linear(segment, offset)]; }
void mem_poke(uint16_t segment, uint16_t offset, uint8_t value) { memory[linear(segment, offset)] = value; }
void mem_read(uint16_t segment, uint16_t offset, void* dst, size_t n) {
    std::memcpy(dst, &memory[linear(segment, offset)], n);
}
void mem_write(uint16_t segment, uint16_t offset, const void* src, size_t n) {
    std::memcpy(&memory[linear(segment, offset)], src, n);
}
uint16_t active_text_segment() {
    return mem_peek(BIOS_DATA_SEGMENT, BIOS_VIDEO_MODE_OFFSET) == MONO_TEXT_MODE ? MONO_TEXT_SEGMENT
                                                                                : COLOR_TEXT_SEGMENT;
}

// ---- console ---------------------------------------------------------------

void con_text_color(uint8_t color) { con.attr = uint8_t((con.attr & 0x70) | (color & 0x8F)); }
void con_text_background(uint8_t color) { con.attr = uint8_t((con.attr & 0x8F) | ((color & 7) << 4)); }
uint8_t con_text_attr() { return con.attr; }

void con_window(int x1, int y1, int x2, int y2) {
    if (x1 < 1 || y1 < 1 || x2 > SCREEN_COLUMNS || y2 > SCREEN_ROWS || x1 > x2 || y1 > y2) return;
    con.win_x1 = x1;
    con.win_y1 = y1;
    con.win_x2 = x2;
    con.win_y2 = y2;
    con.cur_col = x1 - 1;
    con.cur_row = y1 - 1;
}

void con_clear() {
    for (int r = con.win_y1 - 1; r < con.win_y2; ++r)
        for (int c = con.win_x1 - 1; c < con.win_x2; ++c) {
            uint8_t* cell = page_cell(c, r);
            cell[0] = ' ';
            cell[1] = con.attr;
        }
    con.cur_col = con.win_x1 - 1;
    con.cur_row = con.win_y1 - 1;
}

void con_goto(int x, int y) {
    int col = con.win_x1 - 1 + x - 1;
    int row = con.win_y1 - 1 + y - 1;
    if (x < 1 || y < 1 || col >= con.win_x2 || row >= con.win_y2) return;
    con.cur_col = col;
    con.cur_row = row;
}

int con_where_x() { return con.cur_col - (con.win_x1 - 1) + 1; }
int con_where_y() { return con.cur_row - (con.win_y1 - 1) + 1; }

void con_write(std::string_view cp437) {
    check_break();
    for (char ch : cp437) put_char(uint8_t(ch));
}

void con_write_char(uint8_t ch) {
    check_break();
    put_char(ch);
}

void con_writeln(std::string_view cp437) {
    con_write(cp437);
    put_char('\r');
    put_char('\n');
}

std::string con_read_line() {
    std::string line;
    mouse.keyboard_read = true;
    for (;;) {
        check_break();
        if (keyboard.empty()) be_pump(true);
        check_break();
        if (keyboard.empty()) continue;
        uint8_t ch = keyboard.front();
        keyboard.pop_front();
        if (ch == 0) {  // extended keys have no place in a line
            if (!keyboard.empty()) keyboard.pop_front();
            continue;
        }
        if (ch == 13) {
            put_char('\r');
            put_char('\n');
            return line;
        }
        if (ch == 8) {
            if (!line.empty()) {
                line.pop_back();
                put_char(8);
                put_char(' ');
                put_char(8);
            }
            continue;
        }
        if (ch < 32) continue;
        line.push_back(char(ch));
        put_char(ch);
    }
}

// ---- keyboard --------------------------------------------------------------

bool kbd_key_pressed() {
    mouse.keyboard_read = true;
    check_break();
    if (keyboard.empty()) be_pump(false);
    check_break();
    return !keyboard.empty();
}

uint8_t kbd_read_key() {
    mouse.keyboard_read = true;
    check_break();
    while (keyboard.empty()) {
        be_pump(true);
        check_break();
    }
    uint8_t ch = keyboard.front();
    keyboard.pop_front();
    return ch;
}

// ---- BIOS -----------------------------------------------------------------

void bios_set_cursor(uint8_t page, uint8_t row, uint8_t column) {
    if (page != 0) return;
    con.cur_row = row;
    con.cur_col = column;
}

// ---- mouse driver ----------------------------------------------------------

void int33(MouseRegisters& regs) {
    ++mouse.calls;
    switch (regs.ax) {
    case 0:  // reset: report the driver and two buttons
        regs.ax = 0xFFFF;
        regs.bx = 2;
        break;
    case 2: break;  // hide pointer: it is never drawn here
    case 3: {
        // Nothing new and no key to answer: wait for input instead of
        // spinning. The first repeat is still answered at once, since the
        // caller may act on it afresh (one loop ending, the next beginning,
        // as when a release ends the wait for it and the move behind it
        // should count); only a second repeat is the steady poll.
        auto buttons_now = [] { return (mouse.left ? 1 : 0) | (mouse.right ? 2 : 0); };
        auto unchanged = [&] {
            return mouse.x == mouse.read_x && mouse.y == mouse.read_y && buttons_now() == mouse.read_buttons;
        };
        mouse.repeats = unchanged() ? mouse.repeats + 1 : 0;
        // A key waiting is a reason to answer at once only to a caller that
        // reads the keyboard too: a loop that reads only the mouse (the wait
        // for a release) can never take it, and would spin.
        bool key_for_caller = !keyboard.empty() && mouse.keyboard_read;
        mouse.keyboard_read = false;
        bool wait = mouse.repeats >= 2 && !key_for_caller;
        // A wait that reads only the mouse still ends on Ctrl+Break.
        if (wait) check_break();
        be_pump(wait);
        if (wait) check_break();
        if (!unchanged()) mouse.repeats = 0;
        int buttons = buttons_now();
        mouse.read_x = mouse.x;
        mouse.read_y = mouse.y;
        mouse.read_buttons = buttons;
        regs.bx = uint16_t(buttons);
        regs.cx = uint16_t(mouse.x);
        regs.dx = uint16_t(mouse.y);
        break;
    }
    case 4:  // CX and DX are signed: a place left of or above the screen is its edge
        mouse.x = std::clamp(int(int16_t(regs.cx)), 0, MOUSE_MAX_X);
        mouse.y = std::clamp(int(int16_t(regs.dx)), 0, MOUSE_MAX_Y);
        break;
    default: break;
    }
}

// ---- speaker and clock -------------------------------------------------------

void spk_sound(unsigned hz) { be_tone(hz); }
void spk_nosound() { be_tone(0); }
void clk_delay(unsigned ms) {
    be_flush();
    // The program ends at its next screen write or key read: no sound
    // holds that up.
    if (break_pending) return;
    be_delay(ms);
}

// ---- printer -----------------------------------------------------------------

void lpt_open(std::string_view /*device*/) {
    printer.pending = 0;
    printer.open = be_printer_open();
}

namespace {

void printer_fault() {
    if (printer.open) be_printer_close();
    printer.open = false;
    printer.pending = LPT_WRITE_FAULT;
}

}  // namespace

// Ctrl+C ends the program at any moment of a print, a write that waits for
// the device included.
void lpt_write(std::string_view bytes) {
    check_break();
    if (printer.pending != 0) return;
    if (!printer.open) printer.open = be_printer_open();
    if (!printer.open || !be_printer_write(bytes)) printer_fault();
    check_break();
}

int lpt_io_result() {
    // What went into a file that has since been removed or replaced is on
    // no paper: that is a failed print, and the next write opens the path anew.
    if (printer.pending == 0 && printer.open && !be_printer_still_named()) printer_fault();
    int r = printer.pending;
    printer.pending = 0;
    return r;
}

// ---- start and end -----------------------------------------------------------

void con_start() {
    be_start();
    con.attr = 0x07;
    con.win_x1 = 1;
    con.win_y1 = 1;
    con.win_x2 = SCREEN_COLUMNS;
    con.win_y2 = SCREEN_ROWS;
}

void pc_exit(int code) {
    be_flush();
    be_exit(code);
}

// ---- core services for the backends -----------------------------------------

void core_reset() {
    std::memset(memory, 0, sizeof memory);
    con = Console{};
    keyboard.clear();
    break_pending = 0;
    mouse = Mouse{};
    printer = Printer{};
    mem_poke(BIOS_DATA_SEGMENT, BIOS_VIDEO_MODE_OFFSET, 3);
    for (size_t i = 0; i < TEXT_PAGE_BYTES; i += 2) {
        memory[linear(COLOR_TEXT_SEGMENT, uint16_t(i))] = ' ';
        memory[linear(COLOR_TEXT_SEGMENT, uint16_t(i + 1))] = 0x07;
        memory[linear(MONO_TEXT_SEGMENT, uint16_t(i))] = ' ';
        memory[linear(MONO_TEXT_SEGMENT, uint16_t(i + 1))] = 0x07;
    }
    memory[linear(IRET_STUB_SEGMENT, STUB_OFFSET)] = IRET_OPCODE;
    memory[linear(MOUSE_DRIVER_SEGMENT, STUB_OFFSET)] = 0x55;  // push bp: a driver's entry
    core_set_mouse_vector(MouseVector::Null);
}

void core_key(uint8_t code) { keyboard.push_back(code); }
void core_extended_key(uint8_t scan) {
    keyboard.push_back(0);
    keyboard.push_back(scan);
}
void core_break() { break_pending = 1; }
bool core_break_pending() { return break_pending != 0; }

void core_mouse_motion(int dx_units, int dy_units) {
    mouse.x = std::clamp(mouse.x + dx_units, 0, MOUSE_MAX_X);
    mouse.y = std::clamp(mouse.y + dy_units, 0, MOUSE_MAX_Y);
}

void core_mouse_cell(int column, int row) {
    if (mouse.have_cell) core_mouse_motion((column - mouse.cell_col) * 8, (row - mouse.cell_row) * 8);
    mouse.have_cell = true;
    mouse.cell_col = column;
    mouse.cell_row = row;
}

void core_forget_mouse_cell() { mouse.have_cell = false; }

void core_mouse_buttons(bool left, bool right) {
    mouse.left = left;
    mouse.right = right;
}

void core_set_mouse_vector(MouseVector kind) {
    switch (kind) {
    case MouseVector::Null: set_vector(0, 0); break;
    case MouseVector::Iret: set_vector(IRET_STUB_SEGMENT, STUB_OFFSET); break;
    case MouseVector::Driver: set_vector(MOUSE_DRIVER_SEGMENT, STUB_OFFSET); break;
    }
}

void core_set_video_mode(uint8_t mode) { mem_poke(BIOS_DATA_SEGMENT, BIOS_VIDEO_MODE_OFFSET, mode); }
uint8_t core_video_mode() { return mem_peek(BIOS_DATA_SEGMENT, BIOS_VIDEO_MODE_OFFSET); }
int core_cursor_row() { return con.cur_row; }
int core_cursor_column() { return con.cur_col; }
bool core_cursor_on_screen() { return con.cur_row < SCREEN_ROWS && con.cur_col < SCREEN_COLUMNS; }
const uint8_t* core_active_page() { return &memory[linear(active_text_segment(), 0)]; }
unsigned long core_mouse_driver_calls() { return mouse.calls; }
int core_mouse_x() { return mouse.x; }
int core_mouse_y() { return mouse.y; }
