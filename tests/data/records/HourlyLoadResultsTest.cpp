/*
 * Fills the 24-hour arrays of HourlyLoadResults by hand and checks what is derived from them:
 * peaks, the split of loads by sign, the sum over rooms and moisture in display units. No document
 * or building is involved, so each expected figure follows from the few numbers set in its test.
 */
#include "records/HourlyLoadResults.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

HourlyLoadResults RoomWithLoad(double floorArea, float everyHour)
{
    HourlyLoadResults room;
    room.m_floorArea = floorArea;
    // The sum test needs AirTemperature and AdjustedCoolingLoad to be non-zero here: with zeros it
    // could not tell whether Add leaves them out.
    for (const ResultArray array : {ResultArray::AirTemperature, ResultArray::CoolingLoad,
                                    ResultArray::AdjustedCoolingLoad, ResultArray::LatentHumidification})
        room[array].fill(everyHour);
    return room;
}

} // namespace

TEST(HourlyLoadResults, PeakCoolingLoadIsNeverNegative)
{
    struct Case
    {
        float everyHour;
        float peak;
    };
    for (const Case c : {Case{0.0f, 0.0f}, Case{-5.0f, 0.0f}, Case{12.5f, 12.5f}}) {
        SCOPED_TRACE(c.everyHour);
        const HourlyLoadResults room = RoomWithLoad(1.0, c.everyHour);
        EXPECT_EQ(room.GetPeakCoolingLoad(), c.peak);
        EXPECT_EQ(room.GetPeakAdjustedCoolingLoad(), c.peak);
    }
}

TEST(HourlyLoadResults, HourlyLoadsGoToCoolingOrHeatingBySign)
{
    HourlyLoadResults room;
    std::vector<double> loads(24, 0.0);
    loads[3] = 500.0;
    loads[4] = -200.0;
    // NaN is neither positive nor negative, so hour 5 stays zero in both arrays. Added once, it
    // would turn every later sum of that hour into NaN.
    loads[5] = std::nan("");
    room.AddHourlyLoad(loads);
    // The second call shows that loads accumulate: 2 × 500 = 1000, and 2 × -200 = -400 with the
    // sign kept.
    room.AddHourlyLoad(loads);
    EXPECT_EQ(room[ResultArray::CoolingLoad][3], 1000.0f);
    EXPECT_EQ(room[ResultArray::HeatingLoad][4], -400.0f);
    EXPECT_EQ(room[ResultArray::CoolingLoad][4], 0.0f);
    EXPECT_EQ(room[ResultArray::HeatingLoad][3], 0.0f);
    EXPECT_EQ(room[ResultArray::CoolingLoad][5], 0.0f);
    EXPECT_EQ(room[ResultArray::HeatingLoad][5], 0.0f);
}

TEST(HourlyLoadResults, SumOverRoomsAddsLoadsAndAreasButNoRoomTemperatures)
{
    HourlyLoadResults dwelling = RoomWithLoad(99.0, 7.0f);
    // An area left over from before Clear would give 99 + 20 + 30 = 149 instead of 50.
    dwelling.Clear();
    dwelling.Add(RoomWithLoad(20.0, 100.0f));
    dwelling.Add(RoomWithLoad(30.0, 50.0f));
    EXPECT_EQ(dwelling.m_floorArea, 50.0);
    for (int hour = 0; hour < 24; ++hour) {
        EXPECT_EQ(dwelling[ResultArray::AirTemperature][hour], 0.0f);
        EXPECT_EQ(dwelling[ResultArray::AdjustedCoolingLoad][hour], 0.0f);
        EXPECT_EQ(dwelling[ResultArray::CoolingLoad][hour], 150.0f);
        EXPECT_EQ(dwelling[ResultArray::LatentHumidification][hour], 150.0f);
    }
}

TEST(HourlyLoadResults, PeakLatentLoadTakesTheFirstLargestSumEvenWhenNegative)
{
    // All hours tie at -30, so hour 0 wins; a search that began with zero as its best value would
    // find no hour at all.
    HourlyLoadResults room = RoomWithLoad(1.0, -30.0f);
    int hour = -1;
    float value = 0.0f;
    room.GetPeakLatentLoad(hour, value);
    EXPECT_EQ(hour, 0);
    EXPECT_EQ(value, -30.0f);

    // Both latent arrays count: 80 - 30 = 50 in hours 14 and 15, and the earlier one is returned.
    room[ResultArray::LatentDehumidification][14] = 80.0f;
    room[ResultArray::LatentDehumidification][15] = 80.0f;
    room.GetPeakLatentLoad(hour, value);
    EXPECT_EQ(hour, 14);
    EXPECT_EQ(value, 50.0f);
}

TEST(HourlyLoadResults, MoistureIsShownInGramsPerHour)
{
    HourlyLoadResults room;
    room[ResultArray::MoistureToAdd][7] = -0.0125f;
    room[ResultArray::MoistureToRemove][2] = 0.5f;
    // Whatever size the caller's vector has, it comes back with 24 values and its old content is
    // gone.
    std::vector<double> added(3, 1.0);
    std::vector<double> removed;
    room.GetMoistureToAdd(added);
    room.GetMoistureToRemove(removed);
    ASSERT_EQ(added.size(), 24u);
    EXPECT_NEAR(added[7], -12.5, 1e-4);
    EXPECT_EQ(added[0], 0.0);
    ASSERT_EQ(removed.size(), 24u);
    EXPECT_EQ(removed[2], 500.0);
}
