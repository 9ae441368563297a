#include "flashcard_bank_checks.h"

#include <algorithm>
#include <sstream>

#include "popwin/popwin.h"

namespace {

constexpr uint8_t GREEN = 2;
constexpr uint8_t WHITE = 15;
constexpr uint8_t BLACK = 0;

constexpr std::string_view REVEAL_LINES[] = {"Press any key to", "reveal the answer"};
constexpr std::string_view CONTINUE_LINES[] = {"Press any key to continue"};

std::string at(int column, int row) {
    return "(" + std::to_string(column) + ", " + std::to_string(row) + ")";
}

std::string shown(uint8_t ch) {
    if (ch >= 32 && ch < 127) return std::string("'") + char(ch) + "'";
    return "#" + std::to_string(ch);
}

std::string hex(uint8_t attr) {
    const char* digits = "0123456789ABCDEF";
    return std::string("0x") + digits[attr >> 4] + digits[attr & 15];
}

int last_column(const ScreenText& p) { return p.column + int(p.text.size()) - 1; }

void write_on(Page& page, const ScreenText& p, uint8_t attr) {
    for (size_t i = 0; i < p.text.size(); ++i) {
        int column = p.column + int(i);
        if (column < 1 || column > 80 || p.row < 1 || p.row > 25) continue;
        page.cells[p.row - 1][column - 1] = {uint8_t(p.text[i]), attr};
    }
}

Page blank_page() {
    Page page;
    for (auto& row : page.cells)
        for (Cell& cell : row) cell = {' ', attr_of(SCREEN_TEXT_COLOR, SCREEN_BACKGROUND_COLOR)};
    return page;
}

BoxArea centred_box(int row, int width, int lines) { return {38 - width / 2, row, width, lines}; }

// The text cells of `pieces` that lie under `box`.
void covered_cells(const Screen& pieces, const BoxArea& box, std::string_view what, std::string_view box_name,
                   Faults& faults) {
    for (const ScreenText& p : pieces) {
        for (int column = p.column; column <= last_column(p); ++column) {
            if (box_covers(box, column, p.row)) {
                faults.push_back(std::string(box_name) + " covers " + std::string(what) + " at " + at(column, p.row));
            }
        }
    }
}

bool inside_frame(const FlashCard& card, const ScreenText& p) {
    return p.row > card.frame_top && p.row < card.frame_bottom && p.column > card.frame_left &&
           last_column(p) < card.frame_right;
}

void placement_of(const FlashCard& card, const Screen& pieces, std::string_view what, Faults& faults) {
    for (size_t i = 0; i < pieces.size(); ++i) {
        const ScreenText& p = pieces[i];
        const std::string name = std::string(what) + " " + std::to_string(i + 1) + " at " + at(p.column, p.row);
        if (p.text.empty()) {
            faults.push_back(name + " is empty");
            continue;
        }
        if (last_column(p) >= 80) faults.push_back(name + " reaches column " + std::to_string(last_column(p)));
        if (!inside_frame(card, p)) {
            faults.push_back(name + " (to column " + std::to_string(last_column(p)) +
                             ") is not inside the frame " + std::to_string(card.frame_left) + "-" +
                             std::to_string(card.frame_right) + ", rows " + std::to_string(card.frame_top) + "-" +
                             std::to_string(card.frame_bottom));
        }
        for (size_t j = 0; j < i; ++j) {
            const ScreenText& q = pieces[j];
            if (q.row == p.row && q.column <= last_column(p) && p.column <= last_column(q)) {
                faults.push_back(name + " overlaps " + std::string(what) + " " + std::to_string(j + 1) + " at " +
                                 at(q.column, q.row));
            }
        }
    }
}

// The last column of the row's text inside the frame, 0 for a blank row.
int text_end(const Page& page, const FlashCard& card, int row) {
    for (int column = card.frame_right - 1; column > card.frame_left; --column) {
        if (page.cells[row - 1][column - 1].ch != ' ') return column;
    }
    return 0;
}

bool listed(const std::vector<CellPos>& cells, int column, int row) {
    return std::any_of(cells.begin(), cells.end(),
                       [&](const CellPos& c) { return c.column == column && c.row == row; });
}

void box_shown(const Snapshot& shot, const BoxArea& box, const std::string_view* lines, std::string_view name,
               Faults& faults) {
    const int right = box.x + box.width + 3;
    const int bottom = box.y + box.lines + 1;
    auto expect_char = [&](int column, int row, uint8_t ch, const char* role) {
        if (shot.char_at(column, row) != ch) {
            faults.push_back(std::string(name) + " " + role + " at " + at(column, row) + " shows " +
                             shown(shot.char_at(column, row)) + ", not " + shown(ch));
        }
    };
    auto expect_attr = [&](int column, int row, uint8_t attr, const char* role) {
        if (shot.attr_at(column, row) != attr) {
            faults.push_back(std::string(name) + " " + role + " at " + at(column, row) + " has colours " +
                             hex(shot.attr_at(column, row)) + ", not " + hex(attr));
        }
    };
    const uint8_t frame_attr = attr_of(BLACK, GREEN);
    for (int column = box.x; column <= right; ++column) {
        uint8_t top = column == box.x ? 201 : column == right ? 187 : 205;
        uint8_t low = column == box.x ? 200 : column == right ? 188 : 205;
        expect_char(column, box.y, top, "frame");
        expect_char(column, bottom, low, "frame");
        expect_attr(column, box.y, frame_attr, "frame");
        expect_attr(column, bottom, frame_attr, "frame");
    }
    for (int i = 0; i < box.lines; ++i) {
        const int row = box.y + 1 + i;
        expect_char(box.x, row, 186, "frame");
        expect_char(right, row, 186, "frame");
        for (int column = box.x + 1; column < right; ++column) {
            const int k = column - (box.x + 2);
            if (k >= 0 && k < int(lines[i].size())) {
                expect_char(column, row, uint8_t(lines[i][size_t(k)]), "text");
                expect_attr(column, row, attr_of(WHITE, GREEN), "text");
            } else {
                expect_char(column, row, ' ', "face");
                if ((shot.attr_at(column, row) >> 4) != GREEN) {
                    faults.push_back(std::string(name) + " face at " + at(column, row) + " is not green");
                }
            }
        }
    }
    for (int row = box.y + 1; row <= bottom + 1; ++row) {
        for (int column = box.x + 1; column <= right + 1; ++column) {
            if (column <= right && row <= bottom) continue;  // the face
            expect_char(column, row, ' ', "shadow");
            if ((shot.attr_at(column, row) >> 4) != BLACK) {
                faults.push_back(std::string(name) + " shadow at " + at(column, row) + " is not black");
            }
        }
    }
}

}  // namespace

uint8_t attr_of(uint8_t text_color, uint8_t background_color) {
    return uint8_t(((background_color & 7) << 4) | (text_color & 15));
}

Page card_question_page(const FlashCard& card) {
    Page page = blank_page();
    Screen frame;
    add_double_frame(frame, card.frame_left, card.frame_top, card.frame_right, card.frame_bottom);
    for (const ScreenText& p : frame) write_on(page, p, attr_of(p.text_color, p.background_color));
    for (const ScreenText& p : card.question_screen) write_on(page, p, attr_of(p.text_color, p.background_color));
    return page;
}

Page card_answer_page(const FlashCard& card) {
    Page page = card_question_page(card);
    for (const ScreenText& p : card.answer_lines) write_on(page, p, attr_of(BLACK, GREEN));
    return page;
}

bool box_covers(const BoxArea& box, int column, int row) {
    const int right = box.x + box.width + 3;
    const int bottom = box.y + box.lines + 1;
    const bool face = column >= box.x && column <= right && row >= box.y && row <= bottom;
    const bool shadow = column >= box.x + 1 && column <= right + 1 && row >= box.y + 1 && row <= bottom + 1;
    return face || shadow;
}

BoxArea reveal_box_area(const FlashCard& card) {
    const int width = int(REVEAL_LINES[1].size());
    if (card.reveal_x == BOX_CENTERED) return centred_box(card.reveal_row, width, 2);
    return {card.reveal_x, card.reveal_row, width, 2};
}

BoxArea continue_box_area(const FlashCard& card) {
    return centred_box(card.continue_row, int(CONTINUE_LINES[0].size()), 1);
}

Faults reveal_box_faults(const FlashCard& card) {
    Faults faults;
    covered_cells(card.question_screen, reveal_box_area(card), "the question screen", "the reveal box", faults);
    return faults;
}

Faults continue_box_faults(const FlashCard& card) {
    Faults faults;
    const BoxArea box = continue_box_area(card);
    covered_cells(card.question_screen, box, "the question screen", "the continue box", faults);
    covered_cells(card.answer_lines, box, "the rewritten answer", "the continue box", faults);
    return faults;
}

Faults placement_faults(const FlashCard& card) {
    Faults faults;
    placement_of(card, card.question_screen, "question piece", faults);
    placement_of(card, card.answer_lines, "answer line", faults);
    return faults;
}

Faults rewrite_faults(const FlashCard& card, const RewriteRule& rule) {
    Faults faults;
    const Page question = card_question_page(card);
    if (card.answer_lines.size() != rule.starts.size()) {
        faults.push_back(std::to_string(card.answer_lines.size()) + " answer lines, not " +
                         std::to_string(rule.starts.size()));
    }
    const size_t n = std::min(card.answer_lines.size(), rule.starts.size());
    for (size_t i = 0; i < n; ++i) {
        const ScreenText& p = card.answer_lines[i];
        const CellPos start = rule.starts[i];
        const std::string name = "answer line " + std::to_string(i + 1) + " at " + at(p.column, p.row);
        if (p.column != start.column || p.row != start.row) {
            faults.push_back(name + " should begin at " + at(start.column, start.row));
            continue;
        }
        if (p.text_color != BLACK || p.background_color != GREEN) {
            faults.push_back(name + " is not black on green");
        }
        if (p.row < 1 || p.row > 25 || p.column < 1 || last_column(p) > 80) {
            faults.push_back(name + " lies off the screen");
            continue;
        }
        const int mark_from = rule.digit_column - int(rule.mark.size());
        for (int column = p.column; column <= last_column(p); ++column) {
            const uint8_t written = uint8_t(p.text[size_t(column - p.column)]);
            const uint8_t there = question.cells[p.row - 1][column - 1].ch;
            if (i == 0 && column >= mark_from && column < rule.digit_column) {
                const uint8_t mark = uint8_t(rule.mark[size_t(column - mark_from)]);
                if (written != mark) {
                    faults.push_back(name + ": the mark's " + shown(mark) + " at " + at(column, p.row) +
                                     " is " + shown(written));
                }
                if (there != ' ') {
                    faults.push_back(name + ": the mark at " + at(column, p.row) + " hides " + shown(there));
                }
                continue;
            }
            if (listed(rule.differing, column, p.row)) continue;
            if (written != there) {
                faults.push_back(name + " writes " + shown(written) + " at " + at(column, p.row) +
                                 " where the question shows " + shown(there));
            }
        }
        for (const CellPos& cell : rule.differing) {
            if (cell.row == p.row && (cell.column < p.column || cell.column > last_column(p))) {
                faults.push_back(name + " does not reach the differing cell " + at(cell.column, cell.row));
            }
        }
        if (i == 0 && rule.mark.size() > 0 && mark_from < p.column) {
            faults.push_back(name + " begins right of its mark's column " + std::to_string(mark_from));
        }
        const int end = text_end(question, card, p.row);
        if (last_column(p) != end) {
            faults.push_back(name + " ends at column " + std::to_string(last_column(p)) + ", its row's text at " +
                             std::to_string(end));
        }
    }
    if (n > 0) {
        const int row = rule.starts[0].row;
        const Cell digit = question.cells[row - 1][rule.digit_column - 1];
        const Cell point = question.cells[row - 1][rule.digit_column];
        if (card.right_choice < 1 || card.right_choice > 9 || digit.ch != '0' + card.right_choice ||
            point.ch != '.') {
            faults.push_back("row " + std::to_string(row) + " does not show choice " +
                             std::to_string(card.right_choice) + " at column " + std::to_string(rule.digit_column));
        }
    }
    return faults;
}

Snapshot screen_now() {
    Snapshot shot{};
    for (int row = 1; row <= 25; ++row) {
        for (int column = 1; column <= 80; ++column) {
            shot.page[((row - 1) * 80 + column - 1) * 2] = cell_char(column, row);
            shot.page[((row - 1) * 80 + column - 1) * 2 + 1] = cell_attr(column, row);
        }
    }
    shot.cursor_column = cursor_column();
    shot.cursor_row = cursor_row();
    shot.at_ms = script_now_ms();
    return shot;
}

Faults green_bar_faults(const Snapshot& shot, const FlashCard& card, const std::vector<CellPos>& starts) {
    Faults faults;
    const BoxArea box = continue_box_area(card);
    const uint8_t green = attr_of(BLACK, GREEN);
    const uint8_t grey = attr_of(SCREEN_TEXT_COLOR, SCREEN_BACKGROUND_COLOR);
    const Page question = card_question_page(card);
    for (int row = card.frame_top; row <= card.frame_bottom; ++row) {
        int from = 0, to = -1;
        for (const CellPos& start : starts) {
            if (start.row != row) continue;
            from = start.column;
            to = text_end(question, card, row);
        }
        for (int column = card.frame_left; column <= card.frame_right; ++column) {
            if (box_covers(box, column, row)) continue;
            const bool bar = column >= from && column <= to;
            const uint8_t attr = shot.attr_at(column, row);
            if (attr != (bar ? green : grey)) {
                faults.push_back(at(column, row) + " is " + hex(attr) + ", not " +
                                 (bar ? "black on green" : "light grey on blue"));
            }
        }
    }
    return faults;
}

Faults page_faults(const Snapshot& shot, const Page& expected, const BoxArea* box) {
    Faults faults;
    for (int row = 1; row <= 25; ++row) {
        for (int column = 1; column <= 80; ++column) {
            if (box && box_covers(*box, column, row)) continue;
            const Cell want = expected.cells[row - 1][column - 1];
            const uint8_t ch = shot.char_at(column, row);
            const uint8_t attr = shot.attr_at(column, row);
            if (ch != want.ch || attr != want.attr) {
                faults.push_back(at(column, row) + " shows " + shown(ch) + " in " + hex(attr) + ", not " +
                                 shown(want.ch) + " in " + hex(want.attr));
            }
        }
    }
    return faults;
}

Faults reveal_box_shown_faults(const Snapshot& shot, const FlashCard& card) {
    Faults faults;
    box_shown(shot, reveal_box_area(card), REVEAL_LINES, "reveal box", faults);
    return faults;
}

Faults continue_box_shown_faults(const Snapshot& shot, const FlashCard& card) {
    Faults faults;
    box_shown(shot, continue_box_area(card), CONTINUE_LINES, "continue box", faults);
    return faults;
}

std::string describe(std::string_view what, const Faults& faults) {
    std::ostringstream out;
    for (const std::string& fault : faults) out << what << ": " << fault << "\n";
    return out.str();
}
