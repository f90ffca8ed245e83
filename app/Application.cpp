#include "app/Application.h"

#include "app/TrimoraStyle.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QSettings>

void InitializeApplication()
{
    Q_INIT_RESOURCE(pictures);
    QApplication::setStyle(new TTrimoraStyle);

    // The layout is in pixels, made for Tahoma; Liberation Sans is no wider.
    QFont Font(QStringList{"Tahoma", "Liberation Sans"});
    Font.setPixelSize(11);
    QApplication::setFont(Font);

    QIcon Icon;
    for (const char* Name : {"Logo16", "Logo24", "Logo32", "Logo"})
        Icon.addFile(QString(":/pictures/%1.png").arg(Name));
    QApplication::setWindowIcon(Icon);

    // Nothing is kept between starts, but Qt's file dialogs would store their history.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, "/dev/null");
}
