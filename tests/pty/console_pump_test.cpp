// The terminal console's input pump and ways out, in-process over a
// pseudo-terminal pair: each case takes the terminal in a child on the
// pair's terminal side, and plays the terminal from the other side.
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "harness.h"
#include "platform.h"
#include "console_parts.h"
#include "popwin.h"

namespace {

constexpr char ANSWER[] = "\x1b[?62;22c";
constexpr int HANG_MS = 5000;  // a case that takes this long has hung

long now_ms() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000 + t.tv_nsec / 1000000;
}

// The terminal end: what the program wrote, and the attributes answers it
// is owed, sent `answer_delay_ms` after each question (never when < 0).
struct Terminal {
    int master = -1, slave = -1;
    termios before{};
    std::string output;
    int answer_delay_ms = 0;
    std::vector<long> answers_due;
    size_t questions_seen = 0;
};

void open_terminal(Terminal& t, int rows = 25, int columns = 80) {
    winsize ws{};
    ws.ws_row = uint16_t(rows);
    ws.ws_col = uint16_t(columns);
    ASSERT_EQ(openpty(&t.master, &t.slave, nullptr, nullptr, &ws), 0);
    fcntl(t.master, F_SETFL, fcntl(t.master, F_GETFL) | O_NONBLOCK);
    ASSERT_EQ(tcgetattr(t.slave, &t.before), 0);
}

void play(Terminal& t, int ms);

// Types bytes at the terminal, reading its output meanwhile (a program
// blocked on a full output would never read its input).
void send(Terminal& t, std::string_view bytes) {
    long end = now_ms() + HANG_MS;
    while (!bytes.empty() && now_ms() < end) {
        ssize_t w = write(t.master, bytes.data(), bytes.size());
        if (w > 0)
            bytes.remove_prefix(size_t(w));
        else if (w < 0 && errno == EAGAIN)
            play(t, 1);
        else
            return;
    }
}

// Reads the program's output for `ms`, answering its questions.
void play(Terminal& t, int ms) {
    long end = now_ms() + ms;
    for (;;) {
        long now = now_ms();
        for (size_t i = 0; i < t.answers_due.size();) {
            if (t.answers_due[i] <= now) {
                send(t, ANSWER);
                t.answers_due.erase(t.answers_due.begin() + long(i));
            } else {
                ++i;
            }
        }
        long left = end - now;
        if (left <= 0) return;
        for (long due : t.answers_due) left = std::min(left, std::max(0L, due - now));
        pollfd p{t.master, POLLIN, 0};
        if (poll(&p, 1, int(left)) <= 0 || !(p.revents & POLLIN)) continue;
        char buf[4096];
        ssize_t n = read(t.master, buf, sizeof buf);
        if (n <= 0) {
            usleep(1000);
            continue;
        }
        t.output.append(buf, size_t(n));
        size_t at;
        while ((at = t.output.find("\x1b[c", t.questions_seen)) != std::string::npos) {
            t.questions_seen = at + 3;
            if (t.answer_delay_ms >= 0) t.answers_due.push_back(now_ms() + t.answer_delay_ms);
        }
    }
}

// What is left in the terminal's input for the shell once the program is gone.
size_t left_for_shell(Terminal& t) {
    termios raw = t.before;
    cfmakeraw(&raw);
    tcsetattr(t.slave, TCSANOW, &raw);  // a half line counts too
    int n = 0;
    ioctl(t.slave, FIONREAD, &n);
    return size_t(n);
}

bool modes_restored(Terminal& t) {
    termios now{};
    if (tcgetattr(t.slave, &now) != 0) return false;
    return now.c_lflag == t.before.c_lflag && now.c_iflag == t.before.c_iflag &&
           std::memcmp(now.c_cc, t.before.c_cc, sizeof now.c_cc) == 0;
}

struct Child {
    pid_t pid = -1;
    int reports = -1;  // what the child says, one int at a time
    int status = -1;   // exit code, 128 + signal, -1 while running or hung
};

TerminalCapabilities with_mouse(bool mouse) {
    TerminalCapabilities caps;
    caps.mode = ColorMode::Palette16;
    caps.mouse = mouse;
    return caps;
}

int report_fd = -1;
void report(int value) {
    ssize_t w = write(report_fd, &value, sizeof value);
    (void)w;
}

// Starts `body` in a child that owns the terminal side (as its controlling
// terminal, so that Ctrl+C is a signal); the child ends as the program does.
Child start(Terminal& t, const std::function<void()>& body, bool mouse = true) {
    int pipe_fds[2];
    Child c;
    if (pipe(pipe_fds) != 0) return c;
    c.pid = fork();
    if (c.pid == 0) {
        rlimit none{0, 0};
        setrlimit(RLIMIT_CORE, &none);
        close(t.master);
        close(pipe_fds[0]);
        report_fd = pipe_fds[1];
        setsid();
        ioctl(t.slave, TIOCSCTTY, 0);
        console_start(t.slave, t.slave, with_mouse(mouse));
        report(-1);  // started
        body();
        pc_exit(0);
    }
    close(pipe_fds[1]);
    c.reports = pipe_fds[0];
    return c;
}

// The next report, reading the terminal meanwhile; INT32_MIN on time-out.
int next_report(Terminal& t, Child& c, int timeout_ms = HANG_MS) {
    long end = now_ms() + timeout_ms;
    while (now_ms() < end) {
        pollfd p{c.reports, POLLIN, 0};
        if (poll(&p, 1, 0) > 0 && (p.revents & POLLIN)) {
            int v;
            if (read(c.reports, &v, sizeof v) == sizeof v) return v;
            return INT32_MIN;
        }
        play(t, 2);
    }
    return INT32_MIN;
}

// Waits for the end, reading the terminal meanwhile; kills a hung child.
int finish(Terminal& t, Child& c, int timeout_ms = HANG_MS) {
    long end = now_ms() + timeout_ms;
    for (;;) {
        int st = 0;
        if (waitpid(c.pid, &st, WNOHANG) == c.pid) {
            c.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
            break;
        }
        if (now_ms() >= end) {
            kill(c.pid, SIGKILL);
            waitpid(c.pid, &st, 0);
            c.status = -1;
            break;
        }
        play(t, 5);
    }
    play(t, 50);  // answers that come late, as a slow terminal sends them
    close(c.reports);
    return c.status;
}

void close_terminal(Terminal& t) {
    if (t.master >= 0) close(t.master);
    close(t.slave);
}

// Reads the mouse until the left button is down.
void until_pressed() {
    while (!popwin.left_button_down)
        read_mouse(popwin.last_mouse_x, popwin.last_mouse_y, popwin.left_button_down, popwin.right_button_down);
}

// ---- Ctrl+C and the hang-up in every wait ---------------------------------------

struct Wait {
    const char* name;
    bool mouse, press_first;
    void (*body)();
};
const Wait WAITS[] = {
    {"key without a mouse", false, false, [] { report(get_key()); }},
    {"mouse stillness", true, false, [] { report(get_key()); }},
    {"release with a key typed", true, true, [] { flush_input(); }},
    {"line read", true, false, [] { report(int(con_read_line().size())); }},
};

TEST(ConsolePump, CtrlCAndHangUpEndEveryWait) {
    enum Way { CtrlCByte, Interrupt, HangUp };
    for (const Wait& w : WAITS)
        for (Way way : {CtrlCByte, Interrupt, HangUp}) {
            SCOPED_TRACE(std::string(w.name) + " way " + std::to_string(int(way)));
            Terminal t;
            open_terminal(t);
            Child c = start(t, [&] {
                if (w.press_first) until_pressed();
                report(-2);
                w.body();
            }, w.mouse);
            ASSERT_EQ(next_report(t, c), -1);
            if (w.press_first) send(t, "\x1b[<0;10;10M");
            ASSERT_EQ(next_report(t, c), -2);
            if (w.press_first) send(t, "x");
            play(t, 30);
            if (way == CtrlCByte) send(t, "\x03");
            if (way == Interrupt) kill(c.pid, SIGINT);
            if (way == HangUp) {
                close(t.master);
                t.master = -1;
            }
            EXPECT_EQ(finish(t, c), way == HangUp ? 128 + SIGHUP : 255);
            if (way != HangUp) {  // a terminal that is gone has no modes to restore
                EXPECT_TRUE(modes_restored(t));
                EXPECT_NE(t.output.find("^C"), std::string::npos);
                EXPECT_EQ(left_for_shell(t), 0u);
            }
            close_terminal(t);
        }
}

// A button held with a key typed: the wait for the release sleeps, then
// ends with the release; the key typed meanwhile is discarded.
TEST(ConsolePump, HeldButtonWithKeyWaitingLeavesTheProcessorIdle) {
    Terminal t;
    open_terminal(t);
    Child c = start(t, [] {
        until_pressed();
        report(-2);
        flush_input();
        report(-3);
        report(get_key());
    });
    ASSERT_EQ(next_report(t, c), -1);
    send(t, "\x1b[<0;10;10M");
    ASSERT_EQ(next_report(t, c), -2);
    send(t, "x");
    play(t, 50);
    long cpu_before = process_cpu_ms(c.pid);
    play(t, 500);
    long cpu_used = process_cpu_ms(c.pid) - cpu_before;
    EXPECT_LT(cpu_used, 100) << "the wait for the release spins";
    send(t, "\x1b[<0;10;10m");
    EXPECT_EQ(next_report(t, c), -3);
    send(t, "q");
    EXPECT_EQ(next_report(t, c), 'q');
    EXPECT_EQ(finish(t, c), 0);
    close_terminal(t);
}

// ---- the Esc wait ----------------------------------------------------------------

// One read ends inside a mouse report, and the program is busy for longer
// than the Esc wait before it reads again: the rest, already waiting, still
// completes the report, and none of it is typed.
TEST(ConsolePump, SequenceCutByAReadIsCompletedFromWhatIsWaiting) {
    Terminal t;
    open_terminal(t);
    Child c = start(t, [] {
        while (!kbd_key_pressed()) {
            pollfd p{term.in, POLLIN, 0};
            poll(&p, 1, -1);
        }
        usleep(60 * 1000);  // drawing, or a sound
        for (;;) {
            int k = get_key();
            report(k);
            if (k == 'q') break;
        }
    });
    ASSERT_EQ(next_report(t, c), -1);
    play(t, 20);
    std::string burst = "x" + std::string(4089, '\0') + "\x1b[<35;40;12M";
    send(t, burst);
    play(t, 100);
    send(t, "q");
    std::vector<int> keys;
    for (int k = 0; k != 'q' && k != INT32_MIN;) keys.push_back(k = next_report(t, c));
    EXPECT_EQ(keys, (std::vector<int>{'x', 'q'}));
    EXPECT_EQ(finish(t, c), 0);
    close_terminal(t);
}

// An Esc alone is the Esc key once the wait has passed; a key's sequence
// split across writes within it is that key.
TEST(ConsolePump, EscAloneIsTheEscKeyAndASplitSequenceIsOneKey) {
    Terminal t;
    open_terminal(t);
    Child c = start(t, [] {
        for (int i = 0; i < 3; ++i) report(kbd_read_key());
    }, false);
    ASSERT_EQ(next_report(t, c), -1);
    send(t, "\x1b");
    EXPECT_EQ(next_report(t, c), 27);
    send(t, "\x1b[");
    usleep(2000);
    send(t, "A");
    EXPECT_EQ(next_report(t, c), 0);
    EXPECT_EQ(next_report(t, c), SCAN_UP);
    EXPECT_EQ(finish(t, c), 0);
    close_terminal(t);
}

// ---- reads ---------------------------------------------------------------------

// A poll saw input, and it went (a stop's drain took it) before the read:
// the read returns at once instead of waiting for the next byte.
TEST(ConsolePump, ReadAfterTheInputWentDoesNotWait) {
    Terminal t;
    open_terminal(t);
    Child c = start(t, [] {
        pollfd p{term.in, POLLIN, 0};
        poll(&p, 1, -1);
        tcflush(term.in, TCIFLUSH);
        report(pump_read() ? 1 : 0);
    });
    ASSERT_EQ(next_report(t, c), -1);
    play(t, 20);
    send(t, "a");
    EXPECT_EQ(next_report(t, c, 2000), 0);
    EXPECT_EQ(finish(t, c), 0);
    close_terminal(t);
}

// ---- ways out -----------------------------------------------------------------------

// Mouse reports in flight when the program ends, by each way out: none of
// them is left for the shell, and the terminal's modes are as they were.
TEST(ConsolePump, EveryWayOutLeavesNothingForTheShell) {
    const int ways[] = {0, SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT, SIGSEGV};
    for (int sig : ways) {
        SCOPED_TRACE(sig == 0 ? std::string("normal exit") : std::string(strsignal(sig)));
        Terminal t;
        open_terminal(t);
        Child c = start(t, [] {
            report(-2);
            while (kbd_read_key() != 'q') {
            }
        });
        ASSERT_EQ(next_report(t, c), -1);
        ASSERT_EQ(next_report(t, c), -2);
        play(t, 20);
        std::string reports;
        for (int i = 0; i < 150; ++i) reports += sgr_mouse_move(1 + i % 80, 1 + i % 25);
        if (sig == 0) send(t, "q");
        send(t, reports);
        if (sig != 0) kill(c.pid, sig);
        int status = finish(t, c);
        if (sig == SIGSEGV)
            EXPECT_GT(status, 0);  // a sanitizer reports it its own way
        else
            EXPECT_EQ(status, sig == 0 ? 0 : sig == SIGINT ? 255 : 128 + sig);
        EXPECT_TRUE(modes_restored(t));
        EXPECT_EQ(left_for_shell(t), 0u);
        close_terminal(t);
    }
}

// A terminal that answers the attributes question late (a slow link): the
// end waits long enough for the answer, which is timed at start-up.
TEST(ConsolePump, SlowTerminalsAnswerIsNotLeftForTheShell) {
    Terminal t;
    open_terminal(t);
    t.answer_delay_ms = 300;
    Child c = start(t, [] { kbd_read_key(); });
    ASSERT_EQ(next_report(t, c), -1);
    play(t, 400);  // the first answer came meanwhile
    send(t, "q");
    EXPECT_EQ(finish(t, c), 0);
    play(t, 400);
    EXPECT_EQ(left_for_shell(t), 0u);
    close_terminal(t);
}

// ---- the too-small notice ---------------------------------------------------------------

TEST(ConsolePump, SmallNoticeWrapsAndAlwaysGivesBothSizes) {
    struct Size {
        int columns, rows;
    };
    for (Size s : {Size{100, 24}, Size{60, 25}, Size{30, 10}, Size{20, 5}, Size{12, 4}, Size{79, 3}}) {
        SCOPED_TRACE(std::to_string(s.columns) + " x " + std::to_string(s.rows));
        std::vector<std::string> lines = small_notice_lines(s.columns, s.rows);
        ASSERT_FALSE(lines.empty());
        EXPECT_LE(lines.size(), size_t(s.rows));
        std::string all;
        for (const std::string& l : lines) {
            EXPECT_LE(l.size(), size_t(s.columns)) << l;
            all += l + " ";
        }
        EXPECT_NE(all.find("80 x 25"), std::string::npos) << all;
        EXPECT_NE(all.find(std::to_string(s.columns) + " x " + std::to_string(s.rows)), std::string::npos) << all;
    }
}

// Keys typed while the notice hides the screen are dropped; once the
// terminal is large enough the next key is read.
TEST(ConsolePump, KeysTypedUnderTheSmallNoticeAreDropped) {
    Terminal t;
    open_terminal(t, 10, 30);
    Child c = start(t, [] { report(kbd_read_key()); });
    ASSERT_EQ(next_report(t, c), -1);
    play(t, 50);
    EXPECT_NE(t.output.find("30 x 10"), std::string::npos);
    send(t, "a");
    play(t, 50);
    winsize ws{};
    ws.ws_row = 25;
    ws.ws_col = 80;
    ioctl(t.master, TIOCSWINSZ, &ws);
    kill(c.pid, SIGWINCH);
    play(t, 50);
    send(t, "b");
    EXPECT_EQ(next_report(t, c), 'b');
    EXPECT_EQ(finish(t, c), 0);
    close_terminal(t);
}

// ---- hostile input -----------------------------------------------------------------------

// Bytes a broken or hostile terminal might send: noise, broken UTF-8,
// unfinished and overlong sequences, huge parameters, wild mouse reports,
// runs of NUL. Ctrl+C and Ctrl+Z are left out: they are keys with their
// own ways out.
std::string hostile_burst(std::mt19937& rng) {
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    auto digits = [&](int n) {
        std::string d;
        for (int i = 0; i < n; ++i) d += char('0' + pick(10));
        return d;
    };
    std::string s;
    switch (pick(8)) {
    case 0:
        for (int i = 0, n = 1 + pick(200); i < n; ++i) {
            char b = char(pick(256));
            if (b != 3 && b != 26) s += b;
        }
        break;
    case 1: {
        static const char* const BROKEN[] = {"\xc0\xaf", "\xe0\x80\xaf", "\xed\xa0\x80", "\xf5\x80", "\xff",
                                             "\xc3", "\xf0\x9f\x98"};
        for (int i = 0, n = 1 + pick(20); i < n; ++i) s += BROKEN[pick(7)];
        break;
    }
    case 2: s = "\x1b[" + std::string(size_t(pick(6000)), ';') + digits(pick(30)); break;
    case 3: {
        static const char* const HUGE[] = {"2147483648", "9223372036854775808", "100000000000000000000000"};
        s = std::string("\x1b[") + HUGE[pick(3)] + ";" + HUGE[pick(3)] + "~";
        break;
    }
    case 4: {
        static const char* const WILD[] = {"\x1b[<4294967331;3;4M", "\x1b[<35;;-1;99999m", "\x1b[<67;0;0;9999M",
                                           "\x1b[<m", "\x1b[M\x01\x02\x05", "\x1b[<0;10;10M", "\x1b[<2;5;5M"};
        s = WILD[pick(7)];
        break;
    }
    case 5: s = std::string(size_t(1 + pick(3000)), '\0'); break;
    case 6: s = "\x1b]" + digits(pick(50)) + (pick(2) ? "\x07" : ""); break;
    default: s = std::string("\x1bO") + (pick(2) ? "" : digits(pick(400))); break;
    }
    return s;
}

TEST(ConsolePump, HostileInputNeverHangsAndTheNextRealKeyIsAnswered) {
    constexpr size_t BYTES_PER_SEED = 40000;
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        Terminal t;
        open_terminal(t);
        Child c = start(t, [] {
            for (int i = 0;; ++i) {
                if (i % 2) flush_input();  // a message box, then a pick menu
                report(get_key());
            }
        });
        ASSERT_EQ(next_report(t, c), -1);
        size_t sent = 0;
        while (sent < BYTES_PER_SEED) {
            std::string burst = hostile_burst(rng);
            send(t, burst);
            sent += burst.size();
            play(t, int(rng() % 3));
        }
        // Whatever the input left (a button held, a key typed, a sequence
        // unfinished), the program waits without using the processor.
        play(t, 50);
        long cpu_before = process_cpu_ms(c.pid);
        play(t, 300);
        EXPECT_LT(process_cpu_ms(c.pid) - cpu_before, 60) << "busy while waiting";
        // Both buttons up: the next real key is answered.
        send(t, "\x1b[<0;40;12m\x1b[<2;40;12m");
        play(t, 100);
        for (;;) {
            pollfd p{c.reports, POLLIN, 0};
            if (poll(&p, 1, 0) <= 0) break;
            int v;
            if (read(c.reports, &v, sizeof v) != sizeof v) break;
        }
        for (int round = 0; round < 3; ++round) {
            send(t, "k");
            EXPECT_EQ(next_report(t, c, 3000), 'k') << "round " << round;
            play(t, 20);
        }
        int st = 0;
        EXPECT_EQ(waitpid(c.pid, &st, WNOHANG), 0) << "the program ended";
        kill(c.pid, SIGTERM);
        EXPECT_EQ(finish(t, c), 128 + SIGTERM);
        EXPECT_TRUE(modes_restored(t));
        close_terminal(t);
    }
}

}  // namespace
