/*
 * Keeps a guarded pointer that Qt clears when the window is destroyed.
 */
#include "platform/MainForm.h"

#include <QPointer>
#include <QWidget>

namespace {

QPointer<QWidget> Registered;

} // namespace

QWidget* MainForm()
{
    return Registered;
}

void SetMainForm(QWidget* Form)
{
    Registered = Form;
}
