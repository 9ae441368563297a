// The terminal's modes, and giving it back as it was found on every way out,
// with nothing left in its input for the shell.
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "platform.h"
#include "console_parts.h"

namespace {

constexpr char MOUSE_ON[] = "\x1b[?1003h\x1b[?1006h";
constexpr char MOUSE_OFF[] = "\x1b[?1006l\x1b[?1003l";
// Primary device attributes: the answer comes after every report the
// terminal sent before it, so waiting for it drains them.
constexpr char ASK_ATTRIBUTES[] = "\x1b[c";
// The wait for the last answer at the end: a few times the answer's time
// at start-up, never less than a local terminal needs, and never so long
// that a terminal which does not answer holds up the end.
constexpr long DRAIN_FLOOR_MS = 200;
constexpr long DRAIN_CEILING_MS = 500;
constexpr long DRAIN_ANSWER_TIMES = 4;

// Answers asked for and not yet seen, and how long the first one took.
volatile sig_atomic_t answers_owed = 0;
volatile sig_atomic_t answer_ms = -1;
timespec asked_at{};
int answer_state = 0;  // 0 nothing, 1 ESC, 2 ESC [, 3 ESC [ ? and parameters

// One byte more of the input: true when it ends an attributes answer.
bool ends_answer(char c) {
    if (c == '\x1b') answer_state = 1;
    else if (answer_state == 1) answer_state = c == '[' ? 2 : 0;
    else if (answer_state == 2) answer_state = c == '?' ? 3 : 0;
    else if (answer_state == 3) {
        if (c == 'c') {
            answer_state = 0;
            return true;
        }
        if (!((c >= '0' && c <= '9') || c == ';')) answer_state = 0;
    }
    return false;
}

long drain_wait_ms() {
    if (answer_ms < 0) return DRAIN_CEILING_MS;
    return std::clamp(DRAIN_ANSWER_TIMES * long(answer_ms), DRAIN_FLOOR_MS, DRAIN_CEILING_MS);
}

// Reads and throws away input until the terminal has answered every
// attributes question, or the wait has run out.
void drain_reports() {
    long wait = drain_wait_ms();
    put_c(ASK_ATTRIBUTES);
    answers_owed = answers_owed + 1;
    timespec start;
    clock_gettime(CLOCK_MONOTONIC, &start);
    while (answers_owed > 0) {
        long left = wait - ms_since(start);
        if (left <= 0) break;
        pollfd p{term.in, POLLIN, 0};
        int r = poll(&p, 1, int(left));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0 || (p.revents & (POLLERR | POLLHUP | POLLNVAL))) break;
        char buf[256];
        ssize_t n = read(term.in, buf, sizeof buf);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) break;
        note_attribute_answers(buf, size_t(n));
    }
    answers_owed = 0;
    tcflush(term.in, TCIFLUSH);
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

}  // namespace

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

void put(std::string_view s) { write_all(term.out, s.data(), s.size()); }
void put_c(const char* s) { write_all(term.out, s, std::strlen(s)); }

long ms_since(const timespec& t) {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (now.tv_sec - t.tv_sec) * 1000 + (now.tv_nsec - t.tv_nsec) / 1000000;
}

int open_input(int fd) {
    // A description of its own: the shell's keeps its flags, and a read of
    // ours cannot block after a stop or a drain took what the poll had seen.
    const char* name = ttyname(fd);
    if (name) {
        int own = open(name, O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (own >= 0) return own;
    }
    return fd;
}

void ask_attributes() {
    clock_gettime(CLOCK_MONOTONIC, &asked_at);
    put_c(ASK_ATTRIBUTES);
    answers_owed = answers_owed + 1;
}

void note_attribute_answers(const char* bytes, size_t n) {
    if (answers_owed <= 0) return;
    for (size_t i = 0; i < n && answers_owed > 0; ++i) {
        if (!ends_answer(bytes[i])) continue;
        answers_owed = answers_owed - 1;
        if (answer_ms < 0) answer_ms = sig_atomic_t(ms_since(asked_at));
    }
}

void enter_program_mode() {
    if (term.have_saved) {
        termios t = program_modes(term.saved);
        tcsetattr(term.in, TCSANOW, &t);
    }
    if (term.mouse) put_c(MOUSE_ON);
    in_program_mode = 1;
}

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
    if (drain) drain_reports();
    if (term.have_saved) tcsetattr(term.in, TCSANOW, &term.saved);
}
