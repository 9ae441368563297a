// The terminal backend in a real pseudo-terminal, through the probe program:
// colours, characters, keys and mouse as the PC sees them, the ways out and
// what they leave behind, monochrome, a small terminal, and no terminal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "harness.h"

namespace {

const std::string PROBE = PROBE_PATH;

struct Probe {
    PtyProgram* p;
    explicit Probe(const std::string& mode, const PtyOptions& o = {}) : p(pty_start({PROBE, mode}, o)) {}
    ~Probe() { pty_close(p); }
    PtyProgram& operator*() { return *p; }
    bool shows(const std::string& text, int timeout_ms = 30000) {
        return pty_wait(*p, [&] { return pty_screen_has(*p, text); }, timeout_ms);
    }
};

PtyOptions palette_options(const char* term) {
    PtyOptions o;
    o.term = term;
    o.truecolor = false;
    return o;
}

// The probe's chart, checked in either colour mode: the colours come back
// as the PC's numbers whether sent as VGA values or palette indices.
void expect_chart(PtyProgram& p) {
    for (int c = 0; c < 8; ++c) EXPECT_EQ(pty_cell_bg(p, 1 + c, 1), c) << "background " << c;
    for (int c = 0; c < 16; ++c) EXPECT_EQ(pty_cell_fg(p, 1 + c, 2), c) << "text colour " << c;
    EXPECT_EQ(pty_row_text(p, 3, 1, 20), "╔═╗║╚╝┌─┐│└┘░▒▓█ é½ß");
    EXPECT_EQ(pty_cell_fg(p, 1, 4), 14);
    EXPECT_EQ(pty_cell_bg(p, 1, 4), 1);
    EXPECT_TRUE(pty_cell_look(p, 1, 4).blink);
    EXPECT_FALSE(pty_cell_look(p, 3, 4).blink);
}

TEST(PtyPlatform, TrueColourChartIsTheVgaColours) {
    Probe r("keys");
    ASSERT_TRUE(r.shows("mode 3 mouse 1")) << pty_dump(*r);
    expect_chart(*r);
    EXPECT_NE((*r).output.find("\x1b[0;38;2;170;85;0;48;2;0;0;0m"), std::string::npos) << "brown is AA5500";
    EXPECT_EQ((*r).mouse_mode, 3) << "any-motion tracking";
    pty_send(*r, "q");
    EXPECT_EQ(pty_wait_exit(*r), 0);
}

TEST(PtyPlatform, SixteenColourChartKeepsThePcOrder) {
    Probe r("keys", palette_options("xterm"));
    ASSERT_TRUE(r.shows("mode 3 mouse 1")) << pty_dump(*r);
    expect_chart(*r);
    EXPECT_EQ((*r).output.find("38;2;"), std::string::npos);
    EXPECT_EQ((*r).output.find("38;5;"), std::string::npos);
    pty_send(*r, "q");
    EXPECT_EQ(pty_wait_exit(*r), 0);
}

// xterm-256color without COLORTERM: the palette's nearest entries, not the
// terminal's own sixteen (whose brown is a yellow).
TEST(PtyPlatform, TwoHundredFiftySixColourChartUsesTheNearestEntries) {
    Probe r("keys", palette_options("xterm-256color"));
    ASSERT_TRUE(r.shows("mode 3 mouse 1")) << pty_dump(*r);
    expect_chart(*r);
    EXPECT_NE((*r).output.find("\x1b[0;38;5;130;48;5;16m"), std::string::npos) << "brown on black";
    EXPECT_EQ((*r).output.find("38;2;"), std::string::npos);
    pty_send(*r, "q");
    EXPECT_EQ(pty_wait_exit(*r), 0);
}

struct KeyCase {
    const char* name;
    std::string bytes;
    const char* shown;
};

TEST(PtyPlatform, KeysArriveAsPcCodes) {
    const KeyCase cases[] = {
        {"up", "\x1b[A", "key 0 72 "},      {"down in SS3 form", "\x1bOB", "key 0 80 "},
        {"left", "\x1b[D", "key 0 75 "},    {"right", "\x1b[C", "key 0 77 "},
        {"page down", "\x1b[6~", "key 0 81 "}, {"F1", "\x1bOP", "key 0 59 "},
        {"F12", "\x1b[24~", "key 0 134 "},  {"enter", "\r", "key 13 "},
        {"backspace", "\x7f", "key 8 "},    {"tab", "\t", "key 9 "},
        {"e acute", "\xc3\xa9", "key 130 "}, {"letter", "A", "key 65 "},
        {"esc alone", "\x1b", "key 27 "},   {"up after esc", "\x1b[A", "key 0 72 "},
    };
    Probe r("keys");
    ASSERT_TRUE(r.shows("mode 3 mouse 1"));
    int events = 0;
    ASSERT_TRUE(pty_wait(*r, [&] { return pty_row_text(*r, 8, 1, 20).find("events 1 ") == 0; }));
    events = 1;
    for (const KeyCase& c : cases) {
        pty_send(*r, c.bytes);
        ++events;
        std::string count = "events " + std::to_string(events) + " ";
        ASSERT_TRUE(pty_wait(*r, [&] { return pty_row_text(*r, 8, 1, 20).find(count) == 0; }, 10000))
            << c.name << pty_dump(*r);
        EXPECT_EQ(pty_row_text(*r, 7, 1, int(std::string(c.shown).size())), c.shown) << c.name;
    }
    pty_send(*r, "q");
    EXPECT_EQ(pty_wait_exit(*r), 0);
}

TEST(PtyPlatform, MouseMovesTheDriversPointerEightUnitsACell) {
    Probe r("keys");
    ASSERT_TRUE(r.shows("mouse 0,0 buttons 0"));
    pty_send(*r, sgr_mouse_move(10, 5));  // the first report only sets where the pointer is
    pty_send(*r, sgr_mouse_move(12, 6));
    ASSERT_TRUE(r.shows("mouse 16,8 buttons 0", 10000)) << pty_dump(*r);
    pty_send(*r, sgr_mouse_press(12, 6));
    ASSERT_TRUE(r.shows("mouse 16,8 buttons 1", 10000)) << pty_dump(*r);
    pty_send(*r, sgr_mouse_release(12, 6));
    pty_send(*r, sgr_mouse_move(11, 6));
    ASSERT_TRUE(r.shows("mouse 8,8 buttons 0", 10000)) << pty_dump(*r);
    pty_send(*r, "q");
    EXPECT_EQ(pty_wait_exit(*r), 0);
}

void expect_terminal_given_back(PtyProgram& p) {
    EXPECT_EQ(p.mouse_mode, 0) << "mouse tracking left on";
    EXPECT_TRUE(p.cursor_visible);
    EXPECT_TRUE(pty_line_mode_restored(p));
    EXPECT_EQ(p.output.find("\x1b[?1049h"), std::string::npos) << "no alternate screen";
    EXPECT_NE(p.output.rfind("\x1b[0m"), std::string::npos);
}

TEST(PtyPlatform, NormalEndLeavesAClearedScreenAndTheTerminalAsItWas) {
    Probe r("keys");
    ASSERT_TRUE(r.shows("mode 3"));
    pty_send(*r, "q");
    EXPECT_EQ(pty_wait_exit(*r), 0);
    expect_terminal_given_back(*r);
    EXPECT_EQ(pty_row_text(*r, 1), std::string(80, ' '));
    EXPECT_EQ(pty_row_text(*r, 5), std::string(80, ' '));
    EXPECT_EQ(pty_cursor_row(*r), 1);
    EXPECT_EQ(pty_cursor_column(*r), 1);
}

TEST(PtyPlatform, CtrlCEndsWith255AndEchoesIt) {
    Probe r("keys");
    ASSERT_TRUE(r.shows("mode 3 mouse 1"));
    pty_send(*r, "\x03");
    EXPECT_EQ(pty_wait_exit(*r), 255);
    expect_terminal_given_back(*r);
    EXPECT_TRUE(pty_screen_has(*r, "^C")) << pty_dump(*r);
    EXPECT_TRUE(pty_screen_has(*r, "mode 3 mouse 1")) << "the last screen stays";
}

TEST(PtyPlatform, CtrlCDuringALongSoundIsNotedAndEndsAtTheNextWrite) {
    Probe r("sound");
    ASSERT_TRUE(r.shows("sounding"));
    pty_send(*r, "\x03");
    EXPECT_EQ(pty_wait_exit(*r, 20000), 255);
    EXPECT_TRUE(pty_screen_has(*r, "^C")) << pty_dump(*r);
    EXPECT_FALSE(pty_screen_has(*r, "done"));
    EXPECT_FALSE(pty_screen_has(*r, "ALSA")) << "no audio device is no message";
    expect_terminal_given_back(*r);
}

TEST(PtyPlatform, LateMouseReportsNeverReachTheShell) {
    // The program runs under a shell that then reads whatever input is left.
    char path[] = "/tmp/pty_leftover_XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    std::string script = "\"$0\" keys; stty -icanon min 0 time 10; cat > \"$1\"";
    PtyProgram* p = pty_start({"/bin/sh", "-c", script, PROBE, path});
    ASSERT_NE(p, nullptr);
    // Reports the terminal sent just before it saw tracking switched off.
    p->inject_when = "\x1b[?1003l";
    p->inject_bytes = sgr_mouse_move(20, 10) + sgr_mouse_move(21, 10) + sgr_mouse_move(22, 11);
    ASSERT_TRUE(pty_wait(*p, [&] { return pty_screen_has(*p, "mode 3 mouse 1"); }));
    pty_send(*p, "q");
    EXPECT_EQ(pty_wait_exit(*p), 0);
    EXPECT_TRUE(p->inject_when.empty()) << "the reports were sent";
    std::ifstream in(path);
    std::stringstream left;
    left << in.rdbuf();
    EXPECT_EQ(left.str(), "") << "reached the shell";
    pty_close(p);
    unlink(path);
}

TEST(PtyPlatform, TerminateAndHangUpRestoreTheTerminal) {
    for (int sig : {SIGTERM, SIGHUP, SIGABRT}) {
        Probe r("keys");
        ASSERT_TRUE(r.shows("mode 3 mouse 1"));
        kill((*r).pid, sig);
        EXPECT_EQ(pty_wait_exit(*r), 128 + sig) << "signal " << sig;
        EXPECT_EQ((*r).mouse_mode, 0) << "signal " << sig;
        EXPECT_TRUE((*r).cursor_visible) << "signal " << sig;
        if (sig != SIGHUP) {
            EXPECT_TRUE(pty_line_mode_restored(*r)) << "signal " << sig;
        }
    }
}

TEST(PtyPlatform, AFaultRestoresTheTerminalAndStillCrashes) {
    Probe r("crash");
    ASSERT_TRUE(r.shows("about to fail"));
    pty_send(*r, "x");
    int status = pty_wait_exit(*r);
    // Killed by the fault, or ended by the sanitizer's report of it.
    EXPECT_TRUE(status == 128 + SIGSEGV || status == 1) << status;
    EXPECT_EQ((*r).mouse_mode, 0);
    EXPECT_TRUE((*r).cursor_visible);
    EXPECT_TRUE(pty_line_mode_restored(*r));
}

TEST(PtyPlatform, SuspendGivesTheTerminalBackAndResumeRedraws) {
    Probe r("keys");
    ASSERT_TRUE(r.shows("mode 3 mouse 1"));
    size_t before = (*r).output.size();
    // Under this harness the probe is not under job control, so the stop
    // itself is dropped by the system; the hand-over both ways still runs.
    pty_send(*r, "\x1a");
    ASSERT_TRUE(pty_wait(*r, [&] { return (*r).output.find("\x1b[2J", before) != std::string::npos; }, 10000));
    std::string after = (*r).output.substr(before);
    size_t off = after.find("\x1b[?1003l"), on = after.find("\x1b[?1003h"), redraw = after.find("\x1b[2J");
    EXPECT_NE(off, std::string::npos);
    EXPECT_NE(after.find("\x1b[?25h"), std::string::npos);
    EXPECT_LT(off, on);
    EXPECT_LT(on, redraw);
    ASSERT_TRUE(r.shows("mode 3 mouse 1"));
    // A stop from outside and the continue redraw as well.
    before = (*r).output.size();
    kill((*r).pid, SIGSTOP);
    kill((*r).pid, SIGCONT);
    ASSERT_TRUE(pty_wait(*r, [&] { return (*r).output.find("\x1b[2J", before) != std::string::npos; }, 10000));
    pty_send(*r, "\x1b[A");
    ASSERT_TRUE(r.shows("key 0 72", 10000));
    pty_send(*r, "q");
    EXPECT_EQ(pty_wait_exit(*r), 0);
}

TEST(PtyPlatform, ColourlessTerminalGetsMonochromeMode7) {
    PtyOptions o;
    o.term = "vt100";
    o.truecolor = false;
    Probe r("keys", o);
    ASSERT_TRUE(r.shows("mode 7 mouse 0")) << pty_dump(*r);
    // Yellow on blue blinking: bright, so bold; no colour anywhere.
    PtyCellLook b = pty_cell_look(*r, 1, 4);
    EXPECT_TRUE(b.bold);
    EXPECT_TRUE(b.blink);
    EXPECT_FALSE(b.reverse);
    EXPECT_TRUE(pty_cell_look(*r, 3, 4).reverse);    // background 7
    EXPECT_TRUE(pty_cell_look(*r, 5, 4).underline);  // foreground 1
    EXPECT_FALSE(pty_cell_look(*r, 5, 4).bold);
    EXPECT_TRUE(pty_cell_look(*r, 7, 4).bold);       // white: bright
    for (int c = 1; c <= 16; ++c) {
        EXPECT_EQ(pty_cell_fg(*r, c, 2), -1);
        EXPECT_EQ(pty_cell_bg(*r, c, 1 + (c > 8)), -1);
    }
    EXPECT_EQ((*r).output.find("\x1b[?1003h"), std::string::npos) << "no mouse on this terminal";
    pty_send(*r, "\x1b[A");
    ASSERT_TRUE(r.shows("key 0 72", 10000));
    pty_send(*r, "q");
    EXPECT_EQ(pty_wait_exit(*r), 0);
    EXPECT_TRUE(pty_line_mode_restored(*r));
}

TEST(PtyPlatform, SmallTerminalGetsAMessageUntilItIsLargeEnough) {
    PtyOptions o;
    o.rows = 24;
    o.columns = 100;
    Probe r("keys", o);
    ASSERT_TRUE(r.shows("Please make the terminal at least 80 x 25 (it is 100 x 24 now).")) << pty_dump(*r);
    EXPECT_FALSE(pty_screen_has(*r, "mode 3"));
    pty_resize(*r, 25, 60);
    // Wrapped to the width between words: both sizes stay whole.
    ASSERT_TRUE(r.shows("Please make the terminal at least 80 x 25 (it is 60 x 25", 10000)) << pty_dump(*r);
    EXPECT_EQ(pty_row_text(*r, 2, 1, 6), "now). ");
    pty_resize(*r, 30, 100);
    ASSERT_TRUE(r.shows("mode 3 mouse 1", 10000)) << pty_dump(*r);
    EXPECT_FALSE(pty_screen_has(*r, "Please make"));
    EXPECT_EQ(pty_row_text(*r, 3, 1, 4), "╔═╗║");
    pty_send(*r, "q");
    EXPECT_EQ(pty_wait_exit(*r), 0);
}

// Runs the probe with the given descriptors as stdin and stdout; returns
// the exit code and what it wrote on stderr.
int run_redirected(int in_fd, int out_fd, std::string& err_text) {
    int err_pipe[2];
    if (pipe(err_pipe) != 0) return -1;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(in_fd, 0);
        dup2(out_fd, 1);
        dup2(err_pipe[1], 2);
        close(err_pipe[0]);
        execl(PROBE.c_str(), PROBE.c_str(), "keys", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(err_pipe[1]);
    char buf[512];
    ssize_t n;
    while ((n = read(err_pipe[0], buf, sizeof buf)) > 0) err_text.append(buf, size_t(n));
    close(err_pipe[0]);
    int st = 0;
    waitpid(pid, &st, 0);
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

TEST(PtyPlatform, NotATerminalIsOneLineOnStderrAndExit1) {
    int master, slave;
    ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    int null_fd = open("/dev/null", O_RDWR);
    int out_pipe[2];
    ASSERT_EQ(pipe(out_pipe), 0);
    struct Case {
        const char* name;
        int in, out;
    } cases[] = {
        {"stdout to a pipe", slave, out_pipe[1]},
        {"stdin from /dev/null", null_fd, slave},
    };
    for (const Case& c : cases) {
        std::string err;
        EXPECT_EQ(run_redirected(c.in, c.out, err), 1) << c.name;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << c.name << ": " << err;
        EXPECT_NE(err.find("terminal"), std::string::npos) << err;
    }
    close(out_pipe[1]);
    char buf[64];
    EXPECT_EQ(read(out_pipe[0], buf, sizeof buf), 0) << "nothing written to the pipe";
    close(out_pipe[0]);
    close(null_fd);
    close(slave);
    close(master);
}

TEST(PtyPlatform, MessageBoxOverTheTitleFrameAndTheFrameGivenBack) {
    Probe r("box");
    ASSERT_TRUE(r.shows("Probe box")) << pty_dump(*r);
    // Two lines, the longer 20: frame columns 28-51, rows 10-13; text from
    // column 30; shadow in column 52 (rows 11-14) and row 14 (columns 29-52).
    EXPECT_EQ(pty_row_text(*r, 10, 28, 51), "╔" + [] { std::string s; for (int i = 0; i < 22; ++i) s += "═"; return s; }() + "╗");
    EXPECT_EQ(pty_row_text(*r, 11, 28, 51), "║ Probe box            ║");
    EXPECT_EQ(pty_row_text(*r, 12, 28, 51), "║ over the title frame ║");
    for (int row = 10; row <= 13; ++row)
        for (int col = 28; col <= 51; ++col) ASSERT_EQ(pty_cell_bg(*r, col, row), 2) << col << "," << row;
    EXPECT_EQ(pty_cell_fg(*r, 28, 10), 0);   // the frame is black
    EXPECT_EQ(pty_cell_fg(*r, 30, 11), 15);  // the text white
    for (int row = 11; row <= 14; ++row) EXPECT_EQ(pty_cell_bg(*r, 52, row), 0) << "shadow row " << row;
    for (int col = 29; col <= 52; ++col) EXPECT_EQ(pty_cell_bg(*r, col, 14), 0) << "shadow column " << col;
    EXPECT_EQ(pty_cell_bg(*r, 53, 11), 1);
    EXPECT_EQ(pty_cell_bg(*r, 28, 14), 1);
    // Around it the title frame.
    EXPECT_EQ(pty_row_text(*r, 1, 1, 3), " ╔═");
    EXPECT_TRUE(pty_screen_has(*r, "Varnok Scientific Company"));
    EXPECT_EQ(pty_row_text(*r, 22, 5, 40), "Press Any Key to Continue.......... ");
    EXPECT_EQ(pty_cell_fg(*r, 5, 22), 14);
    EXPECT_FALSE((*r).cursor_visible) << "parked while the box is open";

    // Mouse motion does not close it: once the program has read the motion,
    // a key sent after it is what closes the box (the probe then writes the
    // closing key's code on row 23, and puts the cursor back).
    ASSERT_TRUE(pty_send_and_wait_read(*r, sgr_mouse_move(40, 12) + sgr_mouse_move(60, 20)));
    pty_send(*r, "k");
    ASSERT_TRUE(pty_wait(*r, [&] { return !pty_screen_has(*r, "Probe box"); }, 10000));
    pty_settle(*r, 100);
    EXPECT_EQ(pty_row_text(*r, 23, 4, 16), "closed by 107") << pty_dump(*r);
    for (int row = 10; row <= 14; ++row) {
        EXPECT_EQ(pty_row_text(*r, row), " ║" + std::string(76, ' ') + "║ ") << row;
        for (int col = 3; col <= 78; ++col) {
            ASSERT_EQ(pty_cell_bg(*r, col, row), 1) << col << "," << row;
            ASSERT_EQ(pty_cell_fg(*r, col, row), 7) << col << "," << row;
        }
    }
    EXPECT_TRUE((*r).cursor_visible);
    EXPECT_EQ(pty_cursor_row(*r), 25);
    EXPECT_EQ(pty_cursor_column(*r), 80);
    pty_send(*r, "x");
    EXPECT_EQ(pty_wait_exit(*r), 0);
    EXPECT_EQ(pty_cell_bg(*r, 40, 12), 0);
    EXPECT_EQ(pty_row_text(*r, 12), std::string(80, ' '));
}

TEST(PtyPlatform, CtrlCWithABoxOpenEndsWith255) {
    Probe r("box");
    ASSERT_TRUE(r.shows("Probe box"));
    pty_send(*r, "\x03");
    EXPECT_EQ(pty_wait_exit(*r), 255);
    expect_terminal_given_back(*r);
    // The cursor was parked: the shell's line is a new one under the page,
    // which has moved up a row with the box still on it.
    EXPECT_EQ(pty_cursor_row(*r), 25);
    EXPECT_EQ(pty_cursor_column(*r), 1);
    EXPECT_EQ(pty_row_text(*r, 25), std::string(80, ' '));
    EXPECT_EQ(pty_row_text(*r, 24, 1, 3), " ╚═");
    EXPECT_EQ(pty_row_text(*r, 10, 28, 40), "║ Probe box  ");
}

}  // namespace
