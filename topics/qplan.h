// The qplan bank: five questions on quality planning and management.
#pragma once

#include "topics/topic.h"

const TopicModule& qplan_bank();
