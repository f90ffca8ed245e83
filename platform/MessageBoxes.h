#pragma once

#include "platform/ModalResult.h"

#include <QMessageBox>

// All boxes are modal and show their text as it is, never as markup.
// One that is given no owner belongs to the main window.

QString ApplicationTitle();
void SetApplicationTitle(const QString& Title);

/// A box with an OK button.
void ShowMessageBox(QWidget* Owner, QMessageBox::Icon Icon, const QString& Title, const QString& Text);

/// A box with an OK button and no icon, titled with the application title.
void ShowMessage(const QString& Text);

/// A warning with Yes, the default, and No.
bool AskYesNo(QWidget* Owner, const QString& Title, const QString& Text);

/// A question about one item of many: Yes, No, Cancel, No to All or Yes to All.
TModalResult AskForEachItem(QWidget* Owner, const QString& Text);
