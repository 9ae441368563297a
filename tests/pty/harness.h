// Runs a program in a pseudo-terminal and reads its screen through a
// terminal emulator (libvterm), as a person in front of it would see it.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct VTerm;
struct VTermScreen;

struct PtyOptions {
    int rows = 25, columns = 80;
    std::string term = "xterm-256color";
    bool truecolor = true;  // COLORTERM=truecolor, else COLORTERM unset
    std::vector<std::pair<std::string, std::string>> env;  // more variables for the program
};

struct PtyProgram {
    pid_t pid = -1;
    int master = -1;
    VTerm* vt = nullptr;
    VTermScreen* screen = nullptr;
    std::string output;        // every byte the program wrote
    bool ended = false;
    int status = -1;           // exit code, or 128 + signal number
    int mouse_mode = 0;        // what the program left the terminal's mouse tracking at (0 off)
    bool cursor_visible = true;
    int bells = 0;
    // Sent to the program as soon as its output has shown `inject_when`,
    // before the emulator reads that output (input already in flight).
    std::string inject_when, inject_bytes;
};

// Starts argv[0] (a path) in a new pseudo-terminal.
PtyProgram* pty_start(const std::vector<std::string>& argv, const PtyOptions& options = {});
// Sends bytes as typed (keys, mouse reports).
void pty_send(PtyProgram& p, std::string_view bytes);
// Sends bytes and returns once the program has read them all (its count of
// bytes read has grown by as many), reading its output meanwhile; false on
// time-out. What it does with them may still be under way.
bool pty_send_and_wait_read(PtyProgram& p, std::string_view bytes, int timeout_ms = 10000);
// Reads the program's output until `until` holds (checked after every read)
// or the time runs out; false on time-out. Also returns once the program
// has ended, with the result of `until` then.
bool pty_wait(PtyProgram& p, const std::function<bool()>& until, int timeout_ms = 30000);
// The same without taking in the rest of a picture first: returns on the
// read that made `until` hold (for timing).
bool pty_wait_first(PtyProgram& p, const std::function<bool()>& until, int timeout_ms = 30000);
// Reads output for this long, then returns (the screen settles).
void pty_settle(PtyProgram& p, int ms);
// Waits for the end; the exit code, 128 + signal, or -1 on time-out.
int pty_wait_exit(PtyProgram& p, int timeout_ms = 30000);
// A new size, as a window resize gives it (the program gets SIGWINCH).
void pty_resize(PtyProgram& p, int rows, int columns);
// Ends the program if it still runs, and frees everything.
void pty_close(PtyProgram* p);

// The screen. Columns and rows are 1-based.
std::string pty_cell_text(PtyProgram& p, int column, int row);   // UTF-8, " " for an empty cell
std::string pty_row_text(PtyProgram& p, int row, int first = 1, int last = 80);
bool pty_screen_has(PtyProgram& p, std::string_view utf8);
// A cell's colours as PC colour numbers 0-15 (from the VGA value or the
// palette index), -1 for the terminal's default colour.
int pty_cell_fg(PtyProgram& p, int column, int row);
int pty_cell_bg(PtyProgram& p, int column, int row);
struct PtyCellLook {
    bool bold, underline, blink, reverse;
};
PtyCellLook pty_cell_look(PtyProgram& p, int column, int row);
int pty_cursor_row(PtyProgram& p);       // 1-based
int pty_cursor_column(PtyProgram& p);
// The pseudo-terminal's line discipline as the program left it.
bool pty_line_mode_restored(PtyProgram& p);  // canonical input and echo on
std::string pty_dump(PtyProgram& p);         // the screen as text, for failure messages

// The mouse, in xterm's SGR report form (cells 1-based).
std::string sgr_mouse_move(int column, int row);
std::string sgr_mouse_press(int column, int row);    // left button
std::string sgr_mouse_release(int column, int row);

// Keys as an xterm sends them.
constexpr const char* KEY_UP = "\x1b[A";
constexpr const char* KEY_DOWN = "\x1b[B";
constexpr const char* KEY_ENTER_BYTES = "\r";

// CPU time (user + system) the process has used, in milliseconds; -1 if gone.
long process_cpu_ms(pid_t pid);
