// The console on a real terminal: the terminal's modes, the picture, the
// keyboard and mouse, the bell, the signals, and the way out.
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>

#include "../backend.h"
#include "terminal_parts.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
#include <sanitizer/common_interface_defs.h>
#define DRILLS_SANITIZER_DEATH_CALLBACK 1
#endif

namespace {

constexpr char MOUSE_ON[] = "\x1b[?1003h\x1b[?1006h";
constexpr char MOUSE_OFF[] = "\x1b[?1006l\x1b[?1003l";
// Primary device attributes: the answer comes after every report the
// terminal sent before it, so waiting for it drains them.
constexpr char ASK_ATTRIBUTES[] = "\x1b[c";
constexpr int DRAIN_WAIT_MS = 200;

struct Terminal {
    bool started = false;
    termios saved{};
    bool have_saved = false;
    ColorMode mode = ColorMode::Monochrome;
    bool mouse = false;
    int wake[2] = {-1, -1};

    TerminalPicture shown{};
    bool shown_valid = false;     // the terminal shows `shown`
    int rows = SCREEN_ROWS, columns = SCREEN_COLUMNS;
    bool too_small = false;
    bool small_notice_shown = false;

    InputDecoder decoder;
    timespec partial_since{};
} term;

// Touched by signal handlers.
volatile sig_atomic_t resized = 0;
volatile sig_atomic_t resumed = 0;
volatile sig_atomic_t in_program_mode = 0;
volatile sig_atomic_t terminal_gone = 0;
volatile sig_atomic_t last_cursor_visible = 0;

const int FATAL_SIGNALS[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT, SIGTRAP, SIGSYS, SIGXCPU, SIGXFSZ};
struct sigaction previous_fatal[sizeof FATAL_SIGNALS / sizeof FATAL_SIGNALS[0]];

// ---- plain output (safe in signal handlers) -----------------------------

void write_all(int fd, const char* data, size_t n) {
    while (n > 0) {
        ssize_t w = write(fd, data, n);
        if (w > 0) {
            data += w;
            n -= size_t(w);
        } else if (w < 0 && errno == EINTR) {
            continue;
        } else if (w < 0 && errno == EAGAIN) {
            pollfd p{fd, POLLOUT, 0};
            poll(&p, 1, 100);
        } else {
            return;  // the terminal is gone
        }
    }
}

void put(std::string_view s) { write_all(STDOUT_FILENO, s.data(), s.size()); }
void put_c(const char* s) { write_all(STDOUT_FILENO, s, std::strlen(s)); }

void wake_main() {
    if (term.wake[1] >= 0) {
        char b = 1;
        ssize_t r = write(term.wake[1], &b, 1);
        (void)r;
    }
}

long ms_since(const timespec& t) {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (now.tv_sec - t.tv_sec) * 1000 + (now.tv_nsec - t.tv_nsec) / 1000000;
}

// Reads and throws away input until the terminal answers the attributes
// request or a short time has passed.
void drain_reports() {
    put_c(ASK_ATTRIBUTES);
    timespec start;
    clock_gettime(CLOCK_MONOTONIC, &start);
    int state = 0;  // 0 nothing, 1 ESC, 2 ESC [, 3 ESC [ ? and parameters
    for (;;) {
        long left = DRAIN_WAIT_MS - ms_since(start);
        if (left <= 0) break;
        pollfd p{STDIN_FILENO, POLLIN, 0};
        int r = poll(&p, 1, int(left));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0 || (p.revents & (POLLERR | POLLHUP | POLLNVAL))) break;
        char buf[256];
        ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
        if (n <= 0) break;
        bool answered = false;
        for (ssize_t i = 0; i < n && !answered; ++i) {
            char c = buf[i];
            if (c == '\x1b') state = 1;
            else if (state == 1) state = c == '[' ? 2 : 0;
            else if (state == 2) state = c == '?' ? 3 : 0;
            else if (state == 3) {
                if (c == 'c') answered = true;
                else if (!((c >= '0' && c <= '9') || c == ';')) state = 0;
            }
        }
        if (answered) break;
    }
    tcflush(STDIN_FILENO, TCIFLUSH);
}

termios program_modes(const termios& saved) {
    termios t = saved;
    t.c_iflag &= tcflag_t(~(IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP | INPCK | PARMRK | IGNBRK));
    t.c_iflag |= BRKINT;  // a Break from the terminal is Ctrl+Break
    t.c_lflag &= tcflag_t(~(ICANON | ECHO | ECHONL | IEXTEN));
    t.c_lflag |= ISIG;    // Ctrl+C and Ctrl+Z still reach us while the program is busy
    t.c_cc[VINTR] = 3;
    t.c_cc[VSUSP] = 26;
    t.c_cc[VQUIT] = _POSIX_VDISABLE;  // Ctrl+\ is a key, not a crash
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    return t;
}

void enter_program_mode() {
    if (term.have_saved) {
        termios t = program_modes(term.saved);
        tcsetattr(STDIN_FILENO, TCSANOW, &t);
    }
    if (term.mouse) put_c(MOUSE_ON);
    in_program_mode = 1;
}

// Gives the terminal back as it was found, the last picture left standing.
// Safe in a signal handler.
void leave_program_mode(bool drain) {
    if (!in_program_mode) return;
    in_program_mode = 0;
    if (terminal_gone) drain = false;
    if (term.mouse) put_c(MOUSE_OFF);
    put_c("\x1b[0m");
    if (!last_cursor_visible) {
        // The cursor was parked below the page (a box is open): the shell
        // goes on under the page, on the terminal's next row or on a new
        // one that moves the page up by a row.
        put_c(term.rows > SCREEN_ROWS ? "\x1b[26;1H" : "\x1b[25;1H\r\n");
    }
    put_c("\x1b[?25h");
    if (term.mouse && drain) drain_reports();
    if (term.have_saved) tcsetattr(STDIN_FILENO, TCSANOW, &term.saved);
}

void query_size() {
    winsize ws{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
        term.rows = ws.ws_row;
        term.columns = ws.ws_col;
    } else {
        term.rows = SCREEN_ROWS;
        term.columns = SCREEN_COLUMNS;
    }
    bool small = term.rows < SCREEN_ROWS || term.columns < SCREEN_COLUMNS;
    term.too_small = small;
    term.small_notice_shown = false;            // the notice tells the size
    term.shown_valid = false;                   // a resized terminal is drawn anew
}

void show_small_notice() {
    char line[160];
    int n = std::snprintf(line, sizeof line, "Please make the terminal at least %d x %d (it is %d x %d now).",
                          SCREEN_COLUMNS, SCREEN_ROWS, term.columns, term.rows);
    if (n < 0) n = 0;
    size_t len = size_t(n);
    if (len > size_t(term.columns - 1)) len = term.columns > 1 ? size_t(term.columns - 1) : 0;
    std::string out = "\x1b[?25l\x1b[0m\x1b[2J\x1b[1;1H";
    out.append(line, len);
    put(out);
    last_cursor_visible = 0;
    term.small_notice_shown = true;
}

// ---- signals ------------------------------------------------------------------

void on_interrupt(int) {
    int saved_errno = errno;
    core_break();
    wake_main();
    errno = saved_errno;
}

void on_resize(int) {
    int saved_errno = errno;
    resized = 1;
    wake_main();
    errno = saved_errno;
}

void on_continue(int) {
    int saved_errno = errno;
    resumed = 1;
    wake_main();
    errno = saved_errno;
}

void install(int sig, void (*handler)(int), int flags = SA_RESTART) {
    struct sigaction sa {};
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = flags;
    sigaction(sig, &sa, nullptr);
}

void on_suspend(int) {
    int saved_errno = errno;
    leave_program_mode(true);
    signal(SIGTSTP, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(SIGTSTP);
    // Stopped here until the shell lets us go on.
    install(SIGTSTP, on_suspend);
    enter_program_mode();
    resumed = 1;
    wake_main();
    errno = saved_errno;
}

void on_terminate(int sig) {
    if (sig == SIGHUP) terminal_gone = 1;
    leave_program_mode(sig != SIGHUP);
    signal(sig, SIG_DFL);
    raise(sig);
}

void on_fatal(int sig, siginfo_t* info, void*) {
    leave_program_mode(false);
    // Hand the signal to whoever had it before (the default action, or a
    // sanitizer's report), and let the crash go on.
    for (size_t i = 0; i < sizeof FATAL_SIGNALS / sizeof FATAL_SIGNALS[0]; ++i)
        if (FATAL_SIGNALS[i] == sig) sigaction(sig, &previous_fatal[i], nullptr);
    bool from_fault = info && info->si_code > 0 &&
                      (sig == SIGSEGV || sig == SIGBUS || sig == SIGFPE || sig == SIGILL || sig == SIGTRAP);
    if (!from_fault) raise(sig);
    // A fault comes back when the instruction runs again.
}

void install_signals() {
    install(SIGINT, on_interrupt);
    install(SIGWINCH, on_resize);
    install(SIGCONT, on_continue);
    install(SIGTSTP, on_suspend);
    install(SIGTERM, on_terminate, 0);
    install(SIGHUP, on_terminate, 0);
    signal(SIGPIPE, SIG_IGN);
    for (size_t i = 0; i < sizeof FATAL_SIGNALS / sizeof FATAL_SIGNALS[0]; ++i) {
        struct sigaction sa {};
        sa.sa_sigaction = on_fatal;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_SIGINFO | SA_NODEFER;
        sigaction(FATAL_SIGNALS[i], &sa, &previous_fatal[i]);
    }
}

void restore_at_exit() { leave_program_mode(true); }

// ---- input ------------------------------------------------------------------------

// Decoded events wait here for the PC. A button change is handed over on
// its own and the rest held back until the PC looks again: a press and its
// release read in one go must not cancel out before the driver is asked.
std::deque<InputEvent> arrived;
bool handed_left = false, handed_right = false;

// Hands over what the PC may see now; true when there was anything.
bool hand_over() {
    bool any = false;
    while (!arrived.empty()) {
        InputEvent e = arrived.front();
        arrived.pop_front();
        any = true;
        switch (e.kind) {
        case InputKind::Key: core_key(e.code); break;
        case InputKind::Extended: core_extended_key(e.code); break;
        case InputKind::Break: core_break(); break;
        case InputKind::Mouse:
            if (!term.mouse) break;
            core_mouse_cell(e.column, e.row);
            core_mouse_buttons(e.left, e.right);
            if (e.left != handed_left || e.right != handed_right) {
                handed_left = e.left;
                handed_right = e.right;
                return true;
            }
            break;
        }
    }
    return any;
}

void arrive(const std::vector<InputEvent>& events) { arrived.insert(arrived.end(), events.begin(), events.end()); }

[[noreturn]] void lost_terminal() {
    // Hung up: end as a closed window ends a program.
    terminal_gone = 1;
    leave_program_mode(false);
    signal(SIGHUP, SIG_DFL);
    raise(SIGHUP);
    _exit(129);
}

// Reads what is there; true when events were handed on.
bool read_input() {
    char buf[4096];
    ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
    if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) lost_terminal();
    if (n < 0) return false;
    std::string before = term.decoder.pending;
    std::vector<InputEvent> events;
    input_feed(term.decoder, std::string_view(buf, size_t(n)), events);
    // The wait for the rest of a sequence runs from when that sequence began.
    const std::string& now = term.decoder.pending;
    bool same_sequence = !before.empty() && now.compare(0, before.size(), before) == 0;
    if (input_waiting(term.decoder) && !same_sequence) clock_gettime(CLOCK_MONOTONIC, &term.partial_since);
    arrive(events);
    return hand_over();
}

void drain_wake_pipe() {
    char buf[64];
    while (read(term.wake[0], buf, sizeof buf) > 0) {
    }
}

// Resizes and returns from a suspension; true when the picture must be sent anew.
bool take_notices() {
    bool redraw = false;
    if (resized) {
        resized = 0;
        query_size();
        redraw = true;
    }
    if (resumed) {
        resumed = 0;
        query_size();
        core_forget_mouse_cell();  // the mouse moved unseen meanwhile
        redraw = true;
    }
    return redraw;
}

}  // namespace

// ---- backend ----------------------------------------------------------------------

void be_start() {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        std::fprintf(stderr, "%s: needs a terminal: standard input and output must not be redirected\n",
                     program_invocation_short_name);
        std::exit(1);
    }
    core_reset();
    TerminalCapabilities caps = query_capabilities();
    term.mode = caps.mode;
    term.mouse = caps.mouse;
    for (const KeySequence& k : caps.keys) input_add_sequence(term.decoder, k.bytes, k.scan);
    if (term.mode == ColorMode::Monochrome) core_set_video_mode(MONO_TEXT_MODE);
    core_set_mouse_vector(term.mouse ? MouseVector::Driver : MouseVector::Null);

    term.have_saved = tcgetattr(STDIN_FILENO, &term.saved) == 0;
    if (pipe2(term.wake, O_NONBLOCK | O_CLOEXEC) != 0) term.wake[0] = term.wake[1] = -1;
    install_signals();
    std::atexit(restore_at_exit);
#ifdef DRILLS_SANITIZER_DEATH_CALLBACK
    // A sanitizer's report ends the process its own way, past the handlers.
    __sanitizer_set_death_callback(restore_at_exit);
#endif
    enter_program_mode();
    query_size();
    term.started = true;
}

void be_flush() {
    if (!term.started) return;
    take_notices();
    if (term.too_small) {
        if (!term.small_notice_shown) show_small_notice();
        return;
    }
    TerminalPicture now;
    std::memcpy(now.page, core_active_page(), sizeof now.page);
    now.cursor_visible = core_cursor_on_screen();
    now.cursor_column = now.cursor_visible ? core_cursor_column() : 0;
    now.cursor_row = now.cursor_visible ? core_cursor_row() : 0;
    std::string out = render_update(term.shown_valid ? &term.shown : nullptr, now, term.mode);
    if (!out.empty()) put(out);
    term.shown = now;
    term.shown_valid = true;
    last_cursor_visible = now.cursor_visible ? 1 : 0;
}

void be_pump(bool block) {
    if (!term.started) return;
    if (block) {
        be_flush();
        speaker_prepare();
    }
    if (hand_over()) return;
    for (;;) {
        if (take_notices() && block) be_flush();
        if (block && core_break_pending()) return;

        int timeout = block ? -1 : 0;
        if (input_waiting(term.decoder)) {
            long left = ESCAPE_WAIT_MS - ms_since(term.partial_since);
            if (left <= 0) {
                std::vector<InputEvent> events;
                input_timeout(term.decoder, events);
                arrive(events);
                if (hand_over() || !block) return;
                continue;
            }
            if (block) timeout = int(left);
        }

        pollfd p[2] = {{STDIN_FILENO, POLLIN, 0}, {term.wake[0], POLLIN, 0}};
        int r = poll(p, term.wake[0] >= 0 ? 2 : 1, timeout);
        if (r < 0) {
            if (errno != EINTR) return;
            if (!block) return;
            continue;
        }
        if (r > 0 && term.wake[0] >= 0 && (p[1].revents & POLLIN)) drain_wake_pipe();
        bool got = false;
        if (r > 0 && (p[0].revents & (POLLIN | POLLHUP | POLLERR))) got = read_input();
        if (!block) return;
        if (got || core_break_pending()) return;
    }
}

void be_bell() { put_c("\a"); }

void be_exit(int code) {
    speaker_finish(code == 0);
    leave_program_mode(true);
    std::exit(code);
}
