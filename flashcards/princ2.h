// The princ2 bank: exam principle cards 26 to 49.
#pragma once

#include "flashcard.h"

const FlashCardModule& princ2_bank();
