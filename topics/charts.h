// The charts bank: nine questions on control charts and acceptance sampling.
#pragma once

#include "topic.h"

const TopicModule& charts_bank();
