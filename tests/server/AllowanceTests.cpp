#include "server/Allowance.h"

#include <gtest/gtest.h>

#include <string>

namespace pomo::test {
namespace {

using server::Allowance;

// The server forgets the addresses that have their whole burst again once there are many; never one that has not.
TEST(Allowance, ACrowdOfAddressesLeavesTheOthersTheirCount)
{
    Allowance allowance({.burst = 2, .refillSeconds = 60});
    EXPECT_TRUE(allowance.take("spent", 0));
    EXPECT_TRUE(allowance.take("spent", 0));
    EXPECT_TRUE(allowance.take("whole", 0));
    for (int address = 0; address < 3000; ++address)
        ASSERT_TRUE(allowance.take("10.0." + std::to_string(address), 70));
    EXPECT_TRUE(allowance.take("spent", 70));
    EXPECT_FALSE(allowance.take("spent", 70)) << "the first of its two is back, the second not yet";
    EXPECT_TRUE(allowance.take("whole", 70));
    EXPECT_TRUE(allowance.take("whole", 70));
    EXPECT_FALSE(allowance.take("whole", 70));
}

} // namespace
} // namespace pomo::test
