// OK in the wizard dialog: the three checks in their order with their
// messages, the header written before the source from the controls as they
// stand, the files the writers' own output byte for byte, every failure to
// open, write or close a file shown, and the dialog closing with OK always.
#include <sys/resource.h>

#include <csignal>

#include "Expert/writer/HeaderWriter.h"
#include "Expert/writer/SourceWriter.h"
#include "tests/Expert/wizard/WizardFixture.h"
#include "tests/Expert/writer/WrittenFile.h"
#include "tests/support/FileSizeLimit.h"

namespace {

constexpr const char* kErrorCaption = "Error";
constexpr const char* kNoClassName = "Необходимо указать имя класса! ";
constexpr const char* kNoSourceFile = "Необходимо задать имя\tисходного файла !";
constexpr const char* kNoHeaderFile = " Необходимо задать имя заголовочного файла!";
constexpr const char* kHeaderNotOpened = " Не могу открыть заголовочный файл! ";
constexpr const char* kSourceNotOpened = " Не могу открыть исходный файл!";

std::string HeaderOf(const ComponentDescription& description)
{
    return WrittenFile([&](TextModeWriter& out) { WriteComponentHeader(out, description); });
}

std::string SourceOf(const ComponentDescription& description)
{
    return WrittenFile([&](TextModeWriter& out) { WriteComponentSource(out, description); });
}

constexpr rlim_t kSmallerThanAnyHeader = 64;
constexpr int kManyMethods = 20;

}  // namespace

class WizardOk : public WizardFixture {
protected:
    void Fill(const std::string& className, const std::string& sourceFile, const std::string& headerFile)
    {
        dialog_->ClassName->SetText(className);
        dialog_->SourceFile->SetText(sourceFile);
        dialog_->HeaderFile->SetText(headerFile);
    }

    int PressOk()
    {
        script_.OnModal([this](TForm&) { dialog_->OKBtn->Click(); });
        return dialog_->ShowModal();
    }

    void ExpectOnlyMessage(const char* text)
    {
        ASSERT_EQ(script_.Boxes().size(), 1u);
        EXPECT_EQ(script_.Boxes()[0].Text, text);
        EXPECT_EQ(script_.Boxes()[0].Caption, kErrorCaption);
        EXPECT_EQ(script_.Boxes()[0].Icon, TBoxIcon::None);
    }

    // What the user sees in the dialog, as the writers get it.
    ComponentDescription Expected(const std::string& className, const std::string& baseClass) const
    {
        return {className,
                baseClass,
                dialog_->HeaderFile->Text(),
                dialog_->SourceFile->Text(),
                Items(*dialog_->ListBox2->Items),
                Items(*dialog_->ListBox4->Items)};
    }
};

TEST_F(WizardOk, WithAllNamesEmptyOnlyTheFirstMessageShowsAndEnterClosesWithOk)
{
    script_.OnModal([this](TForm&) { PressKey(Qt::Key_Return); });
    EXPECT_EQ(dialog_->ShowModal(), mrOk);
    ExpectOnlyMessage(kNoClassName);
    EXPECT_EQ(FileNames(), (TTexts{"Methods.dbf", "Names.dbf", "Props.dbf"})) << "nothing written";
}

TEST_F(WizardOk, TheChecksRunInTheirOrderAndStopAtTheFirstEmptyName)
{
    struct Case {
        const char* ClassName;
        const char* SourceFile;
        const char* HeaderFile;
        const char* Message;
    };
    const Case cases[] = {
        {"", "Mine.cpp", "Mine.h", kNoClassName},
        {"TMine", "", "Mine.h", kNoSourceFile},
        {"TMine", "", "", kNoSourceFile},
        {"TMine", "Mine.cpp", "", kNoHeaderFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ClassName) + "|" + c.SourceFile + "|" + c.HeaderFile);
        script_.ClearBoxes();
        Fill(c.ClassName, c.SourceFile, c.HeaderFile);
        EXPECT_EQ(PressOk(), mrOk);
        ExpectOnlyMessage(c.Message);
        EXPECT_FALSE(Exists("Mine.cpp"));
        EXPECT_FALSE(Exists("Mine.h"));
    }
}

TEST_F(WizardOk, WritesTheWritersOwnOutputFromTheControlsCyrillicIncluded)
{
    PickBaseClass(3);
    Move(dialog_->ListBox1, 0, dialog_->Button3);
    Move(dialog_->ListBox3, 0, dialog_->Button6);
    script_.OnModal([](TForm&) {
        Form1->PropertyName->SetText("Счётчик");
        Form1->PropertyType->SetText("int");
        Form1->Button1->Click();
    });
    dialog_->Button8->Click();
    Fill("ТМояКнопка", dir_.Path("Mine.cpp"), dir_.Path("Mine.h"));

    EXPECT_EQ(PressOk(), mrOk);

    EXPECT_TRUE(script_.Boxes().empty());
    const ComponentDescription expected = Expected("ТМояКнопка", "ТКнопка");
    EXPECT_EQ(expected.MethodItems, (TTexts{"void __fastcall Нажать(void);"}));
    EXPECT_EQ(expected.PropertyItems, (TTexts{"Надпись", "int Счётчик"}));
    EXPECT_EQ(WrittenFile("Mine.h"), HeaderOf(expected));
    EXPECT_EQ(WrittenFile("Mine.cpp"), SourceOf(expected));
    EXPECT_NE(WrittenFile("Mine.h").find("\r\n"), std::string::npos);
}

TEST_F(WizardOk, ABlankClassNamePassesAndAnEmptyBaseClassIsWrittenEmpty)
{
    Fill("   ", dir_.Path("Blank.cpp"), dir_.Path("Blank.h"));
    EXPECT_EQ(PressOk(), mrOk);
    EXPECT_TRUE(script_.Boxes().empty());
    const ComponentDescription expected = Expected("   ", "");
    EXPECT_EQ(WrittenFile("Blank.h"), HeaderOf(expected));
    EXPECT_EQ(WrittenFile("Blank.cpp"), SourceOf(expected));
}

TEST_F(WizardOk, OnePathForBothFilesLeavesTheSourceAloneInIt)
{
    Fill("TMine", dir_.Path("Mine.cpp"), dir_.Path("Mine.cpp"));
    EXPECT_EQ(PressOk(), mrOk);
    EXPECT_TRUE(script_.Boxes().empty());
    EXPECT_EQ(WrittenFile("Mine.cpp"), SourceOf(Expected("TMine", "")));
}

// A device such as /dev/full is no file to write a header into: refused at once.
TEST_F(WizardOk, AHeaderThatCannotBeOpenedShowsTheFourthMessageAndWritesNothing)
{
    std::filesystem::create_directory(dir_.Path("folder"));
    for (const std::string& header : {dir_.Path("missing/Mine.h"), dir_.Path("folder"), std::string("/dev/full")}) {
        SCOPED_TRACE(header);
        script_.ClearBoxes();
        Fill("TMine", dir_.Path("Mine.cpp"), header);
        EXPECT_EQ(PressOk(), mrOk);
        ExpectOnlyMessage(kHeaderNotOpened);
        EXPECT_FALSE(Exists("Mine.cpp"));
    }
}

TEST_F(WizardOk, ASourceThatCannotBeOpenedShowsTheFifthMessageAfterTheWholeHeader)
{
    Fill("TMine", dir_.Path("missing/Mine.cpp"), dir_.Path("Mine.h"));
    EXPECT_EQ(PressOk(), mrOk);
    ExpectOnlyMessage(kSourceNotOpened);
    EXPECT_EQ(WrittenFile("Mine.h"), HeaderOf(Expected("TMine", "")));
}

TEST_F(WizardOk, AWriteErrorIsReportedWithTheFileNameAndEndsTheWriting)
{
    Fill("TMine", dir_.Path("Mine.cpp"), dir_.Path("Mine.h"));
    for (int i = 0; i < kManyMethods; ++i)  // each one a line of the header, a body of the source
        dialog_->ListBox2->Items->Add("void __fastcall Step" + std::to_string(i) + "(void);");
    const std::string header = HeaderOf(Expected("TMine", ""));
    ASSERT_LT(header.size(), SourceOf(Expected("TMine", "")).size());

    struct Case {
        rlim_t Limit;
        std::string FailingFile;
        bool SourceOpened;
    };
    for (const Case& c : {Case{kSmallerThanAnyHeader, "Mine.h", false}, Case{header.size(), "Mine.cpp", true}}) {
        SCOPED_TRACE(c.FailingFile);
        std::filesystem::remove(dir_.Path("Mine.cpp"));
        script_.ClearBoxes();
        int result = mrNone;
        {
            TFileSizeLimit limit(c.Limit);
            result = PressOk();
        }
        EXPECT_EQ(result, mrOk);
        ASSERT_EQ(script_.Boxes().size(), 1u);
        EXPECT_EQ(script_.Boxes()[0].Icon, TBoxIcon::Stop) << "the general error report";
        EXPECT_NE(script_.Boxes()[0].Text.find(dir_.Path(c.FailingFile)), std::string::npos) << script_.Boxes()[0].Text;
        EXPECT_EQ(Exists("Mine.cpp"), c.SourceOpened);
    }
    EXPECT_EQ(WrittenFile("Mine.h"), header) << "the header written whole before the source failed";
}
