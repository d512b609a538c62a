// The IDE's experts from the registry to the exit: every failure (a missing
// file, a library without the entry, an entry giving false or throwing, a value
// that is no text, an unreadable registry) reported with the value's name and
// the reason while the others still load; at exit the done procedure is
// called, the expert's reference dropped and the library closed.
#include <dlfcn.h>
#include <sys/stat.h>

#include <QAction>
#include <QMessageBox>
#include <gtest/gtest.h>

#include <functional>

#include "platform/ide/ExpertLoader.h"
#include "platform/ide/Ide.h"
#include "platform/ide/IdeWindow.h"
#include "tests/platform/ide/experts/RecordingExpert.h"
#include "tests/platform/registry/RegistryFixture.h"
#include "tests/support/Watchdog.h"

namespace {

constexpr const char* kExpertsKey = "\\Software\\Borland\\C++Builder\\1.0\\Experts";

QString Text(const std::string& bytes)
{
    return QString::fromStdString(bytes);
}

// The recording expert's log, kept readable after the IDE has closed its
// library by a handle of the test's own.
class RecordingLibrary {
public:
    RecordingLibrary() : handle_(::dlopen(TEST_RECORDING_EXPERT, RTLD_NOW | RTLD_LOCAL)) {}
    ~RecordingLibrary()
    {
        if (handle_)
            ::dlclose(handle_);
    }
    const RecordingLog& Log() const
    {
        return *reinterpret_cast<RecordingLogFunction>(::dlsym(handle_, kRecordingLogName))();
    }
    void Close() { ::dlclose(std::exchange(handle_, nullptr)); }
    static bool IsLoaded() { return ::dlopen(TEST_RECORDING_EXPERT, RTLD_NOW | RTLD_NOLOAD) != nullptr; }

private:
    void* handle_;
};

class ExpertLoading : public RegistryFixture {
protected:
    static void Register(const std::string& name, const std::string& library)
    {
        WriteValue(kExpertsKey, name, library);
    }
    static QAction* RecordingItem(const Ide& ide)
    {
        return ide.Window().findChild<QAction*>(QString::fromLatin1(kRecordingItemName));
    }
};

TEST_F(ExpertLoading, ReportsEachFailureWithItsNameAndLoadsTheOthers)
{
    const std::string missing = dir_.Path("missing.so");
    std::filesystem::create_directory(dir_.Path("folder.so"));
    const std::string text = dir_.Write("text.so", std::string(1024, 'x'));  // no ELF file
    Register("Missing", missing);
    Register("Folder", dir_.Path("folder.so"));
    Register("Text", text);
    Register("NoEntry", TEST_NO_ENTRY_EXPERT);
    Register("False", TEST_FALSE_EXPERT);
    Register("Throwing", TEST_THROWING_EXPERT);
    Register("Recording", TEST_RECORDING_EXPERT);
    Register("Empty", "");

    Ide ide;
    ide.Start();
    const QStringList messages = ide.Window().Messages();
    ASSERT_EQ(messages.size(), 8) << messages.join(u'\n').toStdString();
    EXPECT_EQ(messages[0],
              QStringLiteral("Expert \"Missing\": cannot load \"%1\": No such file or directory").arg(Text(missing)));
    EXPECT_EQ(
        messages[1],
        QStringLiteral("Expert \"Folder\": cannot load \"%1\": not a regular file").arg(Text(dir_.Path("folder.so"))));
    EXPECT_TRUE(messages[2].startsWith(QStringLiteral("Expert \"Text\": cannot load \"%1\": ").arg(Text(text))));
    EXPECT_TRUE(messages[2].contains(QStringLiteral("invalid ELF header"))) << messages[2].toStdString();
    EXPECT_EQ(messages[3],
              QStringLiteral("Expert \"NoEntry\": \"%1\" has no entry INITEXPERT0016").arg(Text(TEST_NO_ENTRY_EXPERT)));
    EXPECT_EQ(messages[4],
              QStringLiteral("Expert \"False\": INITEXPERT0016 of \"%1\" gave false").arg(Text(TEST_FALSE_EXPERT)));
    EXPECT_EQ(messages[5],
              QStringLiteral("Expert \"Throwing\": INITEXPERT0016 of \"%1\" threw: the expert refuses to start")
                  .arg(Text(TEST_THROWING_EXPERT)));
    EXPECT_EQ(messages[6], QStringLiteral("Expert \"Recording\" loaded from \"%1\"").arg(Text(TEST_RECORDING_EXPERT)));
    EXPECT_EQ(messages[7], QStringLiteral("Expert \"Empty\": the registry value names no library"));
    EXPECT_NE(RecordingItem(ide), nullptr);
    EXPECT_TRUE(ide.Window().isVisible());
}

TEST_F(ExpertLoading, ReportsAValueThatIsNoTextAndLoadsTheOthers)
{
    PutFile(
        Crlf("REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Borland\\C++Builder\\1.0\\Experts]\n"
             "\"Odd\"=dword:00000001\n\"Recording\"=\"" TEST_RECORDING_EXPERT "\"\n"));
    Ide ide;
    ide.Start();
    const QStringList messages = ide.Window().Messages();
    ASSERT_EQ(messages.size(), 2) << messages.join(u'\n').toStdString();
    EXPECT_EQ(messages[0],
              QStringLiteral("Expert \"Odd\": the registry value cannot be read: Invalid data type for 'Odd'"));
    EXPECT_EQ(messages[1], QStringLiteral("Expert \"Recording\" loaded from \"%1\"").arg(Text(TEST_RECORDING_EXPERT)));
}

// A value longer than any path is no library: refused, and named by its start.
TEST_F(ExpertLoading, ReportsAValueLongerThanAnyPathByItsStartAndLoadsTheOthers)
{
    const std::string name = "Huge" + std::string(100, 'n');
    PutFile("REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Borland\\C++Builder\\1.0\\Experts]\n\"" + name + "\"=\"" +
            std::string(1 << 20, '/') + "\"\n\"Recording\"=\"" TEST_RECORDING_EXPERT "\"\n");
    Ide ide;
    ide.Start();
    const QString shown = Text(name.substr(0, 64)) + QStringLiteral("...");
    EXPECT_EQ(
        ide.Window().Messages(),
        (QStringList{QStringLiteral("Expert \"%1\": the registry value cannot be read: The value '%1' holds "
                                    "1048576 bytes, more than the registry takes (65536)")
                         .arg(shown),
                     QStringLiteral("Expert \"Recording\" loaded from \"%1\"").arg(Text(TEST_RECORDING_EXPERT))}));
}

// A FIFO in the registry's place would block the start for good: the watchdog
// ends the test then.
// The system's calls would take the name up to the zero: another file, here an
// expert that loads.
TEST_F(ExpertLoading, RefusesALibraryNameHoldingAZeroByteAndShowsItWhole)
{
    const std::string library = std::string(TEST_FALSE_EXPERT) + '\0' + "more";
    std::string hex;
    for (char c : library + '\0')
        hex += QStringLiteral("%1,").arg(static_cast<unsigned char>(c), 2, 16, QLatin1Char('0')).toStdString();
    hex.pop_back();
    PutFile(
        "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Borland\\C++Builder\\1.0\\Experts]\n"
        "\"Ze\\0ro\"=hex(1):" +
        hex + "\n");
    Ide ide;
    ide.Start();
    EXPECT_EQ(ide.Window().Messages(),
              QStringList{QStringLiteral("Expert \"Ze\\0ro\": the library name \"%1\\0more\" holds a zero byte")
                              .arg(Text(TEST_FALSE_EXPERT))});
}

TEST_F(ExpertLoading, ReportsARegistryThatCannotBeReadAndStartsWithoutExperts)
{
    const struct {
        const char* what;
        std::function<void()> make;
        const char* reason;
    } cases[] = {
        {"no registry file", [this] { PutFile("this is no registry file\n"); }, "cannot be parsed: line 1:"},
        {"a FIFO", [this] { ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0); }, "cannot be read: not a regular file"},
        {"a value given twice", [this] { PutFile("REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"a\"=\"1\"\n\"a\"=\"2\"\n"); },
         "cannot be parsed: line 4: the value \"a\" of its key is given a second time (first at line 3)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::create_directories(Folder());
        std::filesystem::remove(File());
        c.make();
        Watchdog watchdog;
        Ide ide;
        ide.Start();
        const QStringList messages = ide.Window().Messages();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith(
            QStringLiteral("The experts cannot be read from the registry: Registry file \"%1\" %2")
                .arg(Text(File().string()), QString::fromLatin1(c.reason))))
            << messages[0].toStdString();
        EXPECT_TRUE(ide.Experts().Libraries().empty());
        EXPECT_TRUE(ide.Window().isVisible());
    }
}

TEST_F(ExpertLoading, StartsQuietlyWhenNoExpertIsRegistered)
{
    Ide ide;
    ide.Start();
    EXPECT_TRUE(ide.Window().Messages().isEmpty());
    EXPECT_TRUE(ide.Experts().Libraries().empty());
}

// A bare file name is the current folder's file, never one from the system's
// library paths.
TEST_F(ExpertLoading, TakesABareNameFromTheCurrentFolderOnly)
{
    std::filesystem::copy_file(TEST_FALSE_EXPERT, dir_.Path("Local.so"));
    ScopedCurrentDirectory inDir(dir_.Root());
    Register("Local", "Local.so");
    Register("System", "libc.so.6");
    Ide ide;
    ide.Start();
    const QStringList messages = ide.Window().Messages();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0], QStringLiteral("Expert \"Local\": INITEXPERT0016 of \"Local.so\" gave false"));
    EXPECT_EQ(messages[1], QStringLiteral("Expert \"System\": cannot load \"libc.so.6\": No such file or directory"));
}

TEST_F(ExpertLoading, AtExitCallsTheDoneProcedureDropsTheExpertAndClosesTheLibrary)
{
    RecordingLibrary library;
    Register("Recording", TEST_RECORDING_EXPERT);
    {
        Ide ide;
        ide.Start();
        EXPECT_EQ(library.Log().Registrations, 1);
        EXPECT_EQ(library.Log().ExpertsAlive, 1);
        EXPECT_TRUE(library.Log().HadMainWindow);
        EXPECT_EQ(library.Log().DoneCalls, 0);
        EXPECT_EQ(ide.Objects().Count(), 1u) << "only the services: the expert dropped every reference it was given";
    }
    EXPECT_EQ(library.Log().DoneCalls, 1);
    EXPECT_EQ(library.Log().ExpertsAlive, 0);
    library.Close();
    EXPECT_FALSE(RecordingLibrary::IsLoaded());
}

// An expert loaded later may stand on one loaded before it: the last loaded
// is finished first.
TEST_F(ExpertLoading, FinishesTheExpertsInTheReverseOfTheirLoading)
{
    for (const char* name : {"First", "Second", "Third"})
        Register(name, TEST_THROWING_DONE_EXPERT);
    QStringList reports;
    ExpertLoader experts([&](const QString& report) { reports += report; });
    experts.LoadRegistered(nullptr);
    reports.clear();
    experts.FinishAll();
    const QString threw = QStringLiteral("\": its done procedure threw: the expert cannot finish");
    EXPECT_EQ(reports, (QStringList{QStringLiteral("Expert \"Third") + threw, QStringLiteral("Expert \"Second") + threw,
                                    QStringLiteral("Expert \"First") + threw}));
}

TEST_F(ExpertLoading, AClickOnTheExpertsItemReachesItsHandler)
{
    RecordingLibrary library;
    Register("Recording", TEST_RECORDING_EXPERT);
    Ide ide;
    ide.Start();
    QAction* item = RecordingItem(ide);
    ASSERT_NE(item, nullptr);
    item->trigger();
    item->trigger();
    EXPECT_EQ(library.Log().Clicks, 2);
    EXPECT_TRUE(library.Log().ClickHadSender);
    EXPECT_EQ(ide.Objects().Count(), 1u) << "the sender handed to the handler is freed after the click";
}

TEST_F(ExpertLoading, TheGalleryListsTheRunningExpertsAndWhyTheOthersAreNot)
{
    Register("False", TEST_FALSE_EXPERT);
    Register("Recording", TEST_RECORDING_EXPERT);
    Ide ide;
    ide.Start();
    ide.Window().findChild<QAction*>(QStringLiteral("ToolsGalleryItem"))->trigger();
    auto* gallery = ide.Window().findChild<QMessageBox*>();
    ASSERT_NE(gallery, nullptr);
    EXPECT_TRUE(gallery->isVisible());
    EXPECT_EQ(gallery->text(),
              QStringLiteral("Expert \"False\": INITEXPERT0016 of \"%1\" gave false\nRecording: Recording (REC1)")
                  .arg(Text(TEST_FALSE_EXPERT)));
}

}  // namespace
