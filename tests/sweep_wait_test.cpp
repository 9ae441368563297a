// The mid-sweep wait of every deliverable, checked in each bank's test
// against the definition its bank's library carries: the one the program
// links as well.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "popwin.h"
#include "tested_deliverable.h"

namespace {

struct DeliverableWait {
    std::string_view deliverable;
    int mid_delay_ms;
};

constexpr DeliverableWait SWEEP_MID_DELAY_OF[] = {
    {"princ1", 2},  {"princ2", 2},   {"princ3", 2}, {"princ4", 2}, {"applic1", 2},
    {"applic2", 1}, {"probstat", 1}, {"doe", 1},    {"charts", 2}, {"qcost", 1},
    {"metrol", 1},  {"qplan", 1},    {"reliab", 2}, {"qaudit", 2}, {"closing", 1},
};

class SweepMidDelay : public ::testing::TestWithParam<std::string_view> {};

TEST_P(SweepMidDelay, IsTheDeliverablesOwn) {
    const std::string_view deliverable = GetParam();
    auto row = std::find_if(std::begin(SWEEP_MID_DELAY_OF), std::end(SWEEP_MID_DELAY_OF),
                            [&](const DeliverableWait& d) { return d.deliverable == deliverable; });
    ASSERT_NE(row, std::end(SWEEP_MID_DELAY_OF)) << deliverable << " has no wait here";
    EXPECT_EQ(SWEEP_MID_DELAY_MS, row->mid_delay_ms);
}

// One instance, named after the deliverable, so that the fifteen bank tests
// tell theirs apart.
INSTANTIATE_TEST_SUITE_P(Linked, SweepMidDelay, ::testing::Values(std::string_view(TESTED_DELIVERABLE)),
                         [](const ::testing::TestParamInfo<std::string_view>& info) {
                             return std::string(info.param);
                         });

}  // namespace
