#pragma once

// The kinds of control the window is built from.

#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

// The most characters of a question or an answer the window shows; the rest
// of a longer text is cut off. Qt lays out a line without blanks in time that
// grows with the square of its length, so a line of megabytes would freeze
// the window for hours. A real question is a few hundred characters at most.
inline constexpr qsizetype LongestShownText = 10000;
inline QString shownText(const QString &text) { return text.left(LongestShownText); }

// Back colour first, then the picture at the top-left corner at its own size,
// cut off at the edges. A missing picture leaves the back colour showing.
void paintPicture(QPainter &painter, const QRect &area, const QColor &backColor,
                  const QPixmap &picture);

// The font for text in area: the given font if the text fits there word-wrapped,
// otherwise the largest smaller size that lets all of it fit.
QFont fittedFont(const QFont &font, const QString &text, const QSize &area, int flags);

// A rectangle that can hold other controls and shows a picture.
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    void setBackColor(const QColor &color) { m_backColor = color; }
    void setPicture(const QPixmap &picture) { m_picture = picture; }
    void setBorder(bool border) { m_border = border; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_backColor;
    QPixmap m_picture;
    bool m_border = false;
};

// A push button whose face is painted in its back colour, with a picture,
// a caption or both. The caption is wrapped and, if need be, made smaller so
// that all of it shows; an "&" in it makes an access key.
class GraphicalButton : public QPushButton
{
    Q_OBJECT
public:
    explicit GraphicalButton(QWidget *parent = nullptr);

    QString Tag; // never shown; the answer buttons keep their answer's mark here

    void setBackColor(const QColor &color) { m_backColor = color; }
    void setPicture(const QPixmap &picture) { m_picture = picture; }
    // A mouse press drags an outline of the button instead of pressing it,
    // and the release does nothing.
    void setAutomaticDrag(bool on) { m_automaticDrag = on; }

    static constexpr int CaptionFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QColor m_backColor;
    QPixmap m_picture;
    bool m_automaticDrag = false;
    QWidget *m_dragOutline = nullptr;
    QPoint m_dragStart;
};

// The question text box: editable, word-wrapped, no frame, no scroll bars.
// Enter is left to the window, which presses its default button;
// Ctrl+Enter breaks the line.
class TextBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr);

    void setBackColor(const QColor &color);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
