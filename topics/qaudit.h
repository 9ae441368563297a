// The qaudit bank: five questions on quality audit.
#pragma once

#include "topics/topic.h"

const TopicModule& qaudit_bank();
