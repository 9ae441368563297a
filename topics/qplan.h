// The qplan bank: five questions on quality planning and management.
#pragma once

#include "topic.h"

const TopicModule& qplan_bank();
