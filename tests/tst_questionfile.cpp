// Reading question files and drawing a question: no window, no dice.

#include "processresources.h"
#include "questionfile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// A Cyrillic letter takes one byte here and not two as in UTF-8, so the test data has the same
// form as the shipped files.
QByteArray cp1251(const QString &text)
{
    QStringEncoder encoder("windows-1251");
    return encoder.encode(text);
}

// The last line gets its CR LF as well, so cases about a missing final line end spell out their
// bytes by hand.
QByteArray crlf(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += cp1251(line) + "\r\n";
    return bytes;
}

// A file of count questions "Вопрос k", each with one right answer first.
QByteArray questions(int count)
{
    QStringList lines;
    for (int k = 1; k <= count; ++k)
        lines << QStringLiteral("^Вопрос %1").arg(k) << "+да" << "-нет" << "-нет" << "-нет";
    return crlf(lines);
}

// The r that draws question k of count.
double pick(int k, int count)
{
    // The middle of the question's share of [0, 1), far from both borders, so rounding cannot tip
    // the draw to a neighbour: pick(2, 2) is 0.75, pick(1, 2) is 0.25.
    return (k - 0.5) / count;
}

// Adds to randomCalls without resetting it, so a caller can count over several draws. The bytes
// are copied because QBuffer needs an array it may write to.
DrawnQuestion drawFrom(const QByteArray &bytes, double r, int *randomCalls = nullptr)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return QuestionFile::draw(buffer, [&] {
        if (randomCalls)
            ++*randomCalls;
        return r;
    });
}

} // namespace

// Lets Kind serve as the type of a data column. The macro has to stand outside any namespace and
// before the first use in addColumn or QFETCH.
Q_DECLARE_METATYPE(QuestionFileError::Kind)

class QuestionFileTest : public QObject
{
    Q_OBJECT

private slots:
    void pathIsFolderPlusQuestionsPlusPlainAmount_data();
    void pathIsFolderPlusQuestionsPlusPlainAmount();
    void drawnNumberMapsRToOneThroughCount_data();
    void drawnNumberMapsRToOneThroughCount();
    void everyQuestionIsEquallyLikely_data();
    void everyQuestionIsEquallyLikely();
    void drawShowsTheQuestionAndItsFourAnswers_data();
    void drawShowsTheQuestionAndItsFourAnswers();
    void brokenFilesAreNamedFailures_data();
    void brokenFilesAreNamedFailures();
    void tooManyQuestionsFailsBeforeTheDraw();
    void loadReportsMissingOrWrongPaths_data();
    void loadReportsMissingOrWrongPaths();
    void loadReadsAFileAndKeepsNothingOpen();
    void failureMessagesSayWhatIsMissing();
};

void QuestionFileTest::pathIsFolderPlusQuestionsPlusPlainAmount_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<qint32>("amount");
    QTest::addColumn<QString>("path");
    QTest::newRow("bottom rung") << "/opt/game" << 100 << "/opt/game/Questions/100.svp";
    // Digit grouping, as some locales print it, would lead to a file name that does not exist.
    QTest::newRow("seven digits, no grouping") << "/opt/game" << 1000000
                                               << "/opt/game/Questions/1000000.svp";
    // The folder is not tidied: its own slash and the added one both stay, giving a double slash.
    QTest::newRow("folder used exactly as given") << "/opt/game/" << 32000
                                                  << "/opt/game//Questions/32000.svp";
}

void QuestionFileTest::pathIsFolderPlusQuestionsPlusPlainAmount()
{
    QFETCH(QString, folder);
    QFETCH(qint32, amount);
    QFETCH(QString, path);
    QCOMPARE(QuestionFile::path(folder, amount), path);
}

void QuestionFileTest::drawnNumberMapsRToOneThroughCount_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("n");
    QTest::newRow("r 0 gives the first") << 0.0 << 10 << 1;
    QTest::newRow("one question, any r") << 0.999999 << 1 << 1;
    QTest::newRow("two questions, second half") << 0.5 << 2 << 2;
    // r times count, rounded down, plus 1: 0.4 * 3 is 1.2, which gives 2, and 0.7 * 3 is 2.1,
    // which gives 3.
    QTest::newRow("three questions, middle") << 0.4 << 3 << 2;
    QTest::newRow("third of three") << 0.7 << 3 << 3;
    QTest::newRow("last of ten is reachable") << 0.95 << 10 << 10;
    // The largest double below 1. The result must stay at 255 and not round up to a question that
    // does not exist.
    QTest::newRow("r just below 1") << std::nextafter(1.0, 0.0) << 255 << 255;
}

void QuestionFileTest::drawnNumberMapsRToOneThroughCount()
{
    QFETCH(double, r);
    QFETCH(int, count);
    QFETCH(int, n);
    QCOMPARE(QuestionFile::drawnNumber(r, count), n);
}

void QuestionFileTest::everyQuestionIsEquallyLikely_data()
{
    QTest::addColumn<int>("count");
    for (const int count : {1, 2, 3, 4, 10, 255})
        QTest::addRow("%d questions", count) << count;
}

// Steps is 10200, which divides evenly by the counts in the table: 2550 hits a number for 4
// questions, 40 for 255. The tolerance of 1 leaves room for a double that rounds across a border.
void QuestionFileTest::everyQuestionIsEquallyLikely()
{
    QFETCH(int, count);
    // An evenly spread r over [0, 1): every number must get the same share.
    constexpr int Steps = 255 * 40;
    // One slot more than there are questions, so a number is its own index. Slot 0 must stay
    // empty, which shows that numbering starts at 1.
    QList<int> hits(count + 1, 0);
    for (int i = 0; i < Steps; ++i)
        ++hits[QuestionFile::drawnNumber(double(i) / Steps, count)];
    QCOMPARE(hits[0], 0);
    for (int n = 1; n <= count; ++n)
        QVERIFY2(std::abs(hits[n] - Steps / count) <= 1, qPrintable(QString::number(n)));
}

void QuestionFileTest::drawShowsTheQuestionAndItsFourAnswers_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<double>("r");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("marks");
    QTest::addColumn<QStringList>("answers");

    const QStringList plainMarks{"+", "-", "-", "-"};
    const QStringList plainAnswers{"да", "нет", "нет", "нет"};

    QTest::newRow("second of two") << questions(2) << pick(2, 2) << "Вопрос 2" << plainMarks
                                   << plainAnswers;
    QTest::newRow("last of ten") << questions(10) << pick(10, 10) << "Вопрос 10" << plainMarks
                                 << plainAnswers;
    QTest::newRow("last of 255") << questions(255) << pick(255, 255) << "Вопрос 255"
                                 << plainMarks << plainAnswers;
    // The end of the data closes a line just as a line end does, so the fourth answer counts.
    QTest::newRow("no line end after the last answer")
        << QByteArray("^Q\r\n+a\r\n-b\r\n-c\r\n-d") << 0.0 << "Q"
        << QStringList{"+", "-", "-", "-"} << QStringList{"a", "b", "c", "d"};
    // A CR is removed only as part of CR LF. The one inside the question and the one after the
    // last answer have no LF behind them and stay in the text.
    QTest::newRow("a lone CR is text, also at the end of the file")
        << QByteArray("^Q\r?\r\n+a\r\n-b\r\n-c\r\n-d\r") << 0.0 << "Q\r?"
        << QStringList{"+", "-", "-", "-"} << QStringList{"a", "b", "c", "d\r"};
    QTest::newRow("lines ended by LF alone")
        << QByteArray("^Q\n+a\n-b\n-c\n-d\n") << 0.0 << "Q" << QStringList{"+", "-", "-", "-"}
        << QStringList{"a", "b", "c", "d"};
    // With r at 0.75 the second line starting with ^ must come up, so the heading, the note and
    // the blank lines cannot have been counted as questions.
    QTest::newRow("other lines before and between questions are ignored")
        << crlf({"Заголовок", "", "^Первый", "+1", "-2", "-3", "-4", "примечание", "",
                 "^Второй", "-5", "+6", "-7", "-8"})
        << pick(2, 2) << "Второй" << QStringList{"-", "+", "-", "-"}
        << QStringList{"5", "6", "7", "8"};
    // The four lines after the question are taken whatever they hold. The blank one yields an
    // empty mark and an empty text, and "-Осло", now the fifth, is left out.
    QTest::newRow("a blank line after the question is its first answer")
        << crlf({"^Столица?", "", "-Париж", "+Москва", "-Рим", "-Осло"}) << 0.0 << "Столица?"
        << QStringList{"", "-", "+", "-"} << QStringList{"", "Париж", "Москва", "Рим"};
    // Both lines starting with ^ are counted, even though the second also fills the fourth answer
    // when the first question is drawn. Its ^ then stands as the mark.
    QTest::newRow("three answers: the next question line is the fourth")
        << crlf({"^Один", "+a", "-b", "-c", "^Два", "-e", "-f", "-g", "+h"}) << pick(1, 2)
        << "Один" << QStringList{"+", "-", "-", "^"} << QStringList{"a", "b", "c", "Два"};
    // The same file with the other draw: a line used as an answer for one question is still a
    // question in its own right.
    QTest::newRow("the question after a short one reads normally")
        << crlf({"^Один", "+a", "-b", "-c", "^Два", "-e", "-f", "-g", "+h"}) << pick(2, 2)
        << "Два" << QStringList{"-", "-", "-", "+"} << QStringList{"e", "f", "g", "h"};
    // The first character is split off without a look at what it is, so "Москва" becomes the mark
    // "М" and the text "осква".
    QTest::newRow("an unmarked answer loses its first letter to the mark")
        << crlf({"^Город?", "-Париж", "Москва", "-Рим", "-Осло"}) << 0.0 << "Город?"
        << QStringList{"-", "М", "-", "-"} << QStringList{"Париж", "осква", "Рим", "Осло"};
    QTest::newRow("a bare ^ is an empty question")
        << crlf({"^", "+a", "-b", "-c", "-d"}) << 0.0 << "" << QStringList{"+", "-", "-", "-"}
        << QStringList{"a", "b", "c", "d"};
    // Neither question nor answers are trimmed. A line holding just the mark gives an empty text
    // and is still a valid answer.
    QTest::newRow("blanks stay where they are")
        << crlf({"^ Вопрос  ", "+ да ", "-нет", "-", "-нет "}) << 0.0 << " Вопрос  "
        << QStringList{"+", "-", "-", "-"} << QStringList{" да ", "нет", "", "нет "};
    QTest::newRow("a blank before ^ makes no question")
        << crlf({" ^Не вопрос", "^Вопрос", "+a", "-b", "-c", "-d"}) << 0.99 << "Вопрос"
        << QStringList{"+", "-", "-", "-"} << QStringList{"a", "b", "c", "d"};
    // The three bytes become ordinary characters in front of the ^, so the first line is no
    // question and its answers are passed over. The draw with r 0 therefore gives "Q".
    QTest::newRow("a byte-order mark is text of the first line")
        << QByteArray("\xEF\xBB\xBF^BOM\r\n+a\r\n-b\r\n-c\r\n-d\r\n^Q\r\n+e\r\n-f\r\n-g\r\n-h\r\n")
        << 0.0 << "Q" << QStringList{"+", "-", "-", "-"} << QStringList{"e", "f", "g", "h"};
    // The byte 98 comes through as U+0098 and is not lost or replaced. The second line has no
    // mark, so its first letter is taken for one.
    QTest::newRow("Windows-1251, one byte a character")
        << QByteArray("^\xB8\xE6\xE8\xEA \xA8\x98\r\n\xA8\xEB\xEA\xE0\r\n-\xDF\r\n-\r\n-x\r\n")
        << 0.0 << QString::fromUtf8("ёжик Ё\u0098") << QStringList{"Ё", "-", "-", "-"}
        << QStringList{"лка", "Я", "", "x"};
}

void QuestionFileTest::drawShowsTheQuestionAndItsFourAnswers()
{
    QFETCH(QByteArray, file);
    QFETCH(double, r);
    QFETCH(QString, text);
    QFETCH(QStringList, marks);
    QFETCH(QStringList, answers);

    const DrawnQuestion drawn = drawFrom(file, r);
    const auto *question = std::get_if<Question>(&drawn);
    // A failed draw reports the reader's own message, which says more than a plain mismatch. QFAIL
    // also returns, so the pointer is valid below.
    if (!question)
        QFAIL(qPrintable(std::get<QuestionFileError>(drawn).message()));
    QCOMPARE(question->text, text);
    QStringList gotMarks, gotAnswers;
    // Gathered into lists first, so that one comparison covers the four answers and their order.
    for (const Answer &answer : question->answers) {
        gotMarks << answer.mark;
        gotAnswers << answer.text;
    }
    QCOMPARE(gotMarks, marks);
    QCOMPARE(gotAnswers, answers);
}

void QuestionFileTest::brokenFilesAreNamedFailures_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<double>("r");
    QTest::addColumn<QuestionFileError::Kind>("kind");
    // For question and answer 0 means that the failure concerns none in particular; line is 0
    // where no line is to blame.
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("line");

    QTest::newRow("empty file") << QByteArray() << 0.0 << QuestionFileError::NoQuestion << 0 << 0
                                << 0;
    QTest::newRow("no line starts with ^")
        << crlf({"Вопрос", " ^Вопрос", "+a", "-b"}) << 0.0 << QuestionFileError::NoQuestion << 0
        << 0 << 0;
    QTest::newRow("256 questions") << questions(256) << 0.0
                                   << QuestionFileError::TooManyQuestions << 0 << 0 << 255 * 5 + 1;
    // The second question has no answers at all, so the first of them is reported missing. The
    // line is the last one in the file, here the question line itself.
    QTest::newRow("ends right after the question line")
        << crlf({"^Один", "+a", "-b", "-c", "-d", "^Два"}) << pick(2, 2)
        << QuestionFileError::MissingAnswer << 2 << 1 << 6;
    QTest::newRow("ends after three answers")
        << crlf({"^Один", "+a", "-b", "-c"}) << 0.0 << QuestionFileError::MissingAnswer << 1 << 4
        << 4;
    // The same result as with a final line end: the missing CR LF neither hides the third answer
    // nor changes the line count.
    QTest::newRow("ends after three answers, no final line end")
        << QByteArray("^Q\r\n+a\r\n-b\r\n-c") << 0.0 << QuestionFileError::MissingAnswer << 1 << 4
        << 4;
}

void QuestionFileTest::brokenFilesAreNamedFailures()
{
    QFETCH(QByteArray, file);
    QFETCH(double, r);
    QFETCH(QuestionFileError::Kind, kind);
    QFETCH(int, question);
    QFETCH(int, answer);
    QFETCH(int, line);

    const DrawnQuestion drawn = drawFrom(file, r);
    const auto *error = std::get_if<QuestionFileError>(&drawn);
    // Checked before the fields are compared, since the pointer is null when a question was drawn
    // after all.
    QVERIFY(error);
    QCOMPARE(error->kind, kind);
    QCOMPARE(error->question, question);
    QCOMPARE(error->answer, answer);
    QCOMPARE(error->line, line);
}

void QuestionFileTest::tooManyQuestionsFailsBeforeTheDraw()
{
    int randomCalls = 0;
    const DrawnQuestion drawn = drawFrom(questions(300), 0.0, &randomCalls);
    QCOMPARE(std::get<QuestionFileError>(drawn).kind, QuestionFileError::TooManyQuestions);
    // The file is refused before the random source is asked, so a failed load does not shift the
    // sequence of later draws.
    QCOMPARE(randomCalls, 0);

    drawFrom(questions(255), 0.0, &randomCalls);
    // The counter still stood at 0, so this shows that one successful draw takes exactly one
    // random number, even with the largest permitted file.
    QCOMPARE(randomCalls, 1);
}

void QuestionFileTest::loadReportsMissingOrWrongPaths_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<QuestionFileError::Kind>("kind");
    // The test does not create "Missing", so the folder itself is absent. In the next row the
    // folder exists and the file alone is absent; the two must be told apart.
    QTest::newRow("no Questions folder") << "Missing/100.svp" << QuestionFileError::NoFolder;
    QTest::newRow("no file") << "Questions/200.svp" << QuestionFileError::NoFile;
    QTest::newRow("a folder in place of the file") << "Questions/300.svp"
                                                   << QuestionFileError::FolderInPlaceOfFile;
    QTest::newRow("not a regular file") << "Questions/500.svp" << QuestionFileError::Unreadable;
}

void QuestionFileTest::loadReportsMissingOrWrongPaths()
{
    QFETCH(QString, relativePath);
    QFETCH(QuestionFileError::Kind, kind);
    QTemporaryDir folder;
    // Makes Questions on the way to the folder named like a file. This has to come before mkfifo,
    // which does not create parent folders.
    QDir(folder.path()).mkpath(QStringLiteral("Questions/300.svp"));
    const QString fifo = folder.filePath(QStringLiteral("Questions/500.svp"));
    // A pipe without a writer would block a plain open for reading, so load has to notice that
    // this is no regular file, or the test would hang here.
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    const DrawnQuestion drawn = QuestionFile::load(folder.filePath(relativePath), [] { return 0.0; });
    const auto *error = std::get_if<QuestionFileError>(&drawn);
    QVERIFY(error);
    QCOMPARE(error->kind, kind);
}

void QuestionFileTest::loadReadsAFileAndKeepsNothingOpen()
{
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("Questions"));
    const QString path = QuestionFile::path(folder.path(), 100);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(questions(3));
    // Closing writes out what is still buffered and gives the descriptor back, so load sees the
    // complete file and the count below starts without it.
    file.close();

    const int before = openFileDescriptors();
    for (int k = 1; k <= 3; ++k) {
        // Loaded three times, so a descriptor left open by each call would add up to three in the
        // final comparison.
        const DrawnQuestion drawn = QuestionFile::load(path, [k] { return pick(k, 3); });
        // std::get throws if load returned an error, so a failure cannot pass unnoticed.
        QCOMPARE(std::get<Question>(drawn).text, QStringLiteral("Вопрос %1").arg(k));
    }
    QCOMPARE(openFileDescriptors(), before);
}

void QuestionFileTest::failureMessagesSayWhatIsMissing()
{
    const DrawnQuestion drawn = drawFrom(crlf({"x", "^Один", "+a", "-b"}), 0.0);
    const QString message = std::get<QuestionFileError>(drawn).message();
    QVERIFY2(message.contains(QStringLiteral("вопроса № 1 (строка 2)")), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("ответа № 3")), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("строке 4")), qPrintable(message));

    // The line from the table above, 255 * 5 + 1, must also reach the text of the message.
    const QString tooMany = std::get<QuestionFileError>(drawFrom(questions(256), 0.0)).message();
    QVERIFY2(tooMany.contains(QStringLiteral("строка 1276")), qPrintable(tooMany));
}

// Runs with a plain QCoreApplication, so these tests need no display. A test that used widgets or
// fonts would need QTEST_MAIN.
QTEST_GUILESS_MAIN(QuestionFileTest)
#include "tst_questionfile.moc"
