// The metrol bank: seven questions on metrology and test.
#pragma once

#include "topic.h"

const TopicModule& metrol_bank();
