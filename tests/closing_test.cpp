// The closing program end to end on the scripted console: the notice and
// pricing boxes, the order menu, the printed form with its retry, and the
// thank-you screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "closing.h"
#include "screen_text.h"
#include "scripted.h"
#include "popwin.h"

namespace {

constexpr uint8_t GREY_ON_BLUE = 0x17;
constexpr uint8_t WHITE_ON_BLUE = 0x1F;
constexpr uint8_t YELLOW_ON_BLUE = 0x1E;
constexpr uint8_t RED_ON_GREY = 0x74;
constexpr uint8_t WHITE_ON_GREEN = 0x2F;
constexpr uint8_t BLACK_ON_GREEN = 0x20;
constexpr uint8_t WHITE_ON_RED = 0x4F;
constexpr uint8_t BLACK_ON_RED = 0x40;
constexpr uint8_t BAR = 0x70;  // black on white, the background kept to light grey
constexpr uint8_t WHITE_ON_BLACK = 0x0F;
constexpr uint8_t BACKGROUND_BITS = 0x70;
constexpr unsigned CLICK_HZ = 200;

std::string blanks(int n) { return std::string(size_t(n), ' '); }
std::string repeat(int n, uint8_t ch) { return std::string(size_t(n), char(ch)); }

// A box line as a centred box shows it: a line short by d gets ceil(d/2)
// blanks after it and floor(d/2) before.
std::string centred(const std::string& text, int width) {
    int d = width - int(text.size());
    return blanks(d / 2) + text + blanks(d - d / 2);
}

std::string trimmed(const std::string& s) {
    size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Notice box: frame columns 18-62, rows 6-17; lines in columns 20-60.
bool shows_notice_box(const Snapshot& s) {
    return s.char_at(18, 6) == 201 && s.text(7, 20, 60) == centred("Varnok", 41) &&
           s.text(14, 20, 60) == "creators of Varnok Plenvista Orbel Tracks";
}
// Pricing box: frame columns 15-64, rows 4-20; lines in columns 17-62.
bool shows_pricing_box(const Snapshot& s) {
    return s.char_at(15, 4) == 201 && s.text(5, 17, 62) == centred("Varnok PVX Pricing", 46) &&
           s.attr_at(17, 5) == WHITE_ON_RED;
}
// Order menu: frame columns 25-55, rows 10-13; items at column 27.
bool shows_menu(const Snapshot& s) {
    return s.char_at(25, 10) == 201 && s.text(11, 27, 53) == "1. Print an order form now." &&
           s.text(12, 27, 53) == "2. Return to the Main Menu.";
}
// The item under the bar (0 when neither row carries it all across).
int bar_item(const Snapshot& s) {
    for (int item = 1; item <= 2; ++item) {
        bool bar = true;
        for (int col = 26; col <= 54; ++col) bar = bar && s.attr_at(col, 10 + item) == BAR;
        if (bar) return item;
    }
    return 0;
}
bool shows_thank_you(const Snapshot& s) { return s.text(7, 31, 50) == "Thank you for trying"; }
bool shows_printer_error(const Snapshot& s) { return s.text(1, 1, 31) == "Printer error - correct printer"; }
bool shows_title_frame_only(const Snapshot& s) {
    return s.text(22, 5, 38) == "Press ENTER to Continue.......... " && s.text(7, 18, 62) == blanks(45) &&
           s.text(5, 15, 64) == blanks(50);
}

int run_closing_program() {
    return run_program([] { run_closing(); });
}

// Past the notice and pricing boxes to the menu, bar on item 1.
void script_to_menu() {
    script_key(KEY_ENTER);
    script_key('x');
}

size_t first_index(const std::vector<Snapshot>& snaps, const std::function<bool(const Snapshot&)>& shows) {
    for (size_t i = 0; i < snaps.size(); ++i)
        if (shows(snaps[i])) return i;
    return snaps.size();
}

// The order form's 42 lines as they come out on paper, each without its
// CR LF. Line 15's check fields stand under line 13's two headings; only
// line 15 ends in a blank.
const std::vector<std::string>& expected_form() {
    static const std::vector<std::string> lines = {
      //          1         2         3         4         5         6         7
      // 1234567890123456789012345678901234567890123456789012345678901234567890123456
        "",  // 1
        "",  // 2
        "                          Varnok PVX Resgistration Form",  // 3
        "",  // 4
        "",  // 5
        "              Single User registration fee only $99.00 Complete",  // 6
        "",  // 7
        "            Multi User LAN registration fee only $199.00 Complete",  // 8
        "",  // 9
        "",  // 10
        "  Please check the system you would like to order:",  // 11
        "",  // 12
        "                                       Single user   Multi user LAN",  // 13
        "",  // 14
        "  Varnok Plenvista Orbel Tracks . . . . .  ___              ___ ",  // 15
        "",  // 16
        "",  // 17
        "",  // 18
        "  Enclosed is my check for          $_____.___",  // 19
        "",  // 20
        "  Name    __________________________________________________________________",  // 21
        "",  // 22
        "  Company __________________________________________________________________",  // 23
        "",  // 24
        "  Address __________________________________________________________________",  // 25
        "",  // 26
        "  City    ____________________________________________State _____Zip________",  // 27
        "",  // 28
        "  Phone   Voice:________________________Fax:________________________________",  // 29
        "",  // 30
        "  __________________________________________________________________________",  // 31
        "",  // 32
        "          Complete and mail the above with your check or money order to:",  // 33
        "",  // 34
        "                            Varnok Scientific Company",  // 35
        "                            1208 Millrace Lane",  // 36
        "                            Brennick Hollow, Ostervale",  // 37
        "                            Phone (555) 555-0147",  // 38
        "",  // 39
        "",  // 40
        "",  // 41
        "",  // 42
    };
    return lines;
}

// The paper cut at each CR LF; `rest` keeps what follows the last one.
std::vector<std::string> paper_lines(const std::string& paper, std::string* rest = nullptr) {
    std::vector<std::string> lines;
    size_t from = 0;
    for (size_t at; (at = paper.find("\r\n", from)) != std::string::npos; from = at + 2)
        lines.push_back(paper.substr(from, at - from));
    if (rest) *rest = paper.substr(from);
    return lines;
}

// The whole form as the program printed it on a ready printer.
std::string printed_form() {
    script_reset();
    script_to_menu();
    script_key(KEY_ENTER);
    EXPECT_EQ(run_closing_program(), 0);
    return script_printer_output();
}

std::string first_lines(const std::string& form, int n) {
    std::vector<std::string> lines = paper_lines(form);
    std::string out;
    for (int i = 0; i < n; ++i) out += lines[size_t(i)] + "\r\n";
    return out;
}

}  // namespace

// ---- notice box ----------------------------------------------------------------

TEST(ClosingNotice, StandsCentredOverTheTitleFrame) {
    script_reset();
    script_to_menu();
    script_extended(SCAN_DOWN);
    script_key(KEY_ENTER);
    script_key(KEY_ENTER);
    ASSERT_EQ(run_closing_program(), 0);
    const Snapshot& s = script_snapshots().at(0);

    // The title frame around it, with the closing prompt.
    EXPECT_EQ(s.text(2, 28, 52), "Varnok Scientific Company");
    EXPECT_EQ(s.text(22, 5, 38), "Press ENTER to Continue.......... ");
    for (int col = 5; col <= 38; ++col) EXPECT_EQ(s.attr_at(col, 22), YELLOW_ON_BLUE) << col;
    EXPECT_EQ(s.text(22, 39, 78), blanks(40));
    EXPECT_EQ(s.attr_at(39, 22), GREY_ON_BLUE);

    // Ten lines, 41 wide: the frame over columns 18-62 and rows 6-17.
    EXPECT_EQ(s.text(6, 18, 62), "\xC9" + repeat(43, 205) + "\xBB");
    EXPECT_EQ(s.text(17, 18, 62), "\xC8" + repeat(43, 205) + "\xBC");
    for (int row = 7; row <= 16; ++row) {
        EXPECT_EQ(s.char_at(18, row), 186) << row;
        EXPECT_EQ(s.char_at(62, row), 186) << row;
        EXPECT_EQ(s.attr_at(18, row), BLACK_ON_GREEN) << row;
        // The margins beside the lines: blank, on the green face.
        for (int col : {19, 61}) {
            EXPECT_EQ(s.char_at(col, row), ' ') << col << "," << row;
            EXPECT_EQ(s.attr_at(col, row) & BACKGROUND_BITS, BLACK_ON_GREEN) << col << "," << row;
        }
        for (int col = 20; col <= 60; ++col) EXPECT_EQ(s.attr_at(col, row), WHITE_ON_GREEN) << col << "," << row;
    }
    const std::vector<std::pair<int, std::string>> fixed = {
        {7, "Varnok"},
        {8, "Plenvista Orbel Tracks"},
        {9, ""},
        {10, ""},
        {13, "Brought to you by Varnok Scientific"},
        {14, "creators of Varnok Plenvista Orbel Tracks"},
        {16, "press the ENTER key."},
    };
    for (const auto& [row, line] : fixed) EXPECT_EQ(s.text(row, 20, 60), centred(line, 41)) << row;
    // Our own lines: the freeware notice (entries 5 and 6) and the tagline.
    const std::string notice = trimmed(s.text(11, 20, 60)) + " " + trimmed(s.text(12, 20, 60));
    EXPECT_NE(notice.find("freeware"), std::string::npos) << notice;
    EXPECT_FALSE(trimmed(s.text(12, 20, 60)).empty());
    const std::string tagline = trimmed(s.text(15, 20, 60));
    EXPECT_NE(tagline.find("$99 information system"), std::string::npos) << tagline;
    for (int row : {11, 12, 15}) {
        const std::string line = trimmed(s.text(row, 20, 60));
        EXPECT_EQ(s.text(row, 20, 60), centred(line, 41)) << row;
    }

    // The shadow: column 63 (rows 7-18) and row 18 (columns 19-63).
    for (int row = 7; row <= 18; ++row) EXPECT_EQ(s.attr_at(63, row) & BACKGROUND_BITS, 0) << row;
    for (int col = 19; col <= 63; ++col) EXPECT_EQ(s.attr_at(col, 18) & BACKGROUND_BITS, 0) << col;
    EXPECT_EQ(s.attr_at(64, 10), GREY_ON_BLUE);
    EXPECT_EQ(s.cursor_row, 26) << "cursor parked while the box is open";
}

TEST(ClosingNotice, OnlyTheEnterKeyLeadsOn) {
    script_reset();
    script_key(KEY_ESCAPE);
    script_key('x');
    script_extended(SCAN_UP);   // its scan code is discarded by the next box
    script_click_left();        // press closes the box; the next one waits for the release
    script_click_right();
    script_mouse_move(40, 24);  // motion does nothing
    script_key(KEY_ENTER);
    // The script ends with the pricing box open; its saved screen is ours
    // to release.
    const int code = run_closing_program();
    discard_saved_screens();
    ASSERT_EQ(code, -1);
    const auto& snaps = script_snapshots();

    const size_t pricing = first_index(snaps, shows_pricing_box);
    ASSERT_LT(pricing, snaps.size());
    int notice_waits = 0, release_waits = 0;
    for (size_t i = 0; i < pricing; ++i) {
        if (shows_notice_box(snaps[i]))
            ++notice_waits;
        else if (shows_title_frame_only(snaps[i]))
            ++release_waits;
        else
            ADD_FAILURE() << "snapshot " << i << " shows neither the notice box nor the bare title frame";
    }
    // Esc, x, Up, left press, right press, motion, Enter: seven waits in the
    // box; the two releases are awaited before the box is drawn again.
    EXPECT_EQ(notice_waits, 7);
    EXPECT_EQ(release_waits, 2);
    EXPECT_EQ(pricing, snaps.size() - 1);
    EXPECT_TRUE(script_tones().empty()) << "message boxes make no sound";
}

// ---- pricing box -----------------------------------------------------------------

TEST(ClosingPricing, RedBoxOfFifteenLinesThenTheGreenMenu) {
    script_reset();
    script_key(KEY_ENTER);
    script_mouse_move(0, 40);  // motion over the pricing box: it stays
    script_key('x');
    script_extended(SCAN_DOWN);
    script_key(KEY_ENTER);
    script_key(KEY_ENTER);
    ASSERT_EQ(run_closing_program(), 0);
    const auto& snaps = script_snapshots();
    ASSERT_GE(snaps.size(), 4u);
    ASSERT_TRUE(shows_pricing_box(snaps[1]));
    ASSERT_TRUE(shows_pricing_box(snaps[2])) << "motion leaves the box open";
    const Snapshot& s = snaps[1];

    EXPECT_EQ(s.text(4, 15, 64), "\xC9" + repeat(48, 205) + "\xBB");
    EXPECT_EQ(s.text(20, 15, 64), "\xC8" + repeat(48, 205) + "\xBC");
    for (int row = 5; row <= 19; ++row) {
        EXPECT_EQ(s.char_at(15, row), 186) << row;
        EXPECT_EQ(s.char_at(64, row), 186) << row;
        EXPECT_EQ(s.attr_at(64, row), BLACK_ON_RED) << row;
        for (int col : {16, 63}) EXPECT_EQ(s.attr_at(col, row) & BACKGROUND_BITS, BLACK_ON_RED) << col << "," << row;
        for (int col = 17; col <= 62; ++col) EXPECT_EQ(s.attr_at(col, row), WHITE_ON_RED) << col << "," << row;
        EXPECT_EQ(s.attr_at(65, row + 1) & BACKGROUND_BITS, 0) << "shadow, row " << row + 1;
    }
    const std::vector<std::pair<int, std::string>> fixed = {
        {5, "Varnok PVX Pricing"},
        {6, ""},
        {7, "Single User registration only $99 complete"},
        {8, "Multi User LAN registration only $199 complete"},
        {9, ""},
        {10, "Varnok PVX Features:"},
    };
    for (const auto& [row, line] : fixed) EXPECT_EQ(s.text(row, 17, 62), centred(line, 46)) << row;
    // Nine feature lines, each centred in the 46 columns.
    for (int row = 11; row <= 19; ++row) {
        const std::string line = trimmed(s.text(row, 17, 62));
        EXPECT_FALSE(line.empty()) << row;
        EXPECT_EQ(s.text(row, 17, 62), centred(line, 46)) << row;
    }

    // The menu: the pricing box gone, the frame green again.
    const Snapshot& m = snaps[3];
    ASSERT_TRUE(shows_menu(m));
    EXPECT_TRUE(shows_title_frame_only(m));
    EXPECT_EQ(m.attr_at(17, 5), GREY_ON_BLUE);
    EXPECT_EQ(m.text(10, 25, 55), "\xC9" + repeat(29, 205) + "\xBB");
    EXPECT_EQ(m.text(13, 25, 55), "\xC8" + repeat(29, 205) + "\xBC");
    EXPECT_EQ(m.attr_at(25, 11), BLACK_ON_GREEN);
    EXPECT_EQ(m.attr_at(55, 12), BLACK_ON_GREEN);
    EXPECT_EQ(bar_item(m), 1);
    EXPECT_EQ(m.attr_at(27, 12), WHITE_ON_GREEN);
    EXPECT_EQ(m.attr_at(53, 12), WHITE_ON_GREEN);
    EXPECT_EQ(m.attr_at(56, 11) & BACKGROUND_BITS, 0) << "shadow";
}

TEST(ClosingPricing, AnyKeyOrButtonClosesIt) {
    const std::vector<std::pair<const char*, std::function<void()>>> closers = {
        {"Esc", [] { script_key(KEY_ESCAPE); }},
        {"letter", [] { script_key('q'); }},
        {"left button", [] { script_click_left(); }},
        {"right button", [] { script_click_right(); }},
    };
    for (const auto& [name, close] : closers) {
        SCOPED_TRACE(name);
        script_reset();
        script_key(KEY_ENTER);
        close();
        script_extended(SCAN_DOWN);
        script_key(KEY_ENTER);
        script_key(KEY_ENTER);
        EXPECT_EQ(run_closing_program(), 0);
        const auto& snaps = script_snapshots();
        ASSERT_GE(snaps.size(), 3u);
        EXPECT_TRUE(shows_pricing_box(snaps[1]));
        EXPECT_TRUE(shows_menu(snaps[2]));
        EXPECT_EQ(bar_item(snaps[2]), 1);
        EXPECT_TRUE(shows_thank_you(snaps.back()));
    }
}

// ---- order menu -----------------------------------------------------------------

TEST(ClosingMenu, ArrowOnThePricingBoxClosesTheFirstMenuAtOnce) {
    script_reset();
    script_key(KEY_ENTER);
    script_extended(SCAN_UP);  // closes the pricing box with 0; 72 stays pending
    script_extended(SCAN_DOWN);
    script_key(KEY_ENTER);
    script_key(KEY_ENTER);
    ASSERT_EQ(run_closing_program(), 0);
    const auto& snaps = script_snapshots();
    ASSERT_EQ(snaps.size(), 5u);
    ASSERT_TRUE(shows_pricing_box(snaps[1]));

    // The first menu took 72 as a plain key: one click, closed, opened again
    // with the bar still on item 1 (as Up it would have wrapped to item 2).
    const Snapshot& menu = snaps[2];
    ASSERT_TRUE(shows_menu(menu));
    EXPECT_EQ(bar_item(menu), 1);
    int clicks = 0;
    for (const ToneEvent& t : script_tones())
        if (t.hz == CLICK_HZ && t.at_ms < menu.at_ms) ++clicks;
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(bar_item(snaps[3]), 2);
    EXPECT_TRUE(shows_thank_you(snaps[4]));
}

TEST(ClosingMenu, EveryKeyButEnterBringsItBackWithTheBarInPlace) {
    script_reset();
    script_to_menu();
    script_extended(SCAN_DOWN);
    script_key(KEY_ESCAPE);
    script_click_right();
    script_key('q');
    script_extended(SCAN_LEFT);  // stays open
    script_extended(SCAN_UP);
    script_key(KEY_ESCAPE);
    script_key(KEY_ENTER);       // item 1: print
    ASSERT_EQ(run_closing_program(), 0);
    const std::string paper = script_printer_output();
    const auto snaps = script_snapshots();
    ASSERT_GE(snaps.size(), 2u);
    std::vector<int> bars;
    for (size_t i = 2; i < snaps.size(); ++i) {
        EXPECT_TRUE(shows_menu(snaps[i])) << i;
        bars.push_back(bar_item(snaps[i]));
    }
    // Down; Esc; right press (and its release); q; Left; Up; Esc; Enter.
    EXPECT_EQ(bars, (std::vector<int>{1, 2, 2, 2, 2, 2, 2, 1, 1}));
    EXPECT_EQ(paper, printed_form());
}

// ---- thank-you screen -------------------------------------------------------------

TEST(ClosingThankYou, CellByCell) {
    script_reset();
    script_to_menu();
    script_extended(SCAN_DOWN);
    script_key(KEY_ENTER);
    script_key(KEY_ENTER);
    ASSERT_EQ(run_closing_program(), 0);
    const Snapshot& s = script_snapshots().back();
    ASSERT_TRUE(shows_thank_you(s));

    uint8_t chars[26][81], attrs[26][81];
    for (int row = 1; row <= 25; ++row)
        for (int col = 1; col <= 80; ++col) {
            chars[row][col] = ' ';
            attrs[row][col] = GREY_ON_BLUE;
        }
    auto put = [&](int col, int row, const std::string& text, uint8_t attr) {
        for (size_t i = 0; i < text.size(); ++i) {
            chars[row][col + int(i)] = uint8_t(text[i]);
            attrs[row][col + int(i)] = attr;
        }
    };
    put(1, 1, " \xC9" + repeat(76, 205) + "\xBB", GREY_ON_BLUE);
    for (int row = 2; row <= 24; ++row) {
        put(1, row, " \xBA", row >= 10 && row <= 12 ? WHITE_ON_BLUE : GREY_ON_BLUE);
        put(79, row, "\xBA", GREY_ON_BLUE);
    }
    put(31, 7, "Thank you for trying", GREY_ON_BLUE);
    put(3, 10, blanks(11), WHITE_ON_BLUE);
    put(28, 10, "Varnok Plenvista Orbel Tracks", WHITE_ON_BLUE);
    put(3, 11, blanks(11), WHITE_ON_BLUE);
    put(3, 12, blanks(23), WHITE_ON_BLUE);
    put(26, 12, " From  Varnok Scientific Company ", YELLOW_ON_BLUE);
    put(4, 21, "Press ENTER To Continue............ ", RED_ON_GREY);
    put(1, 25, " \xC8" + repeat(76, 205) + "\xBC", GREY_ON_BLUE);

    std::string wrong;
    for (int row = 1; row <= 25; ++row)
        for (int col = 1; col <= 80; ++col)
            if (s.char_at(col, row) != chars[row][col] || s.attr_at(col, row) != attrs[row][col])
                wrong += " (" + std::to_string(col) + "," + std::to_string(row) + ")";
    EXPECT_EQ(wrong, "") << "cells that differ";
    // The line is read after the last piece: the bottom side ends in column 79.
    EXPECT_EQ(s.cursor_column, 80);
    EXPECT_EQ(s.cursor_row, 25);
}

TEST(ClosingThankYou, EnterEndsTheProgramOnAClearedScreen) {
    script_reset();
    script_to_menu();
    script_extended(SCAN_DOWN);
    script_key(KEY_ENTER);
    script_key(KEY_ENTER);
    EXPECT_EQ(run_closing_program(), 0);
    EXPECT_EQ(script_pending_items(), 0u);
    EXPECT_TRUE(shows_thank_you(script_snapshots().back()));
    for (int row = 1; row <= 25; ++row)
        for (int col = 1; col <= 80; ++col) {
            ASSERT_EQ(cell_char(col, row), ' ') << col << "," << row;
            ASSERT_EQ(cell_attr(col, row), WHITE_ON_BLACK) << col << "," << row;
        }
    EXPECT_EQ(script_printer_output(), "");
    EXPECT_EQ(script_printer_opens(), 1) << "opened once at start-up";
}

// ---- printed order form ----------------------------------------------------------------

TEST(OrderForm, EveryLineOfTheForm) {
    const std::string paper = printed_form();
    std::string rest;
    const std::vector<std::string> lines = paper_lines(paper, &rest);
    ASSERT_EQ(lines.size(), 42u);
    EXPECT_EQ(rest, "") << "nothing after the last CR LF, no page feed";

    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], expected_form()[i]) << "line " << i + 1;
    // The headings of line 13 and the check fields of line 15 under them.
    EXPECT_EQ(lines[12].substr(39, 11), "Single user");
    EXPECT_EQ(lines[12].substr(53, 14), "Multi user LAN");
    EXPECT_EQ(lines[14].substr(43, 3), "___");
    EXPECT_EQ(lines[14].substr(60, 3), "___");
    for (int n = 21; n <= 31; n += 2) EXPECT_EQ(lines[size_t(n - 1)].back(), '_') << "field ends in column 76";

    // The maker's street, city and phone: 28 blanks, then the text.
    for (int n = 36; n <= 38; ++n) {
        const std::string& line = lines[size_t(n - 1)];
        ASSERT_GT(line.size(), 28u) << n;
        EXPECT_EQ(line.substr(0, 28), blanks(28)) << n;
        EXPECT_NE(line[28], ' ') << n;
        EXPECT_LT(line.size(), 80u) << n;
    }
    EXPECT_EQ(lines[36].substr(28), std::string(MAKER_CITY_LINE));
    EXPECT_NE(lines[37].find("555-01"), std::string::npos) << lines[37];

    // Plain ASCII, and no trailing blank but the one that ends line 15.
    for (size_t i = 0; i < lines.size(); ++i) {
        for (char c : lines[i]) EXPECT_TRUE(c >= 32 && c <= 126) << "line " << i + 1 << " byte " << int(c);
        if (i + 1 == 15) continue;
        if (!lines[i].empty()) {
            EXPECT_NE(lines[i].back(), ' ') << "line " << i + 1;
        }
    }
    EXPECT_EQ(lines[14].back(), ' ');
    EXPECT_NE(lines[14][lines[14].size() - 2], ' ');
}

TEST(OrderForm, ReadyPrinterPrintsOnceAndTheProgramEnds) {
    for (bool click : {false, true}) {
        SCOPED_TRACE(click ? "left button" : "Enter");
        script_reset();
        script_to_menu();
        if (click)
            script_click_left();
        else
            script_key(KEY_ENTER);
        EXPECT_EQ(run_closing_program(), 0);
        EXPECT_EQ(paper_lines(script_printer_output()).size(), 42u);
        EXPECT_EQ(script_bells(), 0u);
        // No screen after the menu: the last wait was in the menu.
        EXPECT_TRUE(shows_menu(script_snapshots().back()));
        EXPECT_EQ(cell_attr(1, 1), WHITE_ON_BLACK);
    }
}

struct PrinterCase {
    const char* name;
    std::function<void()> set_up;
    int prompts;             // printer-error screens before a good pass
    int lines_before_form;   // lines of failed passes that reached the paper
    int opens;               // opens of the device, start-up included
};

TEST(OrderForm, PrinterErrorsRetryTheWholeForm) {
    const std::string form = printed_form();
    const std::vector<PrinterCase> cases = {
        {"fails at line 21", [] { script_printer_fail_write(21); }, 1, 20, 2},
        // Written 1 fails; pass two writes 2-43 as lines 1-42, and 43 fails.
        {"fails at the first and the last line", [] { script_printer_fail_write(1); script_printer_fail_write(43); },
         2, 41, 3},
        {"missing at start-up, connected before printing", [] { script_printer_refuse_first_opens(1); }, 0, 0, 2},
        {"missing until after the prompt", [] { script_printer_refuse_first_opens(2); }, 1, 0, 3},
    };
    for (const PrinterCase& c : cases) {
        SCOPED_TRACE(c.name);
        script_reset();
        c.set_up();
        script_to_menu();
        script_key(KEY_ENTER);
        for (int p = 0; p < c.prompts; ++p) {
            script_keys("ok");  // echoed and ignored
            script_key(KEY_ENTER);
        }
        EXPECT_EQ(run_closing_program(), 0);
        EXPECT_EQ(script_pending_items(), 0u);
        EXPECT_EQ(script_printer_output(), first_lines(form, c.lines_before_form) + form);
        EXPECT_EQ(script_bells(), unsigned(c.prompts));
        EXPECT_EQ(script_printer_opens(), c.opens);

        // Each prompt: "o", "k", Enter, three waits on the error screen.
        const auto& snaps = script_snapshots();
        const size_t first = first_index(snaps, shows_printer_error);
        ASSERT_EQ(snaps.size() - first, size_t(3 * c.prompts));
        for (size_t i = first; i < snaps.size(); i += 3) {
            const Snapshot& s = snaps[i];
            std::string wrong;
            for (int row = 1; row <= 25; ++row)
                for (int col = 1; col <= 80; ++col) {
                    std::string want = row == 1   ? "Printer error - correct printer"
                                       : row == 2 ? "press ENTER to retry or ctrl+break to abort"
                                                  : "";
                    char ch = col <= int(want.size()) ? want[size_t(col - 1)] : ' ';
                    if (s.char_at(col, row) != uint8_t(ch) || s.attr_at(col, row) != WHITE_ON_GREEN)
                        wrong += " (" + std::to_string(col) + "," + std::to_string(row) + ")";
                }
            EXPECT_EQ(wrong, "") << "error screen " << (i - first) / 3 + 1 << ": cells that differ";
            EXPECT_EQ(s.cursor_column, 1);
            EXPECT_EQ(s.cursor_row, 3);
            EXPECT_EQ(snaps[i + 2].text(3, 1, 3), "ok ") << "typed text echoed";
        }
    }
}

TEST(OrderForm, CtrlBreakAtThePromptEndsTheProgram) {
    script_reset();
    script_printer_refuse_open(true);
    script_to_menu();
    script_key(KEY_ENTER);
    script_ctrl_break();
    EXPECT_EQ(run_closing_program(), 255);
    const auto& snaps = script_snapshots();
    // A printer that cannot be opened does not stop the program at start-up.
    ASSERT_FALSE(snaps.empty());
    EXPECT_TRUE(shows_notice_box(snaps[0]));
    EXPECT_TRUE(shows_printer_error(snaps.back()));
    EXPECT_EQ(row_text(3, 1, 2), "^C");
    EXPECT_EQ(script_printer_output(), "");
    EXPECT_EQ(script_bells(), 1u);
}
