/*
 * Calls con_start, then runs the flash-card module on applic2_bank's result.
 */
#include "applic2.h"
#include "platform.h"

int main() {
    con_start();
    run_flash_card_module(applic2_bank());
}
