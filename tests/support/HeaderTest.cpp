#include "support/zelHeader.h"

#include "support/zelFormUtils.h"

#include <gtest/gtest.h>

TEST(Header, SpansItsParentAndPaintsItsProperties)
{
    QWidget Window;
    TzelHeader Header(&Window);
    Window.resize(600, 200);
    Window.show();
    EXPECT_EQ(Header.geometry(), QRect(0, 0, 600, 73));
    EXPECT_EQ(Header.GetLabelCaption(), "Caption");

    QPixmap Oversized(100, 100);
    Oversized.fill(Qt::green);
    Header.SetPicture(Oversized);
    Oversized.fill(Qt::black);
    Header.SetGradientColorStart(Qt::red);
    Header.SetGradientColorEnd(Qt::blue);

    const QImage Shown = Header.grab().toImage();
    EXPECT_GT(Shown.pixelColor(0, 0).red(), 250);
    EXPECT_GT(Shown.pixelColor(599, 56).blue(), 250);
    EXPECT_EQ(Shown.pixelColor(599, 57), Qt::white);
    EXPECT_EQ(Shown.pixelColor(7, 40), Qt::blue) << "the frame's border";
    EXPECT_EQ(Shown.pixelColor(14, 14), Qt::green);
    EXPECT_EQ(Shown.pixelColor(70, 65), Qt::white) << "the frame cuts the picture off";
}

TEST(CenteredPosition, TruncatesAndKeepsATallFormsTopVisible)
{
    EXPECT_EQ(CenteredPosition({0, 0, 1920, 1040}, {801, 600}), QPoint(559, 220));
    EXPECT_EQ(CenteredPosition({0, 40, 1920, 1040}, {2021, 1100}), QPoint(-50, 0));
    EXPECT_EQ(CenteredPosition({100, 40, 1920, 1040}, {1920, 1040}), QPoint(100, 40));
}
