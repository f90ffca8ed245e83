/*
 * Plays the user in front of modal dialogs. Tests queue their responses before they trigger a
 * dialog; a timer then looks for the active one and hands it to the first response in the queue.
 * This also works while the test is blocked in a dialog, because the dialog's own event loop
 * delivers the timer.
 */
#include "tests/harness/User.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

TUser::TUser()
{
    // Queued, so that the timer goes on while a response opens a further dialog.
    QObject::connect(
        &FTimer, &QTimer::timeout, &FTimer, [this] { Look(); }, Qt::QueuedConnection);
    FTimer.start(2);
}

TUser::~TUser()
{
    EXPECT_TRUE(SawAll()) << FExpected.size() << " dialog(s) never appeared";
}

void TUser::ExpectBox(QMessageBox::Icon Icon, const QString& Title, const QString& Text,
                      const QString& Button)
{
    // Captured by copy, as the response runs after this call has returned.
    Expect<QMessageBox>([=](QMessageBox& Box) {
        EXPECT_EQ(Box.icon(), Icon);
        EXPECT_EQ(Box.windowTitle(), Title);
        EXPECT_EQ(Box.text(), Text);
        EXPECT_EQ(Box.textFormat(), Qt::PlainText);
        ClickButton(Box, Button);
    });
}

void TUser::Look()
{
    auto* Dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!Dialog)
        return;
    if (!FExpected.empty()) {
        // Taken out of the queue before the call: the response may open a further dialog, and Look
        // then runs again and must find the next one in front.
        auto Respond = std::move(FExpected.front());
        FExpected.pop_front();
        if (Respond(*Dialog))
            return;
        // The dialog was of another type, so the response keeps its place.
        FExpected.push_front(std::move(Respond));
    }
    if (const auto* Box = qobject_cast<QMessageBox*>(Dialog)) {
        ADD_FAILURE() << "Unexpected box: " << Box->text().toStdString();
        // Closed so that the test does not hang. Other dialogs stay open and are looked at again
        // on the next tick.
        Dialog->reject();
    }
}

void Click(QAbstractButton* Button)
{
    // Near the left edge, where a check box has its indicator.
    QTest::mouseClick(Button, Qt::LeftButton, {}, {6, Button->height() / 2});
}

void ClickButton(const QWidget& Dialog, const QString& Caption)
{
    for (QAbstractButton* Button : Dialog.findChildren<QAbstractButton*>()) {
        if (Button->text() == Caption)
            return Click(Button);
    }
    ADD_FAILURE() << "No button " << Caption.toStdString();
}
