// The qaudit bank: five questions on quality audit.
#pragma once

#include "topic.h"

const TopicModule& qaudit_bank();
