/*
 * Builds every message box through RunBox, which adds the buttons in the order given, waits in
 * exec() and turns the clicked button into a TModalResult. The public functions differ in icon,
 * title, buttons and in the result that a dismissed box gives. ShowMessage goes through
 * ShowMessageBox and takes its title from the application name that SetApplicationTitle stores.
 */
#include "platform/MessageBoxes.h"

#include "platform/MainForm.h"

#include <QCoreApplication>
#include <QHash>
#include <QPushButton>

namespace {

struct TButton {
    const char* Caption;
    TModalResult Result;
};

/// The first button is the default; Esc and the close box give `Escape`.
TModalResult RunBox(QWidget* Owner, QMessageBox::Icon Icon, const QString& Title, const QString& Text,
                    std::initializer_list<TButton> Buttons, TModalResult Escape)
{
    QMessageBox Box(Icon, Title, {}, QMessageBox::NoButton, Owner ? Owner : MainForm());
    Box.setTextFormat(Qt::PlainText);
    Box.setText(Text);

    QHash<QAbstractButton*, TModalResult> Results;
    for (const auto& [Caption, Result] : Buttons) {
        // One role for all, or the desktop's conventions would reorder them.
        QPushButton* Button = Box.addButton(Caption, QMessageBox::ActionRole);
        // The map is empty only on the first pass, because insert() comes last in the loop;
        // inserting earlier would leave no default button.
        if (Results.isEmpty())
            Box.setDefaultButton(Button);
        if (Result == Escape)
            Box.setEscapeButton(Button);
        Results.insert(Button, Result);
    }
    Box.exec();
    // With no known clicked button the box still gives Escape, not a default-constructed mrNone.
    return Results.value(Box.clickedButton(), Escape);
}

} // namespace

// Not Qt's display name, which it would append to the title of every box.
QString ApplicationTitle()
{
    return QCoreApplication::applicationName();
}

void SetApplicationTitle(const QString& Title)
{
    QCoreApplication::setApplicationName(Title);
}

void ShowMessageBox(QWidget* Owner, QMessageBox::Icon Icon, const QString& Title, const QString& Text)
{
    RunBox(Owner, Icon, Title, Text, {{"OK", mrOk}}, mrOk);
}

void ShowMessage(const QString& Text)
{
    ShowMessageBox(nullptr, QMessageBox::NoIcon, ApplicationTitle(), Text);
}

bool AskYesNo(QWidget* Owner, const QString& Title, const QString& Text)
{
    // Esc counts as No, so only Yes gives true.
    return RunBox(Owner, QMessageBox::Warning, Title, Text, {{"&Yes", mrYes}, {"&No", mrNo}}, mrNo) == mrYes;
}

TModalResult AskForEachItem(QWidget* Owner, const QString& Text)
{
    return RunBox(Owner, QMessageBox::Question, "Confirm", Text,
                  {{"&Yes", mrYes},
                   {"&No", mrNo},
                   {"Cancel", mrCancel},
                   {"N&o to All", mrNoToAll},
                   {"Yes to &All", mrYesToAll}},
                  mrCancel);
}
