#pragma once

class QWidget;

// Asks the window manager to leave the window off the task bar. Qt has no call
// for it, so on X11 the window's state says so before it is first mapped;
// elsewhere the platform decides.
void keepOffTheTaskBar(QWidget &window);
