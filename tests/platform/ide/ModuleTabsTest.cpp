// Modules in the editor: the text decoded from Windows-1251 with CR LF shown as
// line ends, read-only; a Windows-1251 file name found on disk; a module that is
// open already brought forward with its file read anew; a name that cannot be
// opened reported in the messages pane while the IDE goes on; the window's
// caption naming the current module as its tab does.
#include <sys/stat.h>

#include <QAction>
#include <QPlainTextEdit>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

#include "platform/ide/IdeWindow.h"
#include "platform/ide/ModuleTabs.h"
#include "tests/support/TempDir.h"

namespace {

class ModuleOpening : public ::testing::Test {
protected:
    ModuleTabs& Editor() const { return *window_.Editor(); }
    QString CurrentText() const { return Editor().Module(Editor().currentIndex())->toPlainText(); }
    // As the window system shows it, after Qt has read its markup.
    QString Caption()
    {
        window_.winId();
        return window_.windowHandle()->title();
    }

    TempDir dir_;
    ScopedCurrentDirectory inDir_{dir_.Root()};
    IdeWindow window_;
};

TEST_F(ModuleOpening, ShowsTheTextDecodedWithLineEndsReadOnly)
{
    dir_.Write("Unit1.cpp", "// Привет\r\nint x;\r\n\r\n");
    EXPECT_TRUE(window_.OpenModule("Unit1.cpp"));
    ASSERT_EQ(Editor().count(), 1);
    EXPECT_EQ(CurrentText(), QStringLiteral(u"// Привет\nint x;\n\n"));
    EXPECT_TRUE(Editor().Module(0)->isReadOnly());
    EXPECT_EQ(Editor().tabText(0), QStringLiteral("Unit1.cpp"));
    EXPECT_TRUE(window_.Messages().isEmpty());
}

TEST_F(ModuleOpening, FindsAWindows1251NameInTheFileSystemsEncoding)
{
    const char8_t* utf8Name = u8"Модуль.cpp";
    dir_.Write(reinterpret_cast<const char*>(utf8Name), "int y;\r\n");
    EXPECT_TRUE(window_.OpenModule("Модуль.cpp"));  // the literal is Windows-1251 bytes
    ASSERT_EQ(Editor().count(), 1);
    EXPECT_EQ(Editor().tabText(0), QStringLiteral(u"Модуль.cpp"));
    EXPECT_EQ(CurrentText(), QStringLiteral("int y;\n"));
}

TEST_F(ModuleOpening, BringsAnOpenModuleForwardUnderAnyOfItsNames)
{
    dir_.Write("a.cpp", "a");
    dir_.Write("b.cpp", "b");
    window_.OpenModule("a.cpp");
    window_.OpenModule(dir_.Path("b.cpp"));
    ASSERT_EQ(Editor().currentIndex(), 1);
    for (const std::string& name : {std::string("./a.cpp"), dir_.Path("a.cpp"), std::string("a.cpp")}) {
        Editor().setCurrentIndex(1);
        EXPECT_TRUE(window_.OpenModule(name)) << name;
        EXPECT_EQ(Editor().count(), 2) << name;
        EXPECT_EQ(Editor().currentIndex(), 0) << name;
    }
}

TEST_F(ModuleOpening, AModuleOpenedAgainShowsWhatItsFileHoldsNow)
{
    dir_.Write("Unit1.cpp", "// first run\r\n");
    window_.OpenModule("Unit1.cpp");
    dir_.Write("Unit1.cpp", "// second run\r\n");  // as the wizard writes its source anew
    EXPECT_TRUE(window_.OpenModule("Unit1.cpp"));
    ASSERT_EQ(Editor().count(), 1);
    EXPECT_EQ(CurrentText(), QStringLiteral("// second run\n"));

    std::filesystem::remove(dir_.Path("Unit1.cpp"));
    EXPECT_FALSE(window_.OpenModule("Unit1.cpp"));
    ASSERT_EQ(Editor().count(), 1);
    EXPECT_EQ(CurrentText(), QStringLiteral("// second run\n"));
}

TEST_F(ModuleOpening, ReportsANameThatCannotBeOpenedAndGoesOn)
{
    std::filesystem::create_directory(dir_.Path("folder.cpp"));
    ASSERT_EQ(::mkfifo(dir_.Path("fifo.cpp").c_str(), 0600), 0);  // opening it must not wait for a writer
    dir_.Write("good.cpp", "ok");
    const struct {
        std::string name;
        QString reason;
    } cases[] = {
        {"missing.cpp", QStringLiteral("No such file or directory")},
        {"folder.cpp", QStringLiteral("not a regular file")},
        {"fifo.cpp", QStringLiteral("not a regular file")},
        {"", QStringLiteral("No such file or directory")},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(window_.OpenModule(c.name)) << c.name;
        ASSERT_FALSE(window_.Messages().isEmpty()) << c.name;
        EXPECT_EQ(window_.Messages().last(),
                  QStringLiteral("Cannot open module \"%1\": %2").arg(QString::fromStdString(c.name), c.reason));
    }
    EXPECT_EQ(Editor().count(), 0);
    EXPECT_TRUE(window_.OpenModule("good.cpp"));
    EXPECT_EQ(Editor().count(), 1);
}

TEST_F(ModuleOpening, FileCloseModuleClosesTheCurrentTab)
{
    dir_.Write("a.cpp", "a");
    dir_.Write("b.cpp", "b");
    window_.OpenModule("a.cpp");
    window_.OpenModule("b.cpp");
    window_.findChild<QAction*>(QStringLiteral("FileCloseItem"))->trigger();
    ASSERT_EQ(Editor().count(), 1);
    EXPECT_EQ(Editor().tabText(0), QStringLiteral("a.cpp"));
    EXPECT_TRUE(window_.OpenModule("b.cpp"));
    EXPECT_EQ(Editor().count(), 2);
}

TEST_F(ModuleOpening, TheCaptionNamesTheCurrentModuleAsItsTabDoes)
{
    std::filesystem::create_directory(dir_.Path("sub"));
    dir_.Write("a.cpp", "a");
    dir_.Write("sub/b.cpp", "b");
    dir_.Write(reinterpret_cast<const char*>(u8"Модуль.cpp"), "c");
    const struct {
        const char* doing;
        std::function<void()> act;
        QString caption;
    } steps[] = {
        {"nothing open", [] {}, QStringLiteral("IDE")},
        {"one opened", [&] { window_.OpenModule("a.cpp"); }, QStringLiteral("IDE - a.cpp")},
        {"a second opened by its path", [&] { window_.OpenModule(dir_.Path("sub/b.cpp")); },
         QStringLiteral("IDE - b.cpp")},
        {"one that cannot be opened", [&] { window_.OpenModule("missing.cpp"); }, QStringLiteral("IDE - b.cpp")},
        {"the first brought forward", [&] { window_.OpenModule("./a.cpp"); }, QStringLiteral("IDE - a.cpp")},
        {"the second's tab chosen", [&] { Editor().setCurrentIndex(1); }, QStringLiteral("IDE - b.cpp")},
        {"a Windows-1251 name opened", [&] { window_.OpenModule("Модуль.cpp"); }, QStringLiteral(u"IDE - Модуль.cpp")},
        {"the current one closed", [&] { Editor().CloseCurrentModule(); }, QStringLiteral("IDE - b.cpp")},
        {"another's close box", [&] { emit Editor().tabCloseRequested(0); }, QStringLiteral("IDE - b.cpp")},
        {"the last one closed", [&] { Editor().CloseCurrentModule(); }, QStringLiteral("IDE")},
    };
    for (const auto& step : steps) {
        step.act();
        EXPECT_EQ(Caption(), step.caption) << step.doing;
    }
}

// "&" marks a tab's accelerator, "[*]" a caption's modified mark.
TEST_F(ModuleOpening, ANameWithQtsMarkupShowsAsItIsOnTheTabAndInTheCaption)
{
    dir_.Write("R&D[*].cpp", "x");
    EXPECT_TRUE(window_.OpenModule("R&D[*].cpp"));
    EXPECT_EQ(Editor().tabText(0), QStringLiteral("R&&D[*].cpp"));
    EXPECT_EQ(Caption(), QStringLiteral("IDE - R&D[*].cpp"));
}

}  // namespace
