/*
 * Calls con_start, then runs the topic module on qaudit_bank's result.
 */
#include "platform.h"
#include "qaudit.h"

int main() {
    con_start();
    run_topic_module(qaudit_bank());
}
