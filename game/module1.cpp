/*
 * Runs the quiz: it puts a question on the window, judges the mark of the chosen answer and moves
 * the player up the ladder or back to its foot. LoadQuestion stores the answers' marks in the
 * buttons' Tag; CheckAnswer takes a mark, changes Level and loads the question for Prizes[Level].
 * Level is the state that ties these together, as an index into both Prizes and the window's rung
 * marks. A false result from either method means that a question could not be loaded, after the
 * player has been shown the reason.
 */
#include "module1.h"

#include "controls.h"
#include "dialogs.h"
#include "form1.h"
#include "questionfile.h"

#include <QDir>

#include <chrono>
#include <random>

namespace {

struct LossBand
{
    int highestLevel;
    const char *prompt;
    const char *title;
    const char *secondTitle;
};

// Tested in this order: the first band that reaches the level is the player's.
constexpr LossBand LossBands[] = {
    {4, "Сожелею, но вы проиграли. Начать заново?", "Ваш выигрыш составил 0 рублей",
     "Ваш выигрыш составил 0 руб. "},
    {9, "Сожелею, но вы проиграли", "Ваш выигрыш составил 1000 рублей",
     "Ваш выигрыш составил 1000 руб. "},
    {13, "Сожелею, но вы проиграли", "Ваш выигрыш составил 32000 рублей",
     "Ваш выигрыш составил 32000 руб. "},
    {Module1::TopRung, "Вам не хватило всего одного шага до главного приза... Вы проиграли!",
     "Ваш выигрыш составил 32000 рублей", "Ваш выигрыш составил 32000 руб. "},
};

constexpr char StartAgainPrompt[] = "Всёравно вам придётся начать заново. Вы же проиграли!";
constexpr char WinPrompt[] = "Поздравляю,  вы победили";
constexpr char WinTitle[] = "Ваш выигрыш составил 1 000 000 руб. ";

// Level 5 fails the test against 4 and passes the one against 9, so it gets the 1000 rouble band.
// The table must stay in ascending order of highestLevel for this to work.
const LossBand &lossBand(int level)
{
    for (const LossBand &band : LossBands) {
        if (level <= band.highestLevel)
            return band;
    }
    // The last band reaches TopRung, so this line serves only a level above it.
    return std::end(LossBands)[-1];
}

} // namespace

RandomSource clockSeededRandom()
{
    return [] {
        const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
        std::mt19937_64 generator(static_cast<std::uint64_t>(now));
        return static_cast<double>(generator() >> 11) * 0x1.0p-53; // 53 random bits: [0, 1)
    };
}

QString capitalised(const QString &name)
{
    if (name.isEmpty())
        return name;
    // The first character may be a surrogate pair; it stays one character.
    const bool pair = name.size() > 1 && name.at(0).isHighSurrogate() && name.at(1).isLowSurrogate();
    const char32_t first = pair ? QChar::surrogateToUcs4(name.at(0), name.at(1)) : name.at(0).unicode();
    // This maps one code point to one code point, so "ß" stays as it is, where QString::toUpper
    // would make it "SS".
    const char32_t upper = QChar::toUpper(first);
    if (upper == first)
        return name;
    return QString::fromUcs4(&upper, 1) + name.mid(pair ? 2 : 1);
}

// Prizes starts as zeros and has to be filled before CheckAnswer reads amounts from it. The form
// and the dialogs are kept by reference and must outlive this object.
Module1::Module1(Form1 &form, Dialogs &dialogs, RandomSource random, QString gameFolder)
    : m_form(form), m_dialogs(dialogs), m_random(std::move(random)),
      m_gameFolder(std::move(gameFolder))
{
}

bool Module1::LoadQuestion(qint32 amount)
{
    const QString path = QuestionFile::path(m_gameFolder, amount);
    const DrawnQuestion drawn = QuestionFile::load(path, m_random);
    // Returning before any control is touched leaves the previous question whole on the window.
    if (const auto *error = std::get_if<QuestionFileError>(&drawn)) {
        m_dialogs.errorBox(QStringLiteral("Не удалось загрузить вопрос из файла\n%1\n\n%2")
                               .arg(QDir::toNativeSeparators(path), error->message()));
        return false;
    }
    const Question &question = std::get<Question>(drawn);
    m_form.txt1->setPlainText(shownText(question.text));
    const std::array buttons = m_form.answerButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->setText(shownText(question.answers[i].text));
        buttons[i]->Tag = question.answers[i].mark;
    }
    return true;
}

bool Module1::CheckAnswer(const QString &mark)
{
    if (mark != QLatin1String("-")) {
        // Prizes ends at TopRung, so the win has to return before Level could grow to 15.
        if (Level == TopRung) {
            m_dialogs.messageBox(QString::fromUtf8(WinPrompt), Dialogs::OkExclamation,
                                 QString::fromUtf8(WinTitle));
            return true;
        }
        // The mark belongs to the rung just answered, so it is shown before Level moves: from 0,
        // Dagger1[0] appears and Prizes[1] is loaded.
        m_form.Dagger1[Level]->show();
        ++Level;
        return LoadQuestion(Prizes[Level]);
    }

    // Chosen before Level is reset, as the sum won depends on where the player fell. Either reply
    // leads to the restart below; No merely adds a second message.
    const LossBand &band = lossBand(Level);
    const Dialogs::Reply reply =
        m_dialogs.messageBox(QString::fromUtf8(band.prompt), Dialogs::YesNoExclamation,
                             QString::fromUtf8(band.title));
    if (reply == Dialogs::No) {
        m_dialogs.messageBox(QString::fromUtf8(StartAgainPrompt), Dialogs::OkExclamation,
                             QString::fromUtf8(band.secondTitle));
    }
    Level = 0;
    for (PictureBox *rungMark : m_form.Dagger1)
        rungMark->hide();
    return LoadQuestion(Prizes[Level]);
}
