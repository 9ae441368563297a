// The printer: the device or file that LPT1 names (default /dev/lp0).
//
// A file is appended to and never created, so a missing path is a printer
// that is not connected. The open never waits (a FIFO nobody reads, a device
// that does not answer); writes then wait for the device as a printer port does.
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "backend.h"

namespace {

int printer_fd = -1;

const char* printer_path() {
    const char* p = std::getenv("LPT1");
    return p && *p ? p : "/dev/lp0";
}

}  // namespace

bool be_printer_open() {
    be_printer_close();
    signal(SIGPIPE, SIG_IGN);  // a reader gone is a failed write, not the end of the program
    int fd = open(printer_path(), O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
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
    while (left > 0) {
        ssize_t w = write(printer_fd, p, left);
        if (w > 0) {
            p += w;
            left -= size_t(w);
        } else if (w < 0 && errno == EINTR) {
            continue;
        } else {
            return false;  // off line, out of paper, a full disk, a reader gone
        }
    }
    return true;
}

void be_printer_close() {
    if (printer_fd >= 0) close(printer_fd);
    printer_fd = -1;
}
