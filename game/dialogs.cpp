/*
 * Shows the game's questions and messages as Qt dialogs, each of which blocks its caller until it
 * is closed.
 */
#include "dialogs.h"

#include <QInputDialog>
#include <QMessageBox>

QWidget *QtDialogs::visibleWindow() const
{
    // The QPointer turns null when the window is destroyed. During Form_Load the window is still
    // hidden, so the name box gets no parent.
    return m_window && m_window->isVisible() ? m_window.data() : nullptr;
}

QString QtDialogs::inputBox(const QString &prompt, const QString &title)
{
    QInputDialog dialog(visibleWindow());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    // Confirming an empty field also gives an empty text.
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

Dialogs::Reply QtDialogs::messageBox(const QString &prompt, Style style, const QString &title)
{
    const bool yesNo = style == YesNoExclamation;
    QMessageBox box(QMessageBox::Warning, title, prompt,
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    visibleWindow());
    box.setTextFormat(Qt::PlainText);
    const int pressed = box.exec();
    if (!yesNo)
        return Ok;
    // Whatever closes the box other than Yes counts as No.
    return pressed == QMessageBox::Yes ? Yes : No;
}

void QtDialogs::errorBox(const QString &text)
{
    // The text names a file path, which must never be taken for markup.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Ошибка"), text, QMessageBox::Ok,
                    visibleWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
