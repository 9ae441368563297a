/*
 * Calls con_start, then runs the topic module on reliab_bank's result.
 */
#include "platform.h"
#include "reliab.h"

int main() {
    con_start();
    run_topic_module(reliab_bank());
}
