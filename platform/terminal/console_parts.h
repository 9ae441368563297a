// What the parts of the console on a real terminal share: the one pair of
// descriptors, the terminal's state, and each part's entry points.
#pragma once

#include <signal.h>
#include <termios.h>
#include <time.h>

#include <string>
#include <string_view>
#include <vector>

#include "terminal_parts.h"

// The terminal's state. The descriptors are set once at start-up; the
// input one is a description of its own that never blocks a read.
struct TerminalState {
    bool started = false;
    int in = -1, out = -1;
    termios saved{};
    bool have_saved = false;
    ColorMode mode = ColorMode::Monochrome;
    bool mouse = false;
    int wake[2] = {-1, -1};

    TerminalPicture shown{};
    bool shown_valid = false;  // the terminal shows `shown`
    int rows = 25, columns = 80;
    bool too_small = false;
    bool small_notice_shown = false;

    InputDecoder decoder;
    timespec partial_since{};  // when the last byte of an unfinished sequence came
};
extern TerminalState term;

// Touched by signal handlers.
extern volatile sig_atomic_t resized, resumed, in_program_mode, terminal_gone, last_cursor_visible;

// ---- start (console.cpp) ---------------------------------------------------
// Takes the terminal on these descriptors: modes, signals, the first size.
// be_start calls it on standard input and output once it knows they are a
// terminal; tests call it on a pseudo-terminal of their own.
void console_start(int in_fd, int out_fd, const TerminalCapabilities& caps);

// ---- modes and restore (modes.cpp) ------------------------------------------
void write_all(int fd, const char* data, size_t n);  // safe in signal handlers
void put(std::string_view s);
void put_c(const char* s);
long ms_since(const timespec& t);
// A description of the terminal of its own, whose reads never block; the
// descriptor itself where none can be opened.
int open_input(int fd);
void enter_program_mode();
// Gives the terminal back as it was found, the last picture left standing,
// and (unless the terminal is gone) reads away the reports still in flight.
// Safe in a signal handler.
void leave_program_mode(bool drain);
// The device-attributes question: asked once at start-up to time the
// terminal's answer; the pump notes the answers as they pass.
void ask_attributes();
void note_attribute_answers(const char* bytes, size_t n);

// ---- signals (signals.cpp) --------------------------------------------------
void install_signals();
void wake_main();
void drain_wake_pipe();

// ---- the input pump (pump.cpp) -----------------------------------------------
// Reads what the terminal holds now, never waiting; true when something was
// handed to the PC.
bool pump_read();

// ---- the screen and its size (screen.cpp) ---------------------------------------
void query_size();
// Resizes and returns from a suspension; true when the picture must be sent anew.
bool take_notices();
// The too-small notice, wrapped to a terminal of this size: each line fits
// its width, and the lines fit its height where the words allow.
std::vector<std::string> small_notice_lines(int columns, int rows);
