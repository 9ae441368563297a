// The "That is Correct !" box of the topic programs. Each program links one:
// this one, or its own where it fills the box in another order.
#include "popwin.h"
#include "topic.h"

void show_correct_box() {
    sound_chime();
    set_menu_item(1, "");
    set_menu_item(2, "That is Correct !");
    set_menu_item(3, "");
    set_menu_item(4, "Press Enter to Continue");
    set_menu_item(5, "");
    box_background = 4;
    center_lines = 1;
    message_box(BOX_CENTERED, BOX_CENTERED);
    box_background = 2;
    center_lines = 0;
}
