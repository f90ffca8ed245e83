#include "app/Application.h"
#include "app/TrimoraForm.h"
#include "platform/MainForm.h"

#include <QApplication>

int main(int /*argc*/, char* argv[])
{
    // The program takes no arguments, and does not let Qt take any either.
    int ArgumentCount = 1;
    QApplication Application(ArgumentCount, argv);
    InitializeApplication();

    TfrmTrimora frmTrimora;
    SetMainForm(&frmTrimora);
    frmTrimora.show();
    return QApplication::exec();
}
