// The "That is Correct !" box of the topic programs. Each program links one:
// this one, or its own where it fills the box in another order.
#include "popwin/popwin.h"
#include "topic.h"

void show_correct_box() {
    sound_chime();
    menu_items[1] = "";
    menu_items[2] = "That is Correct !";
    menu_items[3] = "";
    menu_items[4] = "Press Enter to Continue";
    menu_items[5] = "";
    box_background = 4;
    center_lines = 1;
    message_box(BOX_CENTERED, BOX_CENTERED);
    box_background = 2;
    center_lines = 0;
}
