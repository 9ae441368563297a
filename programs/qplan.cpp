/*
 * Calls con_start, then runs the topic module on qplan_bank's result.
 */
#include "platform.h"
#include "qplan.h"

int main() {
    con_start();
    run_topic_module(qplan_bank());
}
