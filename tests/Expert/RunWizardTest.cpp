// The wizard launch from the expert's menu item, in a host that records the
// calls: the wizard over the host's window, cancelled, closed or confirmed,
// kept open by a refusal or a No, the module request that follows OK, and
// fresh dialogs at every launch.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QMessageBox>
#include <filesystem>

#include "catalogue/CatalogueTables.h"
#include "tests/Expert/PluginHost.h"
#include "tests/Expert/WindowDriver.h"

namespace {

const QString kWizard = QStringLiteral("PagesDlg");
const QString kMessageBox = QStringLiteral("MessageBox");

class RunWizardTest : public testing::Test {
protected:
    void SetUp() override
    {
        CreateCatalogueTables(plugin.Folder.Root().string());
        ASSERT_TRUE(plugin.Initialise());
        ASSERT_NE(plugin.ExpertItem(), nullptr);
        plugin.Host.Log.clear();
    }

    // Clicks the menu item; the wizard runs its modal loop until `act` closes it.
    void Launch(std::function<void(QWidget*)> act)
    {
        WhenShown(kWizard, std::move(act));
        plugin.ExpertItem()->Click();
    }

    // Answers the next message box with OK, keeping its caption and text.
    void AnswerMessage()
    {
        WhenShown(kMessageBox, [this](QWidget* window) {
            auto* box = qobject_cast<QMessageBox*>(window);
            messages.push_back(box->windowTitle() + QStringLiteral(": ") + box->text());
            box->button(QMessageBox::Ok)->click();
        });
    }

    std::string Path(const char* name) const { return plugin.Folder.Path(name); }

    // The general page's texts; the base class as typed into the box.
    static void Describe(QWidget* wizard, const char* className, const std::string& sourceFile,
                         const std::string& headerFile)
    {
        Type(wizard, QStringLiteral("ClassName"), QString::fromUtf8(className));
        Type(wizard, QStringLiteral("SourceFile"), QString::fromStdString(sourceFile));
        Type(wizard, QStringLiteral("HeaderFile"), QString::fromStdString(headerFile));
        Child<QComboBox>(wizard, QStringLiteral("ComboBox1"))->setEditText(QStringLiteral("TWidget"));
    }

    PluginHost plugin;
    ScopedCurrentDirectory inFolder{plugin.Folder.Root()};  // the catalogue is the current directory's
    QStringList messages;
};

TEST_F(RunWizardTest, CancelAndTheCloseBoxAskNothingOfTheHostAndFreeTheDialogs)
{
    const std::function<void(QWidget*)> leave[] = {
        [](QWidget* wizard) { Press(wizard, QStringLiteral("CancelBtn")); },
        [](QWidget* wizard) { wizard->close(); },
    };
    for (const auto& act : leave) {
        Launch([&](QWidget* wizard) {
            Type(wizard, QStringLiteral("SourceFile"), QStringLiteral("unit.cpp"));
            act(wizard);
        });
        EXPECT_TRUE(plugin.Host.Log.empty());
        for (const char* name : {"PagesDlg", "Form1", "Form2"})
            EXPECT_FALSE(WindowExists(QString::fromLatin1(name))) << name;
    }
}

TEST_F(RunWizardTest, TheWizardIsModalOverTheHostsMainWindow)
{
    Launch([&](QWidget* wizard) {
        EXPECT_EQ(wizard->parentWidget(), &plugin.MainWindow);
        EXPECT_TRUE(wizard->isModal());
        Press(wizard, QStringLiteral("CancelBtn"));
    });
}

TEST_F(RunWizardTest, OkWritesTheUnitAndOpensTheSourceAsItStands)
{
    Launch([&](QWidget* wizard) {
        Describe(wizard, "TGauge", Path("Gauge.cpp"), Path("Gauge.h"));
        Press(wizard, QStringLiteral("OKBtn"));
    });
    EXPECT_EQ(plugin.Host.Log,
              (std::vector<std::string>{"OpenModule(" + Path("Gauge.cpp") + ", , , , null, null, null, 145)"}));
    EXPECT_FALSE(ReadFileBytes(Path("Gauge.cpp")).empty());
    EXPECT_FALSE(ReadFileBytes(Path("Gauge.h")).empty());
    EXPECT_FALSE(WindowExists(kWizard));
}

TEST_F(RunWizardTest, AFailedCheckShowsItsMessageAndKeepsTheWizardOpenWithWhatWasTyped)
{
    struct Case {
        const char* ClassName;
        const char* SourceFile;
        const char8_t* Message;
    };
    const Case cases[] = {
        {"", "Gauge.cpp", u8"Error: Необходимо указать имя класса! "},
        {"TGauge", "", u8"Error: Необходимо задать имя\tисходного файла !"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.SourceFile);
        messages.clear();
        AnswerMessage();
        Launch([&](QWidget* wizard) {
            Describe(wizard, c.ClassName, c.SourceFile, Path("Gauge.h"));
            Press(wizard, QStringLiteral("OKBtn"));
            EXPECT_TRUE(wizard->isVisible());
            EXPECT_EQ(TextOf(wizard, QStringLiteral("SourceFile")), QString::fromUtf8(c.SourceFile));
            Press(wizard, QStringLiteral("CancelBtn"));
        });
        EXPECT_EQ(messages, QStringList{QString::fromUtf8(c.Message)});
        EXPECT_TRUE(plugin.Host.Log.empty());
        EXPECT_FALSE(std::filesystem::exists(Path("Gauge.h")));
    }
}

// The question is Qt's own box with Yes and No: No keeps the wizard open and the
// file as it was, Yes replaces it and the module is opened.
TEST_F(RunWizardTest, AnExistingFileIsReplacedOnlyAfterYes)
{
    plugin.Folder.Write("Gauge.cpp", "mine");
    QStringList questions;
    const auto answer = [&](QMessageBox::StandardButton button) {
        WhenShown(kMessageBox, [&, button](QWidget* window) {
            auto* box = qobject_cast<QMessageBox*>(window);
            questions << box->windowTitle() + QStringLiteral(": ") + box->text();
            EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
            box->button(button)->click();
        });
    };
    Launch([&](QWidget* wizard) {
        Describe(wizard, "TGauge", Path("Gauge.cpp"), Path("Gauge.h"));
        answer(QMessageBox::No);
        Press(wizard, QStringLiteral("OKBtn"));
        EXPECT_TRUE(wizard->isVisible());
        EXPECT_EQ(ReadFileBytes(Path("Gauge.cpp")), "mine");
        answer(QMessageBox::Yes);
        Press(wizard, QStringLiteral("OKBtn"));
    });
    const QString question = QString::fromUtf8(u8"Error: Файл ") + QString::fromStdString(Path("Gauge.cpp")) +
                             QString::fromUtf8(u8" уже существует. Заменить?");
    EXPECT_EQ(questions, (QStringList{question, question}));
    EXPECT_NE(ReadFileBytes(Path("Gauge.cpp")), "mine");
    EXPECT_EQ(plugin.Host.Log,
              (std::vector<std::string>{"OpenModule(" + Path("Gauge.cpp") + ", , , , null, null, null, 145)"}));
}

// The second launch's wizard and its new-property dialog start empty: Form1
// refers to the dialog of the launch that runs, not to the freed one.
TEST_F(RunWizardTest, EveryLaunchStartsFromFreshDialogs)
{
    QStringList seen;
    for (int launch = 0; launch < 2; ++launch) {
        WhenShown(QStringLiteral("Form1"), [&](QWidget* form1) {
            seen << TextOf(form1, QStringLiteral("PropertyName"));
            Type(form1, QStringLiteral("PropertyName"), QStringLiteral("Count"));
            Press(form1, QStringLiteral("Button2"));
        });
        Launch([&](QWidget* wizard) {
            seen << TextOf(wizard, QStringLiteral("ClassName"));
            Type(wizard, QStringLiteral("ClassName"), QStringLiteral("TGauge"));
            Press(wizard, QStringLiteral("Button8"));
            Press(wizard, QStringLiteral("CancelBtn"));
        });
    }
    EXPECT_EQ(seen, (QStringList{QString(), QString(), QString(), QString()}));
    EXPECT_TRUE(plugin.Host.Log.empty());
}

// Errors inside the wizard reach the library's own error report, under its own title.
TEST_F(RunWizardTest, ErrorsInTheWizardAreReportedUnderTheExpertsTitle)
{
    std::filesystem::remove(plugin.Folder.Path(kNamesFile));
    AnswerMessage();
    Launch([](QWidget* wizard) { Press(wizard, QStringLiteral("CancelBtn")); });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Brimvex++: "))) << messages[0].toStdString();
}

// A test that waits for what never happens fails, naming the window, instead
// of hanging until ctest's limit: a watch for a window that never comes, and
// a modal window that nothing is left to close.
TEST_F(RunWizardTest, AWaitThatIsNeverAnsweredFailsNamingTheWindow)
{
    const ScopedGiveUpAfter shortly(std::chrono::milliseconds(200));
    EXPECT_NONFATAL_FAILURE(
        {
            WhenShown(QStringLiteral("NoSuchWindow"), [](QWidget*) {});
            Launch([](QWidget*) {});
        },
        "NoSuchWindow was never shown");
    EXPECT_NONFATAL_FAILURE(Launch([](QWidget* wizard) { Press(wizard, QStringLiteral("HelpBtn")); }),
                            "PagesDlg stayed open 200 ms after the test's last action");
    EXPECT_FALSE(WindowExists(kWizard));
}

}  // namespace
