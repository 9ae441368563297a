// The probstat bank: nine questions on probability and statistics.
#pragma once

#include "topic.h"

const TopicModule& probstat_bank();
