/*
 * Calls con_start, then runs the flash-card module on princ4_bank's result.
 */
#include "princ4.h"
#include "platform.h"

int main() {
    con_start();
    run_flash_card_module(princ4_bank());
}
