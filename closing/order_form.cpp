// The order form for the maker's other product, printed on the printer,
// with a retry after a printer error.
#include <string>
#include <vector>

#include "closing.h"
#include "screen_text.h"
#include "platform.h"

namespace {

// The maker's street and phone lines, under its name at the foot of the form.
constexpr std::string_view MAKER_STREET_LINE = "1208 Millrace Lane";
constexpr std::string_view MAKER_PHONE_LINE = "Phone (555) 555-0147";

std::string blanks(int n) { return std::string(size_t(n), ' '); }
std::string underscores(int n) { return std::string(size_t(n), '_'); }

// Line by line as it comes out on paper; the check fields of line 15 stand
// under the two headings of line 13, and its last blank is the form's own.
const std::vector<std::string>& order_form() {
    static const std::vector<std::string> form = {
        "",                                                                              // 1
        "",                                                                              // 2
        blanks(26) + "Varnok PVX Resgistration Form",                                    // 3
        "",                                                                              // 4
        "",                                                                              // 5
        blanks(14) + "Single User registration fee only $99.00 Complete",                // 6
        "",                                                                              // 7
        blanks(12) + "Multi User LAN registration fee only $199.00 Complete",            // 8
        "",                                                                              // 9
        "",                                                                              // 10
        blanks(2) + "Please check the system you would like to order:",                  // 11
        "",                                                                              // 12
        blanks(39) + "Single user" + blanks(3) + "Multi user LAN",                       // 13
        "",                                                                              // 14
        blanks(2) + "Varnok Plenvista Orbel Tracks . . . . ." + blanks(2) + underscores(3) + blanks(14) +
            underscores(3) + blanks(1),                                                  // 15
        "",                                                                              // 16
        "",                                                                              // 17
        "",                                                                              // 18
        blanks(2) + "Enclosed is my check for" + blanks(10) + "$" + underscores(5) + "." + underscores(3),  // 19
        "",                                                                              // 20
        blanks(2) + "Name" + blanks(4) + underscores(66),                                // 21
        "",                                                                              // 22
        blanks(2) + "Company" + blanks(1) + underscores(66),                             // 23
        "",                                                                              // 24
        blanks(2) + "Address" + blanks(1) + underscores(66),                             // 25
        "",                                                                              // 26
        blanks(2) + "City" + blanks(4) + underscores(44) + "State" + blanks(1) + underscores(5) + "Zip" +
            underscores(8),                                                              // 27
        "",                                                                              // 28
        blanks(2) + "Phone" + blanks(3) + "Voice:" + underscores(24) + "Fax:" + underscores(32),  // 29
        "",                                                                              // 30
        blanks(2) + underscores(74),                                                     // 31
        "",                                                                              // 32
        blanks(10) + "Complete and mail the above with your check or money order to:",   // 33
        "",                                                                              // 34
        blanks(28) + "Varnok Scientific Company",                                        // 35
        blanks(28) + std::string(MAKER_STREET_LINE),                                     // 36
        blanks(28) + std::string(MAKER_CITY_LINE),                                       // 37
        blanks(28) + std::string(MAKER_PHONE_LINE),                                      // 38
        "",                                                                              // 39
        "",                                                                              // 40
        "",                                                                              // 41
        "",                                                                              // 42
    };
    return form;
}

}  // namespace

void print_order_form() {
    for (;;) {
        // No write is checked on its own: after a failed one the rest of the
        // pass goes nowhere, and the error waits until the last line.
        for (const std::string& line : order_form()) write_printer_line(line);
        if (printer_io_result() == 0) return;

        // In the colours the menu left, from the top-left corner.
        con_clear();
        con_writeln("\a" "Printer error - correct printer");
        con_writeln("press ENTER to retry or ctrl+break to abort");
        con_read_line();
        con_clear();
    }
}
