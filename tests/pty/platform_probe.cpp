// A small program on the terminal backend for the pseudo-terminal tests and
// the benchmarks. Its first argument says what it does:
//   keys   a colour and character chart, then every key and mouse change
//          shown as the PC sees it; q ends it (exit 0)
//   box    the title frame with a message box over it; a key closes the box,
//          the next key ends the program
//   menu   the title frame with a three-item pick menu; Enter ends
//   sound  a tone of 1.5 s, then "done" and a wait for a key
//   crash  a fault (a write to an address nobody owns) after a key
//   timing after a key, how long the four sounds and a run of 1 ms waits
//          take, measured on the clock; then a wait for a key
#include <sys/resource.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "screen_text.h"
#include "cp437.h"
#include "platform.h"
#include "popwin.h"

namespace {

void write_at(int x, int y, uint8_t attr, const std::string& s) {
    con_text_color(attr & 0x8F);
    con_text_background((attr >> 4) & 7);
    con_goto(x, y);
    con_write(s);
}

bool mouse_driver_present() {
    uint16_t off = uint16_t(mem_peek(0, MOUSE_INTERRUPT * 4) | (mem_peek(0, MOUSE_INTERRUPT * 4 + 1) << 8));
    uint16_t seg = uint16_t(mem_peek(0, MOUSE_INTERRUPT * 4 + 2) | (mem_peek(0, MOUSE_INTERRUPT * 4 + 3) << 8));
    return (seg || off) && mem_peek(seg, off) != IRET_OPCODE;
}

[[noreturn]] void keys() {
    con_text_color(7);
    con_text_background(0);
    con_clear();
    // Row 1: the eight backgrounds; row 2: the sixteen text colours on black.
    for (int c = 0; c < 8; ++c) write_at(1 + c, 1, uint8_t((c << 4) | 15), "#");
    for (int c = 0; c < 16; ++c) write_at(1 + c, 2, uint8_t(c), "X");
    write_at(1, 3, 0x07, cp437("╔═╗║╚╝┌─┐│└┘░▒▓█ é½ß"));
    write_at(1, 4, 0x9E, "B");       // yellow on blue, blinking
    write_at(3, 4, 0x70, "R");       // black on light grey
    write_at(5, 4, 0x01, "U");       // blue on black
    write_at(7, 4, 0x0F, "W");       // white on black
    char line[80];
    std::snprintf(line, sizeof line, "mode %d mouse %d", mem_peek(BIOS_DATA_SEGMENT, BIOS_VIDEO_MODE_OFFSET),
                  mouse_driver_present() ? 1 : 0);
    write_at(1, 5, 0x07, line);
    con_goto(1, 7);

    bool mouse = mouse_driver_present();
    int events = 0;
    uint16_t last_x = 0xFFFF, last_y = 0xFFFF, last_b = 0xFFFF;
    for (;;) {
        // With a driver, keyboard and mouse are polled in turn (the driver's
        // reading waits when nothing changed); without one the key read blocks.
        if (!mouse || kbd_key_pressed()) {
            uint8_t k = kbd_read_key();
            if (k == 'q') break;
            if (k == 0)
                std::snprintf(line, sizeof line, "key 0 %-30d", kbd_read_key());
            else
                std::snprintf(line, sizeof line, "key %-32d", k);
        } else {
            MouseRegisters r{3, 0, 0, 0};
            int33(r);
            if (r.cx == last_x && r.dx == last_y && r.bx == last_b) continue;
            last_x = r.cx;
            last_y = r.dx;
            last_b = r.bx;
            std::snprintf(line, sizeof line, "mouse %d,%d buttons %-20d", r.cx, r.dx, r.bx);
        }
        ++events;
        write_at(1, 7, 0x07, line);
        std::snprintf(line, sizeof line, "events %d", events);
        write_at(1, 8, 0x07, line);
    }
    con_text_color(15);
    con_text_background(0);
    con_clear();
    pc_exit(0);
}

[[noreturn]] void crash() {
    con_text_color(7);
    con_text_background(1);
    con_clear();
    con_write("about to fail");
    kbd_read_key();
    // An address no program owns (not null, which a sanitizer reports first).
    volatile uintptr_t nowhere = 16;
    *reinterpret_cast<volatile int*>(nowhere) = 1;
    pc_exit(0);
}

[[noreturn]] void box() {
    popwin_init();
    draw_title_frame(MODULE_PROMPT);
    set_menu_item(1, "Probe box");
    set_menu_item(2, "over the title frame");
    message_box(BOX_CENTERED, BOX_CENTERED);
    // Which key closed the box, on the frame's empty row 23.
    con_goto(4, 23);
    con_write("closed by " + std::to_string(last_key));
    con_goto(80, 25);
    kbd_read_key();
    close_down();
}

[[noreturn]] void menu() {
    popwin_init();
    draw_title_frame(MODULE_PROMPT);
    menu_choice = 1;
    do {
        set_menu_item(1, "1. First item");
        set_menu_item(2, "2. Second item");
        set_menu_item(3, "3. Third item");
        pick_menu(BOX_CENTERED, BOX_CENTERED);
    } while (last_key != KEY_ENTER);
    close_down();
}

[[noreturn]] void sound() {
    con_text_color(7);
    con_text_background(1);
    con_clear();
    con_goto(1, 1);
    con_write("sounding");
    spk_sound(440);
    clk_delay(1500);
    spk_nosound();
    con_goto(1, 2);
    con_write("done");
    kbd_read_key();
    pc_exit(0);
}

double now_ms() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

[[noreturn]] void timing() {
    popwin_init();
    con_goto(1, 1);
    con_write("timing: press a key");
    kbd_read_key();  // as in the programs, a wait for input comes before the first sound
    struct Effect {
        const char* name;
        void (*play)();
    } effects[] = {{"rise", sound_rise}, {"fall", sound_fall}, {"chime", sound_chime}, {"click", sound_click}};
    int row = 2;
    char line[80];
    for (const Effect& e : effects) {
        double t0 = now_ms();
        e.play();
        std::snprintf(line, sizeof line, "%s %.2f ms", e.name, now_ms() - t0);
        con_goto(1, row++);
        con_write(line);
    }
    double worst = 0, t0 = now_ms();
    for (int i = 0; i < 100; ++i) {
        double a = now_ms();
        clk_delay(1);
        double late = now_ms() - a - 1.0;
        if (late > worst) worst = late;
    }
    std::snprintf(line, sizeof line, "waits 100x1 %.2f ms worst +%.3f ms", now_ms() - t0, worst);
    con_goto(1, row++);
    con_write(line);
    con_goto(1, row);
    con_write("measured");
    kbd_read_key();
    close_down();
}

}  // namespace

int main(int argc, char** argv) {
    // The tests end it with fatal signals on purpose: no core files.
    rlimit no_core{0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
    con_start();
    const char* what = argc > 1 ? argv[1] : "keys";
    if (std::strcmp(what, "box") == 0) box();
    if (std::strcmp(what, "menu") == 0) menu();
    if (std::strcmp(what, "sound") == 0) sound();
    if (std::strcmp(what, "timing") == 0) timing();
    if (std::strcmp(what, "crash") == 0) crash();
    keys();
}
