/*
 * Paints and handles input for the controls that Form1 builds from its layout table. PictureBox
 * and GraphicalButton take their face from faceColor and are painted in layers, back colour first,
 * then picture, then border or caption and focus mark. A button in automatic drag mode keeps
 * left-button presses, moves and releases from QPushButton and moves a DragOutline over the window
 * instead. TextBox passes a plain Enter up the parent chain until Form1::keyPressEvent gets it.
 */
#include "controls.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

namespace {

// Thickness in pixels of the raised edge. The picture is clipped inside it, and the caption keeps
// twice this distance from the border.
constexpr int BevelWidth = 2;

// The outline that follows the mouse while a button in automatic drag mode
// is being dragged. It lies over every other control and takes no input.
class DragOutline : public QWidget
{
public:
    // The window is the parent, so it deletes the outline and the outline's position is in window
    // coordinates.
    explicit DragOutline(QWidget *window) : QWidget(window)
    {
        setObjectName(QStringLiteral("dragOutline"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Black dashes over white, so the outline shows on light and dark alike.
        QPainter painter(this);
        // A one-pixel pen draws a rectangle one pixel wider and higher than its QRect, so without
        // this the right and bottom edges would fall outside the widget.
        const QRect frame = rect().adjusted(0, 0, -1, -1);
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(frame);
        painter.drawRect(frame.adjusted(1, 1, -1, -1));
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(frame);
        painter.drawRect(frame.adjusted(1, 1, -1, -1));
    }
};

QColor faceColor(const QWidget &widget, const QColor &backColor)
{
    // An invalid colour means none was set.
    return backColor.isValid() ? backColor : widget.palette().color(QPalette::Button);
}

} // namespace

void paintPicture(QPainter &painter, const QRect &area, const QColor &backColor,
                  const QPixmap &picture)
{
    painter.save();
    // IntersectClip narrows a clip the caller has already set instead of replacing it.
    painter.setClipRect(area, Qt::IntersectClip);
    painter.fillRect(area, backColor);
    if (!picture.isNull())
        painter.drawPixmap(area.topLeft(), picture);
    painter.restore();
}

QFont fittedFont(const QFont &font, const QString &text, const QSize &area, int flags)
{
    constexpr int SmallestSize = 6;
    QFont fitted = font;
    // pixelSize() is -1 for a font sized in points; QFontInfo then gives the size in pixels.
    int size = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    // Sizes are tried downwards, so the first fit is the largest. From 18 the loop measures 18 to
    // 7; size 6 is returned unmeasured, even if the text still overflows.
    for (; size > SmallestSize; --size) {
        fitted.setPixelSize(size);
        const QRect needed =
            QFontMetrics(fitted).boundingRect(QRect(QPoint(), area), flags, text);
        // Wrapping does not break a long word, so the width can overflow as well as the height.
        if (needed.width() <= area.width() && needed.height() <= area.height())
            return fitted;
    }
    fitted.setPixelSize(SmallestSize);
    return fitted;
}

PictureBox::PictureBox(QWidget *parent) : QWidget(parent)
{
    // A plain QWidget refuses the focus; this lets Tab and a click give it.
    setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintPicture(painter, rect(), faceColor(*this, m_backColor), m_picture);
    if (m_border)
        qDrawWinPanel(&painter, rect(), palette(), true);
}

GraphicalButton::GraphicalButton(QWidget *parent) : QPushButton(parent)
{
    // Enter on a focused button presses it, as Space does.
    setAutoDefault(true);
}

QRect GraphicalButton::captionRect() const
{
    // A button of 393 by 81 leaves 385 by 73 for the caption.
    return rect().adjusted(2 * BevelWidth, 2 * BevelWidth, -2 * BevelWidth, -2 * BevelWidth);
}

void GraphicalButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const bool down = isDown();
    const QBrush face(faceColor(*this, m_backColor));
    qDrawWinButton(&painter, rect(), palette(), down, &face);
    const QPoint pressShift = down ? QPoint(1, 1) : QPoint();
    const QRect inside = rect().adjusted(BevelWidth, BevelWidth, -BevelWidth, -BevelWidth);

    if (!m_picture.isNull()) {
        QRect pictureRect(QPoint(), m_picture.deviceIndependentSize().toSize());
        pictureRect.moveCenter(rect().center());
        painter.save();
        painter.setClipRect(inside);
        painter.drawPixmap(pictureRect.topLeft() + pressShift, m_picture);
        painter.restore();
    }
    if (!text().isEmpty()) {
        const QRect area = captionRect().translated(pressShift);
        // The smaller font is set on the painter alone, so the next paint starts from the full
        // size again.
        painter.setFont(fittedFont(font(), text(), area.size(), CaptionFlags));
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(area, CaptionFlags, text());
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = inside.adjusted(1, 1, -1, -1);
        focus.backgroundColor = face.color();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void GraphicalButton::mousePressEvent(QMouseEvent *event)
{
    if (!m_automaticDrag)
        return QPushButton::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    if (!m_dragOutline)
        m_dragOutline = new DragOutline(window());
    m_dragStart = event->position().toPoint();
    // The button may lie inside a container, so its corner is mapped to the window, where the
    // outline lives.
    m_dragOutline->setGeometry(QRect(mapTo(window(), QPoint()), size()));
    m_dragOutline->raise();
    m_dragOutline->show();
}

void GraphicalButton::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_automaticDrag)
        return QPushButton::mouseMoveEvent(event);
    // Subtracting the press point keeps the outline from jumping to the pointer: pressed at (10,
    // 20) and moved to (60, 50), it lies (50, 30) away from the button.
    if (m_dragOutline && m_dragOutline->isVisible())
        m_dragOutline->move(mapTo(window(), event->position().toPoint() - m_dragStart));
}

void GraphicalButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_automaticDrag)
        return QPushButton::mouseReleaseEvent(event);
    if (m_dragOutline && event->button() == Qt::LeftButton)
        m_dragOutline->hide();
}

void GraphicalButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!m_automaticDrag)
        return QPushButton::mouseDoubleClickEvent(event);
    // Qt sends a double click in place of the second press, so without this a quick second press
    // would start no drag.
    mousePressEvent(event);
}

TextBox::TextBox(QWidget *parent) : QPlainTextEdit(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
}

void TextBox::setBackColor(const QColor &color)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Base, color);
    setPalette(colors);
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers().testFlag(Qt::ControlModifier)) {
        insertPlainText(QStringLiteral("\n"));
        return;
    }
    if (enter) {
        // An ignored key event goes on to the parent widget.
        event->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}
