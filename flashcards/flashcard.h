// Flash cards: the card record, the case study, a program's bank, and the
// operations that show them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "popwin.h"
#include "screen_text.h"

constexpr std::string_view ANSWER_MARK = "==>";
constexpr int DEFAULT_REVEAL_ROW = 15;
constexpr int DEFAULT_CONTINUE_ROW = 18;

// A scenario screen shared by case-study cards, drawn on light grey on blue.
struct CaseStudy {
    Screen screen;
};

// A card states only what differs from the usual one: a frame from row 2
// to row 24, the reveal box centred across at its usual row, the continue
// box at its usual row, no case study.
struct FlashCard {
    uint8_t number;
    uint8_t frame_left, frame_right;
    uint8_t frame_top = 2, frame_bottom = 24;
    Screen question_screen;         // everything inside the frame
    uint8_t choice_count;
    uint8_t right_choice;           // 0: no choice is right
    Screen answer_lines;            // written black on the box's green
    int16_t reveal_x = BOX_CENTERED;  // or a column
    int16_t reveal_row = DEFAULT_REVEAL_ROW;
    int16_t continue_row = DEFAULT_CONTINUE_ROW;
    const CaseStudy* case_study = nullptr;  // set only on case-study cards
};

struct FlashCardModule {
    std::string_view subtitle;
    std::vector<FlashCard> cards;
};

// Program frame.
[[noreturn]] void run_flash_card_module(const FlashCardModule& module);
void show_intro_box(std::string_view subtitle, std::string_view last_line, uint8_t box_color);

// One card, as one call or as its three steps.
void show_flash_card(const FlashCard& card);
void draw_flash_card_screen(const FlashCard& card);
void prompt_reveal_answer(const FlashCard& card);
void reveal_answer(const FlashCard& card);

// Case-study cards.
void show_case_study_card(const FlashCard& card);
void run_case_study_menu(const FlashCard& card);
void reveal_case_study_answer(const FlashCard& card);
