// The screen: the picture sent to the terminal, the terminal's size, and
// the notice shown instead of the picture while the terminal is too small.
#include <sys/ioctl.h>

#include <cstdio>
#include <cstring>

#include "backend.h"
#include "platform.h"
#include "console_parts.h"

namespace {

using Words = std::vector<std::string>;

// Fills lines of at most `width` columns word by word; a word wider than
// that is cut. `cut` tells whether anything was.
std::vector<std::string> wrap(const Words& words, size_t width, bool& cut) {
    std::vector<std::string> lines;
    std::string line;
    cut = false;
    for (const std::string& w : words) {
        if (!line.empty() && line.size() + 1 + w.size() <= width) {
            line += ' ';
            line += w;
            continue;
        }
        if (!line.empty()) lines.push_back(line);
        line = w;
        if (line.size() > width) {
            line.resize(width);
            cut = true;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

void show_small_notice() {
    std::string out = "\x1b[?25l\x1b[0m\x1b[2J";
    std::vector<std::string> lines = small_notice_lines(term.columns, term.rows);
    for (size_t i = 0; i < lines.size(); ++i) {
        out += "\x1b[" + std::to_string(i + 1) + ";1H";
        out += lines[i];
    }
    put(out);
    last_cursor_visible = 0;
    term.small_notice_shown = true;
}

}  // namespace

std::vector<std::string> small_notice_lines(int columns, int rows) {
    char need[32], now[32];
    std::snprintf(need, sizeof need, "%d x %d", SCREEN_COLUMNS, SCREEN_ROWS);
    std::snprintf(now, sizeof now, "%d x %d", columns, rows);
    // The sizes are never split; the longer wording where it fits.
    const Words texts[] = {
        {"Please", "make", "the", "terminal", "at", "least", need, "(it", "is", now, "now)."},
        {"Needs", std::string(need) + ",", "is", std::string(now) + "."},
    };
    size_t width = columns > 0 ? size_t(columns) : 1;
    size_t height = rows > 0 ? size_t(rows) : 1;
    std::vector<std::string> lines;
    for (const Words& text : texts) {
        bool cut = false;
        lines = wrap(text, width, cut);
        if (!cut && lines.size() <= height) return lines;
    }
    if (lines.size() > height) lines.resize(height);
    return lines;
}

void query_size() {
    winsize ws{};
    if (ioctl(term.out, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
        term.rows = ws.ws_row;
        term.columns = ws.ws_col;
    } else {
        term.rows = SCREEN_ROWS;
        term.columns = SCREEN_COLUMNS;
    }
    term.too_small = term.rows < SCREEN_ROWS || term.columns < SCREEN_COLUMNS;
    term.small_notice_shown = false;  // the notice tells the size
    term.shown_valid = false;         // a resized terminal is drawn anew
}

bool take_notices() {
    bool redraw = false;
    if (resized) {
        resized = 0;
        query_size();
        redraw = true;
    }
    if (resumed) {
        resumed = 0;
        query_size();
        core_forget_mouse_cell();  // the mouse moved unseen meanwhile
        redraw = true;
    }
    return redraw;
}

void be_flush() {
    if (!term.started) return;
    take_notices();
    if (term.too_small) {
        if (!term.small_notice_shown) show_small_notice();
        return;
    }
    TerminalPicture now;
    std::memcpy(now.page, core_active_page(), sizeof now.page);
    now.cursor_visible = core_cursor_on_screen();
    now.cursor_column = now.cursor_visible ? core_cursor_column() : 0;
    now.cursor_row = now.cursor_visible ? core_cursor_row() : 0;
    std::string out = render_update(term.shown_valid ? &term.shown : nullptr, now, term.mode);
    if (!out.empty()) put(out);
    term.shown = now;
    term.shown_valid = true;
    last_cursor_visible = now.cursor_visible ? 1 : 0;
}

void be_bell() { put_c("\a"); }
