// The terminal's description (terminfo) and the colour environment.
// Kept apart: the description's header defines macros with common names.
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "terminal_parts.h"

#include <term.h>  // last: its macros would rewrite the names above

namespace {

// Looks up terminal capabilities and turns them into the colour mode, mouse flag and key sequences
// that console_start takes. string_cap folds the two failure results of tigetstr, null and -1,
// into null, so query_capabilities needs a single test. The lookups work only between setupterm
// and del_curterm.
const char* string_cap(const char* name) {
    char* s = tigetstr(const_cast<char*>(name));
    if (s == nullptr || s == reinterpret_cast<char*>(-1)) return nullptr;
    return s;
}

// substr stops at the end of s, so a string shorter than the prefix simply compares unequal.
bool starts_with(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

}  // namespace

TerminalCapabilities query_capabilities() {
    TerminalCapabilities caps;
    const char* term_env = std::getenv("TERM");
    std::string_view term = term_env ? term_env : "";

    int err = 0;
    // Passing &err makes setupterm return on failure; with a null pointer there it would print a
    // message and end the process.
    if (term.empty() || setupterm(nullptr, STDOUT_FILENO, &err) != 0) {
        // Unknown terminal: no colour and no mouse is the safe reading.
        return caps;
    }

    caps.mode = color_mode_for(tigetnum(const_cast<char*>("colors")), std::getenv("COLORTERM"));

    // The name prefixes accept the mouse for these terminals even when their description has no
    // kmous.
    caps.mouse = string_cap("kmous") != nullptr || starts_with(term, "xterm") || starts_with(term, "tmux") ||
                 starts_with(term, "screen");

    struct Named {
        const char* cap;
        uint8_t scan;
    };
    static const Named KEYS[] = {
        {"kcuu1", SCAN_UP},     {"kcud1", SCAN_DOWN},      {"kcub1", SCAN_LEFT},      {"kcuf1", SCAN_RIGHT},
        {"khome", SCAN_HOME},   {"kend", SCAN_END},        {"kpp", SCAN_PGUP},        {"knp", SCAN_PGDN},
        {"kich1", SCAN_INS},    {"kdch1", SCAN_DEL},       {"kf1", SCAN_F1},          {"kf2", SCAN_F1 + 1},
        {"kf3", SCAN_F1 + 2},   {"kf4", SCAN_F1 + 3},      {"kf5", SCAN_F1 + 4},      {"kf6", SCAN_F1 + 5},
        {"kf7", SCAN_F1 + 6},   {"kf8", SCAN_F1 + 7},      {"kf9", SCAN_F1 + 8},      {"kf10", SCAN_F10},
        {"kf11", SCAN_F11},     {"kf12", SCAN_F12},
    };
    for (const Named& k : KEYS) {
        const char* s = string_cap(k.cap);
        // Takes only sequences of ESC plus at least one more byte. A lone control byte, such as
        // 0x7F for kdch1, could not be told from a typed key.
        if (s && s[0] == '\x1b' && s[1] != '\0') caps.keys.push_back({s, k.scan});
    }
    del_curterm(cur_term);
    return caps;
}
