// Terminal input decoding: keys in the xterm, VT220, rxvt and Linux console
// forms, UTF-8 text, and xterm mouse reports (SGR, and the old byte form).
//
// Byte by byte, so that where a read happens to end makes no difference, and
// a sequence of any length costs no more memory than a short one. Control
// sequences and terminal strings are always taken whole; those the program
// has no use for are dropped, never typed.
#include "terminal_input.h"

#include <algorithm>

#include "cp437.h"
#include "platform.h"

namespace {

constexpr uint8_t ESC = 0x1b;
constexpr uint8_t BEL = 0x07;
// CSI in one byte. In UTF-8 it can only be a continuation byte, so where no
// character's lead byte stands before it, it is the terminal's CSI.
constexpr uint8_t CSI_BYTE = 0x9b;

constexpr int SATURATED = 1000000000;  // a field's value never grows past this
constexpr int MOUSE_BUTTON_MAX = 255;
constexpr int MOUSE_CELL_MAX = 65535;  // no terminal is wider or taller

enum State : uint8_t {
    GROUND,
    ESCAPE,      // Esc
    EXTRA,       // Esc and the start of one of the description's keys
    CSI,         // Esc [ (or the one byte), parameters and intermediates
    BRACKET,     // Esc [ [: the Linux console's F1-F5 follow
    BYTE_MOUSE,  // Esc [ M: the old report's three bytes follow
    SS3,         // Esc O
    STRING,      // Esc ] or Esc P: a terminal's string, up to BEL or Esc backslash
    STRING_ESC,  // an Esc inside it
    UTF8,        // a character's lead byte came
};

void key(std::vector<InputEvent>& out, uint8_t code) { out.push_back({InputKind::Key, code}); }
void extended(std::vector<InputEvent>& out, uint8_t scan) { out.push_back({InputKind::Extended, scan}); }

// The keys that end in a letter: arrows, Home, End and F1-F4 (SS3 or CSI,
// with or without modifier parameters, which are not told apart).
int scan_for_final(uint8_t final) {
    switch (final) {
    case 'A': return SCAN_UP;
    case 'B': return SCAN_DOWN;
    case 'C': return SCAN_RIGHT;
    case 'D': return SCAN_LEFT;
    case 'H': return SCAN_HOME;
    case 'F': return SCAN_END;
    case 'P': return SCAN_F1;
    case 'Q': return SCAN_F1 + 1;
    case 'R': return SCAN_F1 + 2;
    case 'S': return SCAN_F1 + 3;
    case 'Z': return 15;  // Shift+Tab
    default: return -1;
    }
}

// VT220 style: CSI n ~
int scan_for_tilde(int n) {
    switch (n) {
    case 1: case 7: return SCAN_HOME;
    case 2: return SCAN_INS;
    case 3: return SCAN_DEL;
    case 4: case 8: return SCAN_END;
    case 5: return SCAN_PGUP;
    case 6: return SCAN_PGDN;
    case 11: case 12: case 13: case 14: case 15: return SCAN_F1 + (n - 11);
    case 17: case 18: case 19: case 20: case 21: return SCAN_F1 + 5 + (n - 17);
    case 23: return SCAN_F11;
    case 24: return SCAN_F12;
    default: return -1;
    }
}

void plain_byte(std::vector<InputEvent>& out, uint8_t b) {
    switch (b) {
    case 0x03: out.push_back({InputKind::Break}); return;
    case 0x0A: case 0x0D: key(out, 13); return;
    case 0x7F: case 0x08: key(out, 8); return;
    case 0x00: return;  // Ctrl+Space: a 0 here would read as an extended key
    default: key(out, b); return;
    }
}

void begin(InputDecoder& d, State state, uint8_t b) {
    d.at = InputProgress{};
    d.at.state = state;
    d.pending.assign(1, char(b));
}

void keep(InputDecoder& d, uint8_t b) {
    if (d.pending.size() < INPUT_PENDING_MAX)
        d.pending.push_back(char(b));
    else
        d.at.cut = true;
}

void finish(InputDecoder& d) {
    d.at = InputProgress{};
    d.pending.clear();
}

// A report with a field out of range is wild and dropped whole; a cell
// beyond the screen is its edge.
void mouse_report(InputDecoder& d, std::vector<InputEvent>& out, int b, int x, int y, bool release) {
    if (b < 0 || b > MOUSE_BUTTON_MAX || x < 1 || x > MOUSE_CELL_MAX || y < 1 || y > MOUSE_CELL_MAX) return;
    if (b & 64) {
        // Wheel: only the position counts.
    } else if (b & 32) {
        // Motion: the low bits name a held button, 3 none.
        switch (b & 3) {
        case 0: d.left = true; break;
        case 2: d.right = true; break;
        case 3: d.left = d.right = false; break;
        default: break;
        }
    } else if (release) {
        if ((b & 3) == 0) d.left = false;
        if ((b & 3) == 2) d.right = false;
    } else {
        switch (b & 3) {
        case 0: d.left = true; break;
        case 2: d.right = true; break;
        case 3: d.left = d.right = false; break;  // the old form's release
        default: break;
        }
    }
    InputEvent e{InputKind::Mouse};
    e.column = std::min(x, SCREEN_COLUMNS);
    e.row = std::min(y, SCREEN_ROWS);
    e.left = d.left;
    e.right = d.right;
    out.push_back(e);
}

// A parameter byte (30-3F) of a control sequence.
void csi_parameter(InputProgress& p, uint8_t b) {
    bool first = !p.any && p.marker == 0;
    if (p.intermediate) {
        p.ignore = true;  // a parameter after an intermediate: malformed
    } else if (b >= '<') {
        if (first)
            p.marker = char(b);
        else
            p.ignore = true;
    } else if (b == ':') {
        p.any = true;
        p.ignore = true;  // sub-parameters: no key or report of ours has them
    } else if (b == ';') {
        p.any = true;
        if (!p.digit) p.blank = true;
        p.digit = false;
        if (p.separators < 255) ++p.separators;
    } else {
        p.any = true;
        p.digit = true;
        if (p.separators < 3) {
            int& v = p.value[p.separators];
            v = v >= SATURATED / 10 ? SATURATED : v * 10 + (b - '0');
        }
    }
}

void csi_final(InputDecoder& d, uint8_t final, std::vector<InputEvent>& out) {
    InputProgress p = d.at;
    bool bare = !p.any && p.marker == 0 && !p.intermediate;
    if (bare && final == '[') {
        d.at.state = BRACKET;
        return;
    }
    if (bare && final == 'M') {
        d.at.state = BYTE_MOUSE;
        d.at.need = 3;
        return;
    }
    finish(d);
    if (p.ignore || p.intermediate) return;
    if (p.marker == '<') {  // SGR mouse report: exactly three fields, none empty
        if ((final == 'M' || final == 'm') && p.separators == 2 && !p.blank && p.digit)
            mouse_report(d, out, p.value[0], p.value[1], p.value[2], final == 'm');
        return;
    }
    if (p.marker != 0 || p.separators > 1) return;  // answers to queries; no key has three fields
    int scan = final == '~' ? scan_for_tilde(p.value[0]) : scan_for_final(final);
    if (scan >= 0) extended(out, uint8_t(scan));
}

void feed(InputDecoder& d, uint8_t b, std::vector<InputEvent>& out, bool extras);

void feed_all(InputDecoder& d, std::string_view bytes, std::vector<InputEvent>& out, bool extras) {
    for (char c : bytes) feed(d, uint8_t(c), out, extras);
}

void ground(InputDecoder& d, uint8_t b, std::vector<InputEvent>& out, bool extras) {
    if (b == ESC) {
        begin(d, extras && !d.extra.empty() ? EXTRA : ESCAPE, b);
        return;
    }
    if (b == CSI_BYTE) {
        begin(d, CSI, b);
        return;
    }
    if (b < 0x80) {
        plain_byte(out, b);
        return;
    }
    // A UTF-8 lead byte, with the range its next byte must fall in (no
    // overlong forms, no surrogates, nothing past U+10FFFF).
    uint8_t need, low = 0x80, high = 0xBF;
    char32_t code;
    if (b >= 0xC2 && b <= 0xDF) {
        need = 1;
        code = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        need = 2;
        code = b & 0x0F;
        if (b == 0xE0) low = 0xA0;
        if (b == 0xED) high = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        need = 3;
        code = b & 0x07;
        if (b == 0xF0) low = 0x90;
        if (b == 0xF4) high = 0x8F;
    } else {
        return;  // a stray continuation byte, or one that starts no character
    }
    begin(d, UTF8, b);
    d.at.need = need;
    d.at.low = low;
    d.at.high = high;
    d.at.code = code;
}

void feed(InputDecoder& d, uint8_t b, std::vector<InputEvent>& out, bool extras) {
    InputProgress& p = d.at;
    switch (p.state) {
    case GROUND: ground(d, b, out, extras); return;

    case ESCAPE:
        if (b == '[' || b == 'O' || b == ']' || b == 'P') {
            keep(d, b);
            p.state = b == '[' ? CSI : b == 'O' ? SS3 : STRING;
            return;
        }
        // Esc followed by anything else: the Esc key, and the rest on its own.
        finish(d);
        key(out, 27);
        ground(d, b, out, extras);
        return;

    case EXTRA: {
        keep(d, b);  // never cut: no key string is longer than what is kept
        for (const KeySequence& k : d.extra)
            if (k.bytes == d.pending) {
                finish(d);
                extended(out, k.scan);
                return;
            }
        for (const KeySequence& k : d.extra)
            if (k.bytes.size() > d.pending.size() && k.bytes.compare(0, d.pending.size(), d.pending) == 0) return;
        // None of them: read the bytes again in the built-in forms.
        std::string bytes = std::move(d.pending);
        finish(d);
        feed(d, uint8_t(bytes[0]), out, false);
        feed_all(d, std::string_view(bytes).substr(1), out, extras);
        return;
    }

    case CSI:
        if (b >= 0x20 && b <= 0x7E) keep(d, b);
        if (b >= 0x30 && b <= 0x3F) {
            csi_parameter(p, b);
        } else if (b >= 0x20 && b <= 0x2F) {
            p.intermediate = true;
        } else if (b >= 0x40 && b <= 0x7E) {
            csi_final(d, b, out);
        } else {
            // Cut by a control or a byte of text: what came is dropped.
            finish(d);
            ground(d, b, out, extras);
        }
        return;

    case BRACKET:
        finish(d);
        if (b >= 'A' && b <= 'E')
            extended(out, uint8_t(SCAN_F1 + (b - 'A')));
        else
            ground(d, b, out, extras);  // Esc [ [ alone is a sequence of no use
        return;

    case BYTE_MOUSE: {
        keep(d, b);
        if (--p.need > 0) return;
        const std::string& s = d.pending;
        size_t n = s.size();
        int button = uint8_t(s[n - 3]) - 32, x = uint8_t(s[n - 2]) - 32, y = uint8_t(s[n - 1]) - 32;
        finish(d);
        mouse_report(d, out, button, x, y, false);
        return;
    }

    case SS3:
        // Application keys; a few terminals put modifier digits between.
        if ((b >= '0' && b <= '9') || b == ';') {
            keep(d, b);
            return;
        }
        finish(d);
        if (b < 0x20 || b > 0x7E) {
            ground(d, b, out, extras);
        } else if (b == 'M') {
            key(out, 13);
        } else {
            int scan = scan_for_final(b);
            if (scan >= 0) extended(out, uint8_t(scan));
        }
        return;

    case STRING:
        if (b == BEL) {
            finish(d);
            return;
        }
        keep(d, b);
        if (b == ESC) p.state = STRING_ESC;
        return;

    case STRING_ESC: {
        if (b == '\\') {
            finish(d);
            return;
        }
        // No proper end: not a terminal's string but keys, read as typed;
        // unless it grew too long to have been typed.
        std::string typed = std::move(d.pending);
        bool cut = p.cut;
        finish(d);
        if (!cut) {
            typed.pop_back();  // the Esc, read below
            key(out, 27);
            feed_all(d, std::string_view(typed).substr(1), out, extras);
        }
        feed(d, ESC, out, extras);
        feed(d, b, out, extras);
        return;
    }

    case UTF8:
        if (b < p.low || b > p.high) {
            finish(d);  // cut short: what came is no character
            ground(d, b, out, extras);
            return;
        }
        keep(d, b);
        p.code = (p.code << 6) | (b & 0x3F);
        p.low = 0x80;
        p.high = 0xBF;
        if (--p.need == 0) {
            int code = unicode_to_cp437(p.code);
            finish(d);
            if (code >= 0x20) key(out, uint8_t(code));  // characters of page 437 only
        }
        return;

    default: finish(d); return;
    }
}

}  // namespace

void input_feed(InputDecoder& d, std::string_view bytes, std::vector<InputEvent>& out) {
    feed_all(d, bytes, out, true);
}

bool input_waiting(const InputDecoder& d) { return !d.pending.empty(); }

void input_timeout(InputDecoder& d, std::vector<InputEvent>& out) {
    const std::string p = d.pending;  // a copy: finish clears it, and the rest may refill it
    InputProgress at = d.at;
    finish(d);
    // Half a character, the one-byte CSI and anything too long to keep are dropped.
    if (p.empty() || uint8_t(p[0]) != ESC || at.cut) return;
    switch (at.state) {
    case ESCAPE: key(out, 27); return;
    case CSI:
    case SS3:
        if (p.size() == 2) {
            key(out, 27);
            plain_byte(out, uint8_t(p[1]));
        }
        return;
    case STRING:
    case STRING_ESC:
        key(out, 27);
        feed_all(d, std::string_view(p).substr(1), out, false);
        input_timeout(d, out);
        return;
    case EXTRA:
        // Held back as the start of one of the description's keys that never
        // came: read it in the built-in forms.
        feed_all(d, p, out, false);
        input_timeout(d, out);
        return;
    default: return;
    }
}

void input_add_sequence(InputDecoder& d, std::string_view bytes, uint8_t scan) {
    if (bytes.size() < 2 || bytes.size() > INPUT_PENDING_MAX || uint8_t(bytes[0]) != ESC) return;
    for (const KeySequence& k : d.extra)
        if (k.bytes == bytes) return;
    d.extra.push_back({std::string(bytes), scan});
}
