/*
 * Builds the answer rows as black-on-green pieces, with marked() overlaying its mark on the padded
 * copy that rewritten() takes from the question screen.
 */
#include "card_bank.h"

#include <string>

ScreenText answer_row(int column, int row, std::string_view text) {
    return piece(column, row, ANSWER_TEXT, ANSWER_BACKGROUND, text);
}

ScreenText rewritten(const Screen& shown, int column, int row) {
    std::string text;
    for (const ScreenText& p : shown) {
        // The first match in list order wins, even if another lies further left; the column test
        // keeps the blank count from going negative.
        if (p.row == row && p.column >= column) {
            text = std::string(size_t(p.column - column), ' ') + p.text;
            break;
        }
    }
    return {uint8_t(column), uint8_t(row), ANSWER_TEXT, ANSWER_BACKGROUND, text};
}

ScreenText marked(const Screen& shown, int column, int row, std::string_view mark) {
    ScreenText line = rewritten(shown, column, row);
    const size_t digit = line.text.find_first_not_of(' ');
    // Overwrites as many characters as the mark has, so the digit keeps its column; the size test
    // stops the unsigned subtraction wrapping.
    if (digit != std::string::npos && digit >= mark.size()) line.text.replace(digit - mark.size(), mark.size(), mark);
    return line;
}
