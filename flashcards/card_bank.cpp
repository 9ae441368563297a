#include "card_bank.h"

#include <algorithm>
#include <string>
#include <utility>

#include "popwin/popwin.h"

Screen rewrite_rows(int start_column, int first_row, std::string_view rows) {
    Screen lines = pieces_from_picture(first_row, rows);
    for (ScreenText& line : lines) {
        line.text.insert(0, size_t(std::max(0, line.column - start_column)), ' ');
        line.column = uint8_t(start_column);
        line.text_color = ANSWER_TEXT;
        line.background_color = ANSWER_BACKGROUND;
    }
    return lines;
}

ScreenText answer_row(int column, int row, std::string_view text) {
    return piece(column, row, ANSWER_TEXT, ANSWER_BACKGROUND, text);
}

ScreenText rewritten(const Screen& shown, int column, int row) {
    std::string text;
    for (const ScreenText& p : shown) {
        if (p.row == row && p.column >= column) {
            text = std::string(size_t(p.column - column), ' ') + p.text;
            break;
        }
    }
    return {uint8_t(column), uint8_t(row), ANSWER_TEXT, ANSWER_BACKGROUND, text};
}

ScreenText marked(const Screen& shown, int column, int row) {
    ScreenText line = rewritten(shown, column, row);
    const size_t digit = line.text.find_first_not_of(' ');
    if (digit != std::string::npos && digit >= ANSWER_MARK.size())
        line.text.replace(digit - ANSWER_MARK.size(), ANSWER_MARK.size(), ANSWER_MARK);
    return line;
}

FlashCard plain_card(uint8_t number, uint8_t frame_left, uint8_t frame_right, Screen question,
                     uint8_t choice_count, uint8_t right_choice, Screen answer_lines, int16_t reveal_row,
                     int16_t continue_row) {
    return {.number = number,
            .frame_left = frame_left, .frame_right = frame_right, .frame_top = 2, .frame_bottom = 24,
            .question_screen = std::move(question),
            .choice_count = choice_count,
            .right_choice = right_choice,
            .answer_lines = std::move(answer_lines),
            .reveal_x = BOX_CENTERED, .reveal_row = reveal_row, .continue_row = continue_row,
            .case_study = nullptr};
}
