#pragma once

// Reading a question file and drawing one of its questions. Qt Core only:
// the window never appears here, and the random number comes from the caller.
//
// A question file is 8-bit text in Windows-1251. A line that begins with "^"
// is a question; the four lines after it are its answers, each led by its
// mark ("-" for a wrong answer). Every other line is ignored. Lines end with
// CR LF; a lone LF ends a line too, for files edited on Linux.

#include <QString>

#include <array>
#include <functional>
#include <variant>

class QIODevice;

struct Answer
{
    QString mark; // first character of the answer line, empty for an empty line
    QString text; // the rest of the line
};

struct Question
{
    QString text;
    std::array<Answer, 4> answers; // in file order: cmdA, cmdB, cmdC, cmdD
};

struct QuestionFileError
{
    enum Kind {
        NoFolder,
        NoFile,
        FolderInPlaceOfFile,
        Unreadable,
        TooManyQuestions,
        NoQuestion,
        MissingQuestion,
        MissingAnswer,
    };

    Kind kind;
    int line = 0;     // TooManyQuestions: line of the 256th question; Missing*: lines in the file
    int question = 0; // Missing*: the number of the drawn question
    int questionLine = 0; // MissingAnswer: the line of the drawn question
    int answer = 0;   // MissingAnswer: which of the four answers is missing (1 to 4)
    QString detail{}; // NoFolder: the folder; Unreadable: the system's reason

    // What went wrong, in Russian, for the error box.
    QString message() const;
};

using DrawnQuestion = std::variant<Question, QuestionFileError>;

namespace QuestionFile {

inline constexpr int MaxQuestions = 255;

// The folder is used exactly as given; the amount is written in plain digits.
QString path(const QString &gameFolder, qint32 amount);

// The question number for a random r in [0, 1): 1 to count, each equally likely.
int drawnNumber(double r, int count);

// Counts the questions in one pass, calls random() once, then reads up to the
// drawn question in a second pass from the start. The device must be open for
// reading and seekable.
DrawnQuestion draw(QIODevice &device, const std::function<double()> &random);

// draw() on the file at path; the file is closed again when this returns.
DrawnQuestion load(const QString &path, const std::function<double()> &random);

} // namespace QuestionFile
