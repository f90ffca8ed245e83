/*
 * Paints push buttons, check boxes, radio buttons and shared frames in fixed colours and leaves
 * other elements to Fusion. drawPrimitive offers each element to DrawOwnPrimitive, whose result
 * tells whether it has been dealt with; on false the base class draws it. The helpers choose
 * colours from the state flags of the option and may change pen and brush freely, since
 * drawPrimitive saves and restores the painter around them. Captions, sizes and metrics are
 * Fusion's with small corrections.
 */
#include "app/TrimoraStyle.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

namespace {

constexpr QColor ButtonFace(244, 244, 240);
constexpr QColor ButtonHighlight(106, 141, 244);
constexpr QColor HotTrack(255, 199, 60);
constexpr QColor CheckHighlight(33, 161, 33);
constexpr QColor ControlFrame(28, 81, 128);
constexpr QColor fcMain(127, 157, 185);
constexpr QColor DisabledFrame(201, 199, 186);
constexpr QColor DisabledText(140, 140, 134);
constexpr int TabHeight = 19;

// All the given flags must be set, not just one of them. IsHot relies on this: a disabled widget
// under the mouse is not hot.
bool Has(const QStyleOption& Option, QStyle::State Flags)
{
    return (Option.state & Flags) == Flags;
}

bool IsHot(const QStyleOption& Option)
{
    return Has(Option, QStyle::State_Enabled | QStyle::State_MouseOver);
}

// Only the presence of the property counts, not its value: one that holds false still selects the
// shared colour.
bool HasSharedFrame(const QWidget* Widget)
{
    return Widget && Widget->property("FrameController").isValid();
}

QColor FrameColor(const QStyleOption& Option, const QWidget* Widget)
{
    if (!Has(Option, QStyle::State_Enabled))
        return DisabledFrame;
    return HasSharedFrame(Widget) ? fcMain : ControlFrame;
}

// An inset of 0.5 centres a pen of width 1 on the outermost pixels. A rectangle of 75 by 25 at the
// origin then runs from 0.5 to 74.5 across, and the line covers exactly 0 to 1 and 74 to 75.
// Without it, antialiasing would smear the line over two pixels.
QRectF Inset(const QRectF& Rect, qreal By)
{
    return Rect.adjusted(By, By, -By, -By);
}

void DrawButtonFace(const QStyleOption& Option, QPainter& Painter, const QWidget* Widget)
{
    const bool Pressed = Has(Option, QStyle::State_Sunken);
    Painter.setPen(FrameColor(Option, Widget));
    Painter.setBrush(Pressed ? ButtonFace.darker(110) : ButtonFace);
    Painter.drawRoundedRect(Inset(Option.rect, 0.5), 3, 3);

    const auto* Button = qstyleoption_cast<const QStyleOptionButton*>(&Option);
    const bool Default = Button && Button->features.testFlag(QStyleOptionButton::DefaultButton);
    // A pressed or disabled button shows its face and frame but no ring.
    if (Pressed || !Has(Option, QStyle::State_Enabled))
        return;
    // The ring has width 2 and an inset of 2, so it covers 1 to 3, just inside the frame at 0 to
    // 1. The mouse takes precedence over default and focus in the choice of colour.
    if (IsHot(Option) || Default || Has(Option, QStyle::State_HasFocus)) {
        Painter.setPen(QPen(IsHot(Option) ? HotTrack : ButtonHighlight, 2));
        Painter.setBrush(Qt::NoBrush);
        Painter.drawRoundedRect(Inset(Option.rect, 2), 1.5, 1.5);
    }
}

void DrawIndicator(bool Round, const QStyleOption& Option, QPainter& Painter, const QWidget* Widget)
{
    // The box is 13 by 13 at the top left, whatever the size of the rectangle. The insets and the
    // points of the tick below are made for this size.
    const QRectF Box(Option.rect.topLeft(), QSizeF(13, 13));
    const auto DrawShape = [&](qreal Margin) {
        Round ? Painter.drawEllipse(Inset(Box, Margin)) : Painter.drawRect(Inset(Box, Margin));
    };
    Painter.setBrush(Has(Option, QStyle::State_Sunken) ? ButtonFace.darker(110) : Qt::white);
    Painter.setPen(QPen(FrameColor(Option, Widget), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    DrawShape(0.5);
    if (IsHot(Option)) {
        Painter.setPen(QPen(HotTrack, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        DrawShape(2);
    }

    if (!Has(Option, QStyle::State_On))
        return;
    const QColor Mark = Has(Option, QStyle::State_Enabled) ? CheckHighlight : DisabledFrame;
    if (Round) {
        Painter.setPen(Qt::NoPen);
        Painter.setBrush(Mark);
        // A margin of 3.5 on both sides leaves a dot of 6 in the box of 13.
        DrawShape(3.5);
    } else {
        Painter.setPen(QPen(Mark, 2));
        // The points are relative to the box: for a box at (10, 20) the tick starts at (13.5,
        // 26.7).
        Painter.drawPolyline(QPolygonF({{3.5, 6.7}, {5.5, 8.8}, {9.5, 4.2}}).translated(Box.topLeft()));
    }
}

void DrawSharedFrame(const QStyleOption& Option, QPainter& Painter, const QWidget* Widget)
{
    Painter.setPen(QPen(FrameColor(Option, Widget), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawRect(Inset(Option.rect, 0.5));
}

void DrawRowFocus(const QStyleOption& Option, QPainter& Painter)
{
    if (!Has(Option, QStyle::State_KeyboardFocusChange))
        return;
    Painter.setPen(QPen(Option.palette.text(), 1, Qt::DotLine));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawRect(Inset(Option.rect, 0.5));
}

/// False for an element that is left to Fusion.
bool DrawOwnPrimitive(QStyle::PrimitiveElement Element, const QStyleOption& Option, QPainter& Painter,
                      const QWidget* Widget)
{
    switch (Element) {
    case QStyle::PE_PanelButtonCommand:
        // Other widgets that ask for a button panel keep Fusion's.
        if (!qstyleoption_cast<const QStyleOptionButton*>(&Option) || !Widget ||
            !Widget->inherits("QPushButton"))
            return false;
        DrawButtonFace(Option, Painter, Widget);
        return true;
    case QStyle::PE_FrameFocusRect:
        // Fusion's is filled, so a current row would look selected. A list names no widget for a whole row.
        if (!Widget || Widget->inherits("QAbstractItemView")) {
            // The result is true even if DrawRowFocus draws nothing; with false, Fusion would add
            // its filled rectangle.
            DrawRowFocus(Option, Painter);
            return true;
        }
        // True without any drawing suppresses Fusion's focus rectangle.
        return Widget->inherits("QPushButton"); // its face shows the focus already
    case QStyle::PE_IndicatorCheckBox:
    case QStyle::PE_IndicatorRadioButton:
        DrawIndicator(Element == QStyle::PE_IndicatorRadioButton, Option, Painter, Widget);
        return true;
    case QStyle::PE_Frame:
    case QStyle::PE_FrameLineEdit:
        if (!HasSharedFrame(Widget))
            return false;
        DrawSharedFrame(Option, Painter, Widget);
        return true;
    default:
        return false;
    }
}

} // namespace

TTrimoraStyle::TTrimoraStyle() : QProxyStyle("Fusion") {}

void TTrimoraStyle::drawPrimitive(PrimitiveElement Element, const QStyleOption* Option, QPainter* Painter,
                                  const QWidget* Widget) const
{
    Painter->save();
    Painter->setRenderHint(QPainter::Antialiasing);
    const bool Drawn = DrawOwnPrimitive(Element, *Option, *Painter, Widget);
    // Restored before the base class draws, so Fusion gets the painter without the antialiasing
    // and colours set here.
    Painter->restore();
    if (!Drawn)
        QProxyStyle::drawPrimitive(Element, Option, Painter, Widget);
}

void TTrimoraStyle::drawControl(ControlElement Element, const QStyleOption* Option, QPainter* Painter,
                                const QWidget* Widget) const
{
    const auto* Button = qstyleoption_cast<const QStyleOptionButton*>(Option);
    if (Element != CE_PushButtonLabel || !Button) {
        QProxyStyle::drawControl(Element, Option, Painter, Widget);
        return;
    }
    // The face is light under every theme, so the caption must be dark.
    QStyleOptionButton Label = *Button;
    // The option is const, so a copy carries the colour. Without a colour group, setColor changes
    // the role in all groups, and the caption gets this colour whichever group is used to draw it.
    Label.palette.setColor(QPalette::ButtonText, Has(Label, State_Enabled) ? Qt::black : DisabledText);
    QProxyStyle::drawControl(Element, &Label, Painter, Widget);
}

QSize TTrimoraStyle::sizeFromContents(ContentsType Type, const QStyleOption* Option, const QSize& Contents,
                                      const QWidget* Widget) const
{
    QSize Size = QProxyStyle::sizeFromContents(Type, Option, Contents, Widget);
    // Tabs get a fixed height, list items 3 more than Fusion gives them, and push buttons a
    // minimum: 60 by 30 becomes 75 by 30.
    if (Type == CT_TabBarTab)
        Size.setHeight(TabHeight);
    else if (Type == CT_ItemViewItem)
        Size.rheight() += 3;
    else if (Type == CT_PushButton)
        Size = Size.expandedTo({75, 25});
    return Size;
}

int TTrimoraStyle::pixelMetric(PixelMetric Metric, const QStyleOption* Option, const QWidget* Widget) const
{
    // The tabs are too low for the captions of inactive ones to sink.
    return Metric == PM_TabBarTabShiftVertical ? 0 : QProxyStyle::pixelMetric(Metric, Option, Widget);
}

int TTrimoraStyle::styleHint(StyleHint Hint, const QStyleOption* Option, const QWidget* Widget,
                             QStyleHintReturn* Return) const
{
    switch (Hint) {
    case SH_EtchDisabledText: // unreadable on a dark background
    case SH_DialogButtonBox_ButtonsHaveIcons:
        return 0;
    default:
        return QProxyStyle::styleHint(Hint, Option, Widget, Return);
    }
}
