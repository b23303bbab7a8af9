// The real window in a real X server, every rung mark shown for the look: each
// mark must show its own picture on the ladder, at its own amount's row.
// The screenshot is kept in the build tree for a person to look at.

#include "colours.h"
#include "controls.h"
#include "form1.h"
#include "scripteddialogs.h"

#include <QDir>
#include <QScreen>
#include <QTest>

class MarksOnScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void everyShownMarkShowsItsPictureWhereItBelongs();
};

void MarksOnScreenTest::everyShownMarkShowsItsPictureWhereItBelongs()
{
    QVERIFY2(QGuiApplication::platformName() == QStringLiteral("xcb"), "needs an X server");
    ScriptedDialogs dialogs;
    dialogs.typedName = QStringLiteral("игрок");
    Form1 form(dialogs, [] { return 0.0; }, QStringLiteral(GAME_DIR));
    QVERIFY(form.Form_Load());
    for (PictureBox *mark : form.Dagger1)
        mark->show();
    form.showCentred();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::qWait(500);

    const QPoint origin = form.mapToGlobal(QPoint(0, 0));
    const QImage shot = form.screen()
                            ->grabWindow(0, origin.x(), origin.y(), form.width(), form.height())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    QVERIFY(shot.save(QStringLiteral(SCREENSHOT_DIR "/marks-on-the-ladder.png")));

    const QImage dagger(QStringLiteral(GAME_DIR "/assets/dagger.jpg"));
    const QImage safeDagger(QStringLiteral(GAME_DIR "/assets/safe-dagger.bmp"));
    for (int i = 0; i < 15; ++i) {
        const PictureBox *mark = form.Dagger1[i];
        const QRect box(mark->mapTo(&form, QPoint(0, 0)), mark->size());
        const QImage &picture = (i == 4 || i == 9 || i == 14) ? safeDagger : dagger;
        int matching = 0;
        for (int y = 0; y < box.height(); ++y) {
            for (int x = 0; x < box.width(); ++x) {
                matching += nearColour(picture.pixelColor(x, y),
                                       shot.pixelColor(box.left() + x, box.top() + y), 8);
            }
        }
        const int pixels = box.width() * box.height();
        QVERIFY2(matching * 100 >= pixels * 99,
                 qPrintable(QStringLiteral("mark %1: %2 of %3 pixels").arg(i).arg(matching).arg(pixels)));
    }
}

QTEST_MAIN(MarksOnScreenTest)
#include "tst_marks_on_screen.moc"
