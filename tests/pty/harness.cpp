// Pseudo-terminal runs read through libvterm.
#include "harness.h"
#include "xterm_palette.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

extern "C" {
#include <vterm.h>
}

// Runs a child program on a pseudo-terminal and feeds what it writes to a libvterm screen, which
// the query functions then inspect. Output is taken in only by read_some, which the waiting,
// settling and closing functions call in loops, so the screen, the raw output and the mouse,
// cursor and bell fields stand still between those calls. All of that state lives in one
// PtyProgram, made by pty_start and freed by pty_close. The end of the program is noticed when
// reading the master side fails, and reap then records the exit status.
extern char** environ;

namespace {

// The monotonic clock keeps deadlines right when the system's wall clock is changed during a run.
long long now_ms() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000 + t.tv_nsec / 1000000;
}

// libvterm calls this while read_some hands it output, so both fields reflect just the bytes
// parsed so far. Returning 1 tells the library the property was handled.
int on_termprop(VTermProp prop, VTermValue* val, void* user) {
    PtyProgram* p = static_cast<PtyProgram*>(user);
    if (prop == VTERM_PROP_MOUSE) p->mouse_mode = val->number;
    if (prop == VTERM_PROP_CURSORVISIBLE) p->cursor_visible = val->boolean != 0;
    return 1;
}

int on_bell(void* user) {
    ++static_cast<PtyProgram*>(user)->bells;
    return 1;
}

// The terminal's answers (device attributes and the like) go back to the program.
void on_output(const char* s, size_t len, void* user) {
    PtyProgram* p = static_cast<PtyProgram*>(user);
    while (len > 0) {
        ssize_t w = write(p->master, s, len);
        // An interrupted write is tried again. Any other failure drops the remaining bytes without
        // a report; the end of the program shows up in read_some instead.
        if (w <= 0) {
            if (w < 0 && errno == EINTR) continue;
            return;
        }
        s += w;
        len -= size_t(w);
    }
}

// The entries are positional, so the two handlers must stay in the property and bell slots. Damage
// and scrolling need no handler because cells are fetched from the screen on demand.
const VTermScreenCallbacks CALLBACKS = {
    nullptr, nullptr, nullptr, on_termprop, on_bell, nullptr, nullptr, nullptr,
};

// The wait blocks until the child exits, and runs at most once per program. A child killed by
// SIGKILL (9) gives status 137; if the wait itself fails, status stays -1 but the program still
// counts as ended.
void reap(PtyProgram& p) {
    if (p.ended) return;
    int st = 0;
    if (waitpid(p.pid, &st, 0) == p.pid) {
        p.status = WIFEXITED(st) ? WEXITSTATUS(st) : WIFSIGNALED(st) ? 128 + WTERMSIG(st) : -1;
    }
    p.ended = true;
}

// Reads what is there within `ms`; false once the program has gone.
bool read_some(PtyProgram& p, int ms) {
    pollfd fd{p.master, POLLIN, 0};
    int r = poll(&fd, 1, ms);
    if (r < 0) return errno == EINTR;
    // Silence is not the end: a time-out returns true, and callers keep their own deadlines.
    if (r == 0) return true;
    char buf[8192];
    ssize_t n = read(p.master, buf, sizeof buf);
    if (n > 0) {
        p.output.append(buf, size_t(n));
        // The search covers all output so far, not just this read, so a marker split over two
        // reads is still found. Clearing the marker first makes the injection happen once.
        if (!p.inject_when.empty() && p.output.find(p.inject_when) != std::string::npos) {
            p.inject_when.clear();
            pty_send(p, p.inject_bytes);
        }
        vterm_input_write(p.vt, buf, size_t(n));
        vterm_screen_flush_damage(p.screen);
        return true;
    }
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return true;
    // With the program's side closed, Linux fails a read on the master with EIO, which lands here
    // like an end of file.
    reap(p);
    return false;
}

// Picks the length by range: U+2554 is below 0x10000 and becomes the three bytes E2 95 94.
void append_utf8(std::string& s, uint32_t c) {
    if (c < 0x80) {
        s += char(c);
    } else if (c < 0x800) {
        s += char(0xC0 | (c >> 6));
        s += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += char(0xE0 | (c >> 12));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    } else {
        s += char(0xF0 | (c >> 18));
        s += char(0x80 | ((c >> 12) & 0x3F));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    }
}

// Turns 1-based column and row into libvterm's 0-based row and column. The cell starts zeroed, so
// a position off the screen reads as an empty cell.
VTermScreenCell cell_at(PtyProgram& p, int column, int row) {
    VTermScreenCell cell{};
    VTermPos pos{row - 1, column - 1};
    vterm_screen_get_cell(p.screen, pos, &cell);
    return cell;
}

// Indexed by PC colour number, each value as 0xRRGGBB.
const uint32_t VGA[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};
// ANSI numbers have red in bit 0 and blue in bit 2, PC numbers the reverse, so 1 (red) maps to 4
// and 3 (yellow) to 6.
const int PC_OF_ANSI[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// The limit of 10 is tight: the xterm colour cube's level 0x5F is exactly 10 from VGA's 0x55, and
// its 0xAF is 5 from 0xAA. VGA entries lie at least 0x55 apart on some channel, so no colour can
// match two of them.
bool near(uint32_t a, uint32_t b) {
    for (int shift : {16, 8, 0})
        if (std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) > 10) return false;
    return true;
}

// A palette entry from 16 on stands for the VGA colour it is within 10 of
// on every channel.
int pc_color(const VTermColor& c, bool background) {
    if (background ? VTERM_COLOR_IS_DEFAULT_BG(&c) : VTERM_COLOR_IS_DEFAULT_FG(&c)) return -1;
    if (VTERM_COLOR_IS_INDEXED(&c)) {
        int idx = c.indexed.idx;
        // Bit 3 is brightness in both numberings and passes through: index 9, bright red, gives 8
        // | 4 = 12.
        if (idx < 16) return (idx & 8) | PC_OF_ANSI[idx & 7];
        for (int i = 0; i < 16; ++i)
            if (near(VGA[i], xterm_rgb(idx))) return i;
        return -1;
    }
    // Direct RGB must match a VGA value exactly; a colour that matches none gives -1, the same
    // answer as the default colour.
    uint32_t rgb = (uint32_t(c.rgb.red) << 16) | (uint32_t(c.rgb.green) << 8) | c.rgb.blue;
    for (int i = 0; i < 16; ++i)
        if (VGA[i] == rgb) return i;
    return -1;
}

}  // namespace

PtyProgram* pty_start(const std::vector<std::string>& argv, const PtyOptions& options) {
    PtyProgram* p = new PtyProgram;
    winsize ws{};
    ws.ws_row = static_cast<unsigned short>(options.rows);
    ws.ws_col = static_cast<unsigned short>(options.columns);

    // Everything the child needs is made before the fork.
    std::vector<std::string> env_strings;
    for (char** e = environ; *e; ++e) {
        std::string_view kv = *e;
        std::string_view name = kv.substr(0, kv.find('='));
        // Inherited copies of these are dropped so that the settings below are not doubled, and so
        // that LINES and COLUMNS cannot contradict the window size given to the pseudo-terminal.
        bool replaced = name == "TERM" || name == "COLORTERM" || name == "LINES" || name == "COLUMNS";
        for (const auto& [k, v] : options.env)
            if (name == k) replaced = true;
        if (!replaced) env_strings.emplace_back(kv);
    }
    env_strings.push_back("TERM=" + options.term);
    if (options.truecolor) env_strings.push_back("COLORTERM=truecolor");
    for (const auto& [k, v] : options.env) env_strings.push_back(k + "=" + v);
    // These arrays point into the strings' own storage, so env_strings and argv_copy must not
    // change from here until the exec.
    std::vector<char*> envp, args;
    for (std::string& s : env_strings) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::vector<std::string> argv_copy = argv;
    for (std::string& s : argv_copy) args.push_back(s.data());
    args.push_back(nullptr);

    pid_t pid = forkpty(&p->master, nullptr, nullptr, &ws);
    if (pid < 0) {
        delete p;
        return nullptr;
    }
    if (pid == 0) {
        // No PATH search is made, hence the need for a path in argv[0]. If the exec fails, the
        // child leaves with 127, which the parent sees as an ordinary exit status; _exit skips the
        // exit handlers and stdio buffers copied from the parent.
        execve(args[0], args.data(), envp.data());
        _exit(127);
    }
    p->pid = pid;
    // Keeps programs started later from inheriting this master, which would hold the terminal open
    // after it is closed here.
    fcntl(p->master, F_SETFD, FD_CLOEXEC);
    p->vt = vterm_new(options.rows, options.columns);
    vterm_set_utf8(p->vt, 1);
    // The callbacks keep the raw pointer p, so the object must stay at this address until
    // vterm_free.
    vterm_output_set_callback(p->vt, on_output, p);
    p->screen = vterm_obtain_screen(p->vt);
    vterm_screen_set_callbacks(p->screen, &CALLBACKS, p);
    vterm_screen_reset(p->screen, 1);
    return p;
}

void pty_send(PtyProgram& p, std::string_view bytes) {
    const char* s = bytes.data();
    size_t len = bytes.size();
    while (len > 0) {
        ssize_t w = write(p.master, s, len);
        if (w <= 0) {
            if (w < 0 && errno == EINTR) continue;
            return;
        }
        s += w;
        len -= size_t(w);
    }
}

namespace {

// Bytes the process has read through read() and its kind, from /proc.
long long bytes_read_by(pid_t pid) {
    std::ifstream io("/proc/" + std::to_string(pid) + "/io");
    std::string key;
    long long value = -1;
    while (io >> key >> value)
        if (key == "rchar:") return value;
    return -1;
}

}  // namespace

bool pty_send_and_wait_read(PtyProgram& p, std::string_view bytes, int timeout_ms) {
    // Counted before sending, so a program that reads at once is not missed. With 5000 before and
    // 3 bytes sent, the wait ends at 5003; reads from other files count too.
    const long long before = bytes_read_by(p.pid);
    if (before < 0) return false;
    pty_send(p, bytes);
    // Each round lasts about 1 ms. After the program has ended, pty_settle returns at once and the
    // rounds run out quickly.
    for (int waited = 0; waited < timeout_ms; ++waited) {
        if (bytes_read_by(p.pid) >= before + (long long)bytes.size()) return true;
        pty_settle(p, 1);
    }
    return false;
}

bool pty_wait(PtyProgram& p, const std::function<bool()>& until, int timeout_ms) {
    long long deadline = now_ms() + timeout_ms;
    for (;;) {
        if (until()) {
            // One picture can come in several reads: take in the rest of it
            // (until the output pauses) before trusting what is seen.
            size_t seen;
            do {
                seen = p.output.size();
                if (!read_some(p, 20)) break;
            } while (p.output.size() != seen);
            // Asked again because the output just taken in may have changed the screen.
            if (until()) return true;
        }
        if (p.ended) return until();
        long long left = deadline - now_ms();
        if (left <= 0) return false;
        // Slices of at most 50 ms let `until` be checked even without output: 120 ms left means
        // polls of 50, 50 and 20.
        if (!read_some(p, int(left > 50 ? 50 : left))) return until();
    }
}

bool pty_wait_first(PtyProgram& p, const std::function<bool()>& until, int timeout_ms) {
    long long deadline = now_ms() + timeout_ms;
    for (;;) {
        if (until()) return true;
        if (p.ended) return false;
        long long left = deadline - now_ms();
        if (left <= 0) return false;
        if (!read_some(p, int(left > 50 ? 50 : left))) return until();
    }
}

// The deadline is fixed at the start, so arriving output does not prolong the wait.
void pty_settle(PtyProgram& p, int ms) {
    long long deadline = now_ms() + ms;
    while (!p.ended) {
        long long left = deadline - now_ms();
        if (left <= 0) return;
        if (!read_some(p, int(left))) return;
    }
}

int pty_wait_exit(PtyProgram& p, int timeout_ms) {
    // Going through pty_wait keeps the output drained, and it is that reading which sets `ended`.
    pty_wait(p, [&] { return p.ended; }, timeout_ms);
    return p.ended ? p.status : -1;
}

void pty_resize(PtyProgram& p, int rows, int columns) {
    // The emulator changes size first, so what the program redraws on SIGWINCH meets a screen of
    // the new size.
    vterm_set_size(p.vt, rows, columns);
    winsize ws{};
    ws.ws_row = static_cast<unsigned short>(rows);
    ws.ws_col = static_cast<unsigned short>(columns);
    ioctl(p.master, TIOCSWINSZ, &ws);
}

void pty_close(PtyProgram* p) {
    if (!p) return;
    // An ended program has been waited for already, and its pid may belong to another process by
    // now, so it gets no signal.
    if (!p->ended && p->pid > 0) {
        kill(p->pid, SIGKILL);
        // Read on so that nothing blocks the child's end.
        while (read_some(*p, 100)) {
        }
        reap(*p);
    }
    if (p->master >= 0) close(p->master);
    if (p->vt) vterm_free(p->vt);
    delete p;
}

std::string pty_cell_text(PtyProgram& p, int column, int row) {
    VTermScreenCell cell = cell_at(p, column, row);
    std::string s;
    // A cell can hold a base character followed by combining ones; a zero ends the list early.
    for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i]; ++i) append_utf8(s, cell.chars[i]);
    return s.empty() ? " " : s;
}

std::string pty_row_text(PtyProgram& p, int row, int first, int last) {
    std::string s;
    for (int c = first; c <= last; ++c) s += pty_cell_text(p, c, row);
    return s;
}

// Rows are searched one by one, so text that wraps onto the next row is not found.
bool pty_screen_has(PtyProgram& p, std::string_view utf8) {
    int rows = 0, cols = 0;
    vterm_get_size(p.vt, &rows, &cols);
    for (int r = 1; r <= rows; ++r)
        if (pty_row_text(p, r, 1, cols).find(utf8) != std::string::npos) return true;
    return false;
}

int pty_cell_fg(PtyProgram& p, int column, int row) { return pc_color(cell_at(p, column, row).fg, false); }
int pty_cell_bg(PtyProgram& p, int column, int row) { return pc_color(cell_at(p, column, row).bg, true); }

PtyCellLook pty_cell_look(PtyProgram& p, int column, int row) {
    VTermScreenCell c = cell_at(p, column, row);
    return {c.attrs.bold != 0, c.attrs.underline != 0, c.attrs.blink != 0, c.attrs.reverse != 0};
}

int pty_cursor_row(PtyProgram& p) {
    VTermPos pos;
    vterm_state_get_cursorpos(vterm_obtain_state(p.vt), &pos);
    return pos.row + 1;
}

int pty_cursor_column(PtyProgram& p) {
    VTermPos pos;
    vterm_state_get_cursorpos(vterm_obtain_state(p.vt), &pos);
    return pos.col + 1;
}

bool pty_line_mode_restored(PtyProgram& p) {
    // On Linux the master side reports the settings shared with the program's side, so this works
    // from here.
    termios t{};
    if (tcgetattr(p.master, &t) != 0) return false;
    return (t.c_lflag & ICANON) && (t.c_lflag & ECHO);
}

std::string pty_dump(PtyProgram& p) {
    int rows = 0, cols = 0;
    vterm_get_size(p.vt, &rows, &cols);
    std::string s = "\n";
    // The bars make trailing blanks visible.
    for (int r = 1; r <= rows; ++r) s += "|" + pty_row_text(p, r, 1, cols) + "|\n";
    return s;
}

// Code 35 is 32 for motion plus 3 for no button held.
std::string sgr_mouse_move(int column, int row) {
    return "\x1b[<35;" + std::to_string(column) + ";" + std::to_string(row) + "M";
}
std::string sgr_mouse_press(int column, int row) {
    return "\x1b[<0;" + std::to_string(column) + ";" + std::to_string(row) + "M";
}
// Differs from a press only in the final letter: a small m means release.
std::string sgr_mouse_release(int column, int row) {
    return "\x1b[<0;" + std::to_string(column) + ";" + std::to_string(row) + "m";
}

long process_cpu_ms(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(f, line)) return -1;
    // The name sits in parentheses and may itself contain spaces or ")", so fields are counted
    // from the last one; + 2 skips it and the space after it.
    size_t close_paren = line.rfind(')');
    if (close_paren == std::string::npos) return -1;
    std::istringstream in(line.substr(close_paren + 2));
    std::string field;
    long utime = 0, stime = 0;
    // Fields after the name: state is field 3; utime 14, stime 15.
    for (int i = 3; i <= 15 && in >> field; ++i) {
        if (i == 14) utime = std::atol(field.c_str());
        if (i == 15) stime = std::atol(field.c_str());
    }
    long tick = sysconf(_SC_CLK_TCK);
    // Ticks to milliseconds: 30 ticks at 100 per second give 300.
    return (utime + stime) * 1000 / (tick > 0 ? tick : 100);
}
