// Stands in for a file manager: a small window from which the paths on its command line can be
// dragged. It ends with the drag, successfully if they were taken as a copy.

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace {

class TDragSource : public QWidget
{
    void mousePressEvent(QMouseEvent* /*Event*/) override
    {
        QList<QUrl> Addresses;
        for (const QString& Path : QApplication::arguments().mid(1))
            Addresses.append(QUrl::fromLocalFile(Path));
        auto* Drag = new QDrag(this);
        Drag->setMimeData(new QMimeData);
        Drag->mimeData()->setUrls(Addresses);
        setWindowTitle("Dragging");
        const Qt::DropAction Action = Drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
        // The target still needs this program to hand over the data; Qt deletes the drag when it is done.
        connect(Drag, &QObject::destroyed,
                [Action] { QApplication::exit(Action == Qt::CopyAction ? 0 : 1); });
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication Application(argc, argv);
    TDragSource Window;
    Window.setWindowTitle("Drag source");
    Window.setGeometry(10, 30, 100, 100);
    Window.show();
    return QApplication::exec();
}
