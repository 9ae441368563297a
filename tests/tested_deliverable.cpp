// Compiled into each bank's test with the name of its deliverable.
#include "tested_deliverable.h"

extern const char TESTED_DELIVERABLE[] = TESTED_DELIVERABLE_NAME;
