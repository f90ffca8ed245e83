#pragma once

#include <QWidget>

class QLabel;

/// A white panel along its parent's top edge, with a gradient band, a framed picture and a caption.
class TzelHeader : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString LabelCaption READ GetLabelCaption WRITE SetLabelCaption)
    Q_PROPERTY(QPixmap Picture READ GetPicture WRITE SetPicture)
    Q_PROPERTY(QColor GradientColorStart READ GetGradientColorStart WRITE SetGradientColorStart)
    Q_PROPERTY(QColor GradientColorEnd READ GetGradientColorEnd WRITE SetGradientColorEnd)

public:
    explicit TzelHeader(QWidget* AOwner = nullptr);

    QString GetLabelCaption() const;
    void SetLabelCaption(const QString& Value);

    QPixmap GetPicture() const;
    void SetPicture(const QPixmap& Value);

    QColor GetGradientColorStart() const { return FGradientColorStart; }
    void SetGradientColorStart(const QColor& Value);

    /// Also the colour of the picture frame's border.
    QColor GetGradientColorEnd() const { return FGradientColorEnd; }
    void SetGradientColorEnd(const QColor& Value);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void PaintBackground();
    void PaintPictureFrame();

    QWidget* FBackground;
    QWidget* FPictureFrame;
    QLabel* FImage;
    QLabel* FLabel;
    QColor FGradientColorStart{0, 103, 206};
    QColor FGradientColorEnd{40, 148, 255};
};
