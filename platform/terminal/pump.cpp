// The input pump: what the terminal sends, decoded and handed to the PC.
// A wait blocks until input, a signal or the end of the Esc wait; the Esc
// wait runs from the last byte of the unfinished sequence, and what is
// already in the terminal's buffer is read before a sequence is given up.
#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <deque>
#include <vector>

#include "backend.h"
#include "console_parts.h"

namespace {

// Decoded events wait here for the PC. A button change is handed over on
// its own and the rest held back until the PC looks again: a press and its
// release read in one go must not cancel out before the driver is asked.
std::deque<InputEvent> arrived;
bool handed_left = false, handed_right = false;

// While the too-small notice hides the screen, keys and mouse reports are
// dropped: nothing may act on a screen nobody sees. A held button may still
// go up, so that no wait for its release is left waiting.
bool hand_over_hidden(const InputEvent& e) {
    if (e.kind == InputKind::Break) {
        core_break();
        return true;
    }
    if (e.kind != InputKind::Mouse || !term.mouse) return false;
    core_forget_mouse_cell();
    bool left = handed_left && e.left, right = handed_right && e.right;
    if (left == handed_left && right == handed_right) return false;
    handed_left = left;
    handed_right = right;
    core_mouse_buttons(left, right);
    return true;
}

// Hands over what the PC may see now; true when there was anything.
bool hand_over() {
    bool any = false;
    while (!arrived.empty()) {
        InputEvent e = arrived.front();
        arrived.pop_front();
        if (term.too_small) {
            any = hand_over_hidden(e) || any;
            continue;
        }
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

bool input_ready() {
    pollfd p{term.in, POLLIN, 0};
    return poll(&p, 1, 0) > 0 && (p.revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL));
}

// The unfinished sequence has waited its time with nothing more to read.
bool settle_partial() {
    std::vector<InputEvent> events;
    input_timeout(term.decoder, events);
    arrive(events);
    return hand_over();
}

}  // namespace

bool pump_read() {
    char buf[4096];
    ssize_t n = read(term.in, buf, sizeof buf);
    if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)) lost_terminal();
    if (n < 0) return false;
    note_attribute_answers(buf, size_t(n));
    std::vector<InputEvent> events;
    input_feed(term.decoder, std::string_view(buf, size_t(n)), events);
    if (input_waiting(term.decoder)) clock_gettime(CLOCK_MONOTONIC, &term.partial_since);
    arrive(events);
    return hand_over();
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
                // The program may have been busy meanwhile: the rest can be
                // in already, and only a sequence with nothing after it is cut.
                if (input_ready()) {
                    if (pump_read() || !block) return;
                    continue;
                }
                if (settle_partial() || !block) return;
                continue;
            }
            if (block) timeout = int(left);
        }

        pollfd p[2] = {{term.in, POLLIN, 0}, {term.wake[0], POLLIN, 0}};
        int r = poll(p, term.wake[0] >= 0 ? 2 : 1, timeout);
        if (r < 0) {
            if (errno != EINTR) return;
            if (!block) return;
            continue;
        }
        if (r > 0 && term.wake[0] >= 0 && (p[1].revents & POLLIN)) drain_wake_pipe();
        bool got = false;
        if (r > 0 && (p[0].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL))) got = pump_read();
        if (!block) return;
        if (got || core_break_pending()) return;
    }
}
