// The library's waits on the scripted PC: a wait for a button's release with
// a key typed meanwhile, Ctrl+Break in each wait, and a sound cut short by
// Ctrl+Break. The scripted backend fails a run that polls without waiting.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform.h"
#include "scripted.h"
#include "popwin.h"

namespace {

constexpr int BUSY_POLLING = -3;

int run(const std::function<void()>& body) {
    return run_program([&] {
        con_start();
        body();
        pc_exit(0);
    });
}

// Reads the mouse until the scripted press has come.
void press_seen() {
    uint16_t x, y;
    for (int i = 0; i < 5 && !popwin.left_button_down; ++i)
        read_mouse(x, y, popwin.left_button_down, popwin.right_button_down);
}

// A button held while a key is typed: the wait for the release blocks
// (a busy poll fails the run) and ends with the release, or with Ctrl+Break.
TEST(InputWait, ReleaseWaitWithKeyTypedBlocksAndEndsOnReleaseOrBreak) {
    struct Case {
        bool break_while_held;
        int exit_code;
    };
    for (const Case& c : {Case{false, 0}, Case{true, 255}}) {
        SCOPED_TRACE(c.break_while_held);
        script_reset();
        script_mouse_buttons(true, false);
        script_key('x');
        if (c.break_while_held) script_ctrl_break();
        script_mouse_buttons(false, false);
        script_key('q');
        std::vector<int> got;
        EXPECT_EQ(run([&] {
                      press_seen();
                      got.push_back(popwin.left_button_down);
                      flush_input();
                      got.push_back(popwin.left_button_down);
                      got.push_back(get_key());
                  }),
                  c.exit_code);
        if (c.break_while_held) {
            EXPECT_EQ(got, (std::vector<int>{1}));
            EXPECT_EQ(row_text(1, 1, 2), "^C");
        } else {
            // The key typed while the button was held is discarded with the rest.
            EXPECT_EQ(got, (std::vector<int>{1, 0, 'q'}));
        }
    }
}

// Ctrl+Break ends every wait of the library with 255: a key with no mouse,
// the mouse's stillness, a button's release, a line read.
TEST(InputWait, BreakEndsEveryWait) {
    struct Case {
        const char* wait;
        MouseVector mouse;
        bool press_first;
        std::function<void()> body;
    };
    const Case cases[] = {
        {"key", MouseVector::Null, false, [] { get_key(); }},
        {"mouse stillness", MouseVector::Driver, false, [] { get_key(); }},
        {"release", MouseVector::Driver, true, [] { get_key(); }},
        {"line", MouseVector::Driver, false, [] { con_read_line(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wait);
        ScriptOptions o;
        o.mouse = c.mouse;
        script_reset(o);
        if (c.press_first) script_mouse_buttons(true, false);
        script_mouse_move(1, 0);  // small enough to stay in the dead zone
        script_ctrl_break();
        script_key('q');
        EXPECT_EQ(run([&] {
                      if (c.press_first) press_seen();
                      c.body();
                  }),
                  255);
        EXPECT_EQ(script_pending_items(), 1u);  // the key after the break is never read
    }
}

// A sound of many steps with Ctrl+Break pressed in its first step: the rest
// of its waits do not hold up the end.
TEST(InputWait, BreakDuringSoundEndsWithoutTheRestOfTheSound) {
    script_reset();
    script_ctrl_break_during_next_wait();
    EXPECT_EQ(run([] {
                  for (int i = 0; i < 50; ++i) {
                      spk_sound(unsigned(200 + 10 * i));
                      clk_delay(20);
                  }
                  spk_nosound();
                  con_write("done");
              }),
              255);
    EXPECT_EQ(script_now_ms(), 20u);
    EXPECT_EQ(row_text(1, 1, 2), "^C");
}

// A loop that asks for input without ever waiting fails the run clearly
// instead of hanging it.
TEST(InputWait, PollingWithoutWaitingFailsTheRun) {
    script_reset();
    script_key('q');
    EXPECT_EQ(run([] {
                  while (!kbd_key_pressed()) {
                  }
              }),
              BUSY_POLLING);
    EXPECT_EQ(script_pending_items(), 1u);
}

}  // namespace
