#include "platform/platform.h"
#include "topics/reliab.h"

int main() {
    con_start();
    run_topic_module(reliab_bank());
}
