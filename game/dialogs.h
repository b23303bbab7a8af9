#pragma once

#include <QPointer>
#include <QString>

class QWidget;

// Every dialog of the game goes through here, so that tests can answer them.
class Dialogs
{
public:
    // Message-box styles and replies, with the values the game's texts were written for.
    enum Style { OkExclamation = 48, YesNoExclamation = 52 };
    enum Reply { Ok = 1, Yes = 6, No = 7 };

    virtual ~Dialogs() = default;

    // The text typed and confirmed, or an empty text when the dialog is cancelled or closed.
    virtual QString inputBox(const QString &prompt, const QString &title) = 0;
    virtual Reply messageBox(const QString &prompt, Style style, const QString &title) = 0;
    // Tells the player why the game has to end.
    virtual void errorBox(const QString &text) = 0;
};

// The real dialogs, modal to the game window once it is on the screen.
class QtDialogs final : public Dialogs
{
public:
    void setWindow(QWidget *window) { m_window = window; }

    QString inputBox(const QString &prompt, const QString &title) override;
    Reply messageBox(const QString &prompt, Style style, const QString &title) override;
    void errorBox(const QString &text) override;

private:
    QWidget *visibleWindow() const;

    QPointer<QWidget> m_window;
};
