// The printer channel of the terminal backend against real files and
// devices named by LPT1. No terminal is started.
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>

#include "backend.h"
#include "platform.h"
#include "stalled_fifo.h"

namespace {

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct TempDir {
    std::string path;
    TempDir() {
        char t[] = "/tmp/printer_test_XXXXXX";
        path = mkdtemp(t);
    }
    ~TempDir() { std::filesystem::remove_all(path); }
};

void use_printer(const std::string& path) { setenv("LPT1", path.c_str(), 1); }

void write_file(const std::string& path, const std::string& text) {
    std::ofstream f(path, std::ios::binary);
    f << text;
}

volatile sig_atomic_t alarms = 0;
// Ctrl+C on the first tick; a write still waiting on the tenth (2 s, well
// before the printer's time-out) did not hear it.
void on_alarm(int) {
    alarms = alarms + 1;
    if (alarms == 1) core_break();
    if (alarms == 10) _exit(3);
}

void write_until_ctrl_c() {
    struct sigaction sa {};
    sa.sa_handler = on_alarm;
    sigaction(SIGALRM, &sa, nullptr);
    itimerval tick{{0, 200000}, {0, 200000}};
    setitimer(ITIMER_REAL, &tick, nullptr);
    lpt_open("LPT1");
    lpt_write("waits\r\n");
    _exit(4);  // the program went on past Ctrl+C
}

TEST(PrinterDevice, LinesAreAppendedToAFileWithTheirLineEnds) {
    TempDir dir;
    std::string file = dir.path + "/paper";
    {
        std::ofstream f(file);
        f << "earlier\r\n";
    }
    use_printer(file);
    lpt_open("LPT1");
    lpt_write("line one\r\n");
    // Each line is on the paper as soon as it is written.
    EXPECT_EQ(read_file(file), "earlier\r\nline one\r\n");
    lpt_write("  two, raw: \t\x0c\r\n");
    EXPECT_EQ(lpt_io_result(), 0);
    EXPECT_EQ(read_file(file), "earlier\r\nline one\r\n  two, raw: \t\x0c\r\n");
}

TEST(PrinterDevice, AFullDeviceLeavesAFaultUntilItIsAskedFor) {
    use_printer("/dev/full");
    lpt_open("LPT1");
    lpt_write("first\r\n");
    lpt_write("second\r\n");  // does nothing while the fault is pending
    EXPECT_EQ(lpt_io_result(), LPT_WRITE_FAULT);
    EXPECT_EQ(lpt_io_result(), 0) << "asking clears it";
    lpt_write("again\r\n");  // tried again, and fails again
    EXPECT_EQ(lpt_io_result(), LPT_WRITE_FAULT);
}

TEST(PrinterDevice, AMissingPathIsAPrinterNotConnectedUntilItAppears) {
    TempDir dir;
    std::string file = dir.path + "/later";
    use_printer(file);
    lpt_open("LPT1");
    struct stat st;
    EXPECT_NE(stat(file.c_str(), &st), 0) << "never created";
    lpt_write("lost\r\n");
    EXPECT_EQ(lpt_io_result(), LPT_WRITE_FAULT);
    {
        std::ofstream f(file);
    }
    lpt_write("found\r\n");  // the first write after the error was cleared opens it
    EXPECT_EQ(lpt_io_result(), 0);
    EXPECT_EQ(read_file(file), "found\r\n");
}

TEST(PrinterDevice, ADirectoryCannotBeOpened) {
    TempDir dir;
    use_printer(dir.path);
    lpt_open("LPT1");
    lpt_write("x\r\n");
    EXPECT_EQ(lpt_io_result(), LPT_WRITE_FAULT);
}

TEST(PrinterDevice, AFifoWithoutReaderDoesNotHang) {
    TempDir dir;
    std::string fifo = dir.path + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    use_printer(fifo);
    // A hang would stop the test run here: the open must come back at once.
    alarm(10);
    lpt_open("LPT1");
    lpt_write("nobody reads this\r\n");
    alarm(0);
    EXPECT_EQ(lpt_io_result(), LPT_WRITE_FAULT);
}

TEST(PrinterDevice, AReaderThatGoesAwayIsAFailedWriteNotACrash) {
    TempDir dir;
    std::string fifo = dir.path + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    use_printer(fifo);
    lpt_open("LPT1");
    lpt_write("read\r\n");
    EXPECT_EQ(lpt_io_result(), 0);
    char buf[16] = {};
    EXPECT_EQ(read(reader, buf, sizeof buf), 6);
    close(reader);
    lpt_write("gone\r\n");
    EXPECT_EQ(lpt_io_result(), LPT_WRITE_FAULT);
}

TEST(PrinterDevice, APrinterThatTakesNothingIsAFailedWriteAfterItsTimeOut) {
    StalledFifo fifo;
    ASSERT_GE(fifo.reader, 0);
    ASSERT_EQ(fifo.filled, 65536u);
    use_printer(fifo.path);
    lpt_open("LPT1");
    lpt_write("waits\r\n");  // comes back after some seconds instead of never
    lpt_write("skipped\r\n");
    EXPECT_EQ(lpt_io_result(), LPT_WRITE_FAULT);
    EXPECT_EQ(fifo.drain(), "");
    lpt_write("read now\r\n");  // the reader reads again
    EXPECT_EQ(lpt_io_result(), 0);
    EXPECT_EQ(fifo.drain(), "read now\r\n");
}

TEST(PrinterDeviceDeathTest, CtrlCEndsAWriteThatWaits) {
    StalledFifo fifo;
    ASSERT_GE(fifo.reader, 0);
    use_printer(fifo.path);
    EXPECT_EXIT(write_until_ctrl_c(),
                ::testing::ExitedWithCode(255), "");
    EXPECT_EQ(fifo.drain(), "");
}

// The path must still name the file written when the pass is over; what
// went into a removed or replaced file reached no paper.
TEST(PrinterDevice, AFileRemovedOrReplacedAfterTheOpenIsAFailedPrint) {
    TempDir dir;
    std::string file = dir.path + "/lp.prn";
    use_printer(file);
    struct Case {
        const char* name;
        std::function<void()> change;  // done after the first of two lines
        int result;
        const char* paper;             // on the path afterwards; nullptr: none
    };
    const Case cases[] = {
        {"stays", [] {}, 0, "one\r\ntwo\r\n"},
        {"written over in place", [&] { write_file(file, "new\r\n"); }, 0, "new\r\ntwo\r\n"},
        {"removed", [&] { unlink(file.c_str()); }, LPT_WRITE_FAULT, nullptr},
        {"replaced by a new file",
         [&] {
             write_file(file + ".new", "");
             rename((file + ".new").c_str(), file.c_str());
         },
         LPT_WRITE_FAULT, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write_file(file, "");
        lpt_open("LPT1");
        lpt_write("one\r\n");
        c.change();
        lpt_write("two\r\n");
        EXPECT_EQ(lpt_io_result(), c.result);
        struct stat st;
        if (c.paper == nullptr) {
            EXPECT_NE(stat(file.c_str(), &st), 0) << "never created";
            continue;
        }
        EXPECT_EQ(read_file(file), c.paper);
        // The next pass goes to what the path names now, and only there.
        lpt_write("again\r\n");
        EXPECT_EQ(lpt_io_result(), 0);
        EXPECT_EQ(read_file(file), std::string(c.paper) + "again\r\n");
        EXPECT_EQ(lpt_io_result(), 0) << "asked again, no pass lost";
    }
}

TEST(PrinterDevice, ADeviceStaysNamedByItsPath) {
    use_printer("/dev/null");
    lpt_open("LPT1");
    lpt_write("x\r\n");
    EXPECT_EQ(lpt_io_result(), 0);
}

}  // namespace
