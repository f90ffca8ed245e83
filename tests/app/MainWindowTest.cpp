/*
 * Checks the window as a whole: its geometry, the fit of its captions, the tab order, the keys and
 * buttons that close it, and what it hands to the desktop. An https link is caught by a handler
 * that lasts as long as a TBrowser object, and message boxes are announced to User beforehand.
 * TBrowser declares Q_OBJECT in a source file, which is why the .moc file is included at the end.
 */
#include "platform/ExceptionGuard.h"
#include "tests/harness/WindowTest.h"

#include <QDesktopServices>
#include <QScreen>

using MainWindow = TWindowTest;

namespace {

/// Stands where the desktop's browser would.
class TBrowser : public QObject
{
    Q_OBJECT

public:
    // Qt finds the method by its name at run time, so Open must remain a slot under exactly this
    // name.
    TBrowser() { QDesktopServices::setUrlHandler("https", this, "Open"); }
    // The registration applies to the whole process and must not outlive the object.
    ~TBrowser() override { QDesktopServices::unsetUrlHandler("https"); }

    QUrl Opened;

public slots:
    void Open(const QUrl& Address) { Opened = Address; }
};

} // namespace

TEST_F(MainWindow, OpensCentredAndFixedInSize)
{
    EXPECT_EQ(Form.windowTitle(), "Trimora");
    EXPECT_EQ(Form.mhMain->GetLabelCaption(), "Trimora");
    EXPECT_EQ(Form.minimumSize(), Form.maximumSize());
    // The distances across and down are added: 4 and 2 pixels off still pass, 4 and 3 do not.
    EXPECT_LE((Form.geometry().center() - Form.screen()->availableGeometry().center()).manhattanLength(), 6);
    EXPECT_FALSE(Form.btnFileDelete->isEnabled() || Form.btnClearAll->isEnabled() ||
                 Form.btnAnalyze->isEnabled() || Form.lblTotalSaved->isVisible());
}

TEST_F(MainWindow, NoCaptionIsClippedOrOverlapped)
{
    for (int Page = 0; Page < Form.pcOptions->count(); ++Page) {
        // A page has to be current for its controls to be laid out and measured.
        Form.pcOptions->setCurrentIndex(Page);
        // Geometry is relative to the parent, so controls are compared just with their own
        // siblings.
        for (const QWidget* Parent : {static_cast<QWidget*>(&Form), Form.pcOptions->currentWidget()}) {
            const auto Controls = Parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            for (const QWidget* Control : Controls) {
                SCOPED_TRACE(qPrintable(Control->objectName()));
                EXPECT_TRUE(Parent->rect().contains(Control->geometry()));
                for (const QWidget* Other : Controls)
                    EXPECT_TRUE(Other == Control || !Other->geometry().intersects(Control->geometry()));
                // A wrapped label must have the height that its text needs at the given width;
                // other captions must fit in one line's width.
                if (Control->hasHeightForWidth() && Control->inherits("QLabel")) {
                    EXPECT_LE(Control->heightForWidth(Control->width()), Control->height());
                } else if (Control->inherits("QLabel") || Control->inherits("QCheckBox") ||
                           Control->inherits("QRadioButton")) {
                    EXPECT_LE(Control->sizeHint().width(), Control->width());
                }
            }
        }
    }
}

TEST_F(MainWindow, TabVisitsTheControlsInOrder)
{
    Add("a.js");
    // Tab skips disabled buttons, so the list needs a selected row for btnFileDelete to be
    // visited.
    Form.lvFiles->selectAll();
    QStringList Visited;
    do {
        Visited.append(Form.focusWidget()->objectName());
        Press(Qt::Key_Tab);
    } while (Form.focusWidget() != Form.lvFiles && Visited.size() < 30);
    EXPECT_EQ(Visited.join(u' '),
              "lvFiles btnFileAdd btnFileDelete RzBitBtn1 btnCancel btnHelp qt_tabwidget_tabbar "
              "txtOutputFolder btnBrowseOutput rbSavePrompt chkOverwrite btnClearAll btnAnalyze");

    // Tab reaches just the checked button of a radio group, so the stop moves from rbSavePrompt to
    // this one.
    Form.rbSaveIgnore->setChecked(true);
    Form.btnBrowseOutput->setFocus();
    Press(Qt::Key_Tab);
    EXPECT_EQ(Form.focusWidget(), Form.rbSaveIgnore);
}

TEST_F(MainWindow, CancelAndPlainEscCloseItButEnterDoesNot)
{
    Add("a.js");
    Form.btnCancel->setFocus();
    // Neither Enter on the focused Cancel button nor Esc with Shift may close the window.
    Press(Qt::Key_Return);
    Press(Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_TRUE(Form.isVisible());
    for (QWidget* Focused :
         std::initializer_list<QWidget*>{Form.lvFiles, Form.txtOutputFolder, Form.btnHelp}) {
        Focused->setFocus();
        Press(Qt::Key_Escape);
        EXPECT_FALSE(Form.isVisible());
        // Shown again so that the next control starts from an open window.
        Form.show();
    }
    Click(Form.btnCancel);
    EXPECT_FALSE(Form.isVisible());
}

TEST_F(MainWindow, ButtonsActByTheirTag)
{
    // A single box is announced for the three clicks, and none of the tags may close the window.
    User.ExpectBox(QMessageBox::NoIcon, "Trimora", "Tag Property not assigned for btnCancel");
    for (const int Tag : {0, -1, 9}) {
        Form.btnCancel->setProperty("Tag", Tag);
        Click(Form.btnCancel);
    }
    EXPECT_TRUE(Form.isVisible());
}

TEST_F(MainWindow, HelpAndLinksGoToTheDesktop)
{
    const TBrowser Browser;
    Form.lblIntroduction->setText("<a href='https://example.org/x'>a link</a>");
    QTest::mouseClick(Form.lblIntroduction, Qt::LeftButton, {}, {8, 6});
    EXPECT_EQ(Browser.Opened, QUrl("https://example.org/x"));

    // The tests' own folder has no help page.
    User.ExpectBox(QMessageBox::Warning, "Trimora",
                   "Unable to execute file:\n\nThe specified path was not found.");
    Click(Form.btnHelp);
}

TEST_F(MainWindow, AnExceptionInAHandlerIsShown)
{
    User.ExpectBox(QMessageBox::Critical, "Trimora", "<b>trouble");
    // The guard has to catch the exception and show its text unchanged, with the tag as plain
    // characters.
    RunGuarded([] { throw std::runtime_error("<b>trouble"); });
}

#include "MainWindowTest.moc"
