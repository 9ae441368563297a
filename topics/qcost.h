// The qcost bank: nine questions on the cost of quality.
#pragma once

#include "topic.h"

const TopicModule& qcost_bank();
