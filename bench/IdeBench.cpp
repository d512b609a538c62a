// How fast the IDE stand-in comes up with the expert and opens its wizard on
// the large catalogue of the catalogue benchmark: the ide program from its
// start to its report that Brimvex is loaded (its window is shown before it
// loads experts) and from SIGTERM to its end, and a click on Brimvex++ to the wizard shown over the IDE,
// each beside the wizard's own construction on the same catalogue in this
// process, its reference: not a floor, since the click constructs the wizard
// in the IDE's warmed process and can take less; and the start-up over a
// registry of thousands of experts. Runs on Qt's offscreen platform.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/BestTime.h"
#include "bench/LargeCatalogue.h"
#include "bench/MachineLoad.h"
#include "bench/WizardCreation.h"
#include "platform/forms/Application.h"
#include "platform/hostapi/ExpertsKey.h"
#include "platform/ide/Ide.h"
#include "platform/ide/IdeWindow.h"
#include "platform/registry/RegStore.h"
#include "platform/registry/Registry.h"
#include "tests/support/TempDir.h"

extern char** environ;

namespace {

constexpr int kManyExperts = 4000;
constexpr const char* kExpertName = "Brimvex";
constexpr const char* kWizardCaption = "Brimvex++";
constexpr double kMillisecondsPerSecond = 1000.0;
constexpr int kReportLineSize = 4096;  // longer than any line the ide reports

std::string LoadedReport()
{
    return std::string("ide: Expert \"") + kExpertName + "\" loaded from \"" + BENCH_BRIMVEX + "\"\n";
}

struct IdeRun {
    double ToReport;  // from the start to the count'th report
    double ToEnd;  // from SIGTERM to the moment the ide has ended
};

// One start of the ide program in folder, timed to its count'th report, which
// goes into last; the program is then ended as a desktop ends it.
IdeRun TimeToReport(const std::filesystem::path& folder, int count, std::string& last)
{
    int pipeEnds[2];
    Expect(::pipe(pipeEnds) == 0, "a pipe for the ide's reports");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    char* argv[] = {const_cast<char*>(BENCH_IDE), nullptr};
    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&pid, BENCH_IDE, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    Expect(spawned == 0, std::string("starting ") + BENCH_IDE);
    std::FILE* reports = ::fdopen(pipeEnds[0], "r");
    double seconds = -1;
    for (char buffer[kReportLineSize]; count > 0 && std::fgets(buffer, sizeof buffer, reports);) {
        last = buffer;
        if (last.starts_with("ide: ") && --count == 0)
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const auto signalled = std::chrono::steady_clock::now();
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
    const double endSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - signalled).count();
    std::fclose(reports);
    Expect(WIFEXITED(status) && WEXITSTATUS(status) == 0, "the ide did not end cleanly");
    return {seconds, endSeconds};
}

IdeRun RunWithBrimvex(const std::filesystem::path& folder)
{
    std::string report;
    const IdeRun run = TimeToReport(folder, 1, report);
    Expect(report == LoadedReport(), "the ide's first report was: " + report);
    return run;
}

// The ide over a registry that names many libraries which are not there, to its
// report on the last of them: each value and each message costs the same
// however many came before.
double TimeStartUpOverManyExperts(const std::filesystem::path& folder)
{
    TRegStore("HKEY_CURRENT_USER").Update([](TRegFile& file) {
        for (int i = 0; i < kManyExperts; ++i)
            file.WriteString(kExpertsKey, "Missing" + std::to_string(i), "/missing/" + std::to_string(i) + ".so");
    });
    std::string report;
    const double seconds = TimeToReport(folder, kManyExperts + 1, report).ToReport;
    Expect(report.find("Missing" + std::to_string(kManyExperts - 1)) != std::string::npos,
           "the ide's last report was: " + report);
    return seconds;
}

// One click on the expert's item, timed to the first moment the loop runs with
// the wizard shown modally; the wizard is then closed by its close box.
double TimeClickToWizard(QAction* item)
{
    double seconds = -1;
    std::chrono::steady_clock::time_point start;
    QTimer::singleShot(0, [&] {
        QWidget* wizard = QApplication::activeModalWidget();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (wizard && wizard->isVisible() && wizard->windowTitle() == QString::fromLatin1(kWizardCaption))
            wizard->close();
        else
            seconds = -1;
    });
    start = std::chrono::steady_clock::now();
    item->trigger();
    Expect(seconds >= 0, "the click showed no wizard");
    return seconds;
}

double BestClickToWizardSeconds(const std::filesystem::path& folder)
{
    const ScopedCurrentDirectory inFolder(folder);
    Ide ide;
    ide.Start();
    QAction* item = ide.Window().findChild<QAction*>(QString::fromLatin1(kExpertName));
    Expect(item != nullptr,
           "the ide shows no item of the expert: " + ide.Window().Messages().join(u'\n').toStdString());
    return BestOfRounds(kRounds, [&] { return TimeClickToWizard(item); });
}

void PrintBeside(const char* operation, double seconds, double construction)
{
    std::printf("%-40s %12.3f %8.1f\n", operation, seconds * kMillisecondsPerSecond, seconds / construction);
}

}  // namespace

int main()
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    try {
        PrintMachineLoad("at start");
        Application->Initialize();
        const TempDir work;
        setenv("XDG_CONFIG_HOME", work.Path("config").c_str(), 1);  // a registry of the benchmark's own
        TRegistry registry;
        registry.OpenKey(kExpertsKey, true);
        registry.WriteString(kExpertName, BENCH_BRIMVEX);
        const std::filesystem::path large = work.Path("large");
        std::filesystem::create_directory(large);
        const double buildSeconds = SecondsOf([&] { BuildLargeCatalogue(large); });
        std::printf("catalogue: %d classes, written in %.1f s; best of %d rounds\n", kClasses, buildSeconds, kRounds);
        std::printf(
            "reference: the wizard's construction here (TPagesDlg to its filled list); ratio: time / reference\n");
        std::printf("%-40s %12s %8s\n", "operation", "time ms", "ratio");
        const double construction = BestWizardCreationSeconds(large);
        PrintBeside("TPagesDlg to its filled list (reference)", construction, construction);
        PrintBeside("ide start-up to Brimvex loaded",
                    BestOfRounds(kRounds, [&] { return RunWithBrimvex(large).ToReport; }), construction);
        PrintBeside("SIGTERM to the ide's end, Brimvex loaded",
                    BestOfRounds(kRounds, [&] { return RunWithBrimvex(large).ToEnd; }), construction);
        PrintBeside("Brimvex++ click to the shown wizard", BestClickToWizardSeconds(large), construction);
        const std::string manyExperts = "ide start-up over " + std::to_string(kManyExperts) + " missing experts";
        PrintBeside(manyExperts.c_str(), TimeStartUpOverManyExperts(large), construction);
        PrintMachineLoad("at end");
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "ide_bench: %s\n", failure.what());
        return 1;
    }
    return 0;
}
