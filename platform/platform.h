// The PC that the programs were written for, as plain functions.
//
// Everything the library and the programs need of the machine goes through
// here: the real-mode memory that holds the text page and the interrupt
// vectors, the run time's console (CRT), the keyboard, the BIOS cursor
// service, the mouse driver, the speaker and clock, the printer and the end
// of the program. Two backends stand behind it (terminal, scripted); which
// one is chosen when a program is linked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// ---- Real-mode memory (1 MiB, segment:offset) ----------------------------

constexpr uint16_t BIOS_DATA_SEGMENT = 0x0040;
constexpr uint16_t BIOS_VIDEO_MODE_OFFSET = 0x0049;
constexpr uint16_t COLOR_TEXT_SEGMENT = 0xB800;
constexpr uint16_t MONO_TEXT_SEGMENT = 0xB000;
constexpr uint8_t MONO_TEXT_MODE = 7;
constexpr int SCREEN_COLUMNS = 80;
constexpr int SCREEN_ROWS = 25;
constexpr size_t TEXT_PAGE_BYTES = SCREEN_COLUMNS * SCREEN_ROWS * 2;

uint8_t mem_peek(uint16_t segment, uint16_t offset);
void mem_poke(uint16_t segment, uint16_t offset, uint8_t value);
void mem_read(uint16_t segment, uint16_t offset, void* dst, size_t n);
void mem_write(uint16_t segment, uint16_t offset, const void* src, size_t n);

// Segment of the page the adapter shows now (B000h in mode 7, else B800h).
uint16_t active_text_segment();

// ---- Console: the run time's CRT -----------------------------------------
// Positions are 1-based and relative to the output window, as the run time
// gives them. Colours: text 0-15 (+128 blinks), background keeps bits 0-2.

void con_text_color(uint8_t color);
void con_text_background(uint8_t color);
uint8_t con_text_attr();
void con_window(int x1, int y1, int x2, int y2);
void con_clear();                 // the window, in the attribute in force
void con_goto(int x, int y);      // outside the window: no effect
int con_where_x();
int con_where_y();
// Writes at the cursor: wraps at the window's right edge, scrolls the window
// at its last row; 7 rings the bell, 8 backs up, 10 feeds a line, 13 returns.
void con_write(std::string_view cp437);
void con_write_char(uint8_t ch);
void con_writeln(std::string_view cp437 = {});
// Reads a line ended by Enter, echoing it at the cursor; the line end is
// echoed as CR LF.
std::string con_read_line();

// ---- Keyboard (BIOS keyboard service as the run time gives it) -----------

bool kbd_key_pressed();
// A plain key is its code; an extended key gives 0 and then its scan code.
uint8_t kbd_read_key();

constexpr uint8_t SCAN_UP = 72, SCAN_DOWN = 80, SCAN_LEFT = 75, SCAN_RIGHT = 77;
constexpr uint8_t SCAN_HOME = 71, SCAN_END = 79, SCAN_PGUP = 73, SCAN_PGDN = 81;
constexpr uint8_t SCAN_INS = 82, SCAN_DEL = 83, SCAN_F1 = 59, SCAN_F10 = 68;
constexpr uint8_t SCAN_F11 = 133, SCAN_F12 = 134;

// ---- BIOS video service ---------------------------------------------------

// INT 10h, AH=02h: 0-based row and column; row 25 is below the screen.
void bios_set_cursor(uint8_t page, uint8_t row, uint8_t column);

// ---- Mouse driver (INT 33h) -----------------------------------------------
// The vector lives at 0000h:00CCh (offset word, then segment word). Virtual
// units are 8 per cell: x 0-632, y 0-192.

constexpr uint8_t MOUSE_INTERRUPT = 0x33;
constexpr uint8_t IRET_OPCODE = 0xCF;

struct MouseRegisters {
    uint16_t ax, bx, cx, dx;
};
void int33(MouseRegisters& regs);

// ---- Speaker and clock ----------------------------------------------------

void spk_sound(unsigned hz);   // replaces a sounding tone without a gap
void spk_nosound();
void clk_delay(unsigned ms);

// ---- Printer --------------------------------------------------------------
// A raw text channel. A failed write leaves an error pending; while it is
// pending writes do nothing; lpt_io_result returns it and clears it. A device
// that cannot be opened counts as a failed write, and the first write after
// the error was cleared tries the open again. Asking for the result also
// checks that the path still names the file written: a file removed or
// replaced since the open is a failed write.

constexpr int LPT_WRITE_FAULT = 160;

void lpt_open(std::string_view device);   // "LPT1"
void lpt_write(std::string_view bytes);
int lpt_io_result();

// ---- Program start and end ------------------------------------------------

void con_start();               // the console layer's start-up
[[noreturn]] void pc_exit(int code);
