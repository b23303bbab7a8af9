// A long evening of play on the game's own question bank: ten thousand
// answers, right and wrong, through every box. Nothing may pile up: neither
// memory nor open files.

#include "controls.h"
#include "form1.h"
#include "processresources.h"
#include "scripteddialogs.h"

#include <QTest>

#include <random>


class LongPlayTest : public QObject
{
    Q_OBJECT

private slots:
    void tenThousandAnswersKeepNeitherMemoryNorFiles();
};

void LongPlayTest::tenThousandAnswersKeepNeitherMemoryNorFiles()
{
    std::mt19937 dice(20261226); // the same evening every run
    ScriptedDialogs dialogs;
    dialogs.typedName = QStringLiteral("игрок");
    Form1 form(dialogs, [&dice] { return std::uniform_real_distribution<double>()(dice); },
               QStringLiteral(GAME_DIR));
    QVERIFY(form.Form_Load());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    int climbs = 0, wins = 0, lossesWithYes = 0, lossesWithNo = 0;
    const auto answer = [&] {
        // Mostly right, so that the top rung is reached now and then.
        const bool right = std::uniform_int_distribution<int>(0, 19)(dice) > 2;
        const bool no = std::uniform_int_distribution<int>(0, 1)(dice) == 0;
        const int level = form.module1.Level;
        for (GraphicalButton *button : form.answerButtons()) {
            if ((button->Tag != QLatin1String("-")) == right) {
                dialogs.replies = {no ? Dialogs::No : Dialogs::Yes};
                button->click();
                break;
            }
        }
        if (!right)
            ++(no ? lossesWithNo : lossesWithYes);
        else if (level == Module1::TopRung)
            ++wins;
        else
            ++climbs;
        QVERIFY2(dialogs.messages().size() == (right ? (level == Module1::TopRung) : 1 + no),
                 "each answer shows its boxes and no others");
        QCOMPARE(form.module1.Level, right ? std::min(level + 1, int(Module1::TopRung)) : 0);
        dialogs.shown.clear();
        // Back in the event loop, as after a real click: the window is repainted,
        // and what the controls posted to themselves is delivered.
        QCoreApplication::processEvents();
    };

    // Qt's font and glyph caches fill as new texts are shown, and fill slowly:
    // the upper rungs come up rarely.
    const int filesAtStart = openFileDescriptors();
    for (int i = 0; i < 5000; ++i)
        answer();
    const qint64 warmedUp = residentBytes();
    for (int i = 0; i < 10000; ++i) {
        answer();
        if (QTest::currentTestFailed())
            return;
    }
    const qint64 growth = residentBytes() - warmedUp;

    QVERIFY(climbs > 1000 && wins > 100 && lossesWithYes > 100 && lossesWithNo > 100);
    QCOMPARE(openFileDescriptors(), filesAtStart);
#ifdef TARVELONIT_SANITIZE
    Q_UNUSED(growth); // the sanitizers keep freed memory back on purpose; they report leaks
#else
    QVERIFY2(growth < 1024 * 1024, qPrintable(QStringLiteral("grew by %1 bytes").arg(growth)));
#endif
    qInfo("%d climbs, %d wins, %d losses with Yes, %d with No; memory grew by %lld bytes",
          climbs, wins, lossesWithYes, lossesWithNo, growth);
}

QTEST_MAIN(LongPlayTest)
#include "tst_longplay.moc"
