// Any bytes at all as a question file, drawn at every question it has. The
// reader must neither crash nor leak, and must agree with this plain model of
// the format: the file split at LF, a CR before it dropped, "^" starting a
// question, the four lines after it its answers.

#include "questionfile.h"

#include <QBuffer>
#include <QByteArrayList>
#include <QStringDecoder>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void disagree(const char *what, int n)
{
    std::fprintf(stderr, "reader and model disagree on %s (question %d)\n", what, n);
    std::abort();
}

QString decoded(const QByteArray &bytes)
{
    static QStringDecoder decoder("windows-1251"); // no state between lines in a one-byte code
    return decoder.decode(bytes);
}

struct Model
{
    explicit Model(const QByteArray &bytes)
    {
        lines = bytes.split('\n');
        const bool lastLineEnded = bytes.isEmpty() || bytes.endsWith('\n');
        if (lastLineEnded)
            lines.removeLast(); // nothing after the last line end
        for (int i = 0; i < lines.size(); ++i) {
            const bool endedByLf = i < lines.size() - 1 || lastLineEnded;
            if (endedByLf && lines[i].endsWith('\r'))
                lines[i].chop(1);
        }
        for (int i = 0; i < lines.size(); ++i) {
            if (lines[i].startsWith('^'))
                questionLines.append(i);
        }
    }

    QByteArrayList lines;
    QList<int> questionLines; // indexes into lines
};

void check(const Model &model, const DrawnQuestion &drawn, int n, int randomCalls)
{
    const int count = int(model.questionLines.size());
    const auto *error = std::get_if<QuestionFileError>(&drawn);
    if (count > QuestionFile::MaxQuestions) {
        if (!error || error->kind != QuestionFileError::TooManyQuestions
            || error->line != model.questionLines[QuestionFile::MaxQuestions] + 1)
            disagree("too many questions", n);
        if (randomCalls != 0)
            disagree("no draw before the count is known", n);
        return;
    }
    if (count == 0) {
        if (!error || error->kind != QuestionFileError::NoQuestion || randomCalls != 0)
            disagree("no question", n);
        return;
    }
    if (randomCalls != 1)
        disagree("one draw a call", n);

    const int questionLine = model.questionLines[n - 1];
    const int answerLines = int(model.lines.size()) - questionLine - 1;
    if (answerLines < 4) {
        if (!error || error->kind != QuestionFileError::MissingAnswer
            || error->answer != answerLines + 1 || error->question != n
            || error->questionLine != questionLine + 1 || error->line != model.lines.size())
            disagree("a missing answer", n);
        return;
    }
    const auto *question = std::get_if<Question>(&drawn);
    if (!question)
        disagree("a complete question", n);
    if (question->text != decoded(model.lines[questionLine].mid(1)))
        disagree("the question text", n);
    for (int i = 0; i < 4; ++i) {
        const QByteArray &line = model.lines[questionLine + 1 + i];
        const Answer &answer = question->answers[i];
        if (answer.mark != decoded(line.left(1)) || answer.text != decoded(line.mid(1)))
            disagree("an answer", n);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const Model model(bytes);
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);

    // Question n of count is drawn by an r in the middle of its share of [0, 1).
    // A file that the reader must refuse before the draw is read once.
    const int count = int(model.questionLines.size());
    const int draws = count == 0 || count > QuestionFile::MaxQuestions ? 1 : count;
    for (int n = 1; n <= draws; ++n) {
        int randomCalls = 0;
        const DrawnQuestion drawn = QuestionFile::draw(device, [&] {
            ++randomCalls;
            return (n - 0.5) / draws;
        });
        check(model, drawn, n, randomCalls);
    }
    return 0;
}
