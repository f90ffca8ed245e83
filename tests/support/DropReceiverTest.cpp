/*
 * Drops addresses onto a real window and records what TzelDragFromShell reports. The fixture turns
 * the callbacks into a list of texts, one per file plus "done", which the tests compare. The
 * reports come through the event loop after the drop, so events must be processed before the list
 * is read.
 */
#include "support/zelDragFromShell.h"

#include "platform/Exception.h"
#include "platform/FileSystem.h"
#include "tests/harness/Drop.h"
#include "tests/harness/Sandbox.h"

#include <QDialog>

using testing::ElementsAre;

namespace {

class DropReceiver : public testing::Test
{
protected:
    DropReceiver()
    {
        // Drop sends its events to the window handle, which a widget has only once its native
        // window is created.
        Window.show();
        Receiver.OnShellDragDrop = [this](QObject*, const QString& Folder, const QString& Filename,
                                          const QString& FullFileName, int FileIndex, int FilesTotal,
                                          QPoint DropPoint) {
            EXPECT_EQ(Folder + Filename, FullFileName);
            // The index counts from 1, and the list has grown by just the current file at each
            // call.
            EXPECT_EQ(Receiver.DroppedFiles().size(), FileIndex);
            EXPECT_EQ(DropPoint, Window.rect().center());
            Events.append(QString("%1 %2/%3").arg(Filename).arg(FileIndex).arg(FilesTotal));
        };
        Receiver.OnShellDragDropDone = [this](QObject*) { Events.append("done"); };
    }

    TSandbox Files;
    QWidget Window;
    // Declared after Window, so it is destroyed before the widget that it was given as owner.
    TzelDragFromShell Receiver{&Window};
    QStringList Events;
};

} // namespace

TEST_F(DropReceiver, TakesLocalFilesAsACopyAndTellsOnlyAfterTheDrop)
{
    // Two of the four addresses count: "https" is no file and "elsewhere" is another host, whereas
    // "localhost" means this machine. The reports therefore say "1/2" and "2/2". The escapes
    // decode to "b %#ü", and the folder loses its final slash.
    EXPECT_EQ(Drop(Window, {QUrl("file:///x/b%20%25%23%C3%BC"), QUrl("https://example.org/c"),
                            QUrl("file://elsewhere/d"), QUrl("file://localhost/x/folder/")}),
              Qt::CopyAction);
    // Nothing is reported while the source still waits for the drop to end.
    EXPECT_THAT(Events, ElementsAre());
    QCoreApplication::processEvents();
    EXPECT_THAT(Events, ElementsAre("b %#ü 1/2", "folder 2/2", "done"));

    Events.clear();
    Receiver.NotifyEachFile = false;
    Files.Write("a.js");
    // "a.js " exists with its blank and keeps it, although "a.js" exists too. "b.js " does not
    // exist, so its blank is trimmed.
    DropFiles(Window, {Files.Write("a.js "), Files.Path("b.js ")});
    EXPECT_THAT(Events, ElementsAre("done"));
    EXPECT_THAT(Receiver.DroppedFiles(), ElementsAre(Files.Path("a.js "), Files.Path("b.js")));
}

TEST_F(DropReceiver, ANameThatIsNotUtf8NamesNoOtherFile)
{
    // These are the two names that a wrong decoding could produce: the escape left as text, or the
    // bad byte replaced by U+FFFD.
    Files.Write("a%FF.js");
    Files.Write("a\uFFFD.js");
    Drop(Window, {QUrl::fromEncoded("file://" + Files.Path().toUtf8() + "a%FF.js")});
    QCoreApplication::processEvents();
    ASSERT_EQ(Receiver.DroppedFiles().size(), 1);
    EXPECT_FALSE(EntryExists(Receiver.DroppedFiles().first()));
}

TEST_F(DropReceiver, RefusesMovesRemoteFilesAndDropsBehindADialog)
{
    // The source offers nothing but a move, so a copy cannot be agreed on.
    EXPECT_EQ(Drop(Window, {QUrl("file:///a")}, Qt::MoveAction), Qt::IgnoreAction);
    EXPECT_EQ(Drop(Window, {QUrl("https://example.org/a.js")}), Qt::IgnoreAction);
    QDialog Dialog;
    Dialog.setModal(true);
    Dialog.show();
    EXPECT_EQ(Drop(Window, {QUrl("file:///a")}), Qt::IgnoreAction);
    // Gives a late report the chance to show up before the list is checked.
    QCoreApplication::processEvents();
    EXPECT_THAT(Events, ElementsAre());
}

TEST_F(DropReceiver, NeedsAWidgetAsItsOwner)
{
    // Neither a null owner nor a QObject that is no widget will do.
    for (QObject* Owner : std::initializer_list<QObject*>{nullptr, &Receiver})
        EXPECT_THAT([&] { TzelDragFromShell Orphan(Owner); },
                    testing::ThrowsMessage<Exception>(
                        "The zelDragFromShell's Owner must be a TWinControl decendant!"));
}
