#pragma once

#include <QRect>

class QWidget;

/// The work area of the main window's monitor; while there is no main window, of the monitor at
/// the origin, or else the primary one.
QRect GetMainMonitorWorkArea();

/// The top left corner that centres a form. One taller than the area goes to the top of the screen.
QPoint CenteredPosition(const QRect& WorkArea, const QSize& FormSize);

void CenterFormOnMonitor(QWidget* Form);
