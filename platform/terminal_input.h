// What the terminal sends, turned into PC keyboard and mouse events.
//
// Pure: bytes in, events out, no I/O and no clock. The backend feeds it what
// it reads, and when a lone Esc (or another unfinished sequence) has waited
// long enough it calls input_timeout to settle it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class InputKind {
    Key,       // code: a code page 437 character (13 Enter, 27 Esc, 8 Backspace, ...)
    Extended,  // code: the PC scan code that follows the 0
    Mouse,     // column, row (1-based cells), left, right: the state after the report
    Break,     // Ctrl+C, where the terminal delivers it as a byte
};

struct InputEvent {
    InputKind kind;
    uint8_t code = 0;
    int column = 0, row = 0;
    bool left = false, right = false;
};

// A key string the terminal's description names (a function key that some
// terminal sends its own way), and the scan code it stands for.
struct KeySequence {
    std::string bytes;
    uint8_t scan;
};

struct InputDecoder {
    std::string pending;               // an unfinished sequence
    bool left = false, right = false;  // buttons as the last report left them
    std::vector<KeySequence> extra;    // checked before the built-in forms
};

// A lone Esc is taken as the Esc key once this long has passed without more.
constexpr int ESCAPE_WAIT_MS = 10;

// Decodes what it can; an unfinished tail stays in `pending`.
void input_feed(InputDecoder& decoder, std::string_view bytes, std::vector<InputEvent>& out);
// True while an unfinished sequence waits for more bytes.
bool input_waiting(const InputDecoder& decoder);
// No more bytes came in time: a lone Esc is the Esc key, Esc and one more
// byte are those two keys, anything longer that never finished is dropped.
void input_timeout(InputDecoder& decoder, std::vector<InputEvent>& out);
// Adds a terminal's own key string (ignored when empty or not led by Esc).
void input_add_sequence(InputDecoder& decoder, std::string_view bytes, uint8_t scan);
