// What a backend gives the PC core, and what the core offers a backend.
// Exactly one backend is linked into a program: terminal or scripted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// ---- Provided by the backend ---------------------------------------------

// Start-up of the console layer: take the device, set the video mode byte
// and the mouse vector (core_set_mouse_vector), report the first state.
void be_start();
// Gather input that has arrived and hand it to the core (core_key, ...).
// With block set, first show the screen (be_flush) and wait until at least
// one event has arrived.
void be_pump(bool block);
// Bring the device's picture up to date with the text page and cursor.
void be_flush();
void be_tone(unsigned hz);      // 0: silence
void be_delay(unsigned ms);     // the screen is flushed before
void be_bell();
bool be_printer_open();
// Comes back false when the device cannot take the bytes, takes nothing for
// some seconds, or Ctrl+C was pressed while it waited.
bool be_printer_write(std::string_view bytes);
// Whether the path the printer was opened on still names the file being
// written (not removed, not replaced by another file).
bool be_printer_still_named();
void be_printer_close();
[[noreturn]] void be_exit(int code);

// ---- Provided by the core -------------------------------------------------

void core_reset();                          // power-on state of the PC model
void core_key(uint8_t code);                // a plain key
void core_extended_key(uint8_t scan);       // 0 then scan
void core_break();                          // Ctrl+Break noted
bool core_break_pending();
// Mouse reports: a change in virtual units, or the absolute cell the
// terminal gives (the driver moves its own pointer by the change, 8 a cell).
void core_mouse_motion(int dx_units, int dy_units);
void core_mouse_cell(int column, int row);
void core_mouse_buttons(bool left, bool right);
void core_forget_mouse_cell();             // next cell report sets the origin
enum class MouseVector { Null, Iret, Driver };
void core_set_mouse_vector(MouseVector kind);
void core_set_video_mode(uint8_t mode);
uint8_t core_video_mode();
// The hardware cursor (0-based; row 25 parks it below the screen).
int core_cursor_row();
int core_cursor_column();
bool core_cursor_on_screen();
// The page the adapter shows now: 4000 bytes, character then attribute.
const uint8_t* core_active_page();
// Counts every INT 33h call (tests check that none is made without a driver).
unsigned long core_mouse_driver_calls();
int core_mouse_x();
int core_mouse_y();
