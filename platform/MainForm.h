#pragma once

class QWidget;

/// The application's main window; null until it has been registered and after it is gone.
QWidget* MainForm();

void SetMainForm(QWidget* Form);
