#pragma once

#include "module1.h"

#include <QHash>
#include <QPixmap>
#include <QWidget>

#include <array>

class Dialogs;
class GraphicalButton;
class PictureBox;
class QPushButton;
class TextBox;
struct ControlRow;

// The game window: its layout, its start-up and the answer buttons' handlers.
class Form1 : public QWidget
{
    Q_OBJECT
public:
    // Pictures come from gameFolder/assets, questions from gameFolder/Questions.
    Form1(Dialogs &dialogs, RandomSource random, const QString &gameFolder);

    // Start-up, run once before the window is first shown. False when the
    // first question could not be loaded: then the window is never shown.
    [[nodiscard]] bool Form_Load();
    void showCentred();

    // Any control by its name, "Dagger1(3)" for a rung mark.
    QWidget *control(const QString &name) const { return m_controls.value(name); }
    std::array<GraphicalButton *, 4> answerButtons() const { return {cmdA, cmdB, cmdC, cmdD}; }

    Module1 module1;

    TextBox *txt1 = nullptr;
    GraphicalButton *cmdA = nullptr;
    GraphicalButton *cmdB = nullptr;
    GraphicalButton *cmdC = nullptr;
    GraphicalButton *cmdD = nullptr;
    GraphicalButton *Command1 = nullptr;
    QPushButton *cmd1 = nullptr; // lies outside the window; takes the focus after an answer
    std::array<PictureBox *, Module1::Amounts.size()> Dagger1{}; // one mark a rung

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    template<typename Control>
    Control *controlAs(const QString &name) const
    {
        return qobject_cast<Control *>(control(name));
    }
    QWidget *createControl(const ControlRow &row, QWidget *container, const QPixmap &picture);
    void setTabOrderFromLayout();

    void cmdA_Click();
    void cmdB_Click();
    void cmdC_Click();
    void cmdD_Click();
    void answerWith(const GraphicalButton *button);

    Dialogs &m_dialogs;
    QHash<QString, QWidget *> m_controls;
    QPixmap m_background;
    QPushButton *m_defaultButton = nullptr;
};
