// Steps shared by the plain and the case-study card.
#pragma once

#include "flashcard.h"

// Clears light grey on blue, writes the frame and the pieces inside it.
void write_card_question_screen(const FlashCard& card);
// Writes the rewrite in black, on the background the last box left.
void write_answer_lines(const FlashCard& card);
