// The metrol bank: seven questions on metrology and test.
#pragma once

#include "topics/topic.h"

const TopicModule& metrol_bank();
