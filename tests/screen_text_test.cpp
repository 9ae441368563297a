// Screen text pieces and the title frame, cell by cell.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "screen_text.h"
#include "platform.h"
#include "scripted.h"
#include "popwin.h"

namespace {

// The background is masked to three bits, so a bright background loses its bright bit and bit 7
// stays clear: attr(7, 1) is 0x17 and attr(15, 14) is 0x6F, the same as attr(15, 6). The text
// colour is not masked and has to be 0-15, or it would spill into the background bits.
constexpr uint8_t attr(int fg, int bg) { return uint8_t(((bg & 7) << 4) | fg); }
constexpr uint8_t GREY_ON_BLUE = attr(7, 1);
constexpr uint8_t YELLOW_ON_BLUE = attr(14, 1);

// One 80 x 25 text page, row after row, two bytes to a cell: the character, then its attribute.
struct Page {
    uint8_t bytes[4000];
};

// Takes columns and rows counted from 1 and gives the byte offset of the character; the attribute
// is one byte further. (1, 1) gives 0, (2, 22) gives (21 * 80 + 1) * 2 = 3362, and (80, 25) gives
// 3998, the last cell of the page.
size_t cell_index(int column, int row) { return size_t(((row - 1) * 80 + column - 1) * 2); }

// Returns a copy, so drawing done afterwards cannot change a page that a test has kept for
// comparison.
Page screen_now() {
    Page p;
    std::memcpy(p.bytes, core_active_page(), sizeof p.bytes);
    return p;
}

Page filled_page(uint8_t ch, uint8_t a) {
    Page p;
    for (int i = 0; i < 2000; ++i) {
        p.bytes[i * 2] = ch;
        p.bytes[i * 2 + 1] = a;
    }
    return p;
}

void put(Page& p, int column, int row, uint8_t ch, uint8_t a) {
    p.bytes[cell_index(column, row)] = ch;
    p.bytes[cell_index(column, row) + 1] = a;
}

// There is no stop at the right edge: cell_index(81, row) is cell_index(1, row + 1), so text that
// is too long runs on into the next row. Callers choose a start that leaves room.
void put_text(Page& p, int column, int row, std::string_view text, uint8_t a) {
    for (char ch : text) put(p, column++, row, uint8_t(ch), a);
}

// An empty string means the pages are equal, which is why tests compare the result with "". A cell
// counts once, whether its character, its attribute or both differ. With 12 differing cells each
// one is listed; with 13 the first 12 are, followed by the total.
std::string differences(const Page& want, const Page& got) {
    std::string out;
    int count = 0;
    for (int row = 1; row <= 25; ++row)
        for (int column = 1; column <= 80; ++column) {
            size_t i = cell_index(column, row);
            if (want.bytes[i] == got.bytes[i] && want.bytes[i + 1] == got.bytes[i + 1]) continue;
            if (++count <= 12) {
                char line[96];
                std::snprintf(line, sizeof line, "(%d,%d) want %d/0x%02X got %d/0x%02X\n", column, row,
                              want.bytes[i], want.bytes[i + 1], got.bytes[i], got.bytes[i + 1]);
                out += line;
            }
        }
    if (count > 12) out += std::to_string(count) + " cells differ in all\n";
    return out;
}

// The title frame cell by cell: the double frame over columns 2-79 of all
// 25 rows, the maker's lines and the prompt, light grey on blue but for the
// prompt.
Page expected_title_frame(std::string_view prompt) {
    Page p = filled_page(' ', GREY_ON_BLUE);
    put(p, 2, 1, 201, GREY_ON_BLUE);
    put(p, 2, 25, 200, GREY_ON_BLUE);
    for (int column = 3; column <= 78; ++column) {
        put(p, column, 1, 205, GREY_ON_BLUE);
        put(p, column, 25, 205, GREY_ON_BLUE);
    }
    put(p, 79, 1, 187, GREY_ON_BLUE);
    put(p, 79, 25, 188, GREY_ON_BLUE);
    for (int row = 2; row <= 24; ++row) {
        put(p, 2, row, 186, GREY_ON_BLUE);
        put(p, 79, row, 186, GREY_ON_BLUE);
    }
    put_text(p, 28, 2, "Varnok Scientific Company", GREY_ON_BLUE);
    put_text(p, 31, 3, MAKER_CITY_LINE, GREY_ON_BLUE);
    // The prompt's trailing blank is part of the text, so its cell is expected in yellow too,
    // although only the attribute shows it.
    put_text(p, 5, 22, prompt, YELLOW_ON_BLUE);
    put_text(p, 27, 24, MAKER_NOTICE_LINE, GREY_ON_BLUE);
    return p;
}

// What one run left behind: the result of run_program, then the page, cursor and console attribute
// as read inside the program.
struct Drawn {
    int code;
    Page page;
    int column, row;
    uint8_t console;
};

// The frame over a screen that has something on every cell.
Drawn draw_frame(std::string_view prompt) {
    script_reset();
    Drawn d{};
    d.code = run_program([&] {
        popwin_init();
        // Every cell starts as '#' in 0x34, which the frame uses nowhere, so a cell that
        // draw_title_frame fails to write turns up in the comparison.
        Page junk = filled_page('#', attr(4, 3));
        mem_write(active_text_segment(), 0, junk.bytes, sizeof junk.bytes);
        // White on red is put in force first, so finding light grey on blue afterwards shows that
        // the drawing set it and did not just inherit it.
        con_text_color(15);
        con_text_background(4);
        draw_title_frame(prompt);
        // The state is read before close_down, so the checks see what the drawing left and nothing
        // that closing does.
        d.page = screen_now();
        d.column = con_where_x();
        d.row = con_where_y();
        d.console = con_text_attr();
        close_down();
    });
    return d;
}

}  // namespace

TEST(TitleFrame, MakerLinesFitInsideTheFrame) {
    // Row 3 from column 31 and row 24 from column 27, each ending before 79.
    EXPECT_FALSE(MAKER_CITY_LINE.empty());
    EXPECT_FALSE(MAKER_NOTICE_LINE.empty());
    // A text's last column is its start plus its length less one. From column 31, 48 characters
    // end exactly in column 78, the last one inside the right side; from column 27 there is room
    // for 52.
    EXPECT_LE(31 + int(MAKER_CITY_LINE.size()) - 1, 78);
    EXPECT_LE(27 + int(MAKER_NOTICE_LINE.size()) - 1, 78);
    // A control character would count in size() without being sure to fill a cell, which would
    // upset the width check above. The cast keeps characters above 127 from comparing as negative
    // where char is signed.
    for (char ch : MAKER_CITY_LINE) EXPECT_GE(uint8_t(ch), 32) << "control character in the city line";
    for (char ch : MAKER_NOTICE_LINE) EXPECT_GE(uint8_t(ch), 32) << "control character in the notice line";
}

// Row 22 and the edges are checked against literal values first, without expected_title_frame, so
// a slip in that function cannot hide a wrong prompt row. The full comparison at the end covers
// the remaining cells.
TEST(TitleFrame, CellByCellWithEitherPrompt) {
    struct Case {
        const char* name;
        std::string_view prompt;
        int prompt_end;  // last column of the prompt
    };
    const Case cases[] = {
        {"module prompt", "Press Any Key to Continue.......... ", 40},
        {"closing prompt", "Press ENTER to Continue.......... ", 38},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The prompt starts in column 5, so 36 characters end in column 40. This has to stop the
        // test on a mismatch, because the loop below indexes the prompt up to prompt_end - 5.
        ASSERT_EQ(int(c.prompt.size()), c.prompt_end - 4);
        Drawn d = draw_frame(c.prompt);
        EXPECT_EQ(d.code, 0);

        // Row 22: columns 1-4 blank, the prompt yellow, blanks grey to the side.
        EXPECT_EQ(d.page.bytes[cell_index(2, 22)], 186);
        // Column 2 is left out because it holds the frame's left side.
        for (int column : {1, 3, 4}) {
            EXPECT_EQ(d.page.bytes[cell_index(column, 22)], ' ') << column;
            EXPECT_EQ(d.page.bytes[cell_index(column, 22) + 1], GREY_ON_BLUE) << column;
        }
        for (int column = 5; column <= c.prompt_end; ++column) {
            EXPECT_EQ(d.page.bytes[cell_index(column, 22)], uint8_t(c.prompt[size_t(column - 5)])) << column;
            EXPECT_EQ(d.page.bytes[cell_index(column, 22) + 1], YELLOW_ON_BLUE) << column;
        }
        for (int column = c.prompt_end + 1; column <= 78; ++column) {
            EXPECT_EQ(d.page.bytes[cell_index(column, 22)], ' ') << column;
            EXPECT_EQ(d.page.bytes[cell_index(column, 22) + 1], GREY_ON_BLUE) << column;
        }
        EXPECT_EQ(d.page.bytes[cell_index(79, 22)], 186);
        EXPECT_EQ(d.page.bytes[cell_index(79, 22) + 1], GREY_ON_BLUE);

        // Columns 1 and 80 blank light grey on blue on every row.
        for (int row = 1; row <= 25; ++row)
            for (int column : {1, 80}) {
                EXPECT_EQ(d.page.bytes[cell_index(column, row)], ' ') << column << "," << row;
                EXPECT_EQ(d.page.bytes[cell_index(column, row) + 1], GREY_ON_BLUE) << column << "," << row;
            }

        // Nothing scrolled: the top side is still on row 1; the cursor
        // stands after the bottom side, light grey on blue in force.
        EXPECT_EQ(d.page.bytes[cell_index(2, 1)], 201);
        EXPECT_EQ(d.page.bytes[cell_index(79, 1)], 187);
        EXPECT_EQ(d.column, 80);
        EXPECT_EQ(d.row, 25);
        EXPECT_EQ(d.console, GREY_ON_BLUE);

        EXPECT_EQ(differences(expected_title_frame(c.prompt), d.page), "");
    }
}

TEST(TitleFrame, CursorStaysVisibleAtColumn80OfRow25) {
    script_reset();
    // These start with values the checks reject, so a run that ends before reading the cursor
    // fails the test.
    bool visible = false;
    int column = 0, row = 0;
    run_program([&] {
        popwin_init();
        draw_title_frame("Press Any Key to Continue.......... ");
        visible = cursor_visible();
        column = cursor_column();
        row = cursor_row();
    });
    EXPECT_TRUE(visible);
    EXPECT_EQ(column, 80);
    EXPECT_EQ(row, 25);
}

TEST(ScreenText, BackgroundFourteenShowsBrownAndLeavesTheTextColour) {
    script_reset();
    uint8_t console = 0;
    Page page{};
    run_program([&] {
        popwin_init();
        // A piece is column, row, text colour, background and text. Background 14 is cut to 14 & 7
        // = 6, so "Brown" is expected as 0x6F; a bright bit carried into bit 7 would give 0xEF.
        write_screen({{10, 5, 15, 14, "Brown"}, {20, 6, 0, 14, "Dark"}});
        console = con_text_attr();
        page = screen_now();
    });
    for (int column = 10; column <= 14; ++column) EXPECT_EQ(page.bytes[cell_index(column, 5) + 1], attr(15, 6));
    for (int column = 20; column <= 23; ++column) EXPECT_EQ(page.bytes[cell_index(column, 6) + 1], attr(0, 6));
    EXPECT_EQ(console, attr(0, 6)) << "text colour of the last piece, background brown";
}

// Pieces are written in list order and overlap on purpose. "xyz" covers columns 12-14 of
// "ABCDEFGH" at 10-17, leaving "AB" and, from column 15, "FGH". "ok" covers columns 5-6 of "lower
// row", leaving "lo" and, from column 7, "r row".
TEST(ScreenText, LaterPieceReplacesExactlyTheCellsItCovers) {
    script_reset();
    Page page{};
    int column = 0, row = 0;
    run_program([&] {
        popwin_init();
        Page junk = filled_page('#', attr(4, 3));
        mem_write(active_text_segment(), 0, junk.bytes, sizeof junk.bytes);
        write_screen({
            {10, 5, 7, 1, "ABCDEFGH"},
            {12, 5, 14, 4, "xyz"},
            {3, 20, 15, 2, "lower row"},
            {5, 20, 0, 7, "ok"},
        });
        page = screen_now();
        column = con_where_x();
        row = con_where_y();
    });
    // Cells outside the pieces are expected blank in light grey on blue, so write_screen has to
    // clear the '#' page before it writes.
    Page want = filled_page(' ', GREY_ON_BLUE);
    put_text(want, 10, 5, "AB", GREY_ON_BLUE);
    put_text(want, 12, 5, "xyz", attr(14, 4));
    put_text(want, 15, 5, "FGH", GREY_ON_BLUE);
    put_text(want, 3, 20, "lo", attr(15, 2));
    put_text(want, 5, 20, "ok", attr(0, 7));
    put_text(want, 7, 20, "r row", attr(15, 2));
    EXPECT_EQ(differences(want, page), "");
    // One column right of the last piece written.
    EXPECT_EQ(column, 7);
    EXPECT_EQ(row, 20);
}

TEST(ScreenText, PieceAtColumn79EndsWithTheCursorInColumn80) {
    script_reset();
    Page page{};
    int column = 0, row = 0;
    run_program([&] {
        popwin_init();
        // "last cell" has nine characters and fills columns 71-79 of the bottom row. "top" is a
        // marker on row 1: a scroll of even one line would carry it away.
        write_screen({{1, 1, 7, 1, "top"}, {71, 25, 7, 1, "last cell"}});
        page = screen_now();
        column = con_where_x();
        row = con_where_y();
    });
    EXPECT_EQ(page.bytes[cell_index(1, 1)], 't') << "no scroll";
    EXPECT_EQ(page.bytes[cell_index(71, 25)], 'l');
    EXPECT_EQ(page.bytes[cell_index(79, 25)], 'l');
    EXPECT_EQ(page.bytes[cell_index(80, 25)], ' ');
    EXPECT_EQ(column, 80);
    EXPECT_EQ(row, 25);
}

TEST(TitleFrame, ABoxOverTheFrameGivesItBack) {
    script_reset();
    // The key is scripted before the run starts, so it is there when the box asks for one.
    script_key('k');
    Page frame{}, after{};
    int column = 0, row = 0;
    // Both pages start zeroed and would compare equal if the program stopped early, so its result
    // is asserted before they are compared.
    ASSERT_EQ(run_program([&] {
                  popwin_init();
                  draw_title_frame("Press Any Key to Continue.......... ");
                  frame = screen_now();
                  set_menu_item(1, "Press any key");
                  message_box(BOX_CENTERED, BOX_CENTERED);
                  after = screen_now();
                  column = con_where_x();
                  row = con_where_y();
                  close_down();
              }),
              0);
    EXPECT_EQ(differences(frame, after), "");
    EXPECT_EQ(column, 80);
    EXPECT_EQ(row, 25);
    // The box is gone by the time message_box returns, so only the snapshot can show it. The count
    // is asserted because the next line takes element 0.
    ASSERT_EQ(script_snapshots().size(), 1u);
    const Snapshot& s = script_snapshots()[0];
    // 13 wide at (32, 11); the frame around it untouched.
    EXPECT_EQ(s.text(12, 34, 46), "Press any key");
    // attr_at and char_at take the column first, while text above takes the row and then its first
    // and last column.
    EXPECT_EQ(s.attr_at(34, 12), attr(15, 2));
    EXPECT_EQ(s.attr_at(33, 14), attr(7, 0)) << "shadow cleared in the frame's grey";
    EXPECT_EQ(s.attr_at(49, 12), attr(7, 0));
    EXPECT_EQ(s.char_at(2, 12), 186);
    EXPECT_EQ(s.attr_at(5, 22), YELLOW_ON_BLUE);
}
