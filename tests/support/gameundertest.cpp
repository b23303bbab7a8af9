/*
 * Starts a game on scripted dialogs and a fixed random source, and lets tests activate its window
 * and ask which control has the focus.
 */
#include "gameundertest.h"

#include <QApplication>
#include <QTest>

GameUnderTest::GameUnderTest(const std::function<void(const GameFolder &)> &prepare)
{
    folder.writeOneQuestionPerRung({"+", "-", "-", "-"});
    // Runs after the default files are written and before the form loads one, so prepare can
    // replace or remove them.
    if (prepare)
        prepare(folder);
    dialogs.typedName = QStringLiteral("игрок");
    // An r of 0.0 draws question 1 of a file.
    form = std::make_unique<Form1>(dialogs, [] { return 0.0; }, folder.path());
    if (!form->Form_Load())
        qFatal("the first question did not load");
    dialogs.shown.clear();
}

void GameUnderTest::showAndActivate()
{
    form->show();
    QApplication::setActiveWindow(form.get());
    if (!QTest::qWaitForWindowActive(form.get()))
        qFatal("the window did not become active");
}

QString GameUnderTest::focused() const
{
    const QWidget *widget = QApplication::focusWidget();
    return widget ? widget->objectName() : QStringLiteral("(none)");
}
