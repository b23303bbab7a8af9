#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>

// A game folder of the test's own: Questions/ and, if asked for, assets/.
class GameFolder
{
public:
    GameFolder();

    QString path() const { return m_dir.path(); }
    QString questionsPath() const { return path() + QStringLiteral("/Questions"); }

    void writeQuestions(qint32 amount, const QByteArray &bytes) const;
    // Every rung gets one question, "Вопрос <amount>", whose answers carry these marks.
    void writeOneQuestionPerRung(const QStringList &marks) const;
    void removeQuestions(qint32 amount) const;

    // A picture of one colour in assets/.
    void writePicture(const QString &name, const QSize &size, const QColor &color) const;

private:
    QTemporaryDir m_dir;
};

// Lines joined with CR LF (each ended with one) and encoded in Windows-1251.
QByteArray questionFileBytes(const QStringList &lines);
