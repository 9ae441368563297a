// Case-study cards: the scenario first, then the question with a two-item
// menu that brings the scenario back or reveals the answer. The card ends
// only when the answer's continue box is closed with Enter.
#include "card_steps.h"
#include "flashcard.h"
#include "popwin.h"

namespace {
constexpr int16_t CASE_STUDY_CONTINUE_ROW = 18;
constexpr int16_t CASE_STUDY_MENU_ROW = 16;
}  // namespace

void show_case_study_card(const FlashCard& card) {
    write_screen(card.case_study->screen);
    set_menu_item(1, "Press any key to progress");
    message_box(50, 1);
    sound_rise();
    write_card_question_screen(card);
}

void reveal_case_study_answer(const FlashCard& card) {
    sound_chime();
    write_answer_lines(card);
    set_menu_item(1, "Press any key to continue");
    message_box(BOX_CENTERED, CASE_STUDY_CONTINUE_ROW);
}

void run_case_study_menu(const FlashCard& card) {
    menu_choice = 1;
    for (;;) {
        set_menu_item(1, "View the mini case study");
        set_menu_item(2, "Reveal the answer");
        pick_menu(BOX_CENTERED, CASE_STUDY_MENU_ROW);
        if (last_key == KEY_ENTER) {
            if (menu_choice == 1) show_case_study_card(card);
            if (menu_choice == 2) reveal_case_study_answer(card);
        }
        if (last_key == KEY_ENTER && menu_choice == 2) return;
    }
}
