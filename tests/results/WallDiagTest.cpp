/*
 * Tests the wall drawing alone, without a project or a dialog. Four series of 24 hourly values go
 * in through SetSeries and a clock time through SetTime; interpolated values or a rendered picture
 * come out. ValueText and ValueToY need no object and are called directly, and the picture test
 * uses ValueToY again to find the pixel row to look at.
 */
#include "wall/CMyWallDiag.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Element h is first + step x h, so Ramp(20, 1) runs from 20 to 43 and a step of 0 gives a
// constant day.
std::vector<float> Ramp(float first, float step)
{
    std::vector<float> day(24);
    for (int h = 0; h < 24; ++h)
        day[std::size_t(h)] = first + step * float(h);
    return day;
}

TEST(WallDiag, WithoutDataTheLabelsShowMinusTen)
{
    CMyWallDiag wall;
    const CMyWallDiag::Values v = wall.CurrentValues();
    EXPECT_EQ(v.outside, -10.0);
    EXPECT_EQ(v.insideSurface, -10.0);
}

TEST(WallDiag, MidnightShowsTheLastHourAndHalfHoursInterpolate)
{
    CMyWallDiag wall;
    wall.SetSeries(Ramp(20, 1), Ramp(24, 0), Ramp(22, 0.5f), Ramp(23, 0.25f));
    wall.SetTime(0.0); // x = 0: the value of hour index 23, the periodic end of the day
    EXPECT_DOUBLE_EQ(wall.CurrentValues().outside, 43.0);
    // Time t lies at index t - 1: 5.5 gives 4.5, and 20 + 4.5 = 24.5. The shift below takes one
    // more hour off, giving index 3.5.
    wall.SetTime(5.5); // between hour indices 4 and 5
    EXPECT_DOUBLE_EQ(wall.CurrentValues().outside, 24.5);
    wall.SetHourShift({true, 1}); // shown 5:30 is calculation time 4:30
    EXPECT_DOUBLE_EQ(wall.CurrentValues().outside, 23.5);
    // A time beyond the day becomes 0 and is not wrapped to 1.
    wall.SetTime(25.0);
    EXPECT_EQ(wall.GetTime(), 0.0);
    // Both extremes come from the first series; the other three stay between 22 and 33.5.
    EXPECT_EQ(wall.GetMinimum(), 20.0);
    EXPECT_EQ(wall.GetMaximum(), 43.0);
}

TEST(WallDiag, LabelsShowOneDecimalAndNeverANegativeZero)
{
    // The sign is dropped after rounding: -0.04 becomes 0.0, while -0.06 keeps its minus as -0.1.
    for (const auto& [value, text] :
         {std::pair{26.04, "26.0 °C"}, std::pair{-0.04, " 0.0 °C"}, std::pair{-0.0, " 0.0 °C"},
          std::pair{-0.06, "-0.1 °C"}, std::pair{-12.36, "-12.4 °C"}})
        EXPECT_EQ(CMyWallDiag::ValueText(value), QString::fromUtf8(text)) << value;
}

TEST(WallDiag, ARangeOfZeroStillScales)
{
    EXPECT_EQ(CMyWallDiag::ValueToY(400, 400, 25.0, 25.0, 25.0), 400);
    // 0.05 / 0.1 is half of the 400 pixels, counted upwards from 400. With the true range of 0 the
    // division would have no finite result.
    EXPECT_EQ(CMyWallDiag::ValueToY(400, 400, 25.05, 25.0, 25.0), 200); // divisor at least 0.1
    EXPECT_EQ(CMyWallDiag::ValueToY(400, 400, 24.5, 20.0, 29.0), 200);
}

TEST(WallDiag, PaintsTheWallAndItsProfile)
{
    CMyWallDiag wall;
    wall.SetSeries(Ramp(18, 0.6f), Ramp(24, 0.1f), Ramp(20, 0.4f), Ramp(24.5f, 0.05f));
    wall.SetTime(15.0);
    // A new QImage has undefined pixels, so the white checked beside the wall must come from
    // Render.
    QImage image(520, 360, QImage::Format_RGB32);
    QPainter painter(&image);
    wall.Render(painter, QRect(0, 0, 520, 360));
    painter.end();
    if (const char* folder = std::getenv("COOLLOAD_PICTURES"))
        image.save(QString(folder) + "/wall.png");
    // The wall fills the middle 64 % in grey; the room-air line runs red at its value right of it.
    EXPECT_EQ(image.pixelColor(260, 40), QColor(0xC8, 0xC8, 0xC8));
    EXPECT_EQ(image.pixelColor(20, 40), QColor(Qt::white));
    const CMyWallDiag::Values v = wall.CurrentValues();
    // The series span 18 to 31.8, so the second term is 13.8 x 32 / 360 = 1.23 and the spread is
    // 2. The scale then runs from 16 to 33.8.
    const double spread =
        std::max(2.0, (wall.GetMaximum() - wall.GetMinimum()) * 2.0 * 16 / 360); // about f = 16 px
    const int airY =
        CMyWallDiag::ValueToY(360, 360, v.roomAir, wall.GetMinimum() - spread, wall.GetMaximum() + spread);
    EXPECT_EQ(image.pixelColor(500, airY).red(), 255);
    // Leaves room for a blended line edge but rules out the white background.
    EXPECT_LT(image.pixelColor(500, airY).green(), 100);
}

} // namespace
