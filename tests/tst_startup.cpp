// Start-up: the name, the title and the first question.

#include "form1.h"
#include "controls.h"
#include "gamefolder.h"
#include "scripteddialogs.h"

#include <QTest>
#include <QWindow>

// Checks start-up from the raw name typed by the player to the window title and the first question
// on the buttons. The form tests write question files into a GameFolder, script the dialogs, hand
// Form1 a fixed random number and call Form_Load, then read back the form and the recorded
// dialogs. Each test builds its own fixtures, so no state passes between them. Slots ending in
// _data supply the rows for the test of the same name.
class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void onlyTheFirstCharacterIsUpperCased_data();
    void onlyTheFirstCharacterIsUpperCased();
    void titleCarriesTheNameAsTyped_data();
    void titleCarriesTheNameAsTyped();
    void startupAsksTheNameThenShowsAQuestionOfTheBottomRung();
    void aMissingBottomRungFileEndsStartupWithTheErrorBox();
    void theClockSeededNumbersLieInZeroToOneAndSpread();
};

void StartupTest::onlyTheFirstCharacterIsUpperCased_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("one letter") << "я" << "Я";
    QTest::newRow("Cyrillic") << "игрок" << "Игрок";
    QTest::newRow("yo") << "ёжик" << "Ёжик";
    QTest::newRow("the rest stays as typed") << "иГРОК" << "ИГРОК";
    QTest::newRow("Latin") << "red fox" << "Red fox";
    // The first character is the blank, so the letter after it must stay small.
    QTest::newRow("leading blank") << " игрок" << " игрок";
    QTest::newRow("leading digit") << "7fox" << "7fox";
    QTest::newRow("already a capital") << "Игрок" << "Игрок";
    QTest::newRow("trailing blanks") << "игрок  " << "Игрок  ";
    // The full upper case of ß is the two letters SS, so the name is expected to stay unchanged.
    QTest::newRow("no one-letter capital") << "ßtraße" << "ßtraße";
    // U+10428 takes two UTF-16 units in a QString, so capitalising the first unit alone would miss
    // it; its capital is U+10400.
    QTest::newRow("outside the basic plane") << QString::fromUcs4(U"\U00010428x")
                                             << QString::fromUcs4(U"\U00010400x");
}

void StartupTest::onlyTheFirstCharacterIsUpperCased()
{
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QCOMPARE(capitalised(typed), name);
}

void StartupTest::titleCarriesTheNameAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("title");
    QTest::newRow("a name") << "игрок" << "Кто тарвелонит? Игрок - тарвелонит!";
    QTest::newRow("empty or cancelled") << "" << "Кто тарвелонит?  - тарвелонит!";
    QTest::newRow("leading blank") << " игрок" << "Кто тарвелонит?  игрок - тарвелонит!";
    QTest::newRow("trailing blanks") << "Вася  " << "Кто тарвелонит? Вася   - тарвелонит!";
    // Qt treats [*] in a widget's title as the modified marker and drops it from the native title
    // unless it is escaped.
    QTest::newRow("title placeholder shown as typed") << "a[*]b"
                                                      << "Кто тарвелонит? A[*]b - тарвелонит!";
}

void StartupTest::titleCarriesTheNameAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, title);
    GameFolder folder;
    folder.writeOneQuestionPerRung({"+", "-", "-", "-"});
    ScriptedDialogs dialogs;
    dialogs.typedName = typed;
    Form1 form(dialogs, [] { return 0.0; }, folder.path());
    QVERIFY(form.Form_Load());
    // The form is never shown here, so winId() is what forces the native window into being;
    // without it windowHandle() would be null.
    form.winId();
    QCOMPARE(form.windowHandle()->title(), title);
}

void StartupTest::startupAsksTheNameThenShowsAQuestionOfTheBottomRung()
{
    GameFolder folder;
    folder.writeOneQuestionPerRung({"+", "-", "-", "-"});
    // Replaces the single question of rung 100 with two, so that the random number has a choice to
    // make.
    folder.writeQuestions(100, questionFileBytes({"^Первый", "-a", "+b", "-c", "-d", "^Второй",
                                                  "-<b>e</b>", "-f", "-g", "+h"}));
    ScriptedDialogs dialogs;
    dialogs.typedName = QStringLiteral("игрок");
    // With two questions, 0.75 lies in the upper half of the range and must select the second one.
    Form1 form(dialogs, [] { return 0.75; }, folder.path());

    QVERIFY(form.Form_Load());

    // A failed QCOMPARE leaves the test, which protects the indexing that follows.
    QCOMPARE(dialogs.shown.size(), 1);
    QCOMPARE(dialogs.shown[0].kind, ScriptedDialogs::Shown::Input);
    QCOMPARE(dialogs.shown[0].prompt, QStringLiteral("Ведите свое имя"));
    QCOMPARE(dialogs.shown[0].title, QStringLiteral("Начало игры"));
    QCOMPARE(form.module1.Level, 0);
    QCOMPARE(form.module1.PlayerName, QStringLiteral("Игрок"));
    QCOMPARE(form.module1.Prizes, Module1::Amounts);
    QCOMPARE(form.txt1->toPlainText(), QStringLiteral("Второй"));
    QStringList captions, tags;
    for (const GraphicalButton *button : form.answerButtons()) {
        captions << button->text();
        tags << button->Tag;
    }
    // The answers keep their file order, and markup stays in the caption as plain characters. The
    // leading sign of each line goes to Tag instead.
    QCOMPARE(captions, (QStringList{"<b>e</b>", "f", "g", "h"}));
    QCOMPARE(tags, (QStringList{"-", "-", "-", "+"}));
    // isHidden() is used because isVisible() would be false for any child of an unshown form,
    // proving nothing.
    for (const PictureBox *mark : form.Dagger1)
        QVERIFY(mark->isHidden());
    QVERIFY(!form.isVisible());
}

void StartupTest::aMissingBottomRungFileEndsStartupWithTheErrorBox()
{
    GameFolder folder;
    folder.writeOneQuestionPerRung({"+", "-", "-", "-"});
    folder.removeQuestions(100);
    ScriptedDialogs dialogs;
    Form1 form(dialogs, [] { return 0.0; }, folder.path());

    QVERIFY(!form.Form_Load());

    // The name is asked before the missing file is reported, hence two dialogs in this order.
    QCOMPARE(dialogs.shown.size(), 2);
    QCOMPARE(dialogs.shown[0].kind, ScriptedDialogs::Shown::Input);
    QCOMPARE(dialogs.shown[1].kind, ScriptedDialogs::Shown::Error);
    const QString text = dialogs.shown[1].prompt;
    QVERIFY2(text.contains(folder.questionsPath() + QStringLiteral("/100.svp")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Такого файла нет")), qPrintable(text));
    QVERIFY(!form.isVisible());
}

void StartupTest::theClockSeededNumbersLieInZeroToOneAndSpread()
{
    const RandomSource random = clockSeededRandom();
    QList<int> tenths(10, 0);
    // An even spread puts about 200 draws in each tenth; the check below requires more than 2000 /
    // 20 = 100.
    constexpr int Draws = 2000;
    for (int i = 0; i < Draws; ++i) {
        const double r = random();
        // Also keeps the index below within 0 to 9: 0.37 counts in slot 3, while 1.0 would run
        // past the list.
        QVERIFY(r >= 0.0 && r < 1.0);
        ++tenths[int(r * 10)];
    }
    // Reseeded on every call, the numbers must still spread over the whole range.
    for (const int hits : tenths)
        QVERIFY2(hits > Draws / 20, qPrintable(QString::number(hits)));
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
