/*
 * Fills a temporary game folder for tests with question files and one-colour pictures. Generated
 * questions pass through questionFileBytes, which gives them the encoding and line ends of a
 * question file, while writeQuestions takes raw bytes, so a test can write malformed files too. A
 * failed write ends the test process through qFatal.
 */
#include "gamefolder.h"

#include "module1.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringEncoder>

GameFolder::GameFolder()
{
    QDir(path()).mkpath(QStringLiteral("Questions"));
}

void GameFolder::writeQuestions(qint32 amount, const QByteArray &bytes) const
{
    // WriteOnly truncates, so a second call for the same amount replaces the file.
    QFile file(questionsPath() + QStringLiteral("/%1.svp").arg(amount));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
}

void GameFolder::writeOneQuestionPerRung(const QStringList &marks) const
{
    for (const qint32 amount : Module1::Amounts) {
        QStringList lines{QStringLiteral("^Вопрос %1").arg(amount)};
        // With the marks "+" and "-" the file for 100 gets "+Ответ A к 100" and "-Ответ B к 100";
        // fewer than four marks make an incomplete question.
        for (int i = 0; i < marks.size(); ++i)
            lines.append(marks[i] + QStringLiteral("Ответ %1 к %2").arg(QChar(u'A' + i)).arg(amount));
        writeQuestions(amount, questionFileBytes(lines));
    }
}

void GameFolder::removeQuestions(qint32 amount) const
{
    QFile::remove(questionsPath() + QStringLiteral("/%1.svp").arg(amount));
}

void GameFolder::writePicture(const QString &name, const QSize &size, const QColor &color) const
{
    QDir(path()).mkpath(QStringLiteral("assets"));
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(color);
    // The suffix of name selects the image format.
    if (!picture.save(path() + QStringLiteral("/assets/") + name))
        qFatal("cannot write picture %s", qPrintable(name));
}

QByteArray questionFileBytes(const QStringList &lines)
{
    QStringEncoder encoder("windows-1251");
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += QByteArray(encoder.encode(line)) + "\r\n";
    return bytes;
}
