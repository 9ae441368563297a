// The run of a flash-card program, and the introductory box that every
// module program shows over the title frame.
#include "flashcard.h"

#include "popwin.h"

void show_intro_box(std::string_view subtitle, std::string_view last_line, uint8_t box_color) {
    set_menu_item(1, "The Tarvo");
    set_menu_item(2, "Sorvane");
    set_menu_item(3, "Review");
    set_menu_item(4, "");
    set_menu_item(5, subtitle);
    set_menu_item(6, last_line);
    box_background = box_color;
    center_lines = 1;
    message_box(BOX_CENTERED, BOX_CENTERED);
    center_lines = 0;
    box_background = 2;
}

void run_flash_card_module(const FlashCardModule& module) {
    popwin_init();
    draw_title_frame(MODULE_PROMPT);
    show_intro_box(module.subtitle, "Flash Card Module", 14);
    for (const FlashCard& card : module.cards) {
        if (card.case_study) {
            show_case_study_card(card);
            run_case_study_menu(card);
        } else {
            show_flash_card(card);
        }
    }
    close_down();
}
