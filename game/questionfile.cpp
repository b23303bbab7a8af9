/*
 * Picks one question at random from a question file and returns it decoded, or returns an error
 * that says what stopped it. load() checks the path and opens the file, then hands it to draw().
 * There scanLines runs twice: first to count the lines led by "^", then to find the byte offset of
 * the drawn one, from which five lines are read. Failures travel as QuestionFileError values, and
 * message() turns them into text.
 */
#include "questionfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr char QuestionMark = '^';

// A CR belongs to the line end only when an LF follows it.
QByteArray withoutLineEnd(QByteArray line)
{
    // "a\r\n" becomes "a", while a last line "a\r" without an LF keeps its CR.
    if (line.endsWith('\n'))
        line.chop(line.endsWith("\r\n") ? 2 : 1);
    return line;
}

// One pass over the device from its start, in blocks, so that a huge or
// lineless file costs no more memory than a small one. visit(firstByte,
// lineNumber, offset) is called at the start of every line and returns false
// to stop the pass there.
enum class Pass { Ended, Stopped, Failed };

// Finds line starts by jumping from LF to LF. For "^a\nb" visit gets ('^', 1, 0) and then ('b', 2,
// 3). A line is counted when its first byte is seen, so an LF at the very end of the device starts
// no further line. On return lines holds the number of lines reached.
template<typename Visit>
Pass scanLines(QIODevice &device, int &lines, Visit visit)
{
    lines = 0;
    if (!device.seek(0))
        return Pass::Failed;
    char block[64 * 1024];
    qint64 offset = 0;
    // Kept across blocks: a line longer than a block must not be counted again when the next block
    // begins in its middle, and an LF that ends a block makes the next block's first byte a line
    // start.
    bool atLineStart = true;
    for (;;) {
        const qint64 got = device.read(block, sizeof block);
        if (got < 0)
            return Pass::Failed;
        if (got == 0)
            return Pass::Ended;
        const char *const end = block + got;
        for (const char *at = block; at < end;) {
            if (atLineStart) {
                ++lines;
                if (!visit(*at, lines, offset + (at - block)))
                    return Pass::Stopped;
            }
            const auto *lineEnd = static_cast<const char *>(std::memchr(at, '\n', end - at));
            atLineStart = lineEnd != nullptr;
            if (!lineEnd)
                break;
            at = lineEnd + 1;
        }
        // offset is the device position of block[0], so it moves by what was read, which may be
        // less than a full block.
        offset += got;
    }
}

QuestionFileError unreadable(const QIODevice &device)
{
    return {.kind = QuestionFileError::Unreadable, .detail = device.errorString()};
}

} // namespace

QString QuestionFileError::message() const
{
    switch (kind) {
    case NoFolder:
        return QStringLiteral("Нет папки с вопросами %1.").arg(detail);
    case NoFile:
        return QStringLiteral("Такого файла нет.");
    case FolderInPlaceOfFile:
        return QStringLiteral("На месте файла вопросов стоит папка.");
    case Unreadable:
        return QStringLiteral("Файл не удалось прочитать: %1.").arg(detail);
    case TooManyQuestions:
        return QStringLiteral("В файле больше %1 вопросов: строка %2 начинает %3-й вопрос.")
            .arg(QuestionFile::MaxQuestions)
            .arg(line)
            .arg(QuestionFile::MaxQuestions + 1);
    case NoQuestion:
        return QStringLiteral("В файле нет ни одного вопроса: ни одна строка не начинается "
                              "со знака «^».");
    case MissingQuestion:
        return QStringLiteral("Вопроса № %1 в файле нет: файл кончается на строке %2 "
                              "(он изменился во время чтения?).")
            .arg(question)
            .arg(line);
    case MissingAnswer:
        return QStringLiteral("У вопроса № %1 (строка %2) нет ответа № %3: файл кончается "
                              "на строке %4, а за строкой вопроса должны идти четыре строки "
                              "ответов.")
            .arg(question)
            .arg(questionLine)
            .arg(answer)
            .arg(line);
    }
    // Each Kind returns inside the switch, so this is reached only by a value outside the enum.
    return {};
}

namespace QuestionFile {

QString path(const QString &gameFolder, qint32 amount)
{
    return gameFolder + QStringLiteral("/Questions/") + QString::number(amount)
           + QStringLiteral(".svp");
}

// With count 4 and r = 0.5, floor(2.0) + 1 gives question 3; r = 0 gives question 1. The count
// must be at least 1, or the bounds of the clamp would cross.
int drawnNumber(double r, int count)
{
    // r * count can round up to count itself when r is a hair below 1.
    const int n = static_cast<int>(std::floor(r * count)) + 1;
    return std::clamp(n, 1, count);
}

DrawnQuestion draw(QIODevice &device, const std::function<double()> &random)
{
    int lines = 0;
    int count = 0;
    int tooManyAt = 0;
    Pass pass = scanLines(device, lines, [&](char first, int line, qint64) {
        if (first != QuestionMark)
            return true;
        // The 256th question stops the pass, so a file of exactly 255 is still accepted.
        if (count == MaxQuestions) {
            tooManyAt = line;
            return false;
        }
        ++count;
        return true;
    });
    if (pass == Pass::Failed)
        return unreadable(device);
    if (pass == Pass::Stopped)
        return QuestionFileError{.kind = QuestionFileError::TooManyQuestions, .line = tooManyAt};
    if (count == 0)
        return QuestionFileError{.kind = QuestionFileError::NoQuestion};

    // Drawn after the count has passed both checks, so a refused file uses up no random number and
    // drawnNumber gets a count from 1 to 255.
    const int n = drawnNumber(random(), count);

    int skipped = 0;
    int questionLine = 0;
    qint64 questionOffset = 0;
    pass = scanLines(device, lines, [&](char first, int line, qint64 offset) {
        // The short-circuit lets skipped grow on question lines alone: for n = 3 it goes 1, 2, and
        // the pass stops when it reaches 3.
        if (first != QuestionMark || ++skipped < n)
            return true;
        questionLine = line;
        questionOffset = offset;
        return false;
    });
    if (pass == Pass::Failed)
        return unreadable(device);
    // The first pass saw at least n questions, so reaching the end here means the content changed
    // between the passes.
    if (pass == Pass::Ended)
        return QuestionFileError{.kind = QuestionFileError::MissingQuestion, .line = lines, .question = n};

    // At a position short of the end a line has at least one byte, so an
    // empty read is a read error.
    auto readLine = [&device](QByteArray &line) {
        const QByteArray raw = device.readLine();
        line = withoutLineEnd(raw);
        // Tests the raw bytes, since a blank line is valid and is empty once its end is stripped.
        return !raw.isEmpty();
    };
    QByteArray line;
    // scanLines reads whole blocks and can leave the device well beyond the question, hence the
    // seek back.
    if (!device.seek(questionOffset) || !readLine(line))
        return unreadable(device);
    // One decoder for the five lines: opening one costs more than reading them.
    QStringDecoder fromWindows1251("windows-1251");
    Question question;
    question.text = fromWindows1251(line.mid(1));
    for (int i = 0; i < 4; ++i) {
        if (device.atEnd()) {
            return QuestionFileError{.kind = QuestionFileError::MissingAnswer,
                                     .line = questionLine + i,
                                     .question = n,
                                     .questionLine = questionLine,
                                     .answer = i + 1};
        }
        if (!readLine(line))
            return unreadable(device);
        // Windows-1251 has one byte a character, so cutting before decoding splits none: "-No"
        // gives the mark "-" and the text "No".
        question.answers[i] = {fromWindows1251(line.left(1)), fromWindows1251(line.mid(1))};
    }
    return question;
}

DrawnQuestion load(const QString &path, const std::function<double()> &random)
{
    const QFileInfo info(path);
    if (!info.absoluteDir().exists()) {
        return QuestionFileError{.kind = QuestionFileError::NoFolder,
                                 .detail = QDir::toNativeSeparators(info.absolutePath())};
    }
    if (!info.exists())
        return QuestionFileError{.kind = QuestionFileError::NoFile};
    // exists() is true for a folder as well, so this case needs its own test.
    if (info.isDir())
        return QuestionFileError{.kind = QuestionFileError::FolderInPlaceOfFile};

    // isFile() stands first in the condition below, so a pipe is turned away without being opened.
    QFile file(path);
    // A pipe or a device would block or could not be read twice.
    if (!info.isFile() || !file.open(QIODevice::ReadOnly) || file.isSequential()) {
        return QuestionFileError{.kind = QuestionFileError::Unreadable,
                                 .detail = info.isFile() ? file.errorString()
                                                         : QStringLiteral("это не обычный файл")};
    }
    return draw(file, random);
}

} // namespace QuestionFile
