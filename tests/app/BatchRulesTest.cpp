/*
 * Checks the rounding of Percentage and its empty result for an input of zero.
 */
#include "app/BatchRules.h"

#include "tests/harness/Sandbox.h"

TEST(Percentage, RoundsTwiceToTheEvenNeighbour)
{
    // 17 of 103 is about 16.505 percent: rounded once it would be 17, but by way of 16.5 it
    // becomes 16.
    const qint64 Cases[][3] = {{23, 40, 58},   {17, 103, 16},  {2, 6, 33},      {2, 3, 67},
                               {101, 200, 50}, {103, 200, 52}, {150, 100, 150}, {3LL << 30, 6LL << 30, 50}};
    for (const auto& [Output, Input, Percent] : Cases)
        EXPECT_EQ(Percentage(Output, Input), Percent) << Output << " of " << Input;
    EXPECT_EQ(Percentage(2, 0), std::nullopt);
}
