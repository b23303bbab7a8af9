/*
 * Holds the window's layout as one constant table, along with the font and the naming rule that go
 * with it. Form1's constructor walks the rows from first to last, makes a widget of each and
 * lowers it beneath the earlier ones, so row order decides both stacking and which containers
 * already exist. Tab numbers are independent of that order and are sorted separately. Names tie
 * the table to the code: Form1 finds its buttons, text box and rung marks by them.
 */
#include "form1layout.h"

#include <QString>

namespace {

using enum ControlKind;

// The alpha byte ff keeps even a black value different from 0, which createControl reads as no
// colour.
constexpr QRgb Peach = 0xffffe0c0;  // (255, 224, 192)
constexpr QRgb Orange = 0xffffc080; // (255, 192, 128)

// Marks 4, 9 and 14, every fifth one counting from 0, use SafeRungMark; the other twelve use this
// picture.
constexpr char RungMark[] = "dagger.jpg";
constexpr char SafeRungMark[] = "safe-dagger.bmp";

// clang-format off
constexpr ControlRow Controls[] = {
    {.name = "cmd1",        .kind = StandardButton,  .rect = {1040, 584, 17, 25}, .tab = 30},
    {.name = "Dagger1(14)", .kind = PictureBox,      .rect = {144, 600, 73, 33},  .tab = 29, .picture = SafeRungMark, .visible = false},
    {.name = "qestion1",    .kind = PictureBox,      .rect = {232, 376, 785, 177}, .tab = 13, .backColor = Orange, .picture = "question-frame.jpg"},
    {.name = "txt1",        .kind = TextBox, .container = "qestion1", .rect = {32, 24, 713, 129}, .tab = 14, .backColor = Peach, .gameFont = true},
    {.name = "Picture2",    .kind = PictureBox,      .rect = {0, 0, 233, 649},    .tab = 6,  .backColor = Peach, .picture = "ladder.jpg"},
    {.name = "Dagger1(13)", .kind = PictureBox, .container = "Picture2", .rect = {128, 568, 89, 33}, .tab = 28, .picture = RungMark, .visible = false},
    {.name = "Dagger1(12)", .kind = PictureBox, .container = "Picture2", .rect = {128, 536, 89, 33}, .tab = 27, .picture = RungMark, .visible = false},
    {.name = "Dagger1(11)", .kind = PictureBox, .container = "Picture2", .rect = {128, 496, 89, 33}, .tab = 26, .picture = RungMark, .visible = false},
    {.name = "Dagger1(10)", .kind = PictureBox, .container = "Picture2", .rect = {112, 464, 97, 33}, .tab = 25, .picture = RungMark, .visible = false},
    {.name = "Dagger1(9)",  .kind = PictureBox, .container = "Picture2", .rect = {112, 424, 97, 33}, .tab = 24, .picture = SafeRungMark, .visible = false},
    {.name = "Dagger1(8)",  .kind = PictureBox, .container = "Picture2", .rect = {112, 384, 97, 33}, .tab = 23, .picture = RungMark, .visible = false},
    {.name = "Dagger1(7)",  .kind = PictureBox, .container = "Picture2", .rect = {104, 344, 97, 33}, .tab = 22, .picture = RungMark, .visible = false},
    {.name = "Dagger1(6)",  .kind = PictureBox, .container = "Picture2", .rect = {104, 312, 97, 33}, .tab = 21, .picture = RungMark, .visible = false},
    {.name = "Dagger1(5)",  .kind = PictureBox, .container = "Picture2", .rect = {104, 280, 97, 33}, .tab = 20, .picture = RungMark, .visible = false},
    {.name = "Dagger1(4)",  .kind = PictureBox, .container = "Picture2", .rect = {104, 240, 97, 33}, .tab = 19, .picture = SafeRungMark, .visible = false},
    {.name = "Dagger1(3)",  .kind = PictureBox, .container = "Picture2", .rect = {88, 200, 97, 33},  .tab = 18, .picture = RungMark, .visible = false},
    {.name = "Dagger1(2)",  .kind = PictureBox, .container = "Picture2", .rect = {88, 168, 97, 33},  .tab = 17, .picture = RungMark, .visible = false},
    {.name = "Dagger1(1)",  .kind = PictureBox, .container = "Picture2", .rect = {88, 128, 97, 33},  .tab = 16, .picture = RungMark, .visible = false},
    {.name = "Dagger1(0)",  .kind = PictureBox, .container = "Picture2", .rect = {88, 96, 97, 33},   .tab = 15, .picture = RungMark, .visible = false},
    {.name = "Picture5",    .kind = PictureBox, .container = "Picture2", .rect = {232, 368, 1, 25},  .tab = 12, .border = true},
    {.name = "Picture4",    .kind = PictureBox, .container = "Picture2", .rect = {232, 376, 1, 41},  .tab = 11, .border = true},
    {.name = "Picture3",    .kind = PictureBox, .container = "Picture2", .rect = {232, 376, 1, 169}, .tab = 10, .border = true},
    {.name = "Command8",    .kind = GraphicalButton, .container = "Picture2", .rect = {160, 8, 65, 65}, .tab = 9, .backColor = Peach, .picture = "audience.jpg", .toolTip = "Помощь зала"},
    {.name = "Command7",    .kind = GraphicalButton, .container = "Picture2", .rect = {80, 8, 65, 65},  .tab = 8, .backColor = Peach, .picture = "fifty-fifty.jpg", .toolTip = "50:50"},
    {.name = "Command6",    .kind = GraphicalButton, .container = "Picture2", .rect = {0, 8, 65, 65},   .tab = 7, .backColor = Peach, .picture = "letter.jpg", .caption = " ", .toolTip = "Письмо другу"},
    {.name = "Main",        .kind = PictureBox,      .rect = {232, 0, 785, 377},  .tab = 5, .backColor = Peach, .picture = "battle.jpg"},
    {.name = "cmdD",        .kind = GraphicalButton, .rect = {624, 632, 393, 81}, .tab = 4, .backColor = Peach, .gameFont = true},
    {.name = "cmdC",        .kind = GraphicalButton, .rect = {624, 552, 393, 81}, .tab = 3, .backColor = Peach, .gameFont = true},
    {.name = "cmdB",        .kind = GraphicalButton, .rect = {232, 632, 393, 81}, .tab = 2, .backColor = Peach, .gameFont = true},
    {.name = "cmdA",        .kind = GraphicalButton, .rect = {232, 552, 393, 81}, .tab = 1, .backColor = Peach, .gameFont = true},
    {.name = "Command1",    .kind = GraphicalButton, .rect = {0, 648, 233, 65},   .tab = 0, .backColor = Peach, .picture = "money.jpg", .defaultButton = true, .automaticDrag = true},
};
// clang-format on

} // namespace

namespace Form1Layout {

// The span points at a static table, so rows and pointers to them stay valid for the whole run. A
// rectangle is relative to its container: txt1 at (32, 24) inside qestion1 at (232, 376) lies at
// (264, 400) in the window. Dagger1(14) belongs to the window itself and overlaps Picture2, so its
// row must stay ahead of Picture2's or the ladder would cover it. Each tab number from 0 to 30 is
// used once; a duplicate would leave the order of the two controls undefined.
std::span<const ControlRow> controls()
{
    return Controls;
}

QFont gameFont()
{
    // A default QFont takes the application's font for whatever is not set, which is why weight
    // and slant are set too.
    QFont font;
    // Qt tries the families in this order and turns to the style hint when neither is installed.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    // Given in pixels, like the fixed rectangles of the table, so the text keeps its proportion to
    // them whatever the screen's DPI. It is also where fittedFont starts: a caption too long for
    // its button is tried at 17, 16 and so on.
    font.setPixelSize(18);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}

// Index 14 gives "Dagger1(14)". The result must match the table's name exactly, because Form1
// looks the mark up by it and would get a null pointer otherwise.
QString rungMarkName(int index)
{
    return QStringLiteral("Dagger1(%1)").arg(index);
}

} // namespace Form1Layout
