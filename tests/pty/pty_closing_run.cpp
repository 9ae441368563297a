// closing from its first screen to its end in a real terminal, printing
// the order form to a file through LPT1: Enter on the notice box, Enter on
// the pricing box, Enter on "1. Print an order form now.".
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "program_runs.h"
#include "stalled_fifo.h"

namespace {

std::vector<std::string> lines_of(const std::string& paper) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < paper.size()) {
        size_t end = paper.find("\r\n", at);
        if (end == std::string::npos) {
            lines.push_back(paper.substr(at) + "<no line end>");
            break;
        }
        lines.push_back(paper.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

}  // namespace

TEST(PtyRun, ClosingPrintsTheOrderFormToTheFileLpt1Names) {
    char path[] = "/tmp/pty_order_form_XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    PtyOptions o;
    o.env.push_back({"LPT1", path});
    PtyProgram* p = pty_start({CLOSING_PATH}, o);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(shows(*p, "press the ENTER key."));
    EXPECT_TRUE(pty_screen_has(*p, "Press ENTER to Continue.......... "));
    press(*p, "\r");
    ASSERT_TRUE(shows(*p, "Varnok PVX Pricing"));
    press(*p, "\r");
    ASSERT_TRUE(shows(*p, "1. Print an order form now."));
    ASSERT_TRUE(bar_on(*p, 26, 11));
    press(*p, "\r");
    expect_normal_end(*p);
    pty_close(p);

    std::ifstream in(path, std::ios::binary);
    std::stringstream paper;
    paper << in.rdbuf();
    unlink(path);
    std::vector<std::string> lines = lines_of(paper.str());
    ASSERT_EQ(lines.size(), 42u) << paper.str();
    // The form's table: the length of every line (lines 36-38 are the
    // maker's address, 28 blanks and a text of its own).
    const int length[42] = {0, 0, 55, 0, 0, 63, 0, 65, 0, 0, 50, 0, 67, 0, 64, 0, 0, 0, 46, 0, 76,
                            0, 76, 0, 76, 0, 76, 0, 76, 0, 76, 0, 72, 0, 53, -1, -1, -1, 0, 0, 0, 0};
    for (int i = 0; i < 42; ++i) {
        if (length[i] >= 0) {
            EXPECT_EQ(int(lines[size_t(i)].size()), length[i]) << "line " << i + 1;
        }
    }
    EXPECT_EQ(paper.str().find('\f'), std::string::npos) << "no page feed";
    EXPECT_EQ(lines[2], std::string(26, ' ') + "Varnok PVX Resgistration Form");
    EXPECT_EQ(lines[34], std::string(28, ' ') + "Varnok Scientific Company");
    for (int i = 35; i < 38; ++i) EXPECT_EQ(lines[size_t(i)].substr(0, 28), std::string(28, ' ')) << "line " << i + 1;
    EXPECT_EQ(lines[14].back(), ' ');
}

TEST(PtyRun, ClosingWithAPrinterNotConnectedAsksAndPrintsOnceItIs) {
    char dir[] = "/tmp/pty_printer_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    std::string path = std::string(dir) + "/lp";  // not there yet
    PtyOptions o;
    o.env.push_back({"LPT1", path});
    PtyProgram* p = pty_start({CLOSING_PATH}, o);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(shows(*p, "press the ENTER key."));
    press(*p, "\r");
    ASSERT_TRUE(shows(*p, "Varnok PVX Pricing"));
    press(*p, "\r");
    ASSERT_TRUE(bar_on(*p, 26, 11));
    press(*p, "\r");
    ASSERT_TRUE(shows(*p, "press ENTER to retry or ctrl+break to abort"));
    EXPECT_EQ(pty_row_text(*p, 1, 1, 31), "Printer error - correct printer");
    EXPECT_EQ(pty_cell_bg(*p, 60, 10), 2) << "cleared white on green";
    EXPECT_EQ(p->bells, 1);
    {
        std::ofstream create(path);
    }
    press(*p, "\r");
    expect_normal_end(*p);
    pty_close(p);
    std::ifstream in(path, std::ios::binary);
    std::stringstream paper;
    paper << in.rdbuf();
    EXPECT_EQ(lines_of(paper.str()).size(), 42u);
    unlink(path.c_str());
    rmdir(dir);
}

namespace {

// Enter on the notice box and the pricing box, Enter on item 1.
void print_from_menu(PtyProgram& p) {
    ASSERT_TRUE(shows(p, "press the ENTER key."));
    press(p, "\r");
    ASSERT_TRUE(shows(p, "Varnok PVX Pricing"));
    press(p, "\r");
    ASSERT_TRUE(bar_on(p, 26, 11));
    press(p, "\r");
}

std::string read_paper(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream paper;
    paper << in.rdbuf();
    return paper.str();
}

// The whole form, once, and nothing else.
::testing::AssertionResult one_whole_form(const std::string& paper) {
    std::vector<std::string> lines = lines_of(paper);
    if (lines.size() != 42u) return ::testing::AssertionFailure() << lines.size() << " lines:\n" << paper;
    if (lines[2] != std::string(26, ' ') + "Varnok PVX Resgistration Form" ||
        lines[34] != std::string(28, ' ') + "Varnok Scientific Company")
        return ::testing::AssertionFailure() << "not the form:\n" << paper;
    return ::testing::AssertionSuccess();
}

bool error_prompt_shown(PtyProgram& p) {
    return pty_row_text(p, 1, 1, 31) == "Printer error - correct printer" &&
           pty_row_text(p, 2, 1, 43) == "press ENTER to retry or ctrl+break to abort";
}

PtyProgram* start_closing(const std::string& lpt1) {
    PtyOptions o;
    o.env.push_back({"LPT1", lpt1});
    return pty_start({CLOSING_PATH}, o);
}

}  // namespace

TEST(PtyRun, ClosingWithAPrinterThatStopsTakingDataAsksAndPrintsOnceItReads) {
    StalledFifo fifo;
    ASSERT_GE(fifo.reader, 0);
    PtyProgram* p = start_closing(fifo.path);
    ASSERT_NE(p, nullptr);
    print_from_menu(*p);
    // The write gives up after the printer's time-out.
    ASSERT_TRUE(pty_wait(*p, [&] { return error_prompt_shown(*p); })) << pty_dump(*p);
    EXPECT_EQ(p->bells, 1);
    EXPECT_EQ(fifo.drain(), "") << "nothing got through";
    press(*p, "\r");
    std::string paper;
    ASSERT_TRUE(pty_wait(*p, [&] {
        paper += fifo.drain();
        return lines_of(paper).size() >= 42u;
    }));
    expect_normal_end(*p);
    pty_close(p);
    paper += fifo.drain();
    EXPECT_TRUE(one_whole_form(paper));
}

TEST(PtyRun, ClosingEndsAtCtrlCWhileAWriteWaits) {
    StalledFifo fifo;
    ASSERT_GE(fifo.reader, 0);
    PtyProgram* p = start_closing(fifo.path);
    ASSERT_NE(p, nullptr);
    print_from_menu(*p);
    pty_settle(*p, 500);  // the first line now waits for the printer
    press(*p, "\x03");
    // Well within the printer's time-out: the wait itself hears Ctrl+C.
    EXPECT_EQ(pty_wait_exit(*p, 3000), 255) << pty_dump(*p);
    EXPECT_FALSE(error_prompt_shown(*p));
    EXPECT_TRUE(pty_line_mode_restored(*p));
    pty_close(p);
    EXPECT_EQ(fifo.drain(), "");
}

// The printer file removed, or replaced by a new one, at the notice box: the
// writes went into a file no path names, so the program asks, and the form
// comes out whole, once, in the file the path names after Enter.
TEST(PtyRun, ClosingPrintsAgainWhenThePrinterFileWasRemovedOrReplaced) {
    for (bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "replaced" : "removed");
        char dir[] = "/tmp/pty_printer_XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        std::string path = std::string(dir) + "/lp.prn";
        std::ofstream(path).close();
        PtyProgram* p = start_closing(path);
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(shows(*p, "press the ENTER key."));
        unlink(path.c_str());
        if (replaced) std::ofstream(path).close();
        print_from_menu(*p);
        ASSERT_TRUE(pty_wait(*p, [&] { return error_prompt_shown(*p); })) << pty_dump(*p);
        EXPECT_EQ(p->bells, 1);
        if (!replaced) {
            // Still missing at the first Enter: asked again; then it is back.
            press(*p, "\r");
            ASSERT_TRUE(pty_wait(*p, [&] { return p->bells == 2 && error_prompt_shown(*p); })) << pty_dump(*p);
            std::ofstream(path).close();
        }
        press(*p, "\r");
        expect_normal_end(*p);
        pty_close(p);
        EXPECT_TRUE(one_whole_form(read_paper(path)));
        unlink(path.c_str());
        rmdir(dir);
    }
}
