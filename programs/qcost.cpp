#include "platform/platform.h"
#include "topics/qcost.h"

int main() {
    con_start();
    run_topic_module(qcost_bank());
}
