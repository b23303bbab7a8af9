// How fast the game does what a player waits for, side by side with a bare Qt
// window that draws the same background. A measurement, not a test: see the
// README for how to run it. It ends with a table of the targets.

#include "controls.h"
#include "form1.h"
#include "gamefolder.h"
#include "questionfile.h"
#include "scripteddialogs.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPixmapCache>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>

#include <unistd.h>

namespace {

const QString GameFolderPath = QStringLiteral(GAME_DIR);
constexpr double LastQuestion = 0.999999; // the whole file is read, twice

// A window of the game's size that draws the game's background, and nothing else.
class BareWindow : public QWidget
{
public:
    BareWindow() : m_background(GameFolderPath + QStringLiteral("/assets/background.jpg"))
    {
        setFixedSize(1025, 740);
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).drawPixmap(0, 0, m_background); }

private:
    QPixmap m_background;
};

// count questions taken in turn from the bank's 100 file, so that lines have real lengths.
QByteArray questionsLikeTheBank(int count)
{
    QFile bank(QuestionFile::path(GameFolderPath, 100));
    if (!bank.open(QIODevice::ReadOnly))
        qFatal("no question bank in %s", qPrintable(GameFolderPath));
    const QList<QByteArray> lines = bank.readAll().split('\n');
    QList<QByteArray> questions;
    for (qsizetype i = 0; i + 4 < lines.size(); ++i) {
        if (lines[i].startsWith('^'))
            questions.append(lines.mid(i, 5).join('\n') + '\n');
    }
    QByteArray file;
    for (int k = 0; k < count; ++k)
        file += questions[k % questions.size()];
    return file;
}

GraphicalButton *buttonWith(const Form1 &form, bool right)
{
    for (GraphicalButton *button : form.answerButtons()) {
        if ((button->Tag != QLatin1String("-")) == right)
            return button;
    }
    qFatal("no %s answer on the window", right ? "right" : "wrong");
}

void loadQuestion(benchmark::State &state)
{
    GameFolder folder;
    folder.writeQuestions(100, questionsLikeTheBank(int(state.range(0))));
    ScriptedDialogs dialogs;
    Form1 form(dialogs, [] { return LastQuestion; }, folder.path());
    if (!form.Form_Load())
        qFatal("the question did not load");
    for (auto _ : state)
        benchmark::DoNotOptimize(form.module1.LoadQuestion(100));
}

void climbToTheWin(benchmark::State &state)
{
    ScriptedDialogs dialogs;
    std::mt19937 dice(1);
    Form1 form(dialogs, [&dice] { return std::uniform_real_distribution<double>()(dice); },
               GameFolderPath);
    if (!form.Form_Load())
        qFatal("the first question did not load");
    for (auto _ : state) {
        for (int rung = 0; rung <= Module1::TopRung; ++rung)
            buttonWith(form, true)->click();
        state.PauseTiming();
        if (dialogs.messages().size() != 1)
            qFatal("the climb did not end with the win box");
        buttonWith(form, false)->click(); // back to the bottom rung
        dialogs.shown.clear();
        state.ResumeTiming();
    }
}

void startGameWindow()
{
    ScriptedDialogs dialogs;
    dialogs.typedName = QStringLiteral("игрок");
    Form1 form(dialogs, [] { return 0.5; }, GameFolderPath);
    if (!form.Form_Load())
        qFatal("the first question did not load");
    benchmark::DoNotOptimize(form.grab());
}

void startBareWindow()
{
    BareWindow window;
    benchmark::DoNotOptimize(window.grab());
}

// The game's start and the bare window's start, in turn, so that whatever
// else the machine does weighs on both alike. Each start decodes its pictures
// anew, as a new process would: Qt would otherwise keep them from the start
// before.
void startup(benchmark::State &state)
{
    const auto timed = [](void (*start)()) {
        QPixmapCache::clear();
        QElapsedTimer clock;
        clock.start();
        start();
        return double(clock.nsecsElapsed());
    };
    double gameNanoseconds = 0, bareNanoseconds = 0;
    for (auto _ : state) {
        gameNanoseconds += timed(startGameWindow);
        bareNanoseconds += timed(startBareWindow);
    }
    const double starts = double(state.iterations());
    state.counters["game_ms"] = gameNanoseconds / starts / 1e6;
    state.counters["bare_ms"] = bareNanoseconds / starts / 1e6;
    state.counters["ratio"] = gameNanoseconds / bareNanoseconds;
}

// Peak resident memory of a process that starts one window and renders it once.
double peakMebibytesOf(const char *window)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--peak-memory-of"), QString::fromLatin1(window)});
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        qFatal("measuring the memory of the %s window failed", window);
    return child.readAllStandardOutput().trimmed().toDouble() / 1024;
}

int reportPeakMemory(const QString &window)
{
    (window == QLatin1String("game") ? startGameWindow : startBareWindow)();
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            std::printf("%s\n", line.mid(6).trimmed().split(' ').value(0).constData()); // kB
            return 0;
        }
    }
    return 1;
}

// The console table as usual, and the medians kept for the targets.
class MedianReporter : public benchmark::ConsoleReporter
{
public:
    MedianReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    std::map<std::string, double> medianSeconds; // by name and argument: "LoadQuestion/255"
    std::map<std::string, double> medianCounters; // by name and counter: "start-up/ratio"

    static std::string name(const Run &run)
    {
        const std::string &args = run.run_name.args;
        return run.run_name.function_name + (args.empty() ? "" : "/" + args);
    }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median")
                continue;
            medianSeconds[name(run)] =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            for (const auto &[counter, value] : run.counters)
                medianCounters[name(run) + "/" + counter] = value;
        }
    }
};

void printTargets(const MedianReporter &reporter)
{
    const auto find = [](const std::map<std::string, double> &medians, const std::string &name) {
        const auto found = medians.find(name);
        return found == medians.end() ? -1.0 : found->second;
    };
    const auto median = [&](const std::string &name) { return find(reporter.medianSeconds, name); };
    const auto counter = [&](const std::string &name) { return find(reporter.medianCounters, name); };
    // A target below 0 is none: the row is there to compare with.
    const auto row = [](const std::string &what, double value, double target, const char *unit) {
        if (value < 0)
            return (void)std::printf("%-40s    not run\n", what.c_str());
        std::printf("%-40s %10.2f %-3s", what.c_str(), value, unit);
        if (target >= 0)
            std::printf(" %8.2f %-3s  %s", target, unit, value <= target ? "met" : "MISSED");
        std::printf("\n");
    };
    std::printf("\n%-40s %14s %12s\n", "medians", "measured", "target");
    for (const int count : {3, 25, 255}) {
        row("LoadQuestion, " + std::to_string(count) + " questions",
            median("LoadQuestion/" + std::to_string(count)) * 1e6, count == 255 ? 100 : -1, "us");
    }
    row("climb of fifteen rungs", median("climb") * 1e3, 5, "ms");
    row("start-up, game window", counter("start-up/game_ms"), -1, "ms");
    row("start-up, bare window", counter("start-up/bare_ms"), -1, "ms");
    row("start-up, game window / bare window", counter("start-up/ratio"), 1.3, "x");
    row("peak resident memory, game window", peakMebibytesOf("game"), -1, "MiB");
    row("peak resident memory, bare window", peakMebibytesOf("bare"), -1, "MiB");
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 3 && std::string(argv[1]) == "--peak-memory-of")
        return reportPeakMemory(QString::fromLatin1(argv[2]));

    const auto measured = [](benchmark::internal::Benchmark *timing) {
        timing->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
    };
    measured(benchmark::RegisterBenchmark("LoadQuestion", loadQuestion)->Arg(3)->Arg(25)->Arg(255));
    measured(benchmark::RegisterBenchmark("climb", climbToTheWin));
    measured(benchmark::RegisterBenchmark("start-up", startup));

    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printTargets(reporter);
    benchmark::Shutdown();
    return 0;
}
