// The pictures that ship with the game, as the window finds them beside the executable.

#include "form1layout.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTest>
#include <QtEndian>

namespace {

// GAME_DIR has to be a macro for a string literal: the compiler joins it to "/assets/", and a
// variable would not compile here.
QString installed(const QString &name)
{
    return QStringLiteral(GAME_DIR "/assets/") + name;
}

// Amount ink on the parchment: red for most rungs, green for the kept ones.
enum class Ink { None, Red, Green };

// A colour counts as ink when one channel clearly leads both others: (150, 80, 70) leads by 70 and
// 80 and is Red, (100, 140, 100) leads by 40 and is Green, (200, 180, 140) is None. Red needs red
// above green and Green needs the reverse, so the order of the two tests does not matter.
Ink inkAt(QColor c)
{
    if (c.red() - c.green() > 60 && c.red() - c.blue() > 60)
        return Ink::Red;
    if (c.green() - c.red() > 30 && c.green() - c.blue() > 30)
        return Ink::Green;
    return Ink::None;
}

// Where the rung's mark lies on the ladder, as the window lays it out.
QRect markOf(int level)
{
    for (const ControlRow &row : Form1Layout::controls()) {
        if (QString::fromUtf8(row.name) == Form1Layout::rungMarkName(level))
            return row.rect;
    }
    // qFatal ends the whole program, so no return is needed after the loop. The _data function
    // calls markOf, so a missing mark stops the run before the first rung is tested.
    qFatal("no mark for rung %d", level);
}

} // namespace

class PicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void everyPictureHasItsFormAndSize_data();
    void everyPictureHasItsFormAndSize();
    void theSafeRungMarkIsAnUncompressed24BitBitmap();
    void everyAmountEndsJustLeftOfItsMark_data();
    void everyAmountEndsJustLeftOfItsMark();
};

void PicturesTest::everyPictureHasItsFormAndSize_data()
{
    // A plain literal streamed into a row becomes a QString, which suits the name column. The
    // format column holds QByteArray, so its values are wrapped by hand to match the column type.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    QTest::newRow("background") << "background.jpg" << QByteArray("jpeg") << QSize(1024, 768);
    QTest::newRow("ladder") << "ladder.jpg" << QByteArray("jpeg") << QSize(229, 645);
    QTest::newRow("question frame") << "question-frame.jpg" << QByteArray("jpeg") << QSize(781, 173);
    QTest::newRow("battle") << "battle.jpg" << QByteArray("jpeg") << QSize(781, 373);
    QTest::newRow("rung mark") << "dagger.jpg" << QByteArray("jpeg") << QSize(104, 35);
    QTest::newRow("safe rung mark") << "safe-dagger.bmp" << QByteArray("bmp") << QSize(105, 36);
    QTest::newRow("audience") << "audience.jpg" << QByteArray("jpeg") << QSize(65, 65);
    QTest::newRow("fifty-fifty") << "fifty-fifty.jpg" << QByteArray("jpeg") << QSize(65, 65);
    QTest::newRow("letter") << "letter.jpg" << QByteArray("jpeg") << QSize(73, 73);
    QTest::newRow("money") << "money.jpg" << QByteArray("jpeg") << QSize(233, 68);
}

void PicturesTest::everyPictureHasItsFormAndSize()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    QImageReader reader(installed(name));
    // The extension is ignored, so a PNG renamed to .jpg would report png and fail. The read at
    // the end decodes the pixels as well, which a good header alone does not prove.
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), format);
    QCOMPARE(reader.size(), size);
    QVERIFY2(!reader.read().isNull(), qPrintable(reader.errorString()));
}

void PicturesTest::theSafeRungMarkIsAnUncompressed24BitBitmap()
{
    QFile file(installed(QStringLiteral("safe-dagger.bmp")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The 14-byte file header and the 40-byte info header. Offsets count from the start of the
    // file: 28 is 14 + 14, and 30 is 14 + 16.
    const QByteArray header = file.read(54);
    QCOMPARE(header.left(2), QByteArray("BM"));
    QCOMPARE(qFromLittleEndian<quint32>(header.constData() + 14), 40u); // BITMAPINFOHEADER
    QCOMPARE(qFromLittleEndian<quint16>(header.constData() + 28), 24);  // bits a pixel
    QCOMPARE(qFromLittleEndian<quint32>(header.constData() + 30), 0u);  // BI_RGB, no compression
}

void PicturesTest::everyAmountEndsJustLeftOfItsMark_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QRect>("mark");
    for (int level = 0; level < 15; ++level)
        QTest::addRow("rung %d", level) << level << markOf(level);
}

void PicturesTest::everyAmountEndsJustLeftOfItsMark()
{
    QFETCH(int, level);
    QFETCH(QRect, mark);
    // The mark's rectangle is used directly as pixel coordinates in this picture, so the layout
    // has to place the marks relative to the ladder's top left corner.
    const QImage ladder(installed(QStringLiteral("ladder.jpg")));
    QVERIFY(!ladder.isNull());
    const bool kept = level == 4 || level == 9 || level == 14;
    const Ink colour = kept ? Ink::Green : Ink::Red;

    // The last digit: ink of the rung's colour within a few pixels left of the mark,
    // centred on the mark's middle row.
    int inkPixels = 0, otherInk = 0, rowSum = 0;
    // Thirteen columns: for a mark starting at x 100, they run from 86 to 98.
    for (int x = mark.left() - 14; x < mark.left() - 1; ++x) {
        for (int y = mark.top(); y <= mark.bottom(); ++y) {
            const Ink ink = inkAt(ladder.pixelColor(x, y));
            if (ink == colour) {
                ++inkPixels;
                rowSum += y;
            } else if (ink != Ink::None) {
                ++otherInk;
            }
        }
    }
    // The minimum also keeps the division below from a zero count.
    QVERIFY2(inkPixels >= 12, qPrintable(QStringLiteral("%1 ink pixels").arg(inkPixels)));
    // With 12 ink pixels, 2 of the other colour pass and 3 do not, since 3 * 4 is not below 12.
    QVERIFY2(otherInk * 4 < inkPixels, "ink of the wrong colour");
    const double middle = double(rowSum) / inkPixels;
    // The average ink row may lie from top + 11 to top + 21.
    QVERIFY2(std::abs(middle - (mark.top() + 16)) <= 5,
             qPrintable(QStringLiteral("ink centred on row %1").arg(middle)));

    // Nothing of the amount reaches under the mark.
    for (int x = mark.left() + 1; x < mark.left() + 8; ++x) {
        // Ink of either colour fails here. The edge rows are left out: with a top of 0 and a
        // bottom of 34, y runs from 4 to 29.
        for (int y = mark.top() + 4; y < mark.bottom() - 4; ++y)
            QVERIFY2(inkAt(ladder.pixelColor(x, y)) == Ink::None,
                     qPrintable(QStringLiteral("ink at %1, %2").arg(x).arg(y)));
    }
}

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
