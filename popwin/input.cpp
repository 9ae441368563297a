// Keyboard and mouse folded into one stream of key codes. The mouse is used
// as a relative device: the pointer goes home before each wait, and a move
// counts once it leaves the dead zone.
#include "platform.h"
#include "popwin.h"

namespace {

// The references carry the registers both ways: their values go into the call, and what the driver
// returned replaces them.
void invoke_mouse_driver(uint16_t& function, uint16_t& buttons, uint16_t& x, uint16_t& y) {
    MouseRegisters regs{function, buttons, x, y};
    int33(regs);
    function = regs.ax;
    buttons = regs.bx;
    x = regs.cx;
    y = regs.dx;
}

void read_mouse_state() {
    read_mouse(popwin.last_mouse_x, popwin.last_mouse_y, popwin.left_button_down, popwin.right_button_down);
}

}  // namespace

bool is_mouse_present() {
    // A real-mode interrupt vector takes four bytes, the offset first and then the segment, each
    // low byte first.
    uint32_t vector = uint32_t(MOUSE_INTERRUPT) * 4;
    uint16_t offset = uint16_t(mem_peek(0, uint16_t(vector)) | (mem_peek(0, uint16_t(vector + 1)) << 8));
    uint16_t segment = uint16_t(mem_peek(0, uint16_t(vector + 2)) | (mem_peek(0, uint16_t(vector + 3)) << 8));
    // A zero vector has no handler, and one that starts with IRET returns at once, so both count
    // as no mouse.
    if (segment == 0 && offset == 0) return false;
    return mem_peek(segment, offset) != IRET_OPCODE;
}

void hide_mouse_pointer() {
    uint16_t function = 2, buttons = 0, x = 0, y = 0;
    invoke_mouse_driver(function, buttons, x, y);
}

// Bit 0 of the button word is the left button and bit 1 the right, so a value of 3 sets both.
void read_mouse(uint16_t& x, uint16_t& y, uint8_t& left, uint8_t& right) {
    uint16_t function = 3, buttons = 0;
    invoke_mouse_driver(function, buttons, x, y);
    left = (buttons & 1) ? 1 : 0;
    right = (buttons & 2) ? 1 : 0;
}

void set_mouse_position(uint16_t x, uint16_t y) {
    uint16_t function = 4, buttons = 0;
    invoke_mouse_driver(function, buttons, x, y);
}

// Goes by the flags of the last read: if both are 0 it returns without asking the driver.
void wait_mouse_release() {
    while (popwin.left_button_down || popwin.right_button_down) read_mouse_state();
}

// Waits until there is something to report, then both returns the code and leaves it in last_key.
// Without a mouse it is a plain keyboard read.
uint8_t get_key() {
    uint8_t code = 0;
    if (!is_mouse_present()) {
        code = kbd_read_key();
    } else {
        set_mouse_position(MOUSE_HOME_X, MOUSE_HOME_Y);
        // A button still held from the previous call would otherwise be reported a second time.
        wait_mouse_release();
        // Motion counts only past the dead zone: from home column 320, x = 328 is still at rest
        // and 329 is a move right.
        bool moved = false;
        bool key_waiting = false;
        for (;;) {
            read_mouse_state();
            // Later tests override earlier ones: on a diagonal the vertical
            // code wins.
            if (popwin.last_mouse_x > MOUSE_HOME_X + MOUSE_DEAD_ZONE) { code = KEY_MOUSE_RIGHT; moved = true; }
            if (popwin.last_mouse_x < MOUSE_HOME_X - MOUSE_DEAD_ZONE) { code = KEY_MOUSE_LEFT; moved = true; }
            if (popwin.last_mouse_y > MOUSE_HOME_Y + MOUSE_DEAD_ZONE) { code = KEY_MOUSE_DOWN; moved = true; }
            if (popwin.last_mouse_y < MOUSE_HOME_Y - MOUSE_DEAD_ZONE) { code = KEY_MOUSE_UP; moved = true; }
            key_waiting = kbd_key_pressed();
            if (popwin.left_button_down || popwin.right_button_down || moved || key_waiting) break;
        }
        // Later lines win here too: the right button over the left, either over motion, and a
        // waiting key over them all.
        if (popwin.left_button_down) code = KEY_MOUSE_BUTTON_LEFT;
        if (popwin.right_button_down) code = KEY_MOUSE_BUTTON_RIGHT;
        if (key_waiting) code = kbd_read_key();
    }
    popwin.last_key = code;
    return code;
}

// Ends with last_key at KEY_FLUSHED, so none of the discarded keys remains there as an answer.
void flush_input() {
    if (is_mouse_present()) wait_mouse_release();
    while (kbd_key_pressed()) popwin.last_key = kbd_read_key();
    popwin.last_key = KEY_FLUSHED;
}
