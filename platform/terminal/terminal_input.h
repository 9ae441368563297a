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

// How far the decoder has come inside an unfinished sequence. The fields of
// a control sequence are kept as saturated numbers, so that one of any
// length is read in full without being stored.
struct InputProgress {
    uint8_t state = 0;
    bool cut = false;        // `pending` holds only the first bytes of it
    // UTF-8: continuation bytes still to come, the range of the next one, the code so far
    uint8_t need = 0, low = 0, high = 0;
    char32_t code = 0;
    // Control sequence: private marker, fields (';' seen), the first three values
    char marker = 0;
    bool any = false, digit = false, blank = false, intermediate = false, ignore = false;
    int separators = 0;
    int value[3] = {0, 0, 0};
};

// An unfinished sequence keeps at most this many of its bytes in `pending`.
constexpr size_t INPUT_PENDING_MAX = 256;

struct InputDecoder {
    std::string pending;               // an unfinished sequence (its first bytes when long)
    bool left = false, right = false;  // buttons as the last report left them
    std::vector<KeySequence> extra;    // checked before the built-in forms
    InputProgress at;
};

// A lone Esc is taken as the Esc key once this long has passed without more.
constexpr int ESCAPE_WAIT_MS = 10;

// Decodes what it can; an unfinished tail stays in `pending`.
void input_feed(InputDecoder& decoder, std::string_view bytes, std::vector<InputEvent>& out);
// True while an unfinished sequence waits for more bytes.
bool input_waiting(const InputDecoder& decoder);
// No more bytes came in time: a lone Esc is the Esc key, Esc and one more
// byte are those two keys, a terminal string that never ended is read as
// the keys it is made of (when not long), anything else unfinished is dropped.
void input_timeout(InputDecoder& decoder, std::vector<InputEvent>& out);
// Adds a terminal's own key string (ignored when empty, not led by Esc, or
// longer than INPUT_PENDING_MAX).
void input_add_sequence(InputDecoder& decoder, std::string_view bytes, uint8_t scan);
