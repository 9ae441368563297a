#include "topic_bank_checks.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <optional>

namespace {

std::string rect_text(const CellRect& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ")-(" + std::to_string(r.right) + ", " +
           std::to_string(r.bottom) + ")";
}

std::string where(const ScreenText& p) {
    return "piece at (" + std::to_string(p.column) + ", " + std::to_string(p.row) + ") \"" + p.text + "\"";
}

struct FrameChars {
    char top_left, horizontal, top_right, vertical, bottom_left, bottom_right;
};
constexpr FrameChars DOUBLE_LINE{char(201), char(205), char(187), char(186), char(200), char(188)};
constexpr FrameChars SINGLE_LINE{char(218), char(196), char(191), char(179), char(192), char(217)};

bool at(const ScreenText& p, int column, int row) { return p.column == column && p.row == row; }

std::string side_run(const FrameChars& ch, char left, char right, int width) {
    return left + std::string(size_t(width - 2), ch.horizontal) + right;
}

// Whether piece p is one of the frame's own pieces.
bool is_frame_piece(const ScreenText& p, const CellRect& r, const FrameChars& ch) {
    const int width = r.right - r.left + 1;
    if (at(p, r.left, r.top)) return p.text == side_run(ch, ch.top_left, ch.top_right, width);
    if (at(p, r.left, r.bottom)) return p.text == side_run(ch, ch.bottom_left, ch.bottom_right, width);
    if (p.row > r.top && p.row < r.bottom && (p.column == r.left || p.column == r.right))
        return p.text == std::string(1, ch.vertical);
    return false;
}

::testing::AssertionResult has_frame(const Screen& screen, const CellRect& r, const FrameChars& ch) {
    if (r.right - r.left < 1 || r.bottom - r.top < 1)
        return ::testing::AssertionFailure() << "no frame " << rect_text(r);
    const int width = r.right - r.left + 1;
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
    for (int row = r.top + 1; row < r.bottom; ++row) {
        if (!find(r.left, row, side))
            return ::testing::AssertionFailure() << "frame " << rect_text(r) << ": no left side on row " << row;
        if (!find(r.right, row, side))
            return ::testing::AssertionFailure() << "frame " << rect_text(r) << ": no right side on row " << row;
    }
    return ::testing::AssertionSuccess();
}

bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Reads a number starting at text[i]; on success moves i past it.
std::optional<double> read_number(std::string_view text, size_t& i) {
    size_t j = i;
    bool negative = false;
    if (j < text.size() && text[j] == '-') {
        const bool leads = j == 0 || text[j - 1] == ' ' || text[j - 1] == '(' || text[j - 1] == '=';
        if (!leads) return std::nullopt;
        negative = true;
        ++j;
    }
    std::string digits;
    while (j < text.size()) {
        if (is_digit(text[j])) {
            digits += text[j++];
        } else if (text[j] == ',' && !digits.empty() && j + 3 < text.size() && is_digit(text[j + 1]) &&
                   is_digit(text[j + 2]) && is_digit(text[j + 3]) && (j + 4 >= text.size() || !is_digit(text[j + 4])) &&
                   digits.find('.') == std::string::npos) {
            ++j;  // a thousands separator
        } else if (text[j] == '.' && digits.find('.') == std::string::npos && j + 1 < text.size() &&
                   is_digit(text[j + 1])) {
            digits += text[j++];
        } else {
            break;
        }
    }
    if (digits.empty() || digits == ".") return std::nullopt;
    i = j;
    const double value = std::stod(digits.front() == '.' ? "0" + digits : digits);
    return negative ? -value : value;
}

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

}  // namespace

size_t widest_label(const TopicQuestion& q) {
    size_t w = q.question_item_label.size();
    for (std::string_view label : q.choices) w = std::max(w, label.size());
    w = std::max(w, q.assist_item_label.size());
    return std::max(w, q.exit_item_label.size());
}

TopicQuestion placed(const TopicQuestion& q) {
    TopicQuestion at = q;
    if (at.menu_x < 0) at.menu_x = int16_t(38 - int(widest_label(q)) / 2);
    if (at.menu_y < 0) at.menu_y = int16_t(11 - item_count(q) / 2);
    return at;
}

CellRect menu_area(const TopicQuestion& q) {
    const TopicQuestion at = placed(q);
    return {at.menu_x, at.menu_y, at.menu_x + int(widest_label(q)) + 4, at.menu_y + item_count(q) + 2};
}

::testing::AssertionResult menu_has_rect(const TopicQuestion& q, const CellRect& expected) {
    if (q.choices.size() != q.choice_count)
        return ::testing::AssertionFailure() << q.choices.size() << " labels for " << int(q.choice_count) << " choices";
    const int w = int(widest_label(q));
    const int n = item_count(q);
    const TopicQuestion at = placed(q);
    const int x = at.menu_x, y = at.menu_y;
    if (x < 1 || y < 1)
        return ::testing::AssertionFailure() << "menu at (" << x << ", " << y << ") is not placed";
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
    for (size_t a = 0; a < screen.size(); ++a) {
        for (size_t b = a + 1; b < screen.size(); ++b) {
            const ScreenText& p = screen[a];
            const ScreenText& r = screen[b];
            if (p.row != r.row) continue;
            const int first = std::max<int>(p.column, r.column);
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
        if (is_frame_piece(p, r, DOUBLE_LINE)) continue;
        const int last = p.column + int(p.text.size()) - 1;
        if (p.row <= r.top || p.row >= r.bottom || p.column <= r.left || last >= r.right)
            return ::testing::AssertionFailure() << where(p) << " is not inside the frame " << rect_text(r);
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult text_clear_of_menu(const Screen& screen, const TopicQuestion& q) {
    const CellRect area = menu_area(q);
    const std::string frame_chars{char(201), char(205), char(187), char(186), char(200), char(188),
                                  char(218), char(196), char(191), char(179), char(192), char(217)};
    const std::vector<std::string> rows = screen_rows(screen);
    for (int row = std::max(area.top, 1); row <= std::min(area.bottom, 25); ++row) {
        for (int column = std::max(area.left, 1); column <= std::min(area.right, 80); ++column) {
            const char c = rows[size_t(row - 1)][size_t(column - 1)];
            if (c != ' ' && frame_chars.find(c) == std::string::npos)
                return ::testing::AssertionFailure() << "\"" << rows[size_t(row - 1)] << "\": column " << column
                                                     << " of row " << row << " is under the menu " << rect_text(area);
        }
    }
    return ::testing::AssertionSuccess();
}

std::vector<std::string> screen_rows(const Screen& screen) {
    std::vector<std::string> rows(25, std::string(80, ' '));
    for (const ScreenText& p : screen) {
        if (p.row < 1 || p.row > 25) continue;
        for (size_t i = 0; i < p.text.size() && p.column - 1 + i < 80; ++i)
            rows[p.row - 1u][p.column - 1 + i] = p.text[i];
    }
    return rows;
}

std::string screen_row(const Screen& screen, int row) {
    std::string text = screen_rows(screen)[size_t(row - 1)];
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

int row_holding(const Screen& screen, std::string_view text) {
    const std::vector<std::string> rows = screen_rows(screen);
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].find(text) != std::string::npos) return int(i) + 1;
    return 0;
}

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
        const bool starts = i == 0 || !(is_digit(text[i - 1]) || text[i - 1] == '.');
        if (starts) {
            if (const auto value = read_number(text, i)) {
                numbers.push_back(*value);
                continue;
            }
        }
        ++i;
    }
    return numbers;
}

double label_value(std::string_view label) {
    size_t i = 0;
    while (i < label.size() && is_digit(label[i])) ++i;
    if (i == 0 || i >= label.size() || label[i] != '.') return NOT_A_NUMBER;
    ++i;
    while (i < label.size() && label[i] == ' ') ++i;
    if (const auto value = read_number(label, i)) return *value;
    return NOT_A_NUMBER;
}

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
