#pragma once

#include <QProxyStyle>

/// Fusion with Trimora's own buttons, check boxes, radio buttons and frames.
/// A widget whose property "FrameController" is set takes the shared frame colour.
class TTrimoraStyle : public QProxyStyle
{
public:
    TTrimoraStyle();

    void drawPrimitive(PrimitiveElement Element, const QStyleOption* Option, QPainter* Painter,
                       const QWidget* Widget) const override;
    void drawControl(ControlElement Element, const QStyleOption* Option, QPainter* Painter,
                     const QWidget* Widget) const override;
    QSize sizeFromContents(ContentsType Type, const QStyleOption* Option, const QSize& Contents,
                           const QWidget* Widget) const override;
    int pixelMetric(PixelMetric Metric, const QStyleOption* Option, const QWidget* Widget) const override;
    int styleHint(StyleHint Hint, const QStyleOption* Option, const QWidget* Widget,
                  QStyleHintReturn* Return) const override;
};
