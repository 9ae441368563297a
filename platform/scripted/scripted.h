// The scripted backend's controls, for tests: queued input, a virtual
// clock, a log of tones, a printer buffer, the page cell by cell, and the
// end of the program reported instead of ending the process.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "backend.h"
#include "platform.h"

struct ScriptOptions {
    MouseVector mouse = MouseVector::Driver;
    uint8_t video_mode = 3;
};

// Power-on state: memory, console, keyboard, mouse, clock, tones, printer,
// snapshots and the script are all reset.
void script_reset(const ScriptOptions& options = {});

// Input. Each item reaches the program when it waits for input with nothing
// else pending, one item per wait, in order.
void script_key(uint8_t code);
void script_keys(std::string_view keys);  // plain keys, one item each
void script_extended(uint8_t scan);       // 0 then scan, one item
void script_mouse_move(int dx_units, int dy_units);
void script_mouse_buttons(bool left, bool right);
void script_click_left();    // press, then release: two items
void script_click_right();
void script_ctrl_break();
// Input that arrives during the program's next timed wait (while a sound
// plays), before anything queued above.
void script_key_during_next_wait(uint8_t code);
void script_extended_during_next_wait(uint8_t scan);
void script_ctrl_break_during_next_wait();
size_t script_pending_items();

// Runs `program` until it ends. Returns its exit code; -1 when the script
// ran out while the program waited for input (the screen at that point is
// the last snapshot); -3 when the program kept asking for input without
// waiting for it (a busy loop), reported on standard error.
int run_program(const std::function<void()>& program);

// Time and sound.
uint64_t script_now_ms();
struct ToneEvent {
    uint64_t at_ms;
    unsigned hz;  // 0: silence
};
const std::vector<ToneEvent>& script_tones();
unsigned script_bells();

// Printer. The n-th write (1-based, counted over the whole run) fails once;
// refuse_open makes every open fail until it is cleared; refuse_first_opens
// makes the first n opens fail (a printer connected later in the run).
void script_printer_fail_write(int n);
void script_printer_refuse_open(bool refuse);
void script_printer_refuse_first_opens(int n);
// Just before the n-th write the printer file is replaced by a new, empty
// one: the channel writes on into the old file, which no path names, until
// it is opened again. The output is always what the path names.
void script_printer_replace_file_at_write(int n);
const std::string& script_printer_output();
int script_printer_opens();

// What the user sees.
uint8_t cell_char(int column, int row);   // 1-based
uint8_t cell_attr(int column, int row);
std::string row_text(int row, int first_column = 1, int last_column = 80);  // CP437 bytes
int cursor_column();  // 1-based hardware cursor
int cursor_row();
bool cursor_visible();

// The screen each time the program waited for input: one snapshot per wait.
struct Snapshot {
    uint8_t page[4000];
    int cursor_column, cursor_row;  // 1-based; cursor_row 26 when parked
    uint64_t at_ms;
    uint8_t char_at(int column, int row) const { return page[((row - 1) * 80 + column - 1) * 2]; }
    uint8_t attr_at(int column, int row) const { return page[((row - 1) * 80 + column - 1) * 2 + 1]; }
    std::string text(int row, int first_column = 1, int last_column = 80) const;
};
const std::vector<Snapshot>& script_snapshots();
