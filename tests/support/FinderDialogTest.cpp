#include "support/zelFileFinderDialog.h"

#include "platform/MessageBoxes.h"
#include "support/zelFileFinderDialogForm.h"
#include "tests/harness/User.h"

#include <QDir>
#include <QTest>

using testing::ElementsAre;
using TProgress = TfrmzelFileFinderDialogForm;

namespace {

class FinderDialog : public testing::Test
{
protected:
    FinderDialog()
    {
        for (const char* Name : {"site/a", "site/b", "site/skipped/c", "site/sub/d"})
            Files.Write(Name);
        Dialog.SetLocation(Files.Path("site"));
        Dialog.OnFound = [this](QObject* Sender, const QString& Folder, TSearchRec& FileInfo) {
            auto& Window = *qobject_cast<TProgress*>(Sender->parent());
            EXPECT_EQ(Window.lblFolder->text(), Folder);
            EXPECT_EQ(Window.lblFile->text(), FileInfo.Name);
            EXPECT_TRUE(Window.isVisible());
            Found.append(FileInfo.Name);
            if (Meanwhile)
                Meanwhile(Window);
        };
    }

    TSandbox Files;
    TzelFileFinderDialog Dialog;
    TUser User;
    QStringList Found;
    std::function<void(TProgress&)> Meanwhile;
};

} // namespace

TEST_F(FinderDialog, NeitherEscNorClosingEndsASearch)
{
    Dialog.OnNewFolder = [](QObject*, const QString& Folder, bool& Ignore) {
        Ignore = Folder.endsWith("skipped/");
    };
    Meanwhile = [](TProgress& Window) {
        QTest::keyClick(Window.btnCancel, Qt::Key_Escape);
        Window.close();
    };
    Dialog.Execute();
    EXPECT_THAT(Found, ElementsAre("a", "b", "d"));
}

TEST_F(FinderDialog, CancelStopsASearchOnlyOnceItHasBegun)
{
    QTimer::singleShot(0, [] { ClickButton(*QApplication::activeModalWidget(), "Cancel"); });
    Meanwhile = [&](TProgress& Window) {
        if (Found.size() == 2)
            QMetaObject::invokeMethod(Window.btnCancel, &QPushButton::click, Qt::QueuedConnection);
    };
    Dialog.Execute();
    EXPECT_THAT(Found, ElementsAre("a", "b"));
}

TEST_F(FinderDialog, ClosingAtOncePreventsTheSearch)
{
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    Dialog.Execute();
    EXPECT_THAT(Found, ElementsAre());
}

TEST_F(FinderDialog, AnExceptionIsShownAndTheWindowWaitsToBeClosed)
{
    Meanwhile = [&](TProgress&) {
        User.ExpectBox(QMessageBox::Critical, ApplicationTitle(), "trouble");
        User.Expect<TProgress>([](TProgress& Window) { Window.close(); });
        throw std::runtime_error("trouble");
    };
    Dialog.Execute();
    EXPECT_THAT(Found, ElementsAre("a"));

    QDir(Files.Path("site")).removeRecursively();
    EXPECT_THROW(Dialog.Execute(), EFindFileError);
}
