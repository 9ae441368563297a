/*
 * Calls con_start, then runs the flash-card module on princ2_bank's result.
 */
#include "flashcards/princ2.h"
#include "platform/platform.h"

int main() {
    con_start();
    run_flash_card_module(princ2_bank());
}
