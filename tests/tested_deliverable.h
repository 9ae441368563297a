// The deliverable whose bank a test binary links.
#pragma once

extern const char TESTED_DELIVERABLE[];
