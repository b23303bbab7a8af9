// Answering: the rules of the ladder and the four answer buttons.

#include "controls.h"
#include "form1.h"
#include "gameundertest.h"

#include <QApplication>
#include <QTest>

namespace {

// Plays single answers in a complete game and compares everything the player would notice: the
// boxes, the level, the marks on the ladder and the question text. A test makes its own Game, may
// lift it to a level with climbTo, then presses a button or calls CheckAnswer. What the game asked
// is read back from the scripted dialogs, and box and loss build the expected boxes in the same
// one-line form that boxesShown produces. Loading a question also sets the marks on the buttons,
// so a test that wants its own mark must set it after climbTo.
constexpr int OkStyle = Dialogs::OkExclamation;
constexpr int YesNoStyle = Dialogs::YesNoExclamation;

// "prompt | title | style", so that a box reads as one string in a failure.
QString box(const QString &prompt, const QString &title, int style)
{
    // The parts are joined unchanged, so blanks at the end of a title stay visible between the
    // text and the bar, and they count in a comparison.
    return prompt + " | " + title + " | " + QString::number(style);
}

// Gives the message boxes in the order they appeared. Input and error entries are left out by
// messages(), so a test that cares about those must read dialogs.shown itself.
QStringList boxesShown(const ScriptedDialogs &dialogs)
{
    QStringList boxes;
    for (const ScriptedDialogs::Shown &shown : dialogs.messages())
        boxes << box(shown.prompt, shown.title, shown.style);
    return boxes;
}

// The spacing is part of the expectation: two blanks after the comma and one at the end of the
// title. With the OK style the scripted dialogs return Ok without taking a reply from the list.
const QString Win = box("Поздравляю,  вы победили", "Ваш выигрыш составил 1 000 000 руб. ", OkStyle);
const QString StartAgain = "Всёравно вам придётся начать заново. Вы же проиграли!";

// A loss first asks a Yes/No question. Answering No brings up a second box that only has OK, and
// the game starts again all the same. So loss(Lost, "1000", true) gives two boxes and the same
// call with false gives one. The titles differ too: the first ends in "рублей", the second in
// "руб. " with a blank after it.
QStringList loss(const QString &prompt, const QString &amount, bool no)
{
    QStringList boxes{box(prompt, "Ваш выигрыш составил " + amount + " рублей", YesNoStyle)};
    if (no)
        boxes << box(StartAgain, "Ваш выигрыш составил " + amount + " руб. ", OkStyle);
    return boxes;
}

// The prompt depends on how far the player got. The rows below expect LostAtFirst at levels 0 and
// 4, Lost from 5 to 13, and LostAtTop at 14.
const QString Lost = "Сожелею, но вы проиграли";
const QString LostAtFirst = "Сожелею, но вы проиграли. Начать заново?";
const QString LostAtTop = "Вам не хватило всего одного шага до главного приза... Вы проиграли!";

struct Game : GameUnderTest
{
    // As if the player had climbed to the level: its marks shown, its question up.
    void climbTo(int level)
    {
        // The level is set directly instead of being played up to, so no boxes are recorded and no
        // replies are used on the way.
        form->module1.Level = quint8(level);
        for (int i = 0; i < level; ++i)
            form->Dagger1[i]->show();
        // Prizes turns the level into the number of the question file: level 0 loads 100, level 5
        // loads 2000 and level 14 loads 1000000.
        QVERIFY(form->module1.LoadQuestion(form->module1.Prizes[level]));
    }

    // Writes the marks as a row of digits, lowest rung first. isVisibleTo asks whether a mark
    // would show if the form did; isVisible would be false for each mark here, because most of
    // these tests never show the window.
    QString shownMarks() const
    {
        QString marks;
        for (const PictureBox *mark : form->Dagger1)
            marks += mark->isVisibleTo(form.get()) ? '1' : '0';
        return marks;
    }

    // The expected row for a level: marksBelow(3) is three ones followed by twelve zeros. The
    // level must lie between 0 and 15 for the row to keep its 15 digits.
    static QString marksBelow(int level) { return QString(level, '1') + QString(15 - level, '0'); }
};

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data is not a test itself:
// it fills the table for the slot of the same name, which then runs once for each row.
class AnswersTest : public QObject
{
    Q_OBJECT

private slots:
    void anAnswerClimbsWinsOrStartsAgain_data();
    void anAnswerClimbsWinsOrStartsAgain();
    void theWinBoxComesAgainOnEveryRightAnswerAtTheTop();
    void onlyExactlyOneHyphenMarksAWrongAnswer_data();
    void onlyExactlyOneHyphenMarksAWrongAnswer();
    void aClickAnswersWithTheMarkItsButtonHeld();
    void focusRestsOnTheFocusSinkAfterEveryAnswer_data();
    void focusRestsOnTheFocusSinkAfterEveryAnswer();
    void keysAnswerLikeAClick_data();
    void keysAnswerLikeAClick();
    void aMissingNextFileShowsTheErrorBox();
};

void AnswersTest::anAnswerClimbsWinsOrStartsAgain_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QList<Dialogs::Reply>>("replies");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("levelAfter");
    QTest::addColumn<QString>("questionAfter");

    // The empty list is for rows that expect no Yes/No box. It does not make such a box fail,
    // since the dialogs answer Yes when the script has run out; the comparison of the boxes
    // catches it.
    const QList<Dialogs::Reply> none;
    const QList<Dialogs::Reply> yes{Dialogs::Yes};
    const QList<Dialogs::Reply> no{Dialogs::No};

    QTest::newRow("right at 0 climbs") << 0 << "+" << none << QStringList() << 1 << "Вопрос 200";
    // Levels 4 and 9 are the steps onto the kept sums of 1000 and 32000. Reaching them is as
    // silent as any other climb.
    QTest::newRow("right at 4 climbs with no box") << 4 << "+" << none << QStringList() << 5
                                                   << "Вопрос 2000";
    QTest::newRow("right at 9 climbs with no box") << 9 << "+" << none << QStringList() << 10
                                                   << "Вопрос 64000";
    QTest::newRow("right at 13 reaches the top") << 13 << "+" << none << QStringList() << 14
                                                 << "Вопрос 1000000";
    // There is no rung above 14, so a win leaves both the level and the question as they were.
    QTest::newRow("right at 14 wins") << 14 << "+" << none << QStringList{Win} << 14
                                      << "Вопрос 1000000";

    QTest::newRow("wrong at 0, Yes") << 0 << "-" << yes << loss(LostAtFirst, "0", false) << 0
                                     << "Вопрос 100";
    QTest::newRow("wrong at 0, No") << 0 << "-" << no << loss(LostAtFirst, "0", true) << 0
                                    << "Вопрос 100";
    // This row and the next stand on both sides of a border: a loss at level 4 pays 0, a loss at
    // level 5 pays 1000. The rows for 9 and 10 do the same for 1000 and 32000.
    QTest::newRow("wrong at 4 keeps nothing") << 4 << "-" << no << loss(LostAtFirst, "0", true)
                                              << 0 << "Вопрос 100";
    QTest::newRow("wrong at 5, Yes") << 5 << "-" << yes << loss(Lost, "1000", false) << 0
                                     << "Вопрос 100";
    QTest::newRow("wrong at 9, No") << 9 << "-" << no << loss(Lost, "1000", true) << 0
                                    << "Вопрос 100";
    QTest::newRow("wrong at 10, Yes") << 10 << "-" << yes << loss(Lost, "32000", false) << 0
                                      << "Вопрос 100";
    QTest::newRow("wrong at 13, No") << 13 << "-" << no << loss(Lost, "32000", true) << 0
                                     << "Вопрос 100";
    // At the top the sum is still 32000, as at 10 and 13; only the prompt changes.
    QTest::newRow("wrong at 14, Yes") << 14 << "-" << yes << loss(LostAtTop, "32000", false) << 0
                                      << "Вопрос 100";
    QTest::newRow("wrong at 14, No") << 14 << "-" << no << loss(LostAtTop, "32000", true) << 0
                                     << "Вопрос 100";
}

void AnswersTest::anAnswerClimbsWinsOrStartsAgain()
{
    QFETCH(int, level);
    QFETCH(QString, mark);
    QFETCH(QList<Dialogs::Reply>, replies);
    QFETCH(QStringList, boxes);
    QFETCH(int, levelAfter);
    QFETCH(QString, questionAfter);
    Game game;
    game.climbTo(level);
    game.dialogs.replies = replies;
    // Set after climbTo, because loading the question would overwrite it.
    game.form->cmdA->Tag = mark;

    game.form->cmdA->click();

    // The whole list is compared, so a box too many fails just as a missing or misplaced one does.
    QCOMPARE(boxesShown(game.dialogs), boxes);
    QCOMPARE(game.dialogs.replies.size(), 0); // every scripted reply was asked for
    QCOMPARE(game.form->module1.Level, levelAfter);
    // After a loss this expects fifteen zeros, which proves that the marks put up by climbTo were
    // taken down again.
    QCOMPARE(game.shownMarks(), Game::marksBelow(levelAfter));
    QCOMPARE(game.form->txt1->toPlainText(), questionAfter);
}

void AnswersTest::theWinBoxComesAgainOnEveryRightAnswerAtTheTop()
{
    Game game;
    game.climbTo(14);
    // Stands in for text typed by the player. If a win loaded the question again, this text would
    // be replaced and the check in the loop would fail.
    game.form->txt1->setPlainText(QStringLiteral("правка игрока"));
    for (int click = 1; click <= 2; ++click) {
        game.form->cmdA->click();
        // QStringList(click, Win) is a list of that many copies: one box after the first click,
        // two after the second, because the record is never cleared.
        QCOMPARE(boxesShown(game.dialogs), QStringList(click, Win));
        QCOMPARE(game.form->module1.Level, 14);
        QCOMPARE(game.shownMarks(), Game::marksBelow(14));
        QCOMPARE(game.form->txt1->toPlainText(), QStringLiteral("правка игрока"));
        QCOMPARE(game.form->cmdA->Tag, QStringLiteral("+"));
    }
}

void AnswersTest::onlyExactlyOneHyphenMarksAWrongAnswer_data()
{
    QTest::addColumn<QString>("mark");
    QTest::addColumn<bool>("right");
    // The only row that counts as wrong. The others come close to it, or are marks a damaged file
    // could leave behind, and each of them counts as right.
    QTest::newRow("hyphen") << "-" << false;
    QTest::newRow("empty, from an empty answer line") << "" << true;
    QTest::newRow("plus") << "+" << true;
    QTest::newRow("letter") << "М" << true;
    QTest::newRow("two hyphens") << "--" << true;
    QTest::newRow("blank and hyphen") << " -" << true;
    QTest::newRow("hyphen and blank") << "- " << true;
    // This sign and the en dash below look much like a hyphen on screen but are different
    // characters, so they do not match.
    QTest::newRow("minus sign") << "\u2212" << true;
    QTest::newRow("en dash") << "\u2013" << true;
    QTest::newRow("question mark from a short question") << "^" << true;
}

void AnswersTest::onlyExactlyOneHyphenMarksAWrongAnswer()
{
    QFETCH(QString, mark);
    QFETCH(bool, right);
    Game game;
    // The result is true for a wrong answer as well. It tells whether the game can go on, not
    // whether the answer was right; it is false when the next question file is missing.
    QVERIFY(game.form->module1.CheckAnswer(mark));
    QCOMPARE(game.form->module1.Level, right ? 1 : 0);
    // From level 0 a right answer climbs without a box, while a wrong one shows at least the
    // Yes/No box.
    QCOMPARE(game.dialogs.messages().isEmpty(), right);
}

void AnswersTest::aClickAnswersWithTheMarkItsButtonHeld()
{
    Game game;
    // The next question's answers are all wrong: they must not decide this click.
    game.folder.writeQuestions(200, questionFileBytes({"^Вопрос 200", "-a", "-b", "-c", "-d"}));
    // The button holds "+" from question 100. Answering loads question 200, which puts "-" on the
    // same button. If the mark were read after that load, this click would count as a loss.
    game.form->cmdA->click();
    QCOMPARE(game.form->module1.Level, 1);
    QVERIFY(game.dialogs.messages().isEmpty());
    QCOMPARE(game.form->cmdA->Tag, QStringLiteral("-"));

    // Now the "-" decides. No replies were scripted, so the Yes/No box gets Yes and no second box
    // follows.
    game.form->cmdA->click();
    QCOMPARE(boxesShown(game.dialogs), loss(LostAtFirst, "0", false));
    QCOMPARE(game.form->module1.Level, 0);
}

void AnswersTest::focusRestsOnTheFocusSinkAfterEveryAnswer_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("button");
    // One row for each way an answer can end, as each takes its own path through the game and must
    // still move the focus.
    QTest::newRow("climb") << 0 << "cmdA";
    QTest::newRow("win") << 14 << "cmdA";
    QTest::newRow("loss") << 3 << "cmdB";
}

void AnswersTest::focusRestsOnTheFocusSinkAfterEveryAnswer()
{
    QFETCH(int, level);
    QFETCH(QString, button);
    Game game;
    game.climbTo(level);
    // The window has to be active before a widget can hold the keyboard focus that the checks
    // below read.
    game.showAndActivate();
    QWidget *answer = game.form->control(button);
    answer->setFocus();

    QTest::keyClick(answer, Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), game.form->cmd1);
    // The state after the first key is only noted here, so the same check serves the climb, the
    // win and the loss.
    const int levelAfter = game.form->module1.Level;
    const qsizetype boxes = game.dialogs.shown.size();

    // A held or repeated key now presses the focus sink, which does nothing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(game.form->module1.Level, levelAfter);
    QCOMPARE(game.dialogs.shown.size(), boxes);
    QCOMPARE(QApplication::focusWidget(), game.form->cmd1);
}

void AnswersTest::keysAnswerLikeAClick_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("answers");
    QTest::newRow("Space on a focused button") << "cmdB" << "Два" << int(Qt::Key_Space) << 0
                                               << true;
    QTest::newRow("Enter on a focused button") << "cmdC" << "Три" << int(Qt::Key_Return) << 0
                                               << true;
    QTest::newRow("Alt and a Latin access key") << "cmdD" << "&Paris" << int(Qt::Key_P)
                                                << int(Qt::AltModifier) << true;
    QTest::newRow("Alt and a Cyrillic access key") << "cmdD" << "Мос&ква" << 0x041A // К
                                                   << int(Qt::AltModifier) << true;
    // In a caption "&&" stands for a plain ampersand, so Alt+R has nothing to press.
    QTest::newRow("a doubled ampersand is no access key") << "cmdD" << "Rock &&Roll"
                                                          << int(Qt::Key_R)
                                                          << int(Qt::AltModifier) << false;
}

void AnswersTest::keysAnswerLikeAClick()
{
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, answers);
    Game game;
    game.showAndActivate();
    auto *answer = qobject_cast<GraphicalButton *>(game.form->control(button));
    answer->setText(caption);
    // A right answer from level 0 raises the level to 1, which makes the press easy to detect
    // whichever button the row uses.
    answer->Tag = QStringLiteral("+");
    if (modifiers == 0)
        answer->setFocus();
    else
        game.form->txt1->setFocus(); // an access key works from anywhere in the window

    // With its text given, QTest takes any key, Cyrillic ones too.
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(key), QString(),
                        Qt::KeyboardModifiers(modifiers));

    // An access key presses its button with a short animation.
    if (answers) {
        // The animated press ends only after control returns to the event loop, so the check is
        // repeated until the level changes or the wait runs out.
        QTRY_COMPARE(game.form->module1.Level, 1);
        QCOMPARE(QApplication::focusWidget(), game.form->cmd1);
    } else {
        // There is no change to wait for here. The pause outlasts an animated press, so a button
        // pressed by mistake would have raised the level by now.
        QTest::qWait(300);
        QCOMPARE(game.form->module1.Level, 0);
    }
}

void AnswersTest::aMissingNextFileShowsTheErrorBox()
{
    Game game;
    game.folder.removeQuestions(200);
    // The answer itself is right, but climbing from level 0 needs question 200, so CheckAnswer
    // fails.
    QVERIFY(!game.form->module1.CheckAnswer(QStringLiteral("+")));
    // Counts every kind of box, so the error box must be the only thing shown.
    QCOMPARE(game.dialogs.shown.size(), 1);
    QCOMPARE(game.dialogs.shown[0].kind, ScriptedDialogs::Shown::Error);
    QVERIFY(game.dialogs.shown[0].prompt.contains(QStringLiteral("/Questions/200.svp")));
}

// Supplies main with a QApplication. The moc file is included below because the class with
// Q_OBJECT is declared in this source file.
QTEST_MAIN(AnswersTest)
#include "tst_answers.moc"
