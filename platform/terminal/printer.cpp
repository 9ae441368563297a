// The printer: the device or file that LPT1 names (default /dev/lp0).
//
// A file is appended to and never created, so a missing path is a printer
// that is not connected. The open never waits (a FIFO nobody reads, a device
// that does not answer). A write waits for the device as a printer port
// does, but not for ever: one that makes no progress for PRINTER_TIMEOUT_MS
// is a failed write, and Ctrl+C ends the wait at once.
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "backend.h"

namespace {

// How long a printer may take no byte before the write counts as failed.
constexpr int PRINTER_TIMEOUT_MS = 5000;
// The wait is cut into slices so that a Ctrl+C that comes just before it
// starts is still seen soon.
constexpr int WAIT_SLICE_MS = 100;

int printer_fd = -1;

const char* printer_path() {
    const char* p = std::getenv("LPT1");
    return p && *p ? p : "/dev/lp0";
}

long long now_ms() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000 + t.tv_nsec / 1000000;
}

// Waits for one slice at most, until the device can take more or a signal
// comes; true when the device said it has room. A driver that says so and
// still takes nothing is given a plain slice of sleep next, so the wait
// never spins.
bool wait_for_room(long long deadline, bool sleep_instead) {
    long long left = deadline - now_ms();
    if (left <= 0) return false;
    int slice = left < WAIT_SLICE_MS ? int(left) : WAIT_SLICE_MS;
    pollfd p{printer_fd, POLLOUT, 0};
    return poll(sleep_instead ? nullptr : &p, sleep_instead ? 0 : 1, slice) > 0;
}

}  // namespace

bool be_printer_open() {
    be_printer_close();
    signal(SIGPIPE, SIG_IGN);  // a reader gone is a failed write, not the end of the program
    int fd = open(printer_path(), O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    if (isatty(fd)) {
        // A printer on a serial line: every byte goes through unchanged.
        termios t;
        if (tcgetattr(fd, &t) == 0) {
            cfmakeraw(&t);
            tcsetattr(fd, TCSANOW, &t);
        }
    }
    printer_fd = fd;
    return true;
}

bool be_printer_write(std::string_view bytes) {
    if (printer_fd < 0) return false;
    const char* p = bytes.data();
    size_t left = bytes.size();
    long long deadline = now_ms() + PRINTER_TIMEOUT_MS;
    bool polled_ready = false;
    while (left > 0) {
        ssize_t w = write(printer_fd, p, left);
        if (w > 0) {
            p += w;
            left -= size_t(w);
            deadline = now_ms() + PRINTER_TIMEOUT_MS;
            polled_ready = false;
            continue;
        }
        if (w < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return false;  // off line, out of paper, a full disk, a reader gone
        if (core_break_pending() || now_ms() >= deadline) return false;
        polled_ready = wait_for_room(deadline, polled_ready);
        if (core_break_pending()) return false;
    }
    return true;
}

bool be_printer_still_named() {
    if (printer_fd < 0) return false;
    struct stat open_file, named;
    if (fstat(printer_fd, &open_file) != 0 || stat(printer_path(), &named) != 0) return false;
    return open_file.st_dev == named.st_dev && open_file.st_ino == named.st_ino;
}

void be_printer_close() {
    if (printer_fd >= 0) close(printer_fd);
    printer_fd = -1;
}
