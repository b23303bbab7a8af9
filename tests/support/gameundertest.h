#pragma once

#include "form1.h"
#include "gamefolder.h"
#include "scripteddialogs.h"

#include <functional>
#include <memory>

// A game started as the player would start it, in a folder of the test's own:
// every rung's file holds one question, "Вопрос <amount>", right on cmdA only.
// prepare may change the folder before the window is made.
struct GameUnderTest
{
    explicit GameUnderTest(const std::function<void(const GameFolder &)> &prepare = {});

    // Start-up's dialogs are forgotten: shown holds what came after it.
    void showAndActivate();
    QString focused() const;

    GameFolder folder;
    ScriptedDialogs dialogs;
    std::unique_ptr<Form1> form;
};
