#include "platform/platform.h"
#include "topics/qplan.h"

int main() {
    con_start();
    run_topic_module(qplan_bank());
}
