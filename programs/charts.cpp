#include "platform/platform.h"
#include "topics/charts.h"

int main() {
    con_start();
    run_topic_module(charts_bank());
}
