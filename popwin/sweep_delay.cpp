// Built into each bank's library with its deliverable's wait (1 or 2 ms), so
// that the program and its tests link the same definition.
#include "popwin.h"

extern const int SWEEP_MID_DELAY_MS = POPWIN_SWEEP_MID_DELAY_MS;
