// The console on a real terminal: taking the terminal at the start, on one
// pair of descriptors, and giving it back at the end.
#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "backend.h"
#include "platform.h"
#include "console_parts.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
#include <sanitizer/common_interface_defs.h>
#define DRILLS_SANITIZER_DEATH_CALLBACK 1
#endif

// Takes over the terminal at start-up and gives it back when the program ends. be_start rejects
// redirected or unsuitable terminals first, then passes the queried capabilities to console_start,
// which fills the shared term and switches modes. The exit handler registered there and be_exit
// both restore through leave_program_mode.
TerminalState term;
volatile sig_atomic_t resized = 0;
volatile sig_atomic_t resumed = 0;
volatile sig_atomic_t in_program_mode = 0;
volatile sig_atomic_t terminal_gone = 0;
volatile sig_atomic_t last_cursor_visible = 0;

namespace {

void restore_at_exit() { leave_program_mode(true); }

[[noreturn]] void refuse(const char* why) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, why);
    std::exit(1);
}

}  // namespace

void console_start(int in_fd, int out_fd, const TerminalCapabilities& caps) {
    // Comes before the video mode and mouse vector are set, as it would otherwise reset them.
    core_reset();
    term.out = out_fd;
    term.in = open_input(in_fd);
    term.mode = caps.mode;
    term.mouse = caps.mouse;
    for (const KeySequence& k : caps.keys) input_add_sequence(term.decoder, k.bytes, k.scan);
    // Mode 7 moves the active text page to segment B000h.
    if (term.mode == ColorMode::Monochrome) core_set_video_mode(MONO_TEXT_MODE);
    core_set_mouse_vector(term.mouse ? MouseVector::Driver : MouseVector::Null);

    // Must run before enter_program_mode, or the saved settings would be the program's own.
    term.have_saved = tcgetattr(term.in, &term.saved) == 0;
    // Without a pipe both ends become -1, and start-up goes on.
    if (pipe2(term.wake, O_NONBLOCK | O_CLOEXEC) != 0) term.wake[0] = term.wake[1] = -1;
    install_signals();
    // Registered before the modes change, so a std::exit from then on restores the terminal.
    std::atexit(restore_at_exit);
#ifdef DRILLS_SANITIZER_DEATH_CALLBACK
    // A sanitizer's report ends the process its own way, past the handlers.
    __sanitizer_set_death_callback(restore_at_exit);
#endif
    enter_program_mode();
    ask_attributes();  // answered while the first screen is drawn
    query_size();
    term.started = true;
}

void be_start() {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
        refuse("needs a terminal: standard input and output must not be redirected");
    const char* name = std::getenv("TERM");
    if (name == nullptr || *name == '\0')
        refuse("needs a terminal that can place the cursor: TERM is not set");
    if (std::strcmp(name, "dumb") == 0)
        refuse("needs a terminal that can place the cursor: TERM=dumb cannot");
    console_start(STDIN_FILENO, STDOUT_FILENO, query_capabilities());
}

void be_exit(int code) {
    speaker_finish(code == 0);
    // std::exit runs restore_at_exit as well, so leave_program_mode has to tolerate a second call.
    leave_program_mode(true);
    std::exit(code);
}
