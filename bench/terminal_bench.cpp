// What a user feels of the terminal backend, measured in a pseudo-terminal
// beside `dialog` in the same run: time from start to the first full
// screen, bytes sent for that screen and for a one-step menu move,
// processor time and wake-ups while a box waits, key-to-screen time (Esc
// alone included), and the length of the sounds and waits.
//
//   terminal_bench [seconds-to-watch-a-waiting-box]   (default 3)
#include <dirent.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "harness.h"

namespace {

double now_ms() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

// Context switches of all the process's threads: each is a wake-up.
long wakeups(pid_t pid) {
    long total = 0;
    std::string dir = "/proc/" + std::to_string(pid) + "/task";
    DIR* d = opendir(dir.c_str());
    if (!d) return -1;
    while (dirent* e = readdir(d)) {
        if (e->d_name[0] == '.') continue;
        std::ifstream f(dir + "/" + e->d_name + "/status");
        std::string key;
        long value;
        while (f >> key) {
            if (key == "voluntary_ctxt_switches:" || key == "nonvoluntary_ctxt_switches:") {
                f >> value;
                total += value;
            }
        }
    }
    closedir(d);
    return total;
}

struct BoxRun {
    std::string name;
    double first_screen_ms = -1;
    size_t first_screen_bytes = 0;
    long idle_cpu_ms = -1;
    double idle_wakeups_per_s = -1;
};

BoxRun measure_box(const std::string& name, const std::vector<std::string>& argv, const std::string& box_text,
                   int watch_s) {
    BoxRun r;
    r.name = name;
    double t0 = now_ms();
    PtyProgram* p = pty_start(argv);
    if (!p) return r;
    if (pty_wait_first(*p, [&] { return pty_screen_has(*p, box_text); }, 30000)) {
        r.first_screen_ms = now_ms() - t0;
        pty_settle(*p, 100);
        r.first_screen_bytes = p->output.size();
        pty_settle(*p, 300);  // let start-up work (an audio device opening) finish
        long cpu0 = process_cpu_ms(p->pid), w0 = wakeups(p->pid);
        double s0 = now_ms();
        pty_settle(*p, watch_s * 1000);
        double secs = (now_ms() - s0) / 1000.0;
        long cpu1 = process_cpu_ms(p->pid), w1 = wakeups(p->pid);
        r.idle_cpu_ms = cpu1 - cpu0;
        r.idle_wakeups_per_s = double(w1 - w0) / secs;
    }
    pty_close(p);
    return r;
}

// Bytes the program sends when a menu's bar moves down one item.
long measure_menu_step(const std::vector<std::string>& argv, const std::string& down,
                       const std::function<bool(PtyProgram&)>& shown, const std::function<bool(PtyProgram&)>& moved,
                       double* step_ms) {
    PtyProgram* p = pty_start(argv);
    long bytes = -1;
    if (p && pty_wait(*p, [&] { return shown(*p); }, 30000)) {
        pty_settle(*p, 200);
        size_t before = p->output.size();
        double t0 = now_ms();
        pty_send(*p, down);
        if (pty_wait_first(*p, [&] { return moved(*p); }, 10000)) {
            *step_ms = now_ms() - t0;
            pty_settle(*p, 200);
            bytes = long(p->output.size() - before);
        }
    }
    pty_close(p);
    return bytes;
}

// Everything a cell shows: its character and colours.
std::string picture(PtyProgram& p) {
    std::string s;
    for (int row = 1; row <= 25; ++row)
        for (int col = 1; col <= 80; ++col)
            s += pty_cell_text(p, col, row) + char(pty_cell_fg(p, col, row) + 2) + char(pty_cell_bg(p, col, row) + 2);
    return s;
}

// Key to screen: the probe shows each key it reads.
double key_to_screen(PtyProgram& p, const std::string& bytes, const std::string& shown) {
    double t0 = now_ms();
    pty_send(p, bytes);
    if (!pty_wait_first(p, [&] { return pty_row_text(p, 7, 1, int(shown.size())) == shown; }, 5000)) return -1;
    return now_ms() - t0;
}

}  // namespace

int main(int argc, char** argv) {
    int watch_s = argc > 1 ? std::atoi(argv[1]) : 3;
    if (watch_s < 1) watch_s = 1;
    const std::string probe = PROBE_PATH;
    bool have_dialog = access("/usr/bin/dialog", X_OK) == 0;

    std::printf("Terminal backend, 80 x 25 pseudo-terminal read by libvterm, %d s per waiting box\n\n", watch_s);

    std::vector<BoxRun> runs;
    runs.push_back(measure_box("drills: title frame + box", {probe, "box"}, "Probe box", watch_s));
    runs.push_back(measure_box("princ1: title + intro box", {PRINC1_PATH}, "Flash Card Module", watch_s));
    if (have_dialog)
        runs.push_back(measure_box("dialog --msgbox", {"/usr/bin/dialog", "--msgbox", "Probe box", "6", "30"},
                                   "Probe box", watch_s));

    std::printf("%-28s %14s %14s %16s %14s\n", "box waiting for a key", "first screen", "bytes sent",
                "cpu while idle", "wake-ups/s");
    for (const BoxRun& r : runs)
        std::printf("%-28s %11.1f ms %14zu %13ld ms %14.2f\n", r.name.c_str(), r.first_screen_ms, r.first_screen_bytes,
                    r.idle_cpu_ms, r.idle_wakeups_per_s);

    std::printf("\n%-28s %14s %14s\n", "menu: Down one item", "bytes sent", "key to screen");
    double ms = -1;
    long ours = measure_menu_step(
        // Three items, 14 wide: frame at (31, 10), the bar from column 32.
        {probe, "menu"}, KEY_DOWN, [](PtyProgram& p) { return pty_cell_bg(p, 32, 11) == 7; },
        [](PtyProgram& p) { return pty_cell_bg(p, 32, 12) == 7; }, &ms);
    std::printf("%-28s %14ld %11.1f ms\n", "drills pick_menu", ours, ms);
    if (have_dialog) {
        ms = -1;
        long theirs = measure_menu_step(
            {"/usr/bin/dialog", "--menu", "Pick", "12", "40", "3", "1", "First item", "2", "Second item", "3",
             "Third item"},
            "\x1bOB",  // it asks for the cursor keys' application form
            [](PtyProgram& p) { return pty_screen_has(p, "Third item"); },
            [start = std::string()](PtyProgram& p) mutable {
                // Settled once the output changed after the key.
                std::string now = picture(p);
                if (start.empty()) start = now;
                return now != start;
            },
            &ms);
        std::printf("%-28s %14ld %11.1f ms\n", "dialog --menu", theirs, ms);
    }

    PtyProgram* k = pty_start({probe, "keys"});
    if (k && pty_wait(*k, [&] { return pty_screen_has(*k, "mouse 1"); }, 30000)) {
        pty_settle(*k, 200);
        double up = key_to_screen(*k, KEY_UP, "key 0 72 ");
        double esc = key_to_screen(*k, "\x1b", "key 27 ");
        double letter = key_to_screen(*k, "a", "key 97 ");
        std::printf("\n%-28s %11.1f ms\n%-28s %11.1f ms\n%-28s %11.1f ms\n", "key to screen: Up", up,
                    "key to screen: Esc alone", esc, "key to screen: a letter", letter);
    }
    pty_close(k);

    PtyProgram* t = pty_start({probe, "timing"});
    if (t && pty_wait(*t, [&] { return pty_screen_has(*t, "press a key"); }, 30000)) {
        pty_send(*t, "x");
        if (pty_wait(*t, [&] { return pty_screen_has(*t, "measured"); }, 30000)) {
            std::printf("\nsounds and waits (probe, middle sweep wait 2 ms; expected 168, 141, 240, 10, 100 ms)\n");
            for (int row = 2; row <= 6; ++row) {
                std::string line = pty_row_text(*t, row);
                while (!line.empty() && line.back() == ' ') line.pop_back();
                std::printf("  %s\n", line.c_str());
            }
        }
    }
    pty_close(t);
    return 0;
}
