// The applic1 bank: exam application cards 1 to 20.
#pragma once

#include "flashcard.h"

const FlashCardModule& applic1_bank();
