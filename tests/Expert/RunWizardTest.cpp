// The wizard launch from the expert's menu item, in a host that records the
// calls: the wizard over the host's window, cancelled, closed or confirmed,
// the module request that follows OK, and fresh dialogs at every launch.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>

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
        Type(wizard, QStringLiteral("ClassName"), QStringLiteral("TGauge"));
        Type(wizard, QStringLiteral("SourceFile"), QString::fromStdString(Path("Gauge.cpp")));
        Type(wizard, QStringLiteral("HeaderFile"), QString::fromStdString(Path("Gauge.h")));
        Press(wizard, QStringLiteral("OKBtn"));
    });
    EXPECT_EQ(plugin.Host.Log,
              (std::vector<std::string>{"OpenModule(" + Path("Gauge.cpp") + ", , , , null, null, null, 145)"}));
    EXPECT_FALSE(ReadFileBytes(Path("Gauge.cpp")).empty());
    EXPECT_FALSE(ReadFileBytes(Path("Gauge.h")).empty());
    EXPECT_FALSE(WindowExists(kWizard));
}

TEST_F(RunWizardTest, OkWithAnEmptySourceFileOpensTheEmptyName)
{
    AnswerMessage();
    Launch([&](QWidget* wizard) {
        Type(wizard, QStringLiteral("ClassName"), QStringLiteral("TGauge"));
        Type(wizard, QStringLiteral("HeaderFile"), QString::fromStdString(Path("Gauge.h")));
        Press(wizard, QStringLiteral("OKBtn"));
    });
    EXPECT_EQ(messages, QStringList{QString::fromUtf8(u8"Error: Необходимо задать имя\tисходного файла !")});
    EXPECT_EQ(plugin.Host.Log, (std::vector<std::string>{"OpenModule(, , , , null, null, null, 145)"}));
}

TEST_F(RunWizardTest, OkWithAnEmptyClassNameShowsTheMessageAndOpensTheSourceAllTheSame)
{
    AnswerMessage();
    Launch([&](QWidget* wizard) {
        Type(wizard, QStringLiteral("SourceFile"), QString::fromStdString(Path("Gauge.cpp")));
        Type(wizard, QStringLiteral("HeaderFile"), QString::fromStdString(Path("Gauge.h")));
        Press(wizard, QStringLiteral("OKBtn"));
    });
    EXPECT_EQ(messages, QStringList{QString::fromUtf8(u8"Error: Необходимо указать имя класса! ")});
    EXPECT_EQ(plugin.Host.Log,
              (std::vector<std::string>{"OpenModule(" + Path("Gauge.cpp") + ", , , , null, null, null, 145)"}));
    EXPECT_FALSE(std::filesystem::exists(Path("Gauge.cpp")));
    EXPECT_FALSE(std::filesystem::exists(Path("Gauge.h")));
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

}  // namespace
