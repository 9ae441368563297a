// One flash card: question, reveal box, the right choice rewritten in black
// on the box's green, continue box.
#include "card_steps.h"
#include "flashcard.h"

#include "platform.h"
#include "popwin.h"

namespace {

// Shows one card in three steps that can also be called singly: question screen, reveal prompt,
// then the answer with its continue prompt. The steps share the console's current colours and the
// numbered menu items. They must therefore run in that order.
void draw_card_frame(const FlashCard& card) {
    Screen frame;
    add_double_frame(frame, card.frame_left, card.frame_top, card.frame_right, card.frame_bottom);
    write_pieces(frame);
}

}  // namespace

void write_card_question_screen(const FlashCard& card) {
    con_text_color(SCREEN_TEXT_COLOR);
    con_text_background(SCREEN_BACKGROUND_COLOR);
    con_clear();
    draw_card_frame(card);
    write_pieces(card.question_screen);
}

void write_answer_lines(const FlashCard& card) {
    // Only the text colour is set; the background stays as last left, so the green depends on the
    // reveal box having been shown just before.
    con_text_color(0);
    for (const ScreenText& line : card.answer_lines) {
        con_goto(line.column, line.row);
        con_write(line.text);
    }
}

void draw_flash_card_screen(const FlashCard& card) {
    sound_rise();
    write_card_question_screen(card);
}

void prompt_reveal_answer(const FlashCard& card) {
    set_menu_item(1, "Press any key to");
    set_menu_item(2, "reveal the answer");
    message_box(card.reveal_x, card.reveal_row);
}

void reveal_answer(const FlashCard& card) {
    sound_chime();
    // Written before the continue box, so the answer is already on screen when that prompt
    // appears.
    write_answer_lines(card);
    set_menu_item(1, "Press any key to continue");
    message_box(BOX_CENTERED, card.continue_row);
}

void show_flash_card(const FlashCard& card) {
    draw_flash_card_screen(card);
    prompt_reveal_answer(card);
    reveal_answer(card);
}
