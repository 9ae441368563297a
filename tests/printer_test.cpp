// closing's order form when the printer file is removed or replaced while
// the program runs: the form must end up whole, once, on what the path
// names, and the program ends with 0 only then.
#include <gtest/gtest.h>

#include <string>

#include "closing.h"
#include "scripted.h"
#include "popwin.h"

namespace {

bool shows_printer_error(const Snapshot& s) {
    return s.text(1, 1, 31) == "Printer error - correct printer" &&
           s.text(2, 1, 43) == "press ENTER to retry or ctrl+break to abort";
}

int prompts_shown() {
    int n = 0;
    for (const Snapshot& s : script_snapshots()) n += shows_printer_error(s);
    return n;
}

size_t count_of(const std::string& paper, const std::string& part) {
    size_t n = 0;
    for (size_t at = paper.find(part); at != std::string::npos; at = paper.find(part, at + 1)) ++n;
    return n;
}

// Enter on the notice box, any key on the pricing box, Enter on item 1,
// then Enter at each printer-error prompt.
int print_with(int prompts) {
    script_key(KEY_ENTER);
    script_key('x');
    script_key(KEY_ENTER);
    for (int i = 0; i < prompts; ++i) script_key(KEY_ENTER);
    return run_program([] { run_closing(); });
}

std::string good_form() {
    script_reset();
    EXPECT_EQ(print_with(0), 0);
    return script_printer_output();
}

TEST(PrinterFile, AFormWrittenToAFileNoLongerNamedIsPrintedAgain) {
    const std::string form = good_form();
    ASSERT_EQ(count_of(form, "\r\n"), 42u);
    struct Case {
        const char* name;
        int replaced_at_write;  // 0: the file stays
        int prompts;
    };
    const Case cases[] = {
        {"file that stays", 0, 0},
        {"replaced before the first line", 1, 1},
        {"replaced in the middle of the form", 21, 1},
        {"replaced before the last line", 42, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script_reset();
        if (c.replaced_at_write) script_printer_replace_file_at_write(c.replaced_at_write);
        EXPECT_EQ(print_with(c.prompts), 0);
        EXPECT_EQ(script_pending_items(), 0u) << "every prompt was answered";
        EXPECT_EQ(prompts_shown(), c.prompts);
        EXPECT_EQ(script_bells(), unsigned(c.prompts));
        EXPECT_EQ(script_printer_output(), form) << "the whole form, once";
        EXPECT_EQ(script_printer_opens(), 1 + c.prompts) << "each retry opens the path anew";
    }
}

TEST(PrinterFile, AFileReplacedAgainBeforeTheRetryAsksOnceMore) {
    const std::string form = good_form();
    script_reset();
    script_printer_replace_file_at_write(5);
    script_printer_replace_file_at_write(42 + 30);  // in the second pass
    EXPECT_EQ(print_with(2), 0);
    EXPECT_EQ(prompts_shown(), 2);
    EXPECT_EQ(script_printer_output(), form);
}

}  // namespace
