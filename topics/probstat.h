// The probstat bank: nine questions on probability and statistics.
#pragma once

#include "topics/topic.h"

const TopicModule& probstat_bank();
