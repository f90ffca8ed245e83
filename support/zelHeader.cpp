/*
 * Paints two child widgets from outside through an event filter and keeps the panel as wide as its
 * parent. Paint events of the children lead to the two paint methods, while a resize of the parent
 * widens the panel, whose resizeEvent then stretches the band. Both paint methods read the stored
 * gradient colours when they run, so a setter just stores its colour and asks for a repaint.
 */
#include "support/zelHeader.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

namespace {

constexpr int PanelHeight = 73;
constexpr int BandHeight = 57;
constexpr int BorderWidth = 4;
constexpr int CaptionPixelSize = 16; // 12 points at 96 pixels per inch

} // namespace

TzelHeader::TzelHeader(QWidget* AOwner)
    : QWidget(AOwner), FBackground(new QWidget(this)), FPictureFrame(new QWidget(this)),
      FImage(new QLabel(FPictureFrame)), FLabel(new QLabel(this))
{
    QPalette Colors = palette();
    Colors.setColor(QPalette::Window, Qt::white);
    Colors.setColor(QPalette::WindowText, Qt::white);
    setPalette(Colors);
    setAutoFillBackground(true);
    // The filter reports later resizes, so the parent's present width is taken here.
    resize(AOwner ? AOwner->width() : width(), PanelHeight);

    FBackground->installEventFilter(this);
    FPictureFrame->installEventFilter(this);
    FPictureFrame->setGeometry(6, 6, 64, 64);
    FPictureFrame->raise();
    // Centred in the 64-pixel frame: 8 + 48 + 8.
    FImage->setGeometry(8, 8, 48, 48);

    QFont Font = font();
    Font.setPixelSize(CaptionPixelSize);
    FLabel->setFont(Font);
    FLabel->setTextFormat(Qt::PlainText);
    FLabel->move(80, 19);
    SetLabelCaption("Caption");

    if (AOwner)
        AOwner->installEventFilter(this);
}

QString TzelHeader::GetLabelCaption() const
{
    return FLabel->text();
}

void TzelHeader::SetLabelCaption(const QString& Value)
{
    FLabel->setText(Value);
    // No layout manages the label, so a longer text would be cut off at the old size.
    FLabel->adjustSize();
}

QPixmap TzelHeader::GetPicture() const
{
    return FImage->pixmap();
}

void TzelHeader::SetPicture(const QPixmap& Value)
{
    FImage->setPixmap(Value);
    // A 96-pixel picture with a device pixel ratio of 2 gets a 48-pixel label.
    FImage->resize(Value.deviceIndependentSize().toSize());
}

void TzelHeader::SetGradientColorStart(const QColor& Value)
{
    FGradientColorStart = Value;
    update();
}

void TzelHeader::SetGradientColorEnd(const QColor& Value)
{
    FGradientColorEnd = Value;
    update();
}

bool TzelHeader::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::Paint && Watched == FBackground)
        PaintBackground();
    else if (Event->type() == QEvent::Paint && Watched == FPictureFrame)
        PaintPictureFrame();
    else if (Event->type() == QEvent::Resize && Watched == parentWidget())
        resize(parentWidget()->width(), height());
    // The event must still reach the watched widget, such as the parent that is being resized.
    return false;
}

void TzelHeader::resizeEvent(QResizeEvent* /*Event*/)
{
    FBackground->resize(width(), BandHeight);
}

void TzelHeader::PaintBackground()
{
    QLinearGradient Gradient(0, 0, FBackground->width(), 0);
    Gradient.setColorAt(0, FGradientColorStart);
    Gradient.setColorAt(1, FGradientColorEnd);
    QPainter(FBackground).fillRect(FBackground->rect(), Gradient);
}

void TzelHeader::PaintPictureFrame()
{
    QPainter Painter(FPictureFrame);
    Painter.setRenderHint(QPainter::Antialiasing);
    const QRectF Outer = FPictureFrame->rect();
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(FGradientColorEnd);
    Painter.drawRoundedRect(Outer, BorderWidth, BorderWidth);

    // The pen is one pixel wide and centred on its path. The extra half puts the left line from 4
    // to 5, right beside the 4-pixel border, where antialiasing leaves it sharp.
    constexpr qreal Inset = BorderWidth + 0.5;
    Painter.setPen(FGradientColorEnd.darker(130));
    Painter.setBrush(Qt::white);
    Painter.drawRoundedRect(Outer.adjusted(Inset, Inset, -Inset, -Inset), 2, 2);
}
