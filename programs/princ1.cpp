/*
 * Calls con_start, then runs the flash-card module on princ1_bank's result.
 */
#include "princ1.h"
#include "platform.h"

int main() {
    con_start();
    run_flash_card_module(princ1_bank());
}
