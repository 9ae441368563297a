/*
 * Calls con_start, then runs the topic module on doe_bank's result.
 */
#include "platform.h"
#include "doe.h"

int main() {
    con_start();
    run_topic_module(doe_bank());
}
