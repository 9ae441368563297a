// The reliab bank: five questions on reliability.
#pragma once

#include "topics/topic.h"

const TopicModule& reliab_bank();
