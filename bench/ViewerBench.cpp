// How fast and how lean Lorrim shows the classes of a large header: File|Open
// on a header of 100 000 classes, from the dialog's answer to the list filled
// and drawn in the shown window, beside the scanner alone listing the same
// file into a plain TStringList; and the heap that the filled list holds once
// the scanner's own work is freed. Runs on Qt's offscreen platform.
#include <malloc.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "Lorrim/ViewerWindow.h"
#include "bench/BestTime.h"
#include "bench/MachineLoad.h"
#include "catalogue/CatalogueTables.h"
#include "platform/forms/Application.h"
#include "platform/forms/ScriptedPresenter.h"
#include "platform/text/Strings.h"
#include "scanner/ClassScanner.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int kClasses = 100000;
constexpr int kRounds = 5;  // the best round counts: the others met a busy machine
constexpr double kMilliseconds = 1000;
constexpr double kMegabyte = 1024.0 * 1024.0;

// One short class a line, as a class library's forward-declared helpers stand.
void WriteClassDenseHeader(const std::string& path)
{
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < kClasses; ++i)
        out << "class TClass" << i << " : public TObject { };\n";
}

void Expect(bool holds, const std::string& what)
{
    if (!holds)
        throw std::runtime_error("wrong result: " + what);
}

double ScannerSeconds(const std::string& header)
{
    return BestSeconds(kRounds, [&] {
        TStringList classes;
        ListHeaderClasses(header.c_str(), classes);
        Expect(classes.Count() == kClasses, "the scanner listed " + std::to_string(classes.Count()));
    });
}

std::size_t HeapInUse()
{
    return mallinfo2().uordblks;
}

// The window shown and drawn once, as the user sees it when choosing File|Open.
struct TShownViewer {
    TShownViewer()
    {
        Window.Show();
        QApplication::processEvents();
    }

    // The seconds from the dialog's answer to the list filled and drawn.
    double Open(const std::string& header, TScriptedPresenter& script)
    {
        script.AnswerFile(header);
        const double took = SecondsOf([&] {
            Window.Open1->Click();
            QApplication::processEvents();
        });
        Expect(Window.ListBox1->Items->Count() == kClasses, "the class list");
        return took;
    }

    TForm1 Window{nullptr};
};

double ViewerSeconds(const std::string& header, TScriptedPresenter& script)
{
    return BestOfRounds(kRounds, [&] { return TShownViewer().Open(header, script); });
}

// What stays allocated once the list is filled and the scanner's own work freed.
std::size_t ListBytes(const std::string& header, TScriptedPresenter& script)
{
    TShownViewer viewer;
    const std::size_t before = HeapInUse();
    viewer.Open(header, script);
    return HeapInUse() - before;
}

}  // namespace

int main()
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    try {
        PrintMachineLoad("at start");
        Application->Initialize();
        TScriptedPresenter script;
        const TempDir work;
        const ScopedCurrentDirectory inWork(work.Root());
        CreateCatalogueTables(".");
        const std::string header = work.Path("Classes.h");
        WriteClassDenseHeader(header);
        const double scanner = ScannerSeconds(header);
        const double viewer = ViewerSeconds(header, script);
        const std::size_t listBytes = ListBytes(header, script);
        Expect(script.Boxes().empty(), "no message");
        std::printf("header: %d classes, one a line; best of %d rounds\n", kClasses, kRounds);
        std::printf("%-44s %10.3f ms\n", "ListHeaderClasses into a TStringList", scanner * kMilliseconds);
        std::printf("%-44s %10.3f ms %6.2fx the scanner\n", "File|Open to the class list shown", viewer * kMilliseconds,
                    viewer / scanner);
        std::printf("%-44s %10.1f MB\n", "heap the filled class list holds", listBytes / kMegabyte);
        PrintMachineLoad("at end");
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "viewer_bench: %s\n", failure.what());
        return 1;
    }
    return 0;
}
