// The princ4 bank: the last 20 cards on the exam's principles, 71 to 90.
#pragma once

#include "flashcard.h"

const FlashCardModule& princ4_bank();
