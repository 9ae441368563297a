// A terminal that cannot place the cursor: the probe refuses it with a
// message that names TERM and exit code 1, and draws nothing.
#include <gtest/gtest.h>

#include <string>

#include "harness.h"

namespace {

const std::string PROBE = PROBE_PATH;

TEST(PtyTerm, TerminalWithoutCursorAddressingIsRefused) {
    for (const char* term : {"dumb", ""}) {
        SCOPED_TRACE(term);
        PtyOptions o;
        o.term = term;
        PtyProgram* p = pty_start({PROBE, "keys"}, o);
        EXPECT_EQ(pty_wait_exit(*p, 10000), 1);
        EXPECT_NE(p->output.find("TERM"), std::string::npos) << p->output;
        EXPECT_EQ(p->output.find("\x1b["), std::string::npos) << "drew on it anyway";
        pty_close(p);
    }
}

// A name the terminal database does not know is still used, in monochrome.
TEST(PtyTerm, UnknownTerminalStillRuns) {
    PtyOptions o;
    o.term = "no-such-terminal-here";
    PtyProgram* p = pty_start({PROBE, "keys"}, o);
    EXPECT_TRUE(pty_wait(*p, [&] { return pty_screen_has(*p, "mode 7"); }, 10000)) << pty_dump(*p);
    pty_send(*p, "q");
    EXPECT_EQ(pty_wait_exit(*p, 10000), 0);
    pty_close(p);
}

}  // namespace
