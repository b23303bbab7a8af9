// The window: what it shows where, the focus and the keyboard.

#include "controls.h"
#include "form1.h"
#include "colours.h"
#include "gameundertest.h"

#include <QApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace {

// Checks the window from outside: which picture or panel shows at a given pixel, which control
// holds the focus and what the keys and the mouse do. Game writes each picture in a flat colour of
// its own, so one pixel of a grabbed window tells what lies on top there. The expected colours
// come from the same table that the pictures are written from. Tests that deal with focus or keys
// first show and activate the window.
struct FixturePicture
{
    QSize size;
    QColor colour;
};

// Each picture in one colour of its own, so a pixel tells whose it is.
const QHash<QString, FixturePicture> &fixturePictures()
{
    // Built on the first call and shared by the tests after that. The sizes matter as well as the
    // colours, because several rows probe just inside or outside the edge of a picture.
    static const QHash<QString, FixturePicture> pictures{
        {"background.jpg", {{1024, 768}, QColor(40, 90, 160)}},
        {"ladder.jpg", {{229, 645}, QColor(200, 170, 110)}},
        {"question-frame.jpg", {{781, 173}, QColor(120, 60, 30)}},
        {"battle.jpg", {{781, 373}, QColor(60, 130, 60)}},
        {"dagger.jpg", {{104, 35}, QColor(20, 20, 200)}},
        {"safe-dagger.bmp", {{105, 36}, QColor(230, 200, 0)}},
        {"audience.jpg", {{65, 65}, QColor(150, 0, 150)}},
        {"fifty-fifty.jpg", {{65, 65}, QColor(0, 150, 150)}},
        {"letter.jpg", {{73, 73}, QColor(0, 100, 0)}},
        {"money.jpg", {{233, 68}, QColor(100, 100, 0)}},
    };
    return pictures;
}

QColor colourOf(const QString &picture)
{
    // A name that is not in the table gives an invalid colour rather than an error.
    return fixturePictures().value(picture).colour;
}

bool near(const QColor &a, const QColor &b)
{
    // Equality would be too strict, because JPEG coding can shift even a flat colour a little.
    return nearColour(a, b, 6);
}

QString describe(QColor colour)
{
    return QStringLiteral("(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

// Every picture in its own flat colour, or none at all.
struct Game : GameUnderTest
{
    // The pictures are written by a callback handed to the base class. The body of this
    // constructor would be too late for that, since it runs only once the base class has been
    // built.
    explicit Game(bool withPictures = true)
        : GameUnderTest([withPictures](const GameFolder &folder) {
              if (!withPictures)
                  return;
              for (auto it = fixturePictures().begin(); it != fixturePictures().end(); ++it)
                  folder.writePicture(it.key(), it->size, it->colour);
          })
    {
    }

    QColor edgeOf(const char *name, QPoint at) const
    {
        // Grabs the control by itself, so whatever overlaps it in the window does not matter. The
        // point counts from the control's own top left corner.
        return form->control(QString::fromUtf8(name))->grab().toImage().pixelColor(at);
    }
};

} // namespace

class Form1Test : public QObject
{
    Q_OBJECT

private slots:
    void windowIsAFixedToolWindowWithCloseOnly();
    void windowIsCentredWhenShown();
    void controlsSitInTheirContainers_data();
    void controlsSitInTheirContainers();
    void pixelsShowWhatLiesOnTop_data();
    void pixelsShowWhatLiesOnTop();
    void shownMarksLieOnTheLadderCutToTheirBoxes_data();
    void shownMarksLieOnTheLadderCutToTheirBoxes();
    void textUsesTheGameFont();
    void longCaptionsAreFittedNeverCut_data();
    void longCaptionsAreFittedNeverCut();
    void focusStartsOnTheMoneyButton();
    void tabFollowsTheTabOrderAndSkipsHiddenMarks_data();
    void tabFollowsTheTabOrderAndSkipsHiddenMarks();
    void enterInTheQuestionPressesTheMoneyButtonOnly();
    void ctrlEnterInTheQuestionBreaksTheLine();
    void pressingTheMoneyButtonDragsAnOutlineAndDoesNothing();
    void keyboardPressesTheMoneyButtonToNoEffect();
};

void Form1Test::windowIsAFixedToolWindowWithCloseOnly()
{
    Game game;
    const Form1 &form = *game.form;
    QCOMPARE(form.windowType(), Qt::Tool);
    QVERIFY(form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes are what keep the window from being resized.
    QCOMPARE(form.minimumSize(), QSize(1025, 740));
    QCOMPARE(form.maximumSize(), QSize(1025, 740));
    // Qt does not set this for tool windows by default. Without it, closing the window would not
    // end the program.
    QVERIFY(form.testAttribute(Qt::WA_QuitOnClose));
    QVERIFY(form.windowIcon().isNull() || QApplication::windowIcon().isNull());
}

void Form1Test::windowIsCentredWhenShown()
{
    Game game;
    game.form->showCentred();
    // The frame gets its real size only when the window is on the screen, so the position is
    // measured after that.
    QVERIFY(QTest::qWaitForWindowExposed(game.form.get()));
    // Compares the two centres. The sum of the distances may be 6: off by 2 and -3 gives 5 and
    // passes, off by 4 and 3 gives 7 and fails.
    const QPoint offset = game.form->frameGeometry().center()
                          - game.form->screen()->availableGeometry().center();
    // Only the frame, a few pixels wide, may put it off the exact middle.
    QVERIFY2(offset.manhattanLength() <= 6, qPrintable(QStringLiteral("off by %1, %2")
                                                           .arg(offset.x())
                                                           .arg(offset.y())));
}

void Form1Test::controlsSitInTheirContainers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::newRow("question text in the question panel") << "txt1" << "qestion1";
    // The top mark is the exception: its parent is the window, while the row below expects
    // Dagger1(13) on the ladder panel.
    QTest::newRow("top mark on the window") << "Dagger1(14)" << "Form1";
    QTest::newRow("other marks on the ladder") << "Dagger1(13)" << "Picture2";
    QTest::newRow("help buttons on the ladder") << "Command6" << "Picture2";
    QTest::newRow("border lines on the ladder") << "Picture5" << "Picture2";
    QTest::newRow("focus sink on the window") << "cmd1" << "Form1";
}

void Form1Test::controlsSitInTheirContainers()
{
    QFETCH(QString, name);
    QFETCH(QString, container);
    Game game;
    // Gives the window a name to compare, so that rows can name it as a container like any other
    // control.
    game.form->setObjectName(QStringLiteral("Form1"));
    QCOMPARE(game.form->control(name)->parentWidget()->objectName(), container);
    // The focus sink lies wholly outside the window's area: the player never sees it, yet it can
    // hold the focus.
    QVERIFY(!game.form->rect().intersects(game.form->cmd1->geometry()));
}

void Form1Test::pixelsShowWhatLiesOnTop_data()
{
    QTest::addColumn<bool>("withPictures");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("expected");

    // The window is 1025 wide and the background picture 1024, so column 1024 is the one column
    // the picture does not reach.
    QTest::newRow("face colour right of the background") << true << QPoint(1024, 700) << "face";
    QTest::newRow("background in the right strip") << true << QPoint(1020, 100) << "background.jpg";
    QTest::newRow("background in the bottom strip") << true << QPoint(500, 725) << "background.jpg";
    QTest::newRow("ladder") << true << QPoint(40, 300) << "ladder.jpg";
    // The ladder picture is only 229 wide, so here the panel's own colour shows beside it.
    QTest::newRow("ladder back colour right of its picture") << true << QPoint(230, 300) << "peach";
    QTest::newRow("ladder panel over the battle at x 232") << true << QPoint(232, 300) << "peach";
    QTest::newRow("top of the thin border line") << true << QPoint(232, 370) << "Picture5";
    // This row and those like it probe a strip where two controls overlap, so a changed stacking
    // order shows up as the wrong colour.
    QTest::newRow("question panel over the ladder edge") << true << QPoint(232, 380)
                                                        << "question-frame.jpg";
    QTest::newRow("question panel over the battle at y 376") << true << QPoint(500, 376)
                                                            << "question-frame.jpg";
    QTest::newRow("question panel back colour over the answers") << true << QPoint(500, 552)
                                                                << "orange";
    QTest::newRow("question text box") << true << QPoint(400, 500) << "peach";
    QTest::newRow("battle picture") << true << QPoint(600, 200) << "battle.jpg";
    QTest::newRow("battle panel back colour") << true << QPoint(1015, 200) << "peach";
    // Hidden marks must leave no trace: the ladder picture has to show where they would lie.
    QTest::newRow("hidden mark leaves the ladder showing") << true << QPoint(100, 110)
                                                          << "ladder.jpg";
    QTest::newRow("hidden top mark leaves the ladder showing") << true << QPoint(150, 610)
                                                              << "ladder.jpg";
    QTest::newRow("ladder panel over the money button at y 648") << true << QPoint(100, 648)
                                                                << "peach";
    QTest::newRow("cmdC over cmdA at x 624") << true << QPoint(624, 590) << "cmdC left edge";
    QTest::newRow("cmdB over cmdA at y 632") << true << QPoint(400, 632) << "cmdB top edge";
    QTest::newRow("help button picture") << true << QPoint(32, 40) << "letter.jpg";

    // Without picture files the window still opens, and each panel falls back to its plain back
    // colour.
    QTest::newRow("no pictures: window face colour") << false << QPoint(1020, 100) << "face";
    QTest::newRow("no pictures: ladder back colour") << false << QPoint(40, 300) << "peach";
    QTest::newRow("no pictures: battle back colour") << false << QPoint(600, 200) << "peach";
    QTest::newRow("no pictures: question back colour") << false << QPoint(300, 380) << "orange";
}

void Form1Test::pixelsShowWhatLiesOnTop()
{
    QFETCH(bool, withPictures);
    QFETCH(QPoint, at);
    QFETCH(QString, expected);
    Game game(withPictures);
    game.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(game.form.get()));

    // Names for colours that are not pictures. The face colour comes from the palette because it
    // depends on the platform's style, and the edges are taken from the controls themselves for
    // the same reason.
    const QHash<QString, QColor> colours{
        {"face", game.form->palette().color(QPalette::Button)},
        {"peach", QColor(255, 224, 192)},
        {"orange", QColor(255, 192, 128)},
        {"Picture5", game.edgeOf("Picture5", {0, 0})},
        {"cmdC left edge", game.edgeOf("cmdC", {0, 38})},
        {"cmdB top edge", game.edgeOf("cmdB", {200, 0})},
    };
    // The names above are tried first; anything else is taken as the name of a picture file.
    const QColor want = colours.contains(expected) ? colours.value(expected)
                                                   : colourOf(expected);
    // Catches a misspelt name in a row, which would otherwise give an invalid colour to compare
    // with.
    QVERIFY(want.isValid());
    const QColor got = game.form->grab().toImage().pixelColor(at);
    QVERIFY2(near(got, want), qPrintable(describe(got) + " instead of " + describe(want)));
    if (expected == "cmdC left edge")
        QVERIFY(!near(want, game.edgeOf("cmdA", {392, 38}))); // the probe must tell them apart
    // The line lies on a peach panel. If its edge were peach too, the row would pass even with the
    // line missing.
    if (expected == "Picture5")
        QVERIFY(!near(want, QColor(255, 224, 192)));
}

void Form1Test::shownMarksLieOnTheLadderCutToTheirBoxes_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first mark") << QPoint(88, 96) << "dagger.jpg";
    // The box starts at x 88 and is 97 wide, so its last column is 184. The picture is 104 wide,
    // and the row below checks that its remaining 7 columns are cut off.
    QTest::newRow("first mark, last column of its box") << QPoint(184, 110) << "dagger.jpg";
    QTest::newRow("first mark cut off after 97 columns") << QPoint(185, 110) << "ladder.jpg";
    QTest::newRow("safe mark of 1000") << QPoint(110, 250) << "safe-dagger.bmp";
    QTest::newRow("safe mark of 32000") << QPoint(120, 430) << "safe-dagger.bmp";
    QTest::newRow("narrow box of 125000, last column") << QPoint(216, 500) << "dagger.jpg";
    QTest::newRow("narrow box of 125000 cut off") << QPoint(217, 500) << "ladder.jpg";
    QTest::newRow("top mark over the ladder") << QPoint(144, 600) << "safe-dagger.bmp";
    // The two marks overlap here and have different pictures, so the colour tells which one is in
    // front.
    QTest::newRow("top mark over the mark of 500000") << QPoint(150, 600) << "safe-dagger.bmp";
    // The top mark starts at 144, 600 and its box is 73 by 33, so 216, 632 is its last pixel. Its
    // picture is 105 by 36 and is cut both ways, which the last two rows check.
    QTest::newRow("top mark, last row of its box") << QPoint(216, 632) << "safe-dagger.bmp";
    QTest::newRow("top mark cut off after 73 columns") << QPoint(217, 610) << "ladder.jpg";
    QTest::newRow("top mark cut off after 33 rows") << QPoint(150, 633) << "ladder.jpg";
}

void Form1Test::shownMarksLieOnTheLadderCutToTheirBoxes()
{
    QFETCH(QPoint, at);
    QFETCH(QString, expected);
    Game game;
    // All the marks are shown together, because the overlaps between neighbours only appear then.
    for (PictureBox *mark : game.form->Dagger1)
        mark->show();
    game.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(game.form.get()));
    const QColor got = game.form->grab().toImage().pixelColor(at);
    const QColor want = colourOf(expected);
    QVERIFY2(near(got, want), qPrintable(describe(got) + " instead of " + describe(want)));
}

void Form1Test::textUsesTheGameFont()
{
    Game game;
    const QList<QWidget *> texts{game.form->txt1, game.form->cmdA, game.form->cmdB,
                                 game.form->cmdC, game.form->cmdD};
    for (const QWidget *widget : texts) {
        // QFontInfo describes the font that is really used, while QFont only repeats what was
        // asked for.
        const QFontInfo font(widget->font());
        QCOMPARE(font.pixelSize(), 18);
        QVERIFY(!font.italic() && !font.bold() && !font.underline() && !font.strikeOut());
        // The font must have Cyrillic letters of its own, since the questions and answers are in
        // Russian.
        QVERIFY2(QFontMetrics(widget->font()).inFontUcs4(U'Ж'), qPrintable(font.family()));
    }
    QCOMPARE(game.form->control("Command8")->toolTip(), QStringLiteral("Помощь зала"));
    QCOMPARE(game.form->control("Command7")->toolTip(), QStringLiteral("50:50"));
    QCOMPARE(game.form->control("Command6")->toolTip(), QStringLiteral("Письмо другу"));
}

void Form1Test::longCaptionsAreFittedNeverCut_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("shrinks");
    // The second column tells whether the caption needs a font smaller than the usual 18 pixels.
    // The first two rows must keep the full size.
    QTest::newRow("one word") << "Москва" << false;
    QTest::newRow("two lines") << "Самая длинная река Европы, что течёт в Каспийское море" << false;
    QTest::newRow("far too long")
        << QString("Очень длинный ответ, который никак не помещается в кнопку ").repeated(4) << true;
    // A single word has no place to wrap, so here it is the width that forces the smaller font. In
    // the row above it is the number of lines.
    QTest::newRow("one word wider than the button") << QString("Ы").repeated(40) << true;
}

void Form1Test::longCaptionsAreFittedNeverCut()
{
    QFETCH(QString, caption);
    QFETCH(bool, shrinks);
    Game game;
    const GraphicalButton *button = game.form->cmdA;
    const QSize area = button->captionRect().size();
    // Uses the button's own caption area and flags, so the fit is judged by the same limits as the
    // button's text.
    const QFont font = fittedFont(button->font(), caption, area, GraphicalButton::CaptionFlags);
    QCOMPARE(font.pixelSize() < 18, shrinks);
    // Measures the caption again with the chosen font, wrapped to the same area. A font that is
    // merely smaller is not enough: the text must fit in both directions.
    const QRect needed = QFontMetrics(font).boundingRect(QRect(QPoint(), area),
                                                         GraphicalButton::CaptionFlags, caption);
    QVERIFY(needed.width() <= area.width());
    QVERIFY(needed.height() <= area.height());
}

void Form1Test::focusStartsOnTheMoneyButton()
{
    Game game;
    game.showAndActivate();
    QCOMPARE(game.focused(), QStringLiteral("Command1"));
}

void Form1Test::tabFollowsTheTabOrderAndSkipsHiddenMarks_data()
{
    QTest::addColumn<int>("shownMarks");
    QTest::addColumn<QStringList>("order");
    // The fifteen stops that come before the marks. The panels and border lines take their turn
    // like the buttons do.
    const QStringList before{"Command1", "cmdA",     "cmdB",     "cmdC",     "cmdD",
                             "Main",     "Picture2", "Command6", "Command7", "Command8",
                             "Picture3", "Picture4", "Picture5", "qestion1", "txt1"};
    // Hidden marks are no stops, so the order goes from txt1 straight to cmd1. The last entry is
    // the return to the start: 15 + 2 makes 17 presses.
    QTest::newRow("all marks hidden") << 0 << before + QStringList{"cmd1", "Command1"};
    QTest::newRow("two marks shown")
        << 2 << before + QStringList{"Dagger1(0)", "Dagger1(1)", "cmd1", "Command1"};
}

void Form1Test::tabFollowsTheTabOrderAndSkipsHiddenMarks()
{
    QFETCH(int, shownMarks);
    QFETCH(QStringList, order);
    Game game;
    for (int i = 0; i < shownMarks; ++i)
        game.form->Dagger1[i]->show();
    game.showAndActivate();
    // cmd1 is the last stop, so the first Tab must wrap round to Command1.
    game.form->cmd1->setFocus();

    QStringList visited;
    for (int i = 0; i < order.size(); ++i) {
        // Sent to whatever holds the focus at the time. As txt1 is one of the stops, this also
        // proves that Tab leaves the text box instead of typing into it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << game.focused();
    }
    QCOMPARE(visited, order);
}

void Form1Test::enterInTheQuestionPressesTheMoneyButtonOnly()
{
    Game game;
    game.showAndActivate();
    game.form->txt1->setFocus();
    QSignalSpy money(game.form->Command1, &QPushButton::clicked);
    // Held by pointer, because a QSignalSpy is a QObject and cannot be copied or moved into a
    // vector.
    std::vector<std::unique_ptr<QSignalSpy>> answers;
    for (GraphicalButton *button : game.form->answerButtons())
        answers.push_back(std::make_unique<QSignalSpy>(button, &QPushButton::clicked));
    const QString text = game.form->txt1->toPlainText();

    QTest::keyClick(game.form->txt1, Qt::Key_Return);
    // The Enter key on the keypad is a different key to Qt than Return, so both are tried;
    // together they make the two clicks counted below.
    QTest::keyClick(game.form->txt1, Qt::Key_Enter, Qt::KeypadModifier);

    QCOMPARE(money.count(), 2);
    for (const auto &spy : answers)
        QCOMPARE(spy->count(), 0);
    // The keys must not reach the text as line breaks either.
    QCOMPARE(game.form->txt1->toPlainText(), text);
    QCOMPARE(game.form->module1.Level, 0);
    QVERIFY(game.dialogs.shown.isEmpty());
}

void Form1Test::ctrlEnterInTheQuestionBreaksTheLine()
{
    Game game;
    game.showAndActivate();
    game.form->txt1->setFocus();
    QSignalSpy money(game.form->Command1, &QPushButton::clicked);
    // Puts the cursor behind the text, so the break and the typed word land at its end.
    game.form->txt1->moveCursor(QTextCursor::End);

    QTest::keyClick(game.form->txt1, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(game.form->txt1, QStringLiteral("more"));

    // The new line must be in the text and, as the next check shows, the money button must not
    // have been pressed.
    QCOMPARE(game.form->txt1->toPlainText(), QStringLiteral("Вопрос 100\nmore"));
    QCOMPARE(money.count(), 0);
}

void Form1Test::pressingTheMoneyButtonDragsAnOutlineAndDoesNothing()
{
    Game game;
    game.showAndActivate();
    GraphicalButton *money = game.form->Command1;
    QSignalSpy clicked(money, &QPushButton::clicked);

    QTest::mousePress(money, Qt::LeftButton, {}, QPoint(10, 10));
    // Looks the outline up afresh on each call, so nothing here depends on when it is created or
    // whether the same widget is kept.
    const auto outline = [&] { return game.form->findChild<QWidget *>("dragOutline"); };
    QVERIFY(outline() && outline()->isVisible());
    QCOMPARE(outline()->geometry(), money->geometry());
    // The press starts a drag, so the button must not look pushed in.
    QVERIFY(!money->isDown());

    QTest::mouseMove(money, QPoint(60, -90));
    // The mouse went from 10, 10 to 60, -90, so the outline moves by 50 and -100. The negative y
    // lies above the button, so the drag goes on outside it.
    QCOMPARE(outline()->geometry(), money->geometry().translated(50, -100));

    QTest::mouseRelease(money, Qt::LeftButton, {}, QPoint(60, -90));
    QVERIFY(!outline()->isVisible());
    // Letting go hides the outline, and the button must not report a click.
    QCOMPARE(clicked.count(), 0);
    QVERIFY(game.dialogs.shown.isEmpty());
}

void Form1Test::keyboardPressesTheMoneyButtonToNoEffect()
{
    Game game;
    game.showAndActivate();
    QSignalSpy clicked(game.form->Command1, &QPushButton::clicked);
    QTest::keyClick(game.form->Command1, Qt::Key_Space);
    QTest::keyClick(game.form->Command1, Qt::Key_Return);
    // Unlike the mouse, both keys do click the button, but nothing follows: the level stays 0 and
    // no box appears.
    QCOMPARE(clicked.count(), 2);
    // The focus stays where it was, whereas an answer button hands it on to cmd1.
    QCOMPARE(game.focused(), QStringLiteral("Command1"));
    QCOMPARE(game.form->module1.Level, 0);
    QVERIFY(game.dialogs.shown.isEmpty());
}

QTEST_MAIN(Form1Test)
#include "tst_form1.moc"
