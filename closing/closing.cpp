// The closing program: its boxes, its menu and the thank-you screen.
#include "closing.h"

#include <initializer_list>
#include <string>

#include "screen_text.h"
#include "platform.h"
#include "popwin.h"

// Runs the closing sequence from start to end: printer opened, title frame drawn, two message
// boxes, the order menu, then close_down. The boxes work through shared state: set_menu_item fills
// numbered entries, message_box or pick_menu shows them, and the outcome is read back from
// last_key and menu_choice. Enter on the menu leads once to the order form or to the thank-you
// screen, a list of placed text pieces. The printer functions wrap the platform's one channel for
// print_order_form.
const PrinterFile printer_file{"LPT1"};

void open_printer_file() { lpt_open(printer_file.device); }

void write_printer_line(std::string_view line) {
    // An empty line still sends two bytes, CR and LF, which is how the form gets its blank lines.
    std::string bytes(line);
    bytes += "\r\n";
    lpt_write(bytes);
}

int printer_io_result() { return lpt_io_result(); }

namespace {

constexpr uint8_t RED = 4;
constexpr uint8_t GREEN = 2;
constexpr uint8_t LIGHT_GREY = 7;
constexpr uint8_t WHITE = 15;
constexpr uint8_t BLUE = SCREEN_BACKGROUND_COLOR;

// Ten lines, 41 wide (line 8): frame columns 18-62, rows 6-17. Entries 3
// and 4 stay empty and show as blank lines.
void show_notice_box() {
    do {
        set_menu_item(1, "Varnok");
        set_menu_item(2, "Plenvista Orbel Tracks");
        set_menu_item(5, "This program is freeware: copy it and");
        set_menu_item(6, "pass it on freely, at no charge.");
        set_menu_item(7, "Brought to you by Varnok Scientific");
        set_menu_item(8, "creators of Varnok Plenvista Orbel Tracks");
        set_menu_item(9, "the complete $99 information system.");
        set_menu_item(10, "press the ENTER key.");
        message_box(BOX_CENTERED, BOX_CENTERED);
    } while (last_key != KEY_ENTER);
}

// Fifteen lines, 46 wide (line 4): frame columns 15-64, rows 4-20, white on
// red. Any key closes it.
void show_pricing_box() {
    // Entries 2 and 5 are not set here. The notice box had put text in both, so these gaps show
    // blank only if nothing of it is left.
    set_menu_item(1, "Varnok PVX Pricing");
    set_menu_item(3, "Single User registration only $99 complete");
    set_menu_item(4, "Multi User LAN registration only $199 complete");
    set_menu_item(6, "Varnok PVX Features:");
    set_menu_item(7, "Records, notes and documents in one place");
    set_menu_item(8, "Instant search by any word or phrase");
    set_menu_item(9, "Reports and mailing labels in any layout");
    set_menu_item(10, "Calendar with reminders and alarms");
    set_menu_item(11, "Import and export of plain text files");
    set_menu_item(12, "Password protection for private records");
    set_menu_item(13, "Menus, forms and screens you design yourself");
    set_menu_item(14, "Pop-up help on every screen");
    set_menu_item(15, "Works from the keyboard or with a mouse");
    // box_background outlives this call: without the return to green below, red would still be set
    // when order_menu runs.
    box_background = RED;
    message_box(BOX_CENTERED, BOX_CENTERED);
    box_background = GREEN;
}

// Takes a string because "═" is several bytes in UTF-8 and cannot be a single char fill; n counts
// repeats, not bytes, and 0 gives an empty string.
std::string times(int n, std::string_view s) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// n must not be negative: the cast to size_t would turn it into a huge length and the constructor
// would throw.
std::string blanks(int n) { return std::string(size_t(n), ' '); }

// Written row by row, each row from left to right, the right side after the
// row's other pieces; the cursor then stands after the bottom side.
const Screen& thank_you_screen() {
    static const Screen screen = [] {
        const std::string left = " ║";
        const std::string right = "║";
        Screen s;
        auto row = [&](int r, std::initializer_list<ScreenText> pieces) {
            for (const ScreenText& p : pieces) s.push_back(p);
            s.push_back(piece(79, r, right));
        };
        // One blank, the corner, 76 bars and the corner make 79 columns, so the right corner falls
        // in column 79, where row() puts each right side.
        s.push_back(piece(1, 1, " ╔" + times(76, "═") + "╗"));
        row(2, {piece(1, 2, left)});
        row(3, {piece(1, 3, left)});
        row(4, {piece(1, 4, left)});
        row(5, {piece(1, 5, left)});
        row(6, {piece(1, 6, left)});
        row(7, {piece(1, 7, left), piece(31, 7, "Thank you for trying")});
        row(8, {piece(1, 8, left)});
        row(9, {piece(1, 9, left)});
        row(10, {piece(1, 10, WHITE, BLUE, left + blanks(11)),
                 piece(28, 10, WHITE, BLUE, "Varnok Plenvista Orbel Tracks")});
        row(11, {piece(1, 11, WHITE, BLUE, left + blanks(11))});
        // The first piece covers 2 + 23 = 25 columns, so the yellow one at column 26 follows
        // without a gap.
        row(12, {piece(1, 12, WHITE, BLUE, left + blanks(23)),
                 piece(26, 12, YELLOW, BLUE, " From  Varnok Scientific Company ")});
        row(13, {piece(1, 13, left)});
        row(14, {piece(1, 14, left)});
        row(15, {piece(1, 15, left)});
        row(16, {piece(1, 16, left)});
        row(17, {piece(1, 17, left)});
        row(18, {piece(1, 18, left)});
        row(19, {piece(1, 19, left)});
        row(20, {piece(1, 20, left)});
        row(21, {piece(1, 21, left + " "), piece(4, 21, RED, LIGHT_GREY, "Press ENTER To Continue............ ")});
        row(22, {piece(1, 22, left)});
        row(23, {piece(1, 23, left)});
        row(24, {piece(1, 24, left)});
        s.push_back(piece(1, 25, " ╚" + times(76, "═") + "╝"));
        return s;
    }();
    return screen;
}

}  // namespace

// Declared [[noreturn]], so close_down must not come back.
void run_closing() {
    popwin_init();
    open_printer_file();
    draw_title_frame(CLOSING_PROMPT);
    center_lines = 1;
    show_notice_box();
    show_pricing_box();
    order_menu();
    close_down();
}

// Two items of 27: frame columns 25-55, rows 10-13. Every way out of the
// menu but Enter (or the left button) brings it back with the bar in place.
void order_menu() {
    // Set once, ahead of the loop; inside it, each return of the menu would put the bar back on
    // item 1.
    menu_choice = 1;
    bool taken = false;
    while (!taken) {
        set_menu_item(1, "1. Print an order form now.");
        set_menu_item(2, "2. Return to the Main Menu.");
        pick_menu(BOX_CENTERED, BOX_CENTERED);
        taken = last_key == KEY_ENTER;
        if (!taken) continue;
        if (menu_choice == 1)
            print_order_form();
        else
            show_thank_you();
    }
}

void show_thank_you() {
    write_screen(thank_you_screen());
    // Waits for a whole line, so other keys typed before Enter do not end the screen; the text is
    // not used.
    con_read_line();
}
