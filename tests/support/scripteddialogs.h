#pragma once

#include "dialogs.h"

#include <QList>
#include <QString>

// Dialogs that answer from a script and remember what they were asked.
class ScriptedDialogs final : public Dialogs
{
public:
    struct Shown
    {
        enum Kind { Input, Message, Error } kind;
        QString prompt; // the error box's whole text for Error
        QString title;
        int style = 0;
    };

    QString typedName;     // what the name dialog gives back
    QList<Reply> replies;  // for the Yes/No boxes, in turn; Yes once used up
    QList<Shown> shown;

    QString inputBox(const QString &prompt, const QString &title) override
    {
        shown.append({Shown::Input, prompt, title});
        return typedName;
    }

    Reply messageBox(const QString &prompt, Style style, const QString &title) override
    {
        shown.append({Shown::Message, prompt, title, style});
        if (style != YesNoExclamation)
            return Ok;
        return replies.isEmpty() ? Yes : replies.takeFirst();
    }

    void errorBox(const QString &text) override { shown.append({Shown::Error, text, {}}); }

    QList<Shown> messages() const
    {
        QList<Shown> boxes;
        for (const Shown &box : shown) {
            if (box.kind == Shown::Message)
                boxes.append(box);
        }
        return boxes;
    }
};
