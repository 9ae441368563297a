// The signals: Ctrl+C, a resize, a stop and its return, and every way out
// that a signal makes, each leaving the terminal as it was found.
#include <errno.h>
#include <signal.h>
#include <unistd.h>

#include "backend.h"
#include "console_parts.h"

namespace {

const int FATAL_SIGNALS[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT, SIGTRAP, SIGSYS, SIGXCPU, SIGXFSZ};
struct sigaction previous_fatal[sizeof FATAL_SIGNALS / sizeof FATAL_SIGNALS[0]];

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

// A hang-up sent while the terminal is still there drains like the others;
// where it is gone the drain ends at once.
void on_terminate(int sig) {
    leave_program_mode(true);
    signal(sig, SIG_DFL);
    raise(sig);
}

void on_fatal(int sig, siginfo_t* info, void*) {
    leave_program_mode(true);
    // Hand the signal to whoever had it before (the default action, or a
    // sanitizer's report), and let the crash go on.
    for (size_t i = 0; i < sizeof FATAL_SIGNALS / sizeof FATAL_SIGNALS[0]; ++i)
        if (FATAL_SIGNALS[i] == sig) sigaction(sig, &previous_fatal[i], nullptr);
    bool from_fault = info && info->si_code > 0 &&
                      (sig == SIGSEGV || sig == SIGBUS || sig == SIGFPE || sig == SIGILL || sig == SIGTRAP);
    if (!from_fault) raise(sig);
    // A fault comes back when the instruction runs again.
}

}  // namespace

void wake_main() {
    if (term.wake[1] >= 0) {
        char b = 1;
        ssize_t r = write(term.wake[1], &b, 1);
        (void)r;
    }
}

void drain_wake_pipe() {
    char buf[64];
    while (read(term.wake[0], buf, sizeof buf) > 0) {
    }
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
