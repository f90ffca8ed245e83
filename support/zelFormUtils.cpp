/*
 * Centres a form in the work area of a monitor, which leaves out panels and docks.
 */
#include "support/zelFormUtils.h"

#include "platform/MainForm.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QRect GetMainMonitorWorkArea()
{
    const QScreen* Monitor = MainForm() ? MainForm()->screen() : QGuiApplication::screenAt({1, 1});
    // screenAt() gives null when no screen covers the point.
    return (Monitor ? Monitor : QGuiApplication::primaryScreen())->availableGeometry();
}

QPoint CenteredPosition(const QRect& WorkArea, const QSize& FormSize)
{
    // A form 100 wider than the area gives -100 and starts 50 to the left of it.
    const QSize Spare = WorkArea.size() - FormSize;
    return {WorkArea.left() + Spare.width() / 2,
            Spare.height() < 0 ? 0 : WorkArea.top() + Spare.height() / 2};
}

void CenterFormOnMonitor(QWidget* Form)
{
    Form->move(CenteredPosition(GetMainMonitorWorkArea(), Form->frameSize()));
}
