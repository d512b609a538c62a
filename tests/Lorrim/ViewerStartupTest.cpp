// The viewer program run in-process from start to end: it opens the catalogue
// in the current directory, or in the user's catalogue folder when started
// from the desktop menu, or reports why it cannot, never shows its window and
// fails; it ends with code 0 by File|Exit or the close box.
#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include "Lorrim/Viewer.h"
#include "Lorrim/ViewerWindow.h"
#include "catalogue/CatalogueTables.h"
#include "platform/db/Table.h"
#include "platform/forms/Application.h"
#include "platform/forms/ScriptedPresenter.h"
#include "platform/text/Exception.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

namespace {

// Counts the showings of the viewer window.
class TShowWatch : public QObject {
public:
    TShowWatch() { qApp->installEventFilter(this); }
    ~TShowWatch() override { qApp->removeEventFilter(this); }
    int Shown() const { return shown_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == QStringLiteral("Form1"))
            ++shown_;
        return false;
    }

private:
    int shown_ = 0;
};

// What the table engine says when the viewer's class table is missing.
std::string MissingNamesMessage()
{
    TTable names;
    names.DatabaseName = ".\\";
    names.TableName = "Names";
    names.TableType = ttDBase;
    try {
        names.Open();
    } catch (const Exception& error) {
        return error.Message();
    }
    return "Names opened";
}

template <class Call>
void WhenLoopRuns(Call call)
{
    QMetaObject::invokeMethod(qApp, call, Qt::QueuedConnection);
}

}  // namespace

TEST(ViewerStartup, WithoutNamesDbfTheErrorIsReportedTheWindowNeverShownAndTheCodeIsAFailure)
{
    TempDir dir;
    ScopedCurrentDirectory inDir(dir.Root());
    TScriptedPresenter script;
    TShowWatch watch;

    EXPECT_EQ(RunViewer(), 1);

    ASSERT_EQ(script.Boxes().size(), 1u);
    EXPECT_EQ(script.Boxes()[0].Text, CatalogueNotOpened(Exception(MissingNamesMessage())) + ".");
    EXPECT_NE(script.Boxes()[0].Text.find("MakeCatalogue " + dir.Root().string()), std::string::npos);
    EXPECT_EQ(script.Boxes()[0].Caption, "Lorrim");
    EXPECT_EQ(script.Boxes()[0].Icon, TBoxIcon::Stop);
    EXPECT_EQ(watch.Shown(), 0);
    EXPECT_EQ(Form1, nullptr);
}

TEST(ViewerStartup, ALaterTableMissingEndsTheProgramTheSameWay)
{
    TempDir dir;
    ScopedCurrentDirectory inDir(dir.Root());
    CreateCatalogueTables(".");
    std::filesystem::remove(dir.Root() / kMethodsFile);
    TScriptedPresenter script;

    EXPECT_EQ(RunViewer(), 1);
    ASSERT_EQ(script.Boxes().size(), 1u);
    EXPECT_NE(script.Boxes()[0].Text.find("Methods"), std::string::npos) << script.Boxes()[0].Text;
}

TEST(ViewerStartup, FileExitEndsTheProgramWithCodeZero)
{
    TempDir dir;
    ScopedCurrentDirectory inDir(dir.Root());
    CreateCatalogueTables(".");
    TScriptedPresenter script;
    TShowWatch watch;
    bool sawWindow = false;

    WhenLoopRuns([&] {
        sawWindow = Form1 && Form1->Widget()->isVisible() && Form1->ListBox1->Items->Count() == 0;
        Form1->Exit1->Click();
    });
    EXPECT_EQ(RunViewer(), 0);

    EXPECT_TRUE(sawWindow);
    EXPECT_EQ(watch.Shown(), 1);
    EXPECT_TRUE(script.Boxes().empty());
    EXPECT_EQ(Form1, nullptr);  // the window and its tables are closed
}

TEST(ViewerStartup, TheCloseBoxEndsTheProgramWithCodeZero)
{
    TempDir dir;
    ScopedCurrentDirectory inDir(dir.Root());
    CreateCatalogueTables(".");
    TScriptedPresenter script;

    WhenLoopRuns([] { Form1->Close(); });
    EXPECT_EQ(RunViewer(), 0);
    EXPECT_EQ(Form1, nullptr);
}

TEST(ViewerStartup, FromTheDesktopMenuItOpensTheUserCatalogueMadeOnTheFirstStart)
{
    TempDir dir;
    ScopedCurrentDirectory inDir(dir.Root());
    ScopedEnvironment data("XDG_DATA_HOME", dir.Path("data").c_str());
    TScriptedPresenter script;
    bool sawWindow = false;

    WhenLoopRuns([&] {
        sawWindow = Form1 && Form1->Widget()->isVisible();
        Form1->Exit1->Click();
    });
    EXPECT_EQ(RunViewer(TStartFolder::UserCatalogue), 0);

    EXPECT_TRUE(sawWindow);
    EXPECT_TRUE(script.Boxes().empty());
    EXPECT_TRUE(std::filesystem::is_regular_file(UserCatalogueFolder() / kNamesFile));
}

TEST(ViewerStartup, AUserCatalogueFolderThatCannotBeMadeIsReportedAndTheCodeIsAFailure)
{
    TempDir dir;
    ScopedCurrentDirectory inDir(dir.Root());
    ScopedEnvironment data("XDG_DATA_HOME", dir.Write("data", "not a folder").c_str());
    TScriptedPresenter script;
    TShowWatch watch;

    EXPECT_EQ(RunViewer(TStartFolder::UserCatalogue), 1);

    ASSERT_EQ(script.Boxes().size(), 1u);
    EXPECT_NE(script.Boxes()[0].Text.find(UserCatalogueFolder().string()), std::string::npos) << script.Boxes()[0].Text;
    EXPECT_EQ(watch.Shown(), 0);
}
