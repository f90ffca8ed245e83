#include "platform/ExceptionGuard.h"

#include "platform/MessageBoxes.h"

#include <QApplication>

void RunGuarded(const std::function<void()>& Handler)
{
    try {
        Handler();
    } catch (const std::exception& Error) {
        ShowMessageBox(QApplication::activeModalWidget(), QMessageBox::Critical, ApplicationTitle(),
                       QString::fromUtf8(Error.what()));
    }
}
