#include "dialogs.h"
#include "form1.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    // The game takes no arguments: Qt sees the program's name only.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);

    // The dialogs' own buttons speak Russian, like the rest of the game.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtTexts);

    QtDialogs dialogs;
    Form1 form(dialogs, clockSeededRandom(), QCoreApplication::applicationDirPath());
    dialogs.setWindow(&form);
    if (!form.Form_Load())
        return EXIT_FAILURE;
    form.showCentred();
    return app.exec();
}
