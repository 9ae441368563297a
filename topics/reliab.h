// The reliab bank: five questions on reliability.
#pragma once

#include "topic.h"

const TopicModule& reliab_bank();
