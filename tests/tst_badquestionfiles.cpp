// Question files as they may be found on a player's disk: damaged, huge,
// written by other tools. Each one either plays or ends the game with the
// error box naming the file and what is wrong with it.

#include "form1.h"
#include "controls.h"
#include "gamefolder.h"
#include "questionfile.h"
#include "scripteddialogs.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTest>

namespace {

// Puts one odd file in the place of question 100 and starts a real form on it. A row either lists
// the texts the window must show or names the fault that the error box must mention, and an empty
// fault means the file plays. Files that play are also painted and answered once, all within a
// time limit, so slow handling of huge input fails as well.
QByteArray repeated(const QByteArray &line, int times)
{
    QByteArray bytes;
    bytes.reserve(line.size() * times);
    for (int i = 0; i < times; ++i)
        bytes += line;
    return bytes;
}

// The smallest file that plays: the question after "^", then four answers, the right one marked
// "+" and the others "-".
const QByteArray GoodQuestion = "^Q\r\n+a\r\n-b\r\n-c\r\n-d\r\n";
const QByteArray TenMegabytes(10 * 1024 * 1024, 'x');

} // namespace

class BadQuestionFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void eachFilePlaysOrEndsTheGameWithTheErrorBox_data();
    void eachFilePlaysOrEndsTheGameWithTheErrorBox();
};

void BadQuestionFilesTest::eachFilePlaysOrEndsTheGameWithTheErrorBox_data()
{
    QTest::addColumn<QByteArray>("file"); // empty: a folder in place of the file
    QTest::addColumn<QString>("question"); // what txt1 shows, if the file plays
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("fault");   // what the error box says, if it does not

    const QStringList abcd{"a", "b", "c", "d"};
    QTest::newRow("a folder in place of the file")
        << QByteArray() << "" << QStringList() << "На месте файла вопросов стоит папка.";
    // QByteArrayLiteral takes its length from the literal, so the bytes after the first NUL
    // survive. Built from a plain character pointer, the array would end at "^Q".
    QTest::newRow("NUL bytes inside lines")
        << QByteArrayLiteral("^Q\0q\r\n+a\0\r\n-\0b\r\n-c\r\n-d\r\n") << QStringLiteral("Q\0q")
        << QStringList{QStringLiteral("a\0"), QStringLiteral("\0b"), "c", "d"} << "";
    // The long line does not begin with "^", so it is passed over and the question after it is
    // found.
    QTest::newRow("a 10 MB line before the question")
        << TenMegabytes + "\r\n" + GoodQuestion << "Q" << abcd << "";
    // Texts are cut to LongestShownText characters for display, so this is what remains of ten
    // megabytes of "x".
    const QString shownPart(LongestShownText, u'x');
    QTest::newRow("a 10 MB question shows its beginning")
        << "^" + TenMegabytes + "\r\n+a\r\n-b\r\n-c\r\n-d\r\n" << shownPart << abcd << "";
    QTest::newRow("a 10 MB answer shows its beginning")
        << "^Q\r\n+" + TenMegabytes + "\r\n-b\r\n-c\r\n-d\r\n" << "Q"
        << QStringList{shownPart, "b", "c", "d"} << "";
    // Six bytes a line make about 6 MB to pass over before the question.
    QTest::newRow("a million lines that are no question")
        << repeated("note\r\n", 1000000) + GoodQuestion << "Q" << abcd << "";
    // The byte 0x98 is expected to come through as the character with the same number, not to be
    // dropped or replaced.
    QTest::newRow("a byte Windows-1251 leaves undefined")
        << QByteArray("^\x98\r\n+\x98\r\n-b\r\n-c\r\n-d\r\n") << QString(QChar(0x98))
        << QStringList{QString(QChar(0x98)), "b", "c", "d"} << "";
    // A CR alone does not end a line, so the whole file is taken as the question and already the
    // first answer is missing.
    QTest::newRow("lone CR line ends are one long line")
        << QByteArray("^Q\r+a\r-b\r-c\r-d\r") << "" << QStringList()
        << "нет ответа № 1";
    QTest::newRow("lone LF line ends")
        << QByteArray("^Q\n+a\n-b\n-c\n-d\n") << "Q" << abcd << "";
    // The last line counts even without a line end: "-b" is answer 2, so the fault names answer 3.
    QTest::newRow("the file ends inside the answers")
        << QByteArray("^Q\r\n+a\r\n-b") << "" << QStringList() << "нет ответа № 3";
}

void BadQuestionFilesTest::eachFilePlaysOrEndsTheGameWithTheErrorBox()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, question);
    QFETCH(QStringList, answers);
    QFETCH(QString, fault);

    GameFolder folder;
    // The other rungs get good files, because the click at the end loads question 200. Only the
    // file for 100 is then taken away, which also frees its name for a folder.
    folder.writeOneQuestionPerRung({"+", "-", "-", "-"});
    const QString path = QuestionFile::path(folder.path(), 100);
    folder.removeQuestions(100);
    if (file.isEmpty())
        QVERIFY(QDir().mkdir(path));
    else
        folder.writeQuestions(100, file);

    // Started before the form is made, so loading, painting and the answer all count towards the
    // limit.
    QElapsedTimer clock;
    clock.start();
    ScriptedDialogs dialogs;
    Form1 form(dialogs, [] { return 0.0; }, folder.path());
    const bool plays = form.Form_Load();
    QCOMPARE(plays, fault.isEmpty());
    if (!plays) {
        // The box is compared in parts: it must name the file, with the separators of the
        // platform, and state the fault.
        const QString box = dialogs.shown.last().prompt;
        QCOMPARE(dialogs.shown.last().kind, ScriptedDialogs::Shown::Error);
        QVERIFY2(box.contains(QDir::toNativeSeparators(path)), qPrintable(box));
        QVERIFY2(box.contains(fault), qPrintable(box));
        return;
    }
    QCOMPARE(form.txt1->toPlainText(), question);
    const std::array buttons = form.answerButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        QCOMPARE(buttons[i]->text(), answers[int(i)]);
    form.grab(); // lays out and paints every text
    // Each file that plays has its "+" on the first answer, so this click must climb.
    form.cmdA->click();
    QCOMPARE(form.module1.Level, 1);
    // A player would call anything longer a hang.
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
}

QTEST_MAIN(BadQuestionFilesTest)
#include "tst_badquestionfiles.moc"
