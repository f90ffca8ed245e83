/*
 * Runs tests that need a Qt application but no windows, in English.
 */
#include <QCoreApplication>
#include <QLocale>

#include <gmock/gmock.h>

int main(int argc, char* argv[])
{
    testing::InitGoogleMock(&argc, argv);
    QCoreApplication Application(argc, argv);
    QLocale::setDefault(QLocale::English);
    return RUN_ALL_TESTS();
}
