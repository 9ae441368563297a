#include "closing/closing.h"
#include "platform/platform.h"

int main() { con_start(); run_closing(); }
