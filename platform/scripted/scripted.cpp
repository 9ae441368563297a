// The scripted backend: the PC driven by a queued script, for tests.
#include "scripted.h"

#include <cstdio>
#include <cstring>
#include <deque>

namespace {

// Runs the console core from queued items instead of devices and records what comes out:
// snapshots, tones, bells and printer text. A test calls script_reset, queues input, hands its
// program to run_program and then reads the records. A blocking be_pump takes one item from the
// main queue, be_delay empties the other queue, and both feed the core through deliver. Everything
// shares the single object st, and its clock moves only by what be_delay adds. The run ends
// through exceptions that run_program turns into return codes.
struct Item {
    enum Kind { Key, Extended, Motion, Buttons, Break } kind;
    int a = 0, b = 0;
};

// Carries the exit code out of be_exit by unwinding the program's stack; a catch (...) inside the
// program would swallow it.
struct ProgramEnd {
    int code;
};
struct ScriptExhausted {};
struct BusyPolling {};

struct State {
    std::deque<Item> queue;
    std::deque<Item> during_wait;
    uint64_t now_ms = 0;
    std::vector<ToneEvent> tones;
    unsigned current_hz = 0;
    unsigned bells = 0;
    std::string paper;
    int printer_writes = 0;
    // Write numbers still due to fail, compared with printer_writes; each is erased once it has
    // been used.
    std::vector<int> failing_writes;
    bool refuse_open = false;
    int refused_opens_left = 0;
    bool printer_is_open = false;
    int printer_opens = 0;
    std::vector<int> replacing_writes;
    bool printer_detached = false;  // the open file is no longer the one the path names
    std::vector<Snapshot> snapshots;
    ScriptOptions options;
    int idle_polls = 0;
} st;

void deliver(const Item& item) {
    switch (item.kind) {
    case Item::Key: core_key(uint8_t(item.a)); break;
    case Item::Extended: core_extended_key(uint8_t(item.a)); break;
    case Item::Motion: core_mouse_motion(item.a, item.b); break;
    case Item::Buttons: core_mouse_buttons(item.a != 0, item.b != 0); break;
    case Item::Break: core_break(); break;
    }
}

void take_snapshot() {
    Snapshot s;
    // Copies all 4000 bytes (80 x 25 cells, character then attribute), so later drawing cannot
    // change an earlier snapshot.
    std::memcpy(s.page, core_active_page(), sizeof s.page);
    // The core counts columns and rows from 0, the tests from 1.
    s.cursor_column = core_cursor_column() + 1;
    s.cursor_row = core_cursor_row() + 1;
    s.at_ms = st.now_ms;
    st.snapshots.push_back(s);
}

}  // namespace

// ---- backend ----------------------------------------------------------------

void be_start() {
    core_set_video_mode(st.options.video_mode);
    core_set_mouse_vector(st.options.mouse);
}

// A program that asks for input without waiting this many times in a row,
// with no time passing between, is spinning: on a terminal it would burn
// the processor until input came.
constexpr int POLLS_WITHOUT_WAITING_ALLOWED = 64;

void be_pump(bool block) {
    if (!block) {
        // Calls 1 to 64 in a row pass and the 65th throws. Queued items are not delivered here, so
        // a program that only polls never sees them.
        if (++st.idle_polls > POLLS_WITHOUT_WAITING_ALLOWED) throw BusyPolling{};
        return;
    }
    st.idle_polls = 0;
    // Taken before the queue is checked, so the screen at the moment the script ran out is
    // recorded too.
    take_snapshot();
    if (st.queue.empty()) throw ScriptExhausted{};
    Item item = st.queue.front();
    st.queue.pop_front();
    deliver(item);
}

void be_flush() {}

void be_tone(unsigned hz) {
    st.current_hz = hz;
    st.tones.push_back({st.now_ms, hz});
}

void be_delay(unsigned ms) {
    st.idle_polls = 0;
    // One wait takes everything queued for it, before the clock advances: an item delivered in a
    // 100 ms wait begun at 500 still sees 500.
    while (!st.during_wait.empty()) {
        deliver(st.during_wait.front());
        st.during_wait.pop_front();
    }
    st.now_ms += ms;
}

void be_bell() { ++st.bells; }

bool be_printer_open() {
    ++st.printer_opens;
    // With refused_opens_left at 2, the first two opens fail and the third succeeds. The countdown
    // also runs while refuse_open is set, so those opens use it up as well.
    st.printer_is_open = !st.refuse_open && st.refused_opens_left == 0;
    // A new open reaches the file the path names now, so writes land in paper again, after
    // whatever it already holds.
    st.printer_detached = false;
    if (st.refused_opens_left > 0) --st.refused_opens_left;
    return st.printer_is_open;
}

bool be_printer_write(std::string_view bytes) {
    // Counted before the comparisons, which makes the first write number 1; failed writes count
    // too.
    ++st.printer_writes;
    for (auto it = st.failing_writes.begin(); it != st.failing_writes.end(); ++it)
        if (*it == st.printer_writes) {
            // The erase invalidates the iterator, so the loop must be left at once. Returning here
            // also skips the replacement check for this write number.
            st.failing_writes.erase(it);
            return false;
        }
    for (auto it = st.replacing_writes.begin(); it != st.replacing_writes.end(); ++it)
        if (*it == st.printer_writes) {
            st.replacing_writes.erase(it);
            // The path now names an empty file, so this write and later ones leave paper empty
            // until the next open.
            st.paper.clear();
            st.printer_detached = true;
            break;
        }
    if (!st.printer_detached) st.paper.append(bytes);  // else into the old file, out of sight
    return true;
}

bool be_printer_still_named() { return st.printer_is_open && !st.printer_detached; }

void be_printer_close() { st.printer_is_open = false; }

// Throwing never returns to the caller, just as a real exit would not, but keeps the test process
// alive.
void be_exit(int code) { throw ProgramEnd{code}; }

// ---- controls -----------------------------------------------------------------

void script_reset(const ScriptOptions& options) {
    // Drops queues, records and counters together, so the options have to be stored after it.
    // References handed out earlier, such as by script_tones, then show the emptied records.
    st = State{};
    st.options = options;
    core_reset();
    core_set_video_mode(options.video_mode);
    core_set_mouse_vector(options.mouse);
}

void script_key(uint8_t code) { st.queue.push_back({Item::Key, code}); }
void script_keys(std::string_view keys) {
    // The cast keeps codes above 127 positive where char is signed: byte 0x84 is queued as 132,
    // not -124.
    for (char c : keys) script_key(uint8_t(c));
}
void script_extended(uint8_t scan) { st.queue.push_back({Item::Extended, scan}); }
void script_mouse_move(int dx, int dy) { st.queue.push_back({Item::Motion, dx, dy}); }
void script_mouse_buttons(bool left, bool right) { st.queue.push_back({Item::Buttons, left, right}); }
void script_click_left() {
    script_mouse_buttons(true, false);
    script_mouse_buttons(false, false);
}
void script_click_right() {
    script_mouse_buttons(false, true);
    script_mouse_buttons(false, false);
}
void script_ctrl_break() { st.queue.push_back({Item::Break}); }
void script_key_during_next_wait(uint8_t code) { st.during_wait.push_back({Item::Key, code}); }
void script_extended_during_next_wait(uint8_t scan) { st.during_wait.push_back({Item::Extended, scan}); }
void script_ctrl_break_during_next_wait() { st.during_wait.push_back({Item::Break}); }
// Counts both queues; 0 after a run means that the program took all its input.
size_t script_pending_items() { return st.queue.size() + st.during_wait.size(); }

// Other exceptions pass through to the caller.
int run_program(const std::function<void()>& program) {
    try {
        con_start();
        program();
    } catch (const ProgramEnd& end) {
        return end.code;
    } catch (const ScriptExhausted&) {
        return -1;
    } catch (const BusyPolling&) {
        std::fprintf(stderr, "the program polled for input %d times in a row without waiting\n",
                     POLLS_WITHOUT_WAITING_ALLOWED + 1);
        return -3;
    }
    return -2;  // the program returned instead of ending
}

uint64_t script_now_ms() { return st.now_ms; }
const std::vector<ToneEvent>& script_tones() { return st.tones; }
unsigned script_bells() { return st.bells; }

void script_printer_fail_write(int n) { st.failing_writes.push_back(n); }
void script_printer_refuse_open(bool refuse) { st.refuse_open = refuse; }
void script_printer_refuse_first_opens(int n) { st.refused_opens_left = n; }
void script_printer_replace_file_at_write(int n) { st.replacing_writes.push_back(n); }
const std::string& script_printer_output() { return st.paper; }
int script_printer_opens() { return st.printer_opens; }

// Cells are two bytes, character first: column 3, row 2 gives (80 + 2) * 2 = 164, with its
// attribute at 165. Nothing checks the range, so keep to columns 1-80 and rows 1-25.
uint8_t cell_char(int column, int row) { return core_active_page()[((row - 1) * 80 + column - 1) * 2]; }
uint8_t cell_attr(int column, int row) { return core_active_page()[((row - 1) * 80 + column - 1) * 2 + 1]; }

std::string row_text(int row, int first_column, int last_column) {
    std::string s;
    for (int c = first_column; c <= last_column; ++c) s.push_back(char(cell_char(c, row)));
    return s;
}

int cursor_column() { return core_cursor_column() + 1; }
int cursor_row() { return core_cursor_row() + 1; }
bool cursor_visible() { return core_cursor_on_screen(); }

// Reads the saved page, where row_text reads the live one.
std::string Snapshot::text(int row, int first_column, int last_column) const {
    std::string s;
    for (int c = first_column; c <= last_column; ++c) s.push_back(char(char_at(c, row)));
    return s;
}

const std::vector<Snapshot>& script_snapshots() { return st.snapshots; }
