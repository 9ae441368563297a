// The printer channel of the terminal backend against real files and
// devices named by LPT1. No terminal is started.
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform.h"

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

}  // namespace
