// The applic2 bank: exam application cards 21 to 40, with the mini case
// study that cards 23 to 25 rest on.
#pragma once

#include "flashcard.h"

const FlashCardModule& applic2_bank();
