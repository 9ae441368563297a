// The doe bank: nine questions on the design of experiments.
#pragma once

#include "topic.h"

const TopicModule& doe_bank();
