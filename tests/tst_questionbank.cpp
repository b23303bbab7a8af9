// The question files that ship with the game, read with the game's own reader.

#include "controls.h"
#include "form1layout.h"
#include "module1.h"
#include "questionfile.h"

#include <QBuffer>
#include <QFile>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

namespace {

// The path comes from the game's own function, so these tests also fail if the naming of the files
// and the reader's idea of it drift apart.
QString shippedFile(qint32 amount)
{
    return QuestionFile::path(QStringLiteral(SOURCE_DIR), amount);
}

// The file is opened without QIODevice::Text, so CR LF pairs arrive unchanged for the line-end
// checks. An unreadable file ends the whole run through qFatal, so callers need not handle an
// empty result.
QByteArray contents(qint32 amount)
{
    QFile file(shippedFile(amount));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    return file.readAll();
}

QStringList linesOf(const QByteArray &bytes)
{
    QStringDecoder decoder("windows-1251");
    QStringList lines = QString(decoder.decode(bytes)).split(QStringLiteral("\r\n"));
    // Splitting "a CR LF b CR LF" gives "a", "b" and an empty string, and the last is dropped
    // here. Without a final CR LF a real line would be dropped instead; the test of the line ends
    // requires that ending.
    lines.removeLast(); // after the final CR LF
    return lines;
}

QString normalised(QString text)
{
    // Without the Unicode option Cyrillic letters would count as non-word characters, and Russian
    // questions would shrink to the same empty key. With it, "Кто, где?" and "кто - где" both
    // become "кто где".
    static const QRegularExpression nonWord(QStringLiteral("\\W+"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    return text.toLower().replace(nonWord, QStringLiteral(" ")).trimmed();
}

} // namespace

class QuestionBankTest : public QObject
{
    Q_OBJECT

private slots:
    void everyFileIsCleanWindows1251WithCrLf_data();
    void everyFileIsCleanWindows1251WithCrLf();
    void everyQuestionHasOneRightAndThreeWrongAnswers_data();
    void everyQuestionHasOneRightAndThreeWrongAnswers();
    void rightAnswersSpreadOverTheFourButtons_data();
    void rightAnswersSpreadOverTheFourButtons();
    void theGameReadsEveryQuestionAsWritten_data();
    void theGameReadsEveryQuestionAsWritten();
    void textsFitTheirControls_data();
    void textsFitTheirControls();
    void noQuestionIsAskedTwice();

private:
    // Kept out of the slots, because Qt Test would otherwise run it as a test of its own. The
    // _data functions call it to get one row per amount.
    void perFile();
};

void QuestionBankTest::perFile()
{
    QTest::addColumn<qint32>("amount");
    for (const qint32 amount : Module1::Amounts)
        QTest::addRow("%d.svp", amount) << amount;
}

void QuestionBankTest::everyFileIsCleanWindows1251WithCrLf_data()
{
    perFile();
}

void QuestionBankTest::everyFileIsCleanWindows1251WithCrLf()
{
    QFETCH(qint32, amount);
    const QByteArray bytes = contents(amount);
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(bytes.endsWith("\r\n"));
    // Once the pairs are gone, a CR or LF still present had no partner. The work is done on a
    // copy, since the original bytes are compared again below.
    QByteArray withoutCrLf = bytes;
    withoutCrLf.replace("\r\n", "");
    QVERIFY2(!withoutCrLf.contains('\r') && !withoutCrLf.contains('\n'), "a lone CR or LF");

    QStringDecoder decoder("windows-1251");
    const QString text = decoder.decode(bytes);
    QStringEncoder encoder("windows-1251");
    // Decoding and encoding again must give back the same bytes, so a byte that the encoding
    // cannot carry both ways shows up here.
    QCOMPARE(QByteArray(encoder.encode(text)), bytes);
    for (const QChar c : text) {
        const bool lineEnd = c == u'\r' || c == u'\n';
        // A control character can survive the round trip above, so it is looked for separately. A
        // tab fails too.
        QVERIFY2(lineEnd || c.category() != QChar::Other_Control,
                 qPrintable(QStringLiteral("control character U+%1").arg(c.unicode(), 4, 16)));
    }
    QVERIFY(!text.contains(u'&')); // it would turn the next letter into an access key
}

void QuestionBankTest::everyQuestionHasOneRightAndThreeWrongAnswers_data()
{
    perFile();
}

void QuestionBankTest::everyQuestionHasOneRightAndThreeWrongAnswers()
{
    QFETCH(qint32, amount);
    const QStringList lines = linesOf(contents(amount));
    // Stricter than the reader, which skips stray lines between questions: here the file must be
    // nothing but blocks of five, so that i, i + 5 and so on are question lines.
    QCOMPARE(lines.size() % 5, 0);
    const qsizetype questions = lines.size() / 5;
    QVERIFY2(questions >= 25 && questions <= QuestionFile::MaxQuestions,
             qPrintable(QString::number(questions)));
    for (qsizetype i = 0; i < lines.size(); i += 5) {
        const QString where = QStringLiteral("line %1: ").arg(i + 1) + lines[i];
        QVERIFY2(lines[i].startsWith(u'^') && lines[i].size() > 1, qPrintable(where));
        QString marks;
        for (int k = 1; k <= 4; ++k) {
            const QString &answer = lines[i + k];
            // A mark and at least one character of text, with no blank at either end of the line.
            QVERIFY2(answer.size() > 1 && answer.trimmed() == answer, qPrintable(where));
            marks += answer.at(0);
        }
        QCOMPARE(marks.count(u'+'), 1);
        // Four marks were gathered, so one plus and three minuses leave no room for another
        // character, such as the first letter of an unmarked answer.
        QCOMPARE(marks.count(u'-'), 3);
    }
}

void QuestionBankTest::rightAnswersSpreadOverTheFourButtons_data()
{
    perFile();
}

void QuestionBankTest::rightAnswersSpreadOverTheFourButtons()
{
    QFETCH(qint32, amount);
    const QStringList lines = linesOf(contents(amount));
    QList<int> positions;
    for (qsizetype i = 0; i + 4 < lines.size(); i += 5) {
        for (int k = 0; k < 4; ++k) {
            if (lines[i + 1 + k].startsWith(u'+'))
                positions << k;
        }
    }
    // The share is not rounded: 30 questions give 7.5, so each button may hold 6 to 9 right
    // answers.
    const double even = positions.size() / 4.0;
    for (int k = 0; k < 4; ++k)
        QVERIFY2(std::abs(positions.count(k) - even) <= 2, qPrintable(QStringLiteral("button %1").arg(k)));
    // Starts at the third question, the first with two before it. Twice running on one button is
    // accepted.
    for (qsizetype i = 2; i < positions.size(); ++i)
        QVERIFY2(!(positions[i] == positions[i - 1] && positions[i] == positions[i - 2]),
                 "the same button three times running");
}

void QuestionBankTest::theGameReadsEveryQuestionAsWritten_data()
{
    perFile();
}

void QuestionBankTest::theGameReadsEveryQuestionAsWritten()
{
    QFETCH(qint32, amount);
    QByteArray bytes = contents(amount);
    const QStringList lines = linesOf(bytes);
    const int count = int(lines.size() / 5);
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    for (int k = 1; k <= count; ++k) {
        // The middle of share k: question 3 of 30 gets 2.5 / 30. The same open buffer serves the
        // draws one after another, so draw has to go back to the start by itself.
        const DrawnQuestion drawn = QuestionFile::draw(buffer, [&] { return (k - 0.5) / count; });
        const auto *question = std::get_if<Question>(&drawn);
        QVERIFY(question);
        const qsizetype first = (k - 1) * 5;
        // The reader strips the ^ and splits off the answer marks. They are put back here, so the
        // comparison covers the complete line as written.
        QCOMPARE(u'^' + question->text, lines[first]);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(question->answers[i].mark + question->answers[i].text, lines[first + 1 + i]);
    }
}

void QuestionBankTest::textsFitTheirControls_data()
{
    perFile();
}

void QuestionBankTest::textsFitTheirControls()
{
    QFETCH(qint32, amount);
    const QFont font = Form1Layout::gameFont();
    const QFontMetrics metrics(font);
    GraphicalButton button;
    button.resize(393, 81);
    // Moved to the origin, because only the room for the caption matters and not its place on the
    // button.
    const QRect caption(QPoint(), button.captionRect().size());
    const QRect question(0, 0, 713 - 8, 129 - 8); // the text box less its margins

    const QStringList lines = linesOf(contents(amount));
    for (const QString &line : lines) {
        const QString text = line.mid(1);
        if (line.startsWith(u'^')) {
            // Wrapping turns extra length into extra height, so the height decides. The leading ^
            // or answer mark is cut off before measuring.
            const QRect needed = metrics.boundingRect(question, Qt::TextWordWrap, text);
            QVERIFY2(needed.height() <= question.height(), qPrintable(text));
        } else {
            const QRect needed = metrics.boundingRect(caption, GraphicalButton::CaptionFlags, text);
            QVERIFY2(needed.width() <= caption.width() && needed.height() <= 2 * metrics.lineSpacing(),
                     qPrintable(QStringLiteral("more than two lines: ") + text));
        }
    }
}

void QuestionBankTest::noQuestionIsAskedTwice()
{
    // One table for the whole bank, so a question repeated under another amount is found too. The
    // value records where the text was first seen, for the failure message. Answers are not
    // compared.
    QHash<QString, QString> seen;
    for (const qint32 amount : Module1::Amounts) {
        const QStringList lines = linesOf(contents(amount));
        for (qsizetype i = 0; i < lines.size(); i += 5) {
            const QString key = normalised(lines[i].mid(1));
            const QString where = QStringLiteral("%1.svp line %2").arg(amount).arg(i + 1);
            QVERIFY2(!seen.contains(key), qPrintable(where + " repeats " + seen.value(key)));
            seen.insert(key, where);
        }
    }
}

QTEST_MAIN(QuestionBankTest)
#include "tst_questionbank.moc"
