/*
 * Calls con_start, then runs the topic module on metrol_bank's result.
 */
#include "platform.h"
#include "metrol.h"

int main() {
    con_start();
    run_topic_module(metrol_bank());
}
