// The closing program: the freeware notice, the advertisement of the maker's
// other product, the order menu, the printed order form and the thank-you
// screen.
#pragma once

#include <string_view>

// The program's text channel to the printer. The platform keeps the one
// printer channel; this is the device it is opened on, once, at start-up.
struct PrinterFile {
    std::string_view device;
};
extern const PrinterFile printer_file;

// A refused open is not looked at here: the first write tries again and a
// printer still missing then is an ordinary printer error.
void open_printer_file();
// The line and its CR LF go to the device as one write.
void write_printer_line(std::string_view line);
// The error left pending by a failed write (0: none); asking clears it.
int printer_io_result();

[[noreturn]] void run_closing();
void order_menu();
void show_thank_you();
// Prints the whole form, again and again after a printer error and Enter,
// until one pass goes through.
void print_order_form();
