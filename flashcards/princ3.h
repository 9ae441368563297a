// The princ3 bank: exam principle cards 50 to 70.
#pragma once

#include "flashcard.h"

const FlashCardModule& princ3_bank();
