// The qcost bank: nine questions on the cost of quality.
#pragma once

#include "topics/topic.h"

const TopicModule& qcost_bank();
