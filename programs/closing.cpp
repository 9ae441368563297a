/*
 * Calls con_start first, then run_closing, which takes no bank.
 */
#include "closing.h"
#include "platform.h"

int main() { con_start(); run_closing(); }
