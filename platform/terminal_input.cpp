// Terminal input decoding: keys in the xterm, VT220, rxvt and Linux console
// forms, UTF-8 text, and xterm mouse reports (SGR, and the old byte form).
#include "terminal_input.h"

#include "cp437.h"
#include "platform.h"

namespace {

constexpr char ESC = '\x1b';

enum class Parse { Done, NeedMore, Bad };

struct Step {
    Parse result;
    size_t length;  // bytes used (Done and Bad)
};

void key(std::vector<InputEvent>& out, uint8_t code) { out.push_back({InputKind::Key, code}); }
void extended(std::vector<InputEvent>& out, uint8_t scan) { out.push_back({InputKind::Extended, scan}); }

// The keys that end in a letter: arrows, Home, End and F1-F4 (SS3 or CSI,
// with or without modifier parameters, which are not told apart).
int scan_for_final(char final) {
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

// Reads up to three decimal parameters separated by ';'.
void parse_params(std::string_view p, int* values, int count, int& found) {
    found = 0;
    int v = 0;
    bool have = false;
    for (char c : p) {
        if (c >= '0' && c <= '9') {
            v = v * 10 + (c - '0');
            if (v > 100000) v = 100000;
            have = true;
        } else if (c == ';') {
            if (found < count) values[found] = have ? v : 0;
            ++found;
            v = 0;
            have = false;
        }
    }
    if (have || found > 0) {
        if (found < count) values[found] = have ? v : 0;
        ++found;
    }
}

void mouse_report(InputDecoder& d, std::vector<InputEvent>& out, int b, int x, int y, bool release) {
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
    e.column = x;
    e.row = y;
    e.left = d.left;
    e.right = d.right;
    out.push_back(e);
}

// CSI: ESC [ then parameters, intermediates and a final byte.
Step parse_csi(InputDecoder& d, std::string_view s, std::vector<InputEvent>& out) {
    // s starts with ESC [
    if (s.size() < 3) return {Parse::NeedMore, 0};
    char first = s[2];
    if (first == 'M') {  // old mouse form: three bytes, each 32 + value
        if (s.size() < 6) return {Parse::NeedMore, 0};
        int b = uint8_t(s[3]) - 32, x = uint8_t(s[4]) - 32, y = uint8_t(s[5]) - 32;
        mouse_report(d, out, b, x, y, false);
        return {Parse::Done, 6};
    }
    if (first == '[') {  // Linux console F1-F5: ESC [ [ A..E
        if (s.size() < 4) return {Parse::NeedMore, 0};
        char c = s[3];
        if (c >= 'A' && c <= 'E') extended(out, uint8_t(SCAN_F1 + (c - 'A')));
        return {Parse::Done, 4};
    }
    size_t i = 2;
    while (i < s.size() && uint8_t(s[i]) >= 0x30 && uint8_t(s[i]) <= 0x3F) ++i;
    while (i < s.size() && uint8_t(s[i]) >= 0x20 && uint8_t(s[i]) <= 0x2F) ++i;
    if (i == s.size()) return {Parse::NeedMore, 0};
    char final = s[i];
    if (uint8_t(final) < 0x40 || uint8_t(final) > 0x7E) return {Parse::Bad, i};
    std::string_view params = s.substr(2, i - 2);
    size_t length = i + 1;

    if (!params.empty() && params[0] == '<') {  // SGR mouse report
        if (final != 'M' && final != 'm') return {Parse::Done, length};
        int v[3] = {0, 0, 0}, found = 0;
        parse_params(params.substr(1), v, 3, found);
        if (found >= 3) mouse_report(d, out, v[0], v[1], v[2], final == 'm');
        return {Parse::Done, length};
    }
    if (!params.empty() && (params[0] == '?' || params[0] == '>' || params[0] == '=')) return {Parse::Done, length};

    if (final == '~') {
        int v[2] = {0, 0}, found = 0;
        parse_params(params, v, 2, found);
        int scan = found > 0 ? scan_for_tilde(v[0]) : -1;
        if (scan >= 0) extended(out, uint8_t(scan));
        return {Parse::Done, length};
    }
    int scan = scan_for_final(final);
    if (scan >= 0) extended(out, uint8_t(scan));
    return {Parse::Done, length};
}

// SS3: ESC O and one byte (application cursor keys, F1-F4, keypad Enter);
// a few terminals put modifier digits between.
Step parse_ss3(std::string_view s, std::vector<InputEvent>& out) {
    size_t i = 2;
    while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == ';')) ++i;
    if (i == s.size()) return {Parse::NeedMore, 0};
    char final = s[i];
    if (final == 'M') {
        key(out, 13);
    } else {
        int scan = scan_for_final(final);
        if (scan >= 0) extended(out, uint8_t(scan));
    }
    return {Parse::Done, i + 1};
}

// A sequence from the terminal's description: matched, a prefix of one, or neither.
Step parse_extra(const InputDecoder& d, std::string_view s, std::vector<InputEvent>& out) {
    bool prefix = false;
    for (const KeySequence& k : d.extra) {
        if (s.size() >= k.bytes.size()) {
            if (s.substr(0, k.bytes.size()) == k.bytes) {
                extended(out, k.scan);
                return {Parse::Done, k.bytes.size()};
            }
        } else if (std::string_view(k.bytes).substr(0, s.size()) == s) {
            prefix = true;
        }
    }
    return {prefix ? Parse::NeedMore : Parse::Bad, 0};
}

Step parse_escape(InputDecoder& d, std::string_view s, std::vector<InputEvent>& out) {
    Step extra = parse_extra(d, s, out);
    if (extra.result != Parse::Bad) return extra;
    if (s.size() < 2) return {Parse::NeedMore, 0};
    if (s[1] == '[') return parse_csi(d, s, out);
    if (s[1] == 'O') return parse_ss3(s, out);
    // Esc followed by anything else: the Esc key, and the rest on its own.
    key(out, 27);
    return {Parse::Done, 1};
}

size_t utf8_length(uint8_t lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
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

}  // namespace

void input_feed(InputDecoder& d, std::string_view bytes, std::vector<InputEvent>& out) {
    d.pending.append(bytes);
    std::string_view s = d.pending;
    size_t i = 0;
    while (i < s.size()) {
        uint8_t b = uint8_t(s[i]);
        std::string_view rest = s.substr(i);
        if (b == uint8_t(ESC)) {
            std::vector<InputEvent> events;
            Step step = parse_escape(d, rest, events);
            if (step.result == Parse::NeedMore) break;
            out.insert(out.end(), events.begin(), events.end());
            i += step.length > 0 ? step.length : 1;
            continue;
        }
        if (b >= 0x80) {
            size_t n = utf8_length(b);
            if (n == 0) {  // a stray continuation byte
                ++i;
                continue;
            }
            if (rest.size() < n) {
                bool valid = true;
                for (size_t k = 1; k < rest.size(); ++k)
                    if ((uint8_t(rest[k]) & 0xC0) != 0x80) valid = false;
                if (valid) break;
                ++i;
                continue;
            }
            char32_t c = b & (n == 2 ? 0x1F : n == 3 ? 0x0F : 0x07);
            bool valid = true;
            for (size_t k = 1; k < n; ++k) {
                uint8_t cont = uint8_t(rest[k]);
                if ((cont & 0xC0) != 0x80) valid = false;
                c = (c << 6) | (cont & 0x3F);
            }
            if (!valid) {
                ++i;
                continue;
            }
            int code = unicode_to_cp437(c);
            if (code >= 0x20) key(out, uint8_t(code));  // characters of page 437 only
            i += n;
            continue;
        }
        plain_byte(out, b);
        ++i;
    }
    d.pending.erase(0, i);
}

bool input_waiting(const InputDecoder& d) { return !d.pending.empty(); }

void input_timeout(InputDecoder& d, std::vector<InputEvent>& out) {
    const std::string& p = d.pending;
    if (p.size() == 1 && p[0] == ESC) {
        key(out, 27);
    } else if (p.size() == 2 && p[0] == ESC) {
        key(out, 27);
        plain_byte(out, uint8_t(p[1]));
    } else if (!p.empty()) {
        // Held back as the start of one of the description's keys that never
        // came: read it in the built-in forms, and drop what is still unfinished.
        InputDecoder plain;
        plain.left = d.left;
        plain.right = d.right;
        std::vector<InputEvent> events;
        input_feed(plain, p, events);
        d.left = plain.left;
        d.right = plain.right;
        out.insert(out.end(), events.begin(), events.end());
    }
    d.pending.clear();
}

void input_add_sequence(InputDecoder& d, std::string_view bytes, uint8_t scan) {
    if (bytes.size() < 2 || bytes[0] != ESC) return;
    for (const KeySequence& k : d.extra)
        if (k.bytes == bytes) return;
    d.extra.push_back({std::string(bytes), scan});
}
