// The princ1 bank: the first 25 cards on the exam's principles.
#pragma once

#include "flashcard.h"

const FlashCardModule& princ1_bank();
