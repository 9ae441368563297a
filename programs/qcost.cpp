/*
 * Calls con_start, then runs the topic module on qcost_bank's result.
 */
#include "platform.h"
#include "qcost.h"

int main() {
    con_start();
    run_topic_module(qcost_bank());
}
