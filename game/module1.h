#pragma once

// The game state and the two game procedures. They work on the controls of
// the window directly, as the window's handlers work on this state.

#include <QString>

#include <array>
#include <functional>

class Dialogs;
class Form1;

// Gives a number r with 0 <= r < 1. The game's own source reseeds itself
// from the clock on every call; tests hand in fixed numbers.
using RandomSource = std::function<double()>;
RandomSource clockSeededRandom();

// The name with its first character upper-cased, one character for one;
// the rest stays exactly as typed.
QString capitalised(const QString &name);

class Module1
{
public:
    static constexpr int TopRung = 14;
    static constexpr std::array<qint32, TopRung + 1> Amounts = {
        100, 200, 300, 500, 1000, 2000, 4000, 8000,
        16000, 32000, 64000, 125000, 250000, 500000, 1000000,
    };

    Module1(Form1 &form, Dialogs &dialogs, RandomSource random, QString gameFolder);

    quint8 Level = 0;
    QString PlayerName;
    std::array<qint32, TopRung + 1> Prizes{};

    // Puts a random question of the amount's file on the window. On a failure
    // the error box has been shown and false comes back: the game must end.
    [[nodiscard]] bool LoadQuestion(qint32 amount);

    // Climbs a rung, announces the win, or reports the loss and starts again.
    // False when the next question could not be loaded.
    [[nodiscard]] bool CheckAnswer(const QString &mark);

private:
    Form1 &m_form;
    Dialogs &m_dialogs;
    RandomSource m_random;
    QString m_gameFolder;
};
