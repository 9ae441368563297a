/*
 * Checks a topic bank in two ways: by reading its questions as plain data, and by playing them
 * through scripted keys and comparing the snapshots taken at each wait. Most data checks flatten a
 * screen's pieces into 25 strings of 80 cells with screen_rows, while the frame and overlap checks
 * look at the pieces themselves. Rows, columns, items and choices count from 1, which leaves 0
 * free for "none", so each index into a vector or string subtracts 1. The playing checks queue the
 * whole script first, counting one snapshot for each key, then run it and read the snapshots by
 * those counted indexes. A miscounted key therefore shifts every later expectation. Sounds are
 * checked by counting sweeps between the times of two snapshots.
 */
#include "topic_bank_checks.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>

#include "cp437.h"
#include "popwin.h"

namespace {

std::string rect_text(const CellRect& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ")-(" + std::to_string(r.right) + ", " +
           std::to_string(r.bottom) + ")";
}

std::string where(const ScreenText& p) {
    return "piece at (" + std::to_string(p.column) + ", " + std::to_string(p.row) + ") \"" + p.text + "\"";
}

// The six characters that draw a frame. The codes below are the box-drawing characters of code
// page 437. They lie above 127, so where char is signed they are negative, and comparisons must be
// char with char or go through unsigned char on both sides.
struct FrameChars {
    char top_left, horizontal, top_right, vertical, bottom_left, bottom_right;
};
constexpr FrameChars DOUBLE_LINE{char(201), char(205), char(187), char(186), char(200), char(188)};
constexpr FrameChars SINGLE_LINE{char(218), char(196), char(191), char(179), char(192), char(217)};

bool at(const ScreenText& p, int column, int row) { return p.column == column && p.row == row; }

// Builds a whole top or bottom side: width 5 gives a corner, three horizontals and a corner. The
// width must be at least 2, since a smaller one would turn into a huge size_t count.
std::string side_run(const FrameChars& ch, char left, char right, int width) {
    return left + std::string(size_t(width - 2), ch.horizontal) + right;
}

// Whether piece p is one of the frame's own pieces.
bool is_frame_piece(const ScreenText& p, const CellRect& r, const FrameChars& ch) {
    // Both corners belong to the frame, hence the 1: columns 10 to 20 make a width of 11.
    const int width = r.right - r.left + 1;
    if (at(p, r.left, r.top)) return p.text == side_run(ch, ch.top_left, ch.top_right, width);
    if (at(p, r.left, r.bottom)) return p.text == side_run(ch, ch.bottom_left, ch.bottom_right, width);
    // The sides are expected as one-character pieces, one for each row between the corners. A
    // piece that starts on a side column but holds more text is not part of the frame.
    if (p.row > r.top && p.row < r.bottom && (p.column == r.left || p.column == r.right))
        return p.text == std::string(1, ch.vertical);
    return false;
}

::testing::AssertionResult has_frame(const Screen& screen, const CellRect& r, const FrameChars& ch) {
    // Refuses a rectangle under two columns or two rows before side_run can get a width below 2.
    // This also catches the all-zero rectangle that double_frame_corners returns when it finds no
    // frame.
    if (r.right - r.left < 1 || r.bottom - r.top < 1)
        return ::testing::AssertionFailure() << "no frame " << rect_text(r);
    const int width = r.right - r.left + 1;
    // Compares a whole piece by position and text, so a side split over several pieces, or a piece
    // that carries more than the side, does not count as found.
    auto find = [&](int column, int row, const std::string& text) {
        for (const ScreenText& p : screen)
            if (at(p, column, row) && p.text == text) return true;
        return false;
    };
    if (!find(r.left, r.top, side_run(ch, ch.top_left, ch.top_right, width)))
        return ::testing::AssertionFailure() << "no top side of the frame " << rect_text(r);
    if (!find(r.left, r.bottom, side_run(ch, ch.bottom_left, ch.bottom_right, width)))
        return ::testing::AssertionFailure() << "no bottom side of the frame " << rect_text(r);
    const std::string side(1, ch.vertical);
    // The corner rows were covered by the top and bottom sides. A frame only two rows high has no
    // rows between them and passes without a turn of this loop.
    for (int row = r.top + 1; row < r.bottom; ++row) {
        if (!find(r.left, row, side))
            return ::testing::AssertionFailure() << "frame " << rect_text(r) << ": no left side on row " << row;
        if (!find(r.right, row, side))
            return ::testing::AssertionFailure() << "frame " << rect_text(r) << ": no right side on row " << row;
    }
    return ::testing::AssertionSuccess();
}

// isdigit is undefined for negative values, and frame characters can be negative as char, so the
// cast is needed.
bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Reads a number starting at text[i]; on success moves i past it.
std::optional<double> read_number(std::string_view text, size_t& i) {
    // Works on a copy of the position. Every failure leaves i as it was, and numbers_on_row relies
    // on that to go on by one character.
    size_t j = i;
    bool negative = false;
    if (j < text.size() && text[j] == '-') {
        // A minus is a sign only at the start or after a blank, an opening bracket or an equals
        // sign. In "3-5" it is a dash, so numbers_on_row finds 3 and 5, not 3 and -5.
        const bool leads = j == 0 || text[j - 1] == ' ' || text[j - 1] == '(' || text[j - 1] == '=';
        if (!leads) return std::nullopt;
        negative = true;
        ++j;
    }
    std::string digits;
    while (j < text.size()) {
        if (is_digit(text[j])) {
            // A comma is skipped only when exactly three digits follow and no point has been read:
            // "1,234" gives 1234, but "1,23" stops at 1.
            digits += text[j++];
        } else if (text[j] == ',' && !digits.empty() && j + 3 < text.size() && is_digit(text[j + 1]) &&
                   is_digit(text[j + 2]) && is_digit(text[j + 3]) && (j + 4 >= text.size() || !is_digit(text[j + 4])) &&
                   digits.find('.') == std::string::npos) {
            ++j;  // a thousands separator
        } else if (text[j] == '.' && digits.find('.') == std::string::npos && j + 1 < text.size() &&
                   is_digit(text[j + 1])) {
            // The point is taken only before a digit, so the full stop in "is 12." stays out of
            // the number.
            digits += text[j++];
        } else {
            break;
        }
    }
    // Reached with no digits for a plain word or a lone minus; i has not moved yet.
    if (digits.empty() || digits == ".") return std::nullopt;
    i = j;
    const double value = std::stod(digits.front() == '.' ? "0" + digits : digits);
    return negative ? -value : value;
}

// Compares unequal even to itself, so callers must test for it with std::isnan. An ordinary
// tolerance check against it fails.
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

}  // namespace

// The menu frame is as wide as its longest label, whichever item that is. An absent assist or exit
// item has an empty label and adds nothing.
size_t widest_label(const TopicQuestion& q) {
    size_t w = q.question_item_label.size();
    for (std::string_view label : q.choices) w = std::max(w, label.size());
    w = std::max(w, q.assist_item_label.size());
    return std::max(w, q.exit_item_label.size());
}

// Returns a copy in which a negative menu coordinate is replaced by a centred one. With a widest
// label of 20 and 6 items, x becomes 38 - 10 = 28 and y becomes 11 - 3 = 8. Coordinates that are
// not negative are kept, so placing such a question again changes nothing.
TopicQuestion placed(const TopicQuestion& q) {
    TopicQuestion at = q;
    if (at.menu_x < 0) at.menu_x = int16_t(38 - int(widest_label(q)) / 2);
    if (at.menu_y < 0) at.menu_y = int16_t(11 - item_count(q) / 2);
    return at;
}

// Gives every cell the menu covers, including its shadow, which reaches one column right of the
// frame and one row below it. For a widest label of 20 and 6 items at (28, 8), the frame ends at
// (51, 15) and the area at (52, 16).
CellRect menu_area(const TopicQuestion& q) {
    const TopicQuestion at = placed(q);
    return {at.menu_x, at.menu_y, at.menu_x + int(widest_label(q)) + 4, at.menu_y + item_count(q) + 2};
}

::testing::AssertionResult menu_has_rect(const TopicQuestion& q, const CellRect& expected) {
    // The item count and the label list must agree first, or the height and width computed below
    // would describe different menus.
    if (q.choices.size() != q.choice_count)
        return ::testing::AssertionFailure() << q.choices.size() << " labels for " << int(q.choice_count) << " choices";
    const int w = int(widest_label(q));
    const int n = item_count(q);
    const TopicQuestion at = placed(q);
    const int x = at.menu_x, y = at.menu_y;
    // Centring can itself leave the screen: a label of 76 characters gives 38 - 38 = 0.
    if (x < 1 || y < 1)
        return ::testing::AssertionFailure() << "menu at (" << x << ", " << y << ") is not placed";
    // Two frame columns and a blank on each side of the label make the width w + 4, so the right
    // side stands at x + w + 3. The items and two frame rows put the bottom at y + n + 1.
    const CellRect got{x, y, x + w + 3, y + n + 1};
    if (got.left != expected.left || got.top != expected.top || got.right != expected.right ||
        got.bottom != expected.bottom)
        return ::testing::AssertionFailure() << "menu frame " << rect_text(got) << ", expected " << rect_text(expected)
                                             << " (widest label " << w << ", " << n << " items)";
    if (got.right + 1 > 80 || got.bottom + 1 > 25)
        return ::testing::AssertionFailure() << "the shadow of " << rect_text(got) << " leaves the screen";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult pieces_short_of_column_80(const Screen& screen) {
    // Column 79 is the last one a piece may fill: 10 characters may start at column 70 at the
    // latest. Empty pieces are refused first, since they have no last column.
    for (const ScreenText& p : screen) {
        if (p.text.empty()) return ::testing::AssertionFailure() << "empty " << where(p);
        if (p.column < 1 || p.row < 1 || p.row > 25)
            return ::testing::AssertionFailure() << "off the screen: " << where(p);
        if (p.column + int(p.text.size()) - 1 > 79)
            return ::testing::AssertionFailure() << where(p) << " reaches column " << p.column + p.text.size() - 1;
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult no_overlapping_pieces(const Screen& screen, const std::vector<Cell>& allowed) {
    // Takes each pair of pieces once. Cells listed in allowed may be shared, which lets lines
    // cross on purpose; any other shared cell fails the check.
    for (size_t a = 0; a < screen.size(); ++a) {
        for (size_t b = a + 1; b < screen.size(); ++b) {
            const ScreenText& p = screen[a];
            const ScreenText& r = screen[b];
            if (p.row != r.row) continue;
            const int first = std::max<int>(p.column, r.column);
            // The shared columns run from the later start to the earlier end. Columns 5 to 8
            // against 8 to 12 share column 8; against 10 to 12 the range is 10 to 8, and the loop
            // below does nothing.
            const int last = std::min<int>(p.column + int(p.text.size()) - 1, r.column + int(r.text.size()) - 1);
            for (int column = first; column <= last; ++column) {
                bool ok = false;
                for (const Cell& c : allowed) ok = ok || (c.column == column && c.row == p.row);
                if (!ok)
                    return ::testing::AssertionFailure()
                           << where(p) << " and " << where(r) << " share column " << column;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult has_double_frame(const Screen& screen, const CellRect& corners) {
    return has_frame(screen, corners, DOUBLE_LINE);
}

::testing::AssertionResult has_single_frame(const Screen& screen, const CellRect& corners) {
    return has_frame(screen, corners, SINGLE_LINE);
}

::testing::AssertionResult inside_double_frame(const Screen& screen, const CellRect& r) {
    for (const ScreenText& p : screen) {
        // The frame's own pieces lie on the border and would fail the strict test below.
        if (is_frame_piece(p, r, DOUBLE_LINE)) continue;
        const int last = p.column + int(p.text.size()) - 1;
        if (p.row <= r.top || p.row >= r.bottom || p.column <= r.left || last >= r.right)
            return ::testing::AssertionFailure() << where(p) << " is not inside the frame " << rect_text(r);
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult framed_by_double_frame(const Screen& screen, const CellRect& corners) {
    // The frame is tested first because inside_double_frame alone would pass a screen with no
    // frame, even one with no pieces.
    if (::testing::AssertionResult framed = has_double_frame(screen, corners); !framed) return framed;
    return inside_double_frame(screen, corners);
}

::testing::AssertionResult text_clear_of_menu(const Screen& screen, const TopicQuestion& q) {
    const CellRect area = menu_area(q);
    const std::vector<std::string> rows = screen_rows(screen);
    // The area is cut to the screen, so the indexes below stay within the 25 rows and 80 columns.
    for (int row = std::max(area.top, 1); row <= std::min(area.bottom, 25); ++row) {
        for (int column = std::max(area.left, 1); column <= std::min(area.right, 80); ++column) {
            const char c = rows[size_t(row - 1)][size_t(column - 1)];
            // Frame and box lines may run under the menu; any other character there would be text
            // the player cannot read.
            if (c != ' ' && !is_frame_or_box_char(c))
                return ::testing::AssertionFailure() << "\"" << rows[size_t(row - 1)] << "\": column " << column
                                                     << " of row " << row << " is under the menu " << rect_text(area);
        }
    }
    return ::testing::AssertionSuccess();
}

// Checks both screens of a question: each in its own frame, and both clear of the same menu, since
// the menu is drawn over either one. These are EXPECTs, so one failure does not hide the others.
void expect_screens_framed_and_clear(const TopicQuestion& q, const CellRect& question_frame,
                                     const CellRect& explanation_frame) {
    EXPECT_TRUE(framed_by_double_frame(q.question_screen, question_frame));
    EXPECT_TRUE(framed_by_double_frame(q.explanation_screen, explanation_frame));
    for (const Screen* screen : {&q.question_screen, &q.explanation_screen}) {
        EXPECT_TRUE(pieces_short_of_column_80(*screen));
        EXPECT_TRUE(no_overlapping_pieces(*screen));
        EXPECT_TRUE(text_clear_of_menu(*screen, placed(q)));
    }
}

void expect_right_choice(const TopicQuestion& q, int choices, int right, std::string_view label) {
    EXPECT_EQ(q.choice_count, choices);
    EXPECT_EQ(q.right_choice, right);
    // Fatal, because the next line indexes the labels. The caller must still pass a right between
    // 1 and choices.
    ASSERT_EQ(q.choices.size(), size_t(choices));
    EXPECT_EQ(q.choices[size_t(right - 1)], label);
}

// Draws the pieces onto a blank screen in list order, so a later piece overwrites an earlier one
// where they meet. Pieces on rows outside 1 to 25 are left out, and text past column 80 is cut
// off.
std::vector<std::string> screen_rows(const Screen& screen) {
    std::vector<std::string> rows(25, std::string(80, ' '));
    for (const ScreenText& p : screen) {
        if (p.row < 1 || p.row > 25) continue;
        // A column below 1 turns into a huge size_t here, so the loop ends at once and nothing is
        // written before the start of the row.
        for (size_t i = 0; i < p.text.size() && p.column - 1 + i < 80; ++i)
            rows[p.row - 1u][p.column - 1 + i] = p.text[i];
    }
    return rows;
}

std::string screen_row(const Screen& screen, int row) {
    std::string text = screen_rows(screen)[size_t(row - 1)];
    // On a blank row find_last_not_of returns npos, and npos + 1 is 0, so the whole row is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Returns the first row that holds the text, or 0 for none. A phrase that wraps onto a second row
// is not found; screen_prose serves for that.
int row_holding(const Screen& screen, std::string_view text) {
    const std::vector<std::string> rows = screen_rows(screen);
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].find(text) != std::string::npos) return int(i) + 1;
    return 0;
}

// Reads the number behind the first occurrence of the phrase. Once a row holds the phrase, a
// missing number there is a failure, and later rows are not tried. On failure it records the error
// and returns NaN, so the caller goes on.
double number_after(const Screen& screen, std::string_view phrase) {
    for (const std::string& row : screen_rows(screen)) {
        const size_t found = row.find(phrase);
        if (found == std::string::npos) continue;
        size_t i = found + phrase.size();
        while (i < row.size() && row[i] == ' ') ++i;
        if (const auto value = read_number(row, i)) return *value;
        ADD_FAILURE() << "no number after \"" << phrase << "\" in \"" << row << "\"";
        return NOT_A_NUMBER;
    }
    ADD_FAILURE() << "\"" << phrase << "\" is not on the screen";
    return NOT_A_NUMBER;
}

std::vector<double> numbers_on_row(const Screen& screen, int row) {
    const std::string text = screen_rows(screen)[size_t(row - 1)];
    std::vector<double> numbers;
    for (size_t i = 0; i < text.size();) {
        // A number may not start right after a digit or a point, which keeps the tail of one
        // number from being read as another: "1.2.3" gives 1.2 alone.
        const bool starts = i == 0 || !(is_digit(text[i - 1]) || text[i - 1] == '.');
        if (starts) {
            if (const auto value = read_number(text, i)) {
                numbers.push_back(*value);
                // read_number has already moved i past the number, so the step below must be
                // skipped.
                continue;
            }
        }
        ++i;
    }
    return numbers;
}

// Reads the figure after a label's own item number: "2. 0.35" gives 0.35. A label without the
// leading digits and point, or with words after them, gives NaN.
double label_value(std::string_view label) {
    size_t i = 0;
    while (i < label.size() && is_digit(label[i])) ++i;
    if (i == 0 || i >= label.size() || label[i] != '.') return NOT_A_NUMBER;
    ++i;
    while (i < label.size() && label[i] == ' ') ++i;
    if (const auto value = read_number(label, i)) return *value;
    return NOT_A_NUMBER;
}

// Counts the digits after the decimal point of a label's figure, skipping the item number and a
// minus. In "3. 0.045" the point is at index 4 and the figure ends at 8, so the result is 8 - 4 -
// 1 = 3. A figure without a point has 0 decimals.
int label_decimals(std::string_view label) {
    size_t i = 0;
    while (i < label.size() && is_digit(label[i])) ++i;
    if (i < label.size() && label[i] == '.') ++i;
    while (i < label.size() && label[i] == ' ') ++i;
    if (i < label.size() && label[i] == '-') ++i;
    size_t point = std::string_view::npos;
    size_t end = i;
    while (end < label.size() && (is_digit(label[end]) || (label[end] == '.' && point == std::string_view::npos))) {
        if (label[end] == '.') point = end;
        ++end;
    }
    return point == std::string_view::npos ? 0 : int(end - point - 1);
}

// The length may run past column 80; substr then stops at the end of the row.
std::string text_at(const Screen& screen, int column, int row, size_t length) {
    return screen_rows(screen)[size_t(row - 1)].substr(size_t(column - 1), length);
}

namespace {

bool is_one_of(char c, const FrameChars& ch) {
    return c == ch.top_left || c == ch.horizontal || c == ch.top_right || c == ch.vertical || c == ch.bottom_left ||
           c == ch.bottom_right;
}

}  // namespace

bool is_double_frame_char(char c) { return is_one_of(c, DOUBLE_LINE); }

bool is_frame_or_box_char(char c) { return is_one_of(c, DOUBLE_LINE) || is_one_of(c, SINGLE_LINE); }

// Finds the first and last column of text on a row, or {0, 0} if it has none. The aside argument
// decides whether single-line box characters count as text; blanks and double-line characters
// never do.
std::pair<int, int> text_span(const Screen& screen, int row, Aside aside) {
    const std::string line = screen_rows(screen)[size_t(row - 1)];
    int first = 0, last = 0;
    for (size_t c = 0; c < line.size(); ++c) {
        const char ch = line[c];
        const bool set_aside = aside == Aside::DoubleFrame ? is_double_frame_char(ch) : is_frame_or_box_char(ch);
        if (ch == ' ' || set_aside) continue;
        // 0 can mark "nothing yet" because columns start at 1.
        if (first == 0) first = int(c) + 1;
        last = int(c) + 1;
    }
    return {first, last};
}

int first_text_column(const Screen& screen, int row, Aside aside) { return text_span(screen, row, aside).first; }

std::set<int> text_rows(const Screen& screen) {
    std::set<int> rows;
    for (int row = 1; row <= 25; ++row)
        if (first_text_column(screen, row) != 0) rows.insert(row);
    return rows;
}

// Rows without text get no entry, so comparing the maps also compares which rows are filled.
std::map<int, int> first_text_columns(const Screen& screen) {
    std::map<int, int> firsts;
    for (int row = 1; row <= 25; ++row)
        if (const int first = first_text_column(screen, row); first != 0) firsts[row] = first;
    return firsts;
}

// Blanks out the double-line characters instead of removing them, so the text keeps its columns.
// Single-line box characters stay.
std::string unframed_row(const Screen& screen, int row) {
    std::string line = screen_rows(screen)[size_t(row - 1)];
    for (char& c : line)
        if (is_double_frame_char(c)) c = ' ';
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

// Joins all rows into one lower-case line with single blanks, so a phrase can be found even where
// it wraps. Rows "The Mean" and "is 5" become "the mean is 5".
std::string screen_prose(const Screen& screen) {
    std::string prose;
    for (int row = 1; row <= 25; ++row) {
        // The added blank keeps the last word of a row apart from the first word of the next; the
        // test below drops it when it is not needed.
        for (char c : unframed_row(screen, row) + " ") {
            if (c == ' ' && (prose.empty() || prose.back() == ' ')) continue;
            prose += char(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    if (!prose.empty() && prose.back() == ' ') prose.pop_back();
    return prose;
}

// Takes the first piece that runs from corner to corner as the top side, then the first listed
// piece below it with the same column and length that begins with the bottom left corner. Returns
// all zeros if no such pair exists.
CellRect double_frame_corners(const Screen& screen) {
    for (const ScreenText& p : screen) {
        // The length is tested first, because front() and back() need a character to return.
        if (p.text.size() < 2 || p.text.front() != DOUBLE_LINE.top_left || p.text.back() != DOUBLE_LINE.top_right)
            continue;
        const int left = p.column, right = p.column + int(p.text.size()) - 1;
        for (const ScreenText& q : screen)
            if (q.row > p.row && q.column == left && q.text.size() == p.text.size() &&
                q.text.front() == DOUBLE_LINE.bottom_left)
                return {left, p.row, right, q.row};
    }
    return {0, 0, 0, 0};
}

int count_char(const Screen& screen, unsigned char c) {
    int n = 0;
    for (const std::string& line : screen_rows(screen))
        for (char ch : line) n += static_cast<unsigned char>(ch) == c;
    return n;
}

::testing::AssertionResult pieces_grey_on_blue(const Screen& screen) {
    for (const ScreenText& p : screen)
        if (p.text_color != 7 || p.background_color != 1)
            return ::testing::AssertionFailure() << where(p) << " in colour " << int(p.text_color) << " on "
                                                 << int(p.background_color);
    return ::testing::AssertionSuccess();
}

// The text is laid on row 1 of a made-up screen, so only its first 80 characters are read.
std::vector<double> numbers_in(std::string_view text) { return numbers_on_row({piece(1, 1, text)}, 1); }

std::string rounded(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// The chance that a standard normal value exceeds z: 0.5 at z = 0 and about 0.025 at z = 1.96.
// Using erfc keeps precision far out in the tail, where 1 minus the lower tail would lose its
// digits.
double normal_upper_tail(double z) { return 0.5 * std::erfc(z / std::sqrt(2.0)); }

size_t widest_wrong_choice(const TopicQuestion& q) {
    size_t w = 0;
    for (size_t i = 0; i < q.choices.size(); ++i)
        if (int(i) + 1 != q.right_choice) w = std::max(w, q.choices[i].size());
    return w;
}

// Checks that the computed answer rounds to the figure in the right label, and that the wrong
// labels show other figures. A right label without a figure gives NaN and fails the first
// comparison.
void expect_keyed(const TopicQuestion& q, double computed, WrongChoices words, StandOff stand_off) {
    ASSERT_GE(q.right_choice, 1);
    ASSERT_LE(size_t(q.right_choice), q.choices.size());
    const std::string_view right = q.choices[size_t(q.right_choice - 1)];
    const double shown = label_value(right);
    // Half a unit of the last decimal shown. For "2. 0.35" it is 0.005, so a computed 0.3535
    // agrees and 0.356 does not. The 1e-12 below allows for binary rounding when the difference is
    // exactly half a unit.
    const double half_unit = 0.5 * std::pow(10.0, -label_decimals(right));
    EXPECT_LE(std::fabs(computed - shown), half_unit + 1e-12) << right << " against " << computed;
    for (size_t i = 0; i < q.choices.size(); ++i) {
        if (int(i) + 1 == q.right_choice) continue;
        const double wrong = label_value(q.choices[i]);
        if (std::isnan(wrong)) {
            EXPECT_EQ(words, WrongChoices::MayBeWords) << q.choices[i] << " gives no figure";
        } else {
            // BeyondRounding asks that a wrong figure could not pass for a rounding of the right
            // one; otherwise it need only differ.
            EXPECT_GT(std::fabs(wrong - shown), stand_off == StandOff::BeyondRounding ? half_unit : 1e-9)
                << q.choices[i];
        }
    }
}

namespace {

std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The prose cut at the end of each sentence and at each semicolon or colon.
std::vector<std::string> clauses(const std::string& prose) {
    std::vector<std::string> out(1);
    for (size_t i = 0; i < prose.size(); ++i) {
        const char c = prose[i];
        // A mark ends a clause only before a blank or at the end of the prose, so the point in
        // "0.05" does not cut it.
        const bool ends = (c == '.' || c == ';' || c == ':') && (i + 1 == prose.size() || prose[i + 1] == ' ');
        if (ends) {
            out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    return out;
}

}  // namespace

::testing::AssertionResult explanation_names_only_the_keyed_choice(const TopicQuestion& q,
                                                                   const std::vector<std::string_view>& names,
                                                                   std::string_view subject) {
    // Names run parallel to the choices. A wrong choice may have an empty name, which leaves it
    // out of the check, but the right choice must have one.
    if (names.size() != q.choices.size())
        return ::testing::AssertionFailure() << names.size() << " names for " << q.choices.size() << " choices";
    if (q.right_choice < 1 || size_t(q.right_choice) > names.size() || names[size_t(q.right_choice - 1)].empty())
        return ::testing::AssertionFailure() << "no name for the right choice " << int(q.right_choice);
    const std::string prose = screen_prose(q.explanation_screen);
    const std::string about = lowered(subject);
    bool spoken_of = false, keyed_named = false;
    for (const std::string& clause : clauses(prose)) {
        // Clauses that do not mention the subject are ignored, both for naming the right choice
        // and for naming a wrong one, so the explanation may discuss wrong choices elsewhere.
        if (clause.find(about) == std::string::npos) continue;
        spoken_of = true;
        for (size_t i = 0; i < names.size(); ++i) {
            // Names match as parts of words too. With "normal" wrong and "abnormal" right, a
            // clause that says "abnormal" is reported as naming the wrong choice.
            if (names[i].empty() || clause.find(lowered(names[i])) == std::string::npos) continue;
            if (int(i) + 1 == q.right_choice) {
                keyed_named = true;
            } else {
                return ::testing::AssertionFailure() << "choice " << i + 1 << " (\"" << names[i] << "\") is named in \""
                                                     << clause << "\"";
            }
        }
    }
    if (!spoken_of) return ::testing::AssertionFailure() << "no clause speaks of \"" << subject << "\": " << prose;
    if (!keyed_named)
        return ::testing::AssertionFailure() << "the right choice " << int(q.right_choice) << " (\""
                                             << names[size_t(q.right_choice - 1)] << "\") is not named: " << prose;
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult names_stand_in_their_labels(const TopicQuestion& q,
                                                       const std::vector<std::string_view>& names) {
    if (names.size() != q.choices.size())
        return ::testing::AssertionFailure() << names.size() << " names for " << q.choices.size() << " choices";
    // Ties the names given to the explanation check to the real labels, without regard to case. An
    // empty name is found in any label and passes.
    for (size_t i = 0; i < names.size(); ++i)
        if (lowered(q.choices[i]).find(lowered(names[i])) == std::string::npos)
            return ::testing::AssertionFailure() << "\"" << names[i] << "\" is not in \"" << q.choices[i] << "\"";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult shows_screen(const Snapshot& s, const Screen& screen, const CellRect& hidden,
                                        Colours colours) {
    const std::vector<std::string> chars = screen_rows(screen);
    // Cells that no piece covers are expected to be grey on blue, in either colour mode.
    std::vector<std::vector<uint8_t>> attrs(25, std::vector<uint8_t>(80, GREY_ON_BLUE));
    for (const ScreenText& p : screen) {
        if (colours == Colours::GreyOnBlue || p.row < 1 || p.row > 25) continue;
        // Packs a text-mode attribute: background in bits 4 to 6, text colour below. Colour 7 on 1
        // gives 16 + 7 = 23. The bounds match those of screen_rows, so characters and attributes
        // come from the same piece.
        for (size_t i = 0; i < p.text.size() && p.column - 1 + i < 80; ++i)
            attrs[p.row - 1u][p.column - 1 + i] = uint8_t((p.background_color & 7) << 4 | p.text_color);
    }
    for (int row = 1; row <= 25; ++row) {
        for (int column = 1; column <= 80; ++column) {
            // Cells under the menu or box are not compared, as something else is drawn there.
            if (column >= hidden.left && column <= hidden.right && row >= hidden.top && row <= hidden.bottom) continue;
            const uint8_t ch = uint8_t(chars[size_t(row - 1)][size_t(column - 1)]);
            const uint8_t attr = attrs[size_t(row - 1)][size_t(column - 1)];
            if (s.char_at(column, row) != ch || s.attr_at(column, row) != attr)
                return ::testing::AssertionFailure()
                       << "(" << column << ", " << row << ") shows " << int(s.char_at(column, row)) << " in "
                       << int(s.attr_at(column, row)) << ", expected " << int(ch) << " in " << int(attr);
        }
    }
    return ::testing::AssertionSuccess();
}

// Recognises the box by its corners, its four lines of text, their colour and its shadow.
bool correct_box_shown(const Snapshot& s) {
    if (s.char_at(27, 9) != 201 || s.char_at(53, 9) != 187 || s.char_at(27, 14) != 200 || s.char_at(53, 14) != 188)
        return false;
    const std::string lines[4] = {std::string(23, ' '), "   That is Correct !   ", std::string(23, ' '),
                                  "Press Enter to Continue"};
    for (int i = 0; i < 4; ++i) {
        // Columns 28 to 52 make 25 cells: the 23 characters of a line with a blank on each side.
        if (s.text(10 + i, 28, 52) != " " + lines[i] + " ") return false;
        for (int column = 28; column <= 52; ++column)
            if (s.attr_at(column, 10 + i) != WHITE_ON_RED) return false;
    }
    // The shadow falls one column right of the box and one row below it. Only a black background
    // is asked for, since the characters there depend on the screen underneath.
    for (int row = 10; row <= 15; ++row)
        if ((s.attr_at(54, row) >> 4) != 0) return false;
    for (int column = 28; column <= 54; ++column)
        if ((s.attr_at(column, 15) >> 4) != 0) return false;
    return true;
}

Shows under_correct_box(const Snapshot& s, const TopicQuestion& q, Colours colours) {
    if (shows_screen(s, q.question_screen, CORRECT_BOX_AREA, colours)) return Shows::Question;
    if (shows_screen(s, q.explanation_screen, CORRECT_BOX_AREA, colours)) return Shows::Explanation;
    return Shows::Other;
}

// The box is looked for first, because it covers part of the screen that the later comparisons
// need. It counts as CorrectBox only if the question or explanation is intact around it.
Shows what_shows(const Snapshot& s, const TopicQuestion& q, Colours colours) {
    if (correct_box_shown(s))
        return under_correct_box(s, q, colours) == Shows::Other ? Shows::Other : Shows::CorrectBox;
    if (shows_screen(s, q.question_screen, menu_area(q), colours)) return Shows::Question;
    if (shows_screen(s, q.explanation_screen, menu_area(q), colours)) return Shows::Explanation;
    return Shows::Other;
}

// Returns the item under the bar, 0 if the menu stands without a bar, or -1 if the menu is not
// there as expected: a missing corner, a different label or two bars.
int highlighted_item(const Snapshot& s, const TopicQuestion& q) {
    const TopicQuestion at = placed(q);
    const int right = at.menu_x + int(widest_label(q)) + 3;
    const int bottom = at.menu_y + item_count(q) + 1;
    if (s.char_at(at.menu_x, at.menu_y) != 201 || s.char_at(right, at.menu_y) != 187 ||
        s.char_at(at.menu_x, bottom) != 200 || s.char_at(right, bottom) != 188)
        return -1;
    // The labels must follow the order in which the menu lists its items, because an item's number
    // is its row within the frame.
    std::vector<std::string_view> labels(q.choices.begin(), q.choices.end());
    labels.push_back(q.question_item_label);
    if (!q.assist_item_label.empty()) labels.push_back(q.assist_item_label);
    if (!q.exit_item_label.empty()) labels.push_back(q.exit_item_label);
    int bar = 0;
    for (size_t i = 0; i < labels.size(); ++i) {
        const int row = at.menu_y + int(i) + 1;
        // A label starts two columns in from the frame's left side, after the side itself and one
        // blank.
        if (s.text(row, at.menu_x + 2, at.menu_x + 1 + int(labels[i].size())) != cp437(labels[i])) return -1;
        if (s.attr_at(at.menu_x + 2, row) == BAR) {
            if (bar != 0) return -1;
            bar = int(i) + 1;
        }
    }
    return bar;
}

namespace {

// Sweeps and chimes are told apart by their first two tones: the rising
// sweep begins 100, 200 Hz; the falling 6000, 5900; the chime 1000, 2000.
int count_sweeps(unsigned first_hz, unsigned second_hz, uint64_t from_ms, uint64_t to_ms) {
    int n = 0;
    const auto& tones = script_tones();
    // The window includes from_ms but not to_ms, so a sweep on the border of two adjoining windows
    // is counted once. Writing i + 1 on the left avoids subtracting from an empty list's size.
    for (size_t i = 0; i + 1 < tones.size(); ++i)
        if (tones[i].at_ms >= from_ms && tones[i].at_ms < to_ms && tones[i].hz == first_hz &&
            tones[i + 1].hz == second_hz)
            ++n;
    return n;
}

}  // namespace

int rises(uint64_t from_ms, uint64_t to_ms) { return count_sweeps(100, 200, from_ms, to_ms); }
int falls(uint64_t from_ms, uint64_t to_ms) { return count_sweeps(6000, 5900, from_ms, to_ms); }
int chimes(uint64_t from_ms, uint64_t to_ms) { return count_sweeps(1000, 2000, from_ms, to_ms); }

// Queues the arrow keys that carry the bar from one item to another and returns how many: 2 to 5
// gives three downs and returns 3. Callers add this to their snapshot index, one wait for each
// key.
size_t move_bar(int from, int to) {
    for (int i = from; i < to; ++i) script_extended(SCAN_DOWN);
    for (int i = from; i > to; --i) script_extended(SCAN_UP);
    return size_t(std::abs(to - from));
}

// Plays one question with the script queued beforehand, so the caller must fill the script first.
// After a result of -1, which callers read as a question still open, the saved screens are
// discarded so they do not carry over into the next run.
int run_one_question(const TopicQuestion& q) {
    const int code = run_program([&q] {
        popwin_init();
        draw_question_screen(q);
        ask_question(q);
        close_down();
    });
    if (code == -1) discard_saved_screens();
    return code;
}

// Takes each item in turn in a fresh run. The string items has one letter for each: C for the
// correct box, Q for the question again, E for the explanation.
void expect_dispatch_of_every_item(const TopicQuestion& q, std::string_view items, Sweep explanation,
                                   Colours colours) {
    ASSERT_EQ(items.size(), size_t(item_count(q)));
    // Each drawing of the explanation makes its own sound.
    const int explanation_rises = explanation == Sweep::Rising ? 1 : 0;
    const int explanation_falls = 1 - explanation_rises;
    for (int item = 1; item <= item_count(q); ++item) {
        SCOPED_TRACE("item " + std::to_string(item));
        const char expected = items[size_t(item - 1)];
        script_reset();
        // Snapshot 0 is the first wait, with the bar on item 1, and each arrow adds one. For item
        // 3 enter_at is 2, and snapshot 3 shows what Enter did.
        const size_t enter_at = move_bar(1, item);
        script_key(KEY_ENTER);
        script_key(KEY_ENTER);  // closes the correct box; on a menu it takes the item again
        const int code = run_one_question(q);
        const auto& snaps = script_snapshots();
        ASSERT_GT(snaps.size(), enter_at + 1);
        EXPECT_EQ(highlighted_item(snaps[enter_at], q), item);
        const Snapshot& after = snaps[enter_at + 1];
        // Between these two waits only the first Enter acted, so counts in this window belong to
        // that one action, while the counts without arguments also cover the opening drawing and
        // the second Enter.
        const uint64_t from = snaps[enter_at].at_ms, to = after.at_ms;
        if (expected == 'C') {
            EXPECT_TRUE(correct_box_shown(after));
            EXPECT_EQ(under_correct_box(after, q, colours), Shows::Question);
            EXPECT_EQ(code, 0) << "Enter on the box ends the question";
            EXPECT_EQ(chimes(), 1);
            EXPECT_EQ(falls(), 0);
            EXPECT_EQ(chimes(from, to), 1);
            EXPECT_EQ(rises(from, to) + falls(from, to), 0);
        } else {
            ASSERT_TRUE(expected == 'Q' || expected == 'E') << expected;
            const bool question_again = expected == 'Q';
            EXPECT_EQ(what_shows(after, q, colours), question_again ? Shows::Question : Shows::Explanation);
            EXPECT_EQ(highlighted_item(after, q), item) << "the menu again, on the same item";
            EXPECT_EQ(code, -1) << "the question goes on";
            EXPECT_EQ(chimes(), 0);
            // The question screen at the start, and each item's drawing twice.
            EXPECT_EQ(falls(), question_again ? 0 : 2 * explanation_falls);
            // The opening drawing gives one rise and the two Enters one sound each: 3 rises for
            // the question item, or 1 rise and 2 falls for a falling explanation.
            EXPECT_EQ(rises(), question_again ? 3 : 1 + 2 * explanation_rises);
            EXPECT_EQ(rises(from, to), question_again ? 1 : explanation_rises);
            EXPECT_EQ(falls(from, to), question_again ? 0 : explanation_falls);
        }
    }
}

// Writes the keys for every question and the expected result of each wait in one pass, runs the
// whole module once, then compares. The variables at, screen and bar model the program's state
// while the script is being written, so each step must update them in step with its keys.
void run_every_question_by(const TopicModule& module, const std::vector<Step>& route,
                           const std::set<int>& rising_explanations, Colours colours) {
    ASSERT_FALSE(route.empty());
    ASSERT_EQ(route.back(), Step::Right) << "the route ends on the correct box";
    // What one snapshot must show, and the sounds expected since the one before it.
    struct Check {
        size_t snapshot;
        const TopicQuestion* q;
        Shows shows;
        int bar;      // for a menu
        Shows under;  // for the correct box
        int rises, falls, chimes;  // started since the wait before
    };
    std::vector<Check> checks;
    script_reset();
    size_t at = 0;    // snapshot index of the next script item
    script_key('x');  // closes the introductory box
    ++at;
    for (const TopicQuestion& q : module.questions) {
        ASSERT_NE(q.right_choice, 0) << "question " << int(q.number);
        // The lowest-numbered wrong choice: 1, unless that is the right one.
        const int wrong = q.right_choice == 1 ? 2 : 1;
        const int explanation_rises = int(rising_explanations.count(q.number));
        Shows screen = Shows::Question;
        int bar = 1;
        checks.push_back({at, &q, screen, bar, Shows::Other, 1, 0, 0});
        for (Step step : route) {
            switch (step) {
            case Step::Wrong:
            case Step::Assist:
            case Step::QuestionItem: {
                const int item = step == Step::Wrong ? wrong : step == Step::Assist ? assist_item(q) : question_item(q);
                ASSERT_NE(item, 0) << "question " << int(q.number) << " has no assist item";
                // With at = 5 and the bar on 1, item 3 takes two arrows, so at becomes 7, the wait
                // before Enter. The increment in the check below makes it 8, the wait that shows
                // the result.
                at += move_bar(bar, item);
                bar = item;
                script_key(KEY_ENTER);
                screen = step == Step::QuestionItem ? Shows::Question : Shows::Explanation;
                // Each drawing makes one sweep, either rising or falling, so one count follows
                // from the other. The question always rises.
                const int r = step == Step::QuestionItem ? 1 : explanation_rises;
                checks.push_back({++at, &q, screen, bar, Shows::Other, r, 1 - r, 0});
                break;
            }
            case Step::Escape:
                script_key(KEY_ESCAPE);
                // Escape is expected to leave screen and bar alone and make no sound, yet it still
                // uses up one wait.
                checks.push_back({++at, &q, screen, bar, Shows::Other, 0, 0, 0});
                break;
            case Step::Right:
                at += move_bar(bar, q.right_choice);
                bar = q.right_choice;
                script_key(KEY_ENTER);
                // The box is expected over whichever screen was showing before, so that screen is
                // passed as the one underneath.
                checks.push_back({++at, &q, Shows::CorrectBox, 0, screen, 0, 0, 1});
                break;
            case Step::OtherKey:
                script_key(' ');
                checks.push_back({++at, &q, screen, bar, Shows::Other, 0, 0, 0});
                break;
            }
        }
        script_key(KEY_ENTER);  // confirms the last correct box
        // This is now the index of the next question's first wait. After the last question it
        // equals the number of snapshots, which is compared below.
        ++at;
    }
    ASSERT_EQ(run_program([&module] { run_topic_module(module); }), 0);
    EXPECT_EQ(script_pending_items(), 0u);

    const auto& snaps = script_snapshots();
    ASSERT_EQ(snaps.size(), at);
    for (const Check& c : checks) {
        SCOPED_TRACE("question " + std::to_string(c.q->number) + ", snapshot " + std::to_string(c.snapshot));
        const Snapshot& s = snaps[c.snapshot];
        if (c.shows == Shows::CorrectBox) {
            EXPECT_TRUE(correct_box_shown(s));
            EXPECT_EQ(under_correct_box(s, *c.q, colours), c.under);
        } else {
            EXPECT_EQ(what_shows(s, *c.q, colours), c.shows);
            EXPECT_EQ(highlighted_item(s, *c.q), c.bar);
        }
        // Snapshot 0 belongs to the introductory box and has no check, so there is always a
        // snapshot before this one.
        const uint64_t from = snaps[c.snapshot - 1].at_ms;
        EXPECT_EQ(rises(from, s.at_ms), c.rises);
        EXPECT_EQ(falls(from, s.at_ms), c.falls);
        EXPECT_EQ(chimes(from, s.at_ms), c.chimes);
    }
}

// Checks that a click on the box closes it without accepting the answer: the menu must return, and
// Enter must then take the choice and confirm it.
void expect_click_takes_without_confirming(const TopicQuestion& q) {
    ASSERT_EQ(q.right_choice, 1) << "the right choice under the bar at once";
    script_reset();
    script_click_left();  // takes item 1; its release comes at the box
    script_click_left();  // closes the box without confirming
    script_key(KEY_ENTER);
    script_key(KEY_ENTER);
    EXPECT_EQ(run_one_question(q), 0);
    const auto& snaps = script_snapshots();
    // Only a lower bound, because a click's press and release may each bring a wait. The loop
    // therefore looks for the order of events, not for fixed indexes.
    ASSERT_GE(snaps.size(), 4u);
    bool box_seen = false, menu_after_box = false;
    for (size_t i = 1; i < snaps.size(); ++i) {
        if (correct_box_shown(snaps[i])) box_seen = true;
        // Counts only after the box has been seen; the menu was also there before the click.
        if (box_seen && !correct_box_shown(snaps[i]) && highlighted_item(snaps[i], q) == 1) menu_after_box = true;
    }
    EXPECT_TRUE(box_seen);
    EXPECT_TRUE(menu_after_box) << "the click on the box brought the menu back";
    EXPECT_EQ(chimes(), 2) << "the right choice taken twice";
}

// Checks that Escape, a letter and a function key change nothing in the menu, and that moving the
// mouse does not close the correct box. The bar must start on a wrong choice, so that taking the
// right one needs a move.
void expect_other_keys_keep_the_question(const TopicQuestion& q, int bar, Colours colours) {
    ASSERT_NE(bar, q.right_choice);
    script_reset();
    const size_t on_bar = move_bar(1, bar);  // the wait with the bar moved there
    script_key(KEY_ESCAPE);
    script_key('q');
    script_extended(59);  // F1
    // The three keys without effect take one wait each. With bar 2 and right choice 4, on_bar is
    // 1, moved_on is 1 + 3 + 2 = 6, the box is snapshot 7, and the mouse motion gives snapshot 8,
    // so 9 in all.
    const size_t moved_on = on_bar + 3 + move_bar(bar, q.right_choice);
    script_key(KEY_ENTER);
    const size_t box = moved_on + 1;
    script_mouse_move(0, 16);
    script_key(KEY_ENTER);
    EXPECT_EQ(run_one_question(q), 0);
    const auto& snaps = script_snapshots();
    ASSERT_EQ(snaps.size(), box + 2);
    // Covers the wait before the three keys and the wait after each of them.
    for (size_t i = on_bar; i <= on_bar + 3; ++i) {
        EXPECT_EQ(what_shows(snaps[i], q, colours), Shows::Question) << i;
        EXPECT_EQ(highlighted_item(snaps[i], q), bar) << i;
    }
    EXPECT_TRUE(correct_box_shown(snaps[box]));
    EXPECT_TRUE(correct_box_shown(snaps[box + 1])) << "still open after the motion";
    EXPECT_EQ(falls(), 0);
}
