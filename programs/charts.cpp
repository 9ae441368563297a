/*
 * Calls con_start, then runs the topic module on charts_bank's result.
 */
#include "platform.h"
#include "charts.h"

int main() {
    con_start();
    run_topic_module(charts_bank());
}
