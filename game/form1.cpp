/*
 * Builds the game window from the layout table and passes the player's answers to module1. The
 * constructor decodes the pictures, creates the controls row by row, then sets the tab order and
 * fills the named pointers. Form_Load comes next: it asks for the name and loads the first
 * question, and its result decides whether showCentred may follow. From then on a click on an
 * answer button runs through answerWith to module1.CheckAnswer, and a false result ends the
 * program.
 */
#include "form1.h"

#include "controls.h"
#include "dialogs.h"
#include "form1layout.h"
#include "taskbar.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <future>
#include <vector>

namespace {

// "[*]" in a window title stands for the modified mark and is not shown;
// doubled, it shows as typed.
QString shownAsTyped(QString titlePart)
{
    // A player who types "A[*]" gets "A[*][*]" here, which the title bar shows as "A[*]".
    return titlePart.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

// Every picture of the window once: the rung marks share two.
QStringList pictureNames()
{
    QStringList names{QString::fromUtf8(Form1Layout::BackgroundPicture)};
    for (const ControlRow &row : Form1Layout::controls()) {
        if (row.picture && !names.contains(QString::fromUtf8(row.picture)))
            names.append(QString::fromUtf8(row.picture));
    }
    return names;
}

// Decoding the pictures is most of the start-up, so each is decoded on a
// thread of its own; only the pixmaps are made here, on the window's thread.
// A picture that is missing or unreadable comes back null.
QHash<QString, QPixmap> decodedSideBySide(const QString &folder, const QStringList &names)
{
    // QImage may be used on any thread, while QPixmap belongs to the GUI thread, so the threads
    // hand back images.
    std::vector<std::future<QImage>> decoding;
    for (const QString &name : names)
        decoding.push_back(std::async(std::launch::async, [path = folder + name] { return QImage(path); }));
    QHash<QString, QPixmap> pictures;
    // get() waits for its own picture, so the whole loop takes about as long as the slowest
    // decoding. A null image becomes a null pixmap, which the paint code skips.
    for (qsizetype i = 0; i < names.size(); ++i)
        pictures.insert(names[i], QPixmap::fromImage(decoding[std::size_t(i)].get()));
    return pictures;
}

} // namespace

// module1 receives this window before any control exists; the control pointers are set further
// down.
Form1::Form1(Dialogs &dialogs, RandomSource random, const QString &gameFolder)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint),
      module1(*this, dialogs, std::move(random), gameFolder), m_dialogs(dialogs)
{
    // A tool window would not end the program when it is closed.
    setAttribute(Qt::WA_QuitOnClose);
    setWindowTitle(QString::fromUtf8(Form1Layout::InitialTitle));
    setFixedSize(Form1Layout::ClientSize);

    const QHash<QString, QPixmap> pictures =
        decodedSideBySide(gameFolder + QStringLiteral("/assets/"), pictureNames());
    const auto picture = [&](const char *file) {
        return file ? pictures.value(QString::fromUtf8(file)) : QPixmap();
    };
    m_background = picture(Form1Layout::BackgroundPicture);

    for (const ControlRow &row : Form1Layout::controls()) {
        // The container is looked up among the controls already made, so its row must come before
        // the rows inside it. Otherwise the lookup gives null and the widget is created without a
        // parent.
        QWidget *container = row.container ? control(QString::fromUtf8(row.container)) : this;
        QWidget *widget = createControl(row, container, picture(row.picture));
        widget->setObjectName(QString::fromUtf8(row.name));
        widget->setGeometry(row.rect);
        // Showing a window also shows its children, except those hidden explicitly.
        if (!row.visible)
            widget->hide();
        widget->lower(); // each row lies beneath the rows before it
        m_controls.insert(widget->objectName(), widget);
    }
    // Needs all the controls in m_controls, so it follows the loop.
    setTabOrderFromLayout();

    txt1 = controlAs<TextBox>(QStringLiteral("txt1"));
    cmdA = controlAs<GraphicalButton>(QStringLiteral("cmdA"));
    cmdB = controlAs<GraphicalButton>(QStringLiteral("cmdB"));
    cmdC = controlAs<GraphicalButton>(QStringLiteral("cmdC"));
    cmdD = controlAs<GraphicalButton>(QStringLiteral("cmdD"));
    Command1 = controlAs<GraphicalButton>(QStringLiteral("Command1"));
    cmd1 = controlAs<QPushButton>(QStringLiteral("cmd1"));
    // The array index is the number in the control's name, so Dagger1[3] is "Dagger1(3)". A name
    // missing from the table would leave a null pointer.
    for (std::size_t i = 0; i < Dagger1.size(); ++i)
        Dagger1[i] = controlAs<PictureBox>(Form1Layout::rungMarkName(int(i)));

    connect(cmdA, &QPushButton::clicked, this, &Form1::cmdA_Click);
    connect(cmdB, &QPushButton::clicked, this, &Form1::cmdB_Click);
    connect(cmdC, &QPushButton::clicked, this, &Form1::cmdC_Click);
    connect(cmdD, &QPushButton::clicked, this, &Form1::cmdD_Click);

    // The lowest tab number has the focus when the window first shows.
    Command1->setFocus();
}

QWidget *Form1::createControl(const ControlRow &row, QWidget *container, const QPixmap &picture)
{
    // Zero stands for no colour and gives an invalid QColor, for which faceColor uses the palette
    // instead.
    const QColor backColor = row.backColor ? QColor::fromRgb(row.backColor) : QColor();
    QWidget *widget = nullptr;
    switch (row.kind) {
    case ControlKind::PictureBox: {
        auto *box = new PictureBox(container);
        box->setBackColor(backColor);
        box->setPicture(picture);
        box->setBorder(row.border);
        widget = box;
        break;
    }
    case ControlKind::StandardButton: {
        auto *button = new QPushButton(container);
        // With this on, Enter on the focused button clicks it and does not travel on to the
        // window's default button.
        button->setAutoDefault(true);
        widget = button;
        break;
    }
    case ControlKind::GraphicalButton: {
        auto *button = new GraphicalButton(container);
        button->setBackColor(backColor);
        button->setPicture(picture);
        button->setAutomaticDrag(row.automaticDrag);
        if (row.caption)
            button->setText(QString::fromUtf8(row.caption));
        // Remembered for keyPressEvent, since a plain QWidget, unlike a QDialog, has no default
        // button of its own.
        if (row.defaultButton)
            m_defaultButton = button;
        widget = button;
        break;
    }
    case ControlKind::TextBox: {
        auto *box = new TextBox(container);
        box->setBackColor(backColor);
        widget = box;
        break;
    }
    }
    if (row.toolTip)
        widget->setToolTip(QString::fromUtf8(row.toolTip));
    if (row.gameFont)
        widget->setFont(Form1Layout::gameFont());
    return widget;
}

void Form1::setTabOrderFromLayout()
{
    std::vector<const ControlRow *> rows;
    for (const ControlRow &row : Form1Layout::controls())
        rows.push_back(&row);
    // Sorts pointers to the rows by tab number; the table itself stays in stacking order.
    std::ranges::sort(rows, {}, &ControlRow::tab);
    // setTabOrder places its second widget right after its first, so the pairs must be linked from
    // the lowest number up: Command1 (0) to cmdA (1), cmdA to cmdB (2), and so on.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        setTabOrder(control(QString::fromUtf8(rows[i - 1]->name)),
                    control(QString::fromUtf8(rows[i]->name)));
    }
}

bool Form1::Form_Load()
{
    module1.Level = 0;
    module1.PlayerName =
        m_dialogs.inputBox(QStringLiteral("Ведите свое имя"), QStringLiteral("Начало игры"));
    module1.PlayerName = capitalised(module1.PlayerName);
    // The name is appended to the present title, so a second run would add a second name.
    setWindowTitle(windowTitle() + QStringLiteral(" ") + shownAsTyped(module1.PlayerName)
                   + QStringLiteral(" - тарвелонит!"));
    // Must come before LoadQuestion, whose argument is read from Prizes at Level 0.
    module1.Prizes = Module1::Amounts;
    return module1.LoadQuestion(module1.Prizes[module1.Level]);
}

void Form1::showCentred()
{
    QRect frame(QPoint(), size());
    frame.moveCenter(screen()->availableGeometry().center());
    // Placed before show(), so the window does not appear elsewhere first.
    move(frame.topLeft());
    keepOffTheTaskBar(*this);
    show();
}

void Form1::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintPicture(painter, rect(), palette().color(QPalette::Button), m_background);
}

void Form1::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter arrives here when the focused control has ignored it, as TextBox does. While the
    // default button is hidden, the key gets the ordinary treatment.
    if (enter && m_defaultButton && m_defaultButton->isVisible()) {
        m_defaultButton->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form1::cmdA_Click()
{
    answerWith(cmdA);
}

void Form1::cmdB_Click()
{
    answerWith(cmdB);
}

void Form1::cmdC_Click()
{
    answerWith(cmdC);
}

void Form1::cmdD_Click()
{
    answerWith(cmdD);
}

void Form1::answerWith(const GraphicalButton *button)
{
    // A copy: loading the next question rewrites every button's mark.
    const QString mark = button->Tag;
    if (!module1.CheckAnswer(mark)) {
        // exit() merely tells the event loop to stop, so the handler still has to return.
        QCoreApplication::exit(EXIT_FAILURE);
        return;
    }
    // Takes the focus off the answer button; otherwise another Enter or Space would give the same
    // button as the answer to the next question.
    cmd1->setFocus();
}
