#pragma once

#include "tests/harness/Sandbox.h"

#include <QMessageBox>
#include <QTimer>

#include <deque>
#include <functional>

/// Answers real modal dialogs as they appear, in the order announced.
/// A box that was not announced fails the test, and so does an announced one that never comes.
class TUser
{
public:
    TUser();
    ~TUser();

    void ExpectBox(QMessageBox::Icon Icon, const QString& Title, const QString& Text,
                   const QString& Button = "OK");

    /// `Respond` must close the dialog.
    template <class TDialog>
    void Expect(std::function<void(TDialog&)> Respond)
    {
        FExpected.push_back([Respond = std::move(Respond)](QDialog& Shown) {
            auto* Dialog = qobject_cast<TDialog*>(&Shown);
            if (Dialog)
                Respond(*Dialog);
            return Dialog != nullptr;
        });
    }

    bool SawAll() const { return FExpected.empty(); }

private:
    void Look();

    std::deque<std::function<bool(QDialog&)>> FExpected;
    QTimer FTimer;
};

void Click(QAbstractButton* Button);
void ClickButton(const QWidget& Dialog, const QString& Caption);
