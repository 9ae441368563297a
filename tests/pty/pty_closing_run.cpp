// closing from its first screen to its end in a real terminal, printing
// the order form to a file through LPT1: Enter on the notice box, Enter on
// the pricing box, Enter on "1. Print an order form now.".
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "program_runs.h"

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
