/*
 * Calls con_start, then runs the topic module on probstat_bank's result.
 */
#include "platform.h"
#include "probstat.h"

int main() {
    con_start();
    run_topic_module(probstat_bank());
}
