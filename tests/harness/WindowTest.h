#pragma once

#include "app/TrimoraForm.h"
#include "tests/harness/User.h"

#include <QTest>

/// The real main window, shown and active, with a sandbox and a user to answer its dialogs.
class TWindowTest : public testing::Test
{
protected:
    TWindowTest();

    /// Writes a file into the sandbox and lists it.
    QString Add(const QString& Name, std::string_view Content = {});

    QStringList Column(int Index) const;
    QStringList Row(int Index) const;
    void ClickRow(int Index, Qt::KeyboardModifiers Modifiers = {});
    void ClickHeader(int Index);

    /// Sends a key to the focused control.
    void Press(Qt::Key Key, Qt::KeyboardModifiers Modifiers = {});

    /// Picks a folder in the browser, and returns the one at which the browser opened.
    QString Browse(const QString& Folder);

    TSandbox Files;
    TfrmTrimora Form;
    TUser User;
};
