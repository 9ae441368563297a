// Linked into each deliverable with its own value (1 or 2 ms).
#include "popwin/popwin.h"

extern const int SWEEP_MID_DELAY_MS = POPWIN_SWEEP_MID_DELAY_MS;
