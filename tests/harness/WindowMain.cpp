/*
 * Runs the window tests without a display, for which the platform must be set before QApplication
 * is constructed and reads it.
 */
#include "app/Application.h"

#include <QApplication>
#include <QLocale>

#include <gmock/gmock.h>

int main(int argc, char* argv[])
{
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Application(argc, argv);
    QLocale::setDefault(QLocale::English);
    InitializeApplication();
    return RUN_ALL_TESTS();
}
