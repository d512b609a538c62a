// OK in the wizard dialog: the checks in their order with their messages, the
// question before an existing file is replaced, the header and the source
// written from the controls as they stand, the writers' own output byte for
// byte, and the dialog closing with OK only once both files are in place: a
// refusal or a failure leaves it open and every file as it was.
#include <sys/stat.h>

#include <filesystem>
#include <iterator>

#include "Expert/writer/HeaderWriter.h"
#include "Expert/writer/SourceWriter.h"
#include "tests/Expert/wizard/WizardFixture.h"
#include "tests/Expert/writer/WrittenFile.h"
#include "tests/support/FileSizeLimit.h"

namespace {

constexpr const char* kErrorCaption = "Error";
constexpr const char* kNoClassName = "Необходимо указать имя класса! ";
constexpr const char* kNotIdentifier = "Имя класса должно быть идентификатором!";
constexpr const char* kNoSourceFile = "Необходимо задать имя\tисходного файла !";
constexpr const char* kNoHeaderFile = " Необходимо задать имя заголовочного файла!";
constexpr const char* kNoBaseClass = "Необходимо указать базовый класс!";
constexpr const char* kSameFiles = "Исходный и заголовочный файлы должны различаться!";
constexpr const char* kHeaderNotOpened = " Не могу открыть заголовочный файл! ";
constexpr const char* kSourceNotOpened = " Не могу открыть исходный файл!";

constexpr int kStayedOpen = mrCancel;  // the script's close box ends a showing that OK left open
constexpr const char* kOldText = "the user's own text";

std::string HeaderOf(const ComponentDescription& description)
{
    return WrittenFile([&](TextModeWriter& out) { WriteComponentHeader(out, description); });
}

std::string SourceOf(const ComponentDescription& description)
{
    return WrittenFile([&](TextModeWriter& out) { WriteComponentSource(out, description); });
}

std::string Replacing(const std::string& fileName)
{
    return "Файл " + fileName + " уже существует. Заменить?";
}

mode_t ModeOf(const std::string& path)
{
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

constexpr rlim_t kSmallerThanAnyHeader = 64;
constexpr int kManyMethods = 20;
const TTexts kTables{"Methods.dbf", "Names.dbf", "Props.dbf"};

}  // namespace

class WizardOk : public WizardFixture {
protected:
    void Fill(const std::string& className, const std::string& sourceFile, const std::string& headerFile,
              const std::string& baseClass = "TWinControl")
    {
        dialog_->ClassName->SetText(className);
        dialog_->SourceFile->SetText(sourceFile);
        dialog_->HeaderFile->SetText(headerFile);
        dialog_->ComboBox1->SetText(baseClass);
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
    ComponentDescription Expected() const
    {
        return {dialog_->ClassName->Text(),  dialog_->ComboBox1->Text(),       dialog_->HeaderFile->Text(),
                dialog_->SourceFile->Text(), Items(*dialog_->ListBox2->Items), Items(*dialog_->ListBox4->Items)};
    }

    // Everything the user entered, the available lists included.
    TTexts Entered() const
    {
        TTexts texts{dialog_->ClassName->Text(), dialog_->SourceFile->Text(), dialog_->HeaderFile->Text(),
                     dialog_->ComboBox1->Text()};
        for (TListBox* list : {dialog_->ListBox1, dialog_->ListBox2, dialog_->ListBox3, dialog_->ListBox4})
            for (const std::string& item : Items(*list->Items))
                texts.push_back(item);
        return texts;
    }

    void PickMembers()
    {
        PickBaseClass(1);
        Move(dialog_->ListBox1, 0, dialog_->Button3);
        Move(dialog_->ListBox3, 1, dialog_->Button6);
    }

    void ExpectWritten(const std::string& header, const std::string& source)
    {
        EXPECT_EQ(WrittenFile(header), HeaderOf(Expected()));
        EXPECT_EQ(WrittenFile(source), SourceOf(Expected()));
    }
};

TEST_F(WizardOk, WithAllNamesEmptyEnterShowsOnlyTheFirstMessageAndTheWizardStaysOpen)
{
    script_.OnModal([this](TForm&) { PressKey(Qt::Key_Return); });
    EXPECT_EQ(dialog_->ShowModal(), kStayedOpen);
    ExpectOnlyMessage(kNoClassName);
    EXPECT_EQ(FileNames(), kTables) << "nothing written";
}

TEST_F(WizardOk, TheChecksRunInTheirOrderAndARefusalKeepsEverythingEntered)
{
    std::filesystem::create_directory(dir_.Path("sub"));
    std::filesystem::create_symlink("Mine.h", dir_.Path("Link.h"));  // to a file not there yet
    std::filesystem::create_directory_symlink("sub", dir_.Path("linked"));
    struct Case {
        const char* ClassName;
        const char* SourceFile;
        const char* HeaderFile;
        const char* BaseClass;
        const char* Message;
    };
    const Case cases[] = {
        {"", "Mine.cpp", "Mine.h", "TWinControl", kNoClassName},
        {"   ", "Mine.cpp", "Mine.h", "TWinControl", kNoClassName},
        {"\t", "", "", "", kNoClassName},
        {"1Mine", "Mine.cpp", "Mine.h", "TWinControl", kNotIdentifier},
        {"T Mine", "Mine.cpp", "Mine.h", "TWinControl", kNotIdentifier},
        {" TMine", "Mine.cpp", "Mine.h", "TWinControl", kNotIdentifier},
        {"TMine!", "", "", "", kNotIdentifier},
        {"T«Mine»", "Mine.cpp", "Mine.h", "TWinControl", kNotIdentifier},
        {"TMine", "", "Mine.h", "TWinControl", kNoSourceFile},
        {"TMine", "", "", "", kNoSourceFile},
        {"TMine", "Mine.cpp", "", "", kNoHeaderFile},
        {"TMine", "Mine.cpp", "Mine.h", "", kNoBaseClass},
        {"TMine", "Mine.cpp", "Mine.h", "  ", kNoBaseClass},
        {"TMine", "Mine.cpp", "Mine.cpp", "TWinControl", kSameFiles},
        {"TMine", "sub/../Mine.h", "./Mine.h", "TWinControl", kSameFiles},
        {"TMine", "Link.h", "Mine.h", "TWinControl", kSameFiles},
        {"TMine", "linked/Mine.cpp", "sub/Mine.cpp", "TWinControl", kSameFiles},
    };
    PickMembers();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ClassName) + "|" + c.SourceFile + "|" + c.HeaderFile + "|" + c.BaseClass);
        script_.ClearBoxes();
        Fill(c.ClassName, c.SourceFile, c.HeaderFile, c.BaseClass);
        const TTexts entered = Entered();
        EXPECT_EQ(PressOk(), kStayedOpen);
        ExpectOnlyMessage(c.Message);
        EXPECT_EQ(Entered(), entered);
        EXPECT_FALSE(Exists("Mine.cpp") || Exists("Mine.h") || Exists("sub/Mine.cpp"));
    }
}

TEST_F(WizardOk, AnAbsolutePathAndARelativeOneToOneFileAreRefused)
{
    Fill("TMine", dir_.Path("Mine.cpp"), "Mine.cpp");
    EXPECT_EQ(PressOk(), kStayedOpen);
    ExpectOnlyMessage(kSameFiles);
}

TEST_F(WizardOk, WritesTheWritersOwnOutputFromTheControlsCyrillicIncluded)
{
    PickBaseClass(3);
    Move(dialog_->ListBox1, 0, dialog_->Button3);
    Move(dialog_->ListBox3, 0, dialog_->Button6);
    AddNewProperty("Счётчик", "int");
    Fill("ТМояКнопка", dir_.Path("Mine.cpp"), dir_.Path("Mine.h"), "ТКнопка");

    EXPECT_EQ(PressOk(), mrOk);

    EXPECT_EQ(BoxTexts(), TTexts{});
    EXPECT_TRUE(script_.Questions().empty());
    EXPECT_EQ(Expected().MethodItems, (TTexts{"void __fastcall Нажать(void);"}));
    EXPECT_EQ(Expected().PropertyItems, (TTexts{"Надпись", "int Счётчик"}));
    ExpectWritten("Mine.h", "Mine.cpp");
    EXPECT_NE(WrittenFile("Mine.h").find("\r\n"), std::string::npos);
    EXPECT_EQ(FileNames(), (TTexts{"Methods.dbf", "Mine.cpp", "Mine.h", "Names.dbf", "Props.dbf"}));
}

TEST_F(WizardOk, AnExistingFileIsReplacedOnlyAfterAYes)
{
    dir_.Write("Mine.cpp", kOldText);
    dir_.Write("Mine.h", kOldText);
    PickMembers();
    Fill("TMine", "Mine.cpp", dir_.Path("Mine.h"));
    for (const std::vector<bool>& answers : {std::vector<bool>{false}, {true, false}}) {
        SCOPED_TRACE(answers.size());
        for (bool answer : answers)
            script_.AnswerQuestion(answer);
        EXPECT_EQ(PressOk(), kStayedOpen);
        EXPECT_EQ(WrittenFile("Mine.cpp"), kOldText);
        EXPECT_EQ(WrittenFile("Mine.h"), kOldText);
    }
    ASSERT_EQ(script_.Questions().size(), 3u) << "No to the source asks nothing of the header";
    EXPECT_EQ(script_.Questions()[0].Text, Replacing("Mine.cpp"));
    EXPECT_EQ(script_.Questions()[0].Caption, kErrorCaption);
    EXPECT_EQ(script_.Questions()[2].Text, Replacing(dir_.Path("Mine.h")));

    script_.AnswerQuestion(true);
    script_.AnswerQuestion(true);
    EXPECT_EQ(PressOk(), mrOk);
    ExpectWritten("Mine.h", "Mine.cpp");
    EXPECT_TRUE(script_.Boxes().empty());
}

TEST_F(WizardOk, APathThatTheSaveDialogConfirmedIsNotAskedAboutAgain)
{
    dir_.Write("Mine.cpp", kOldText);
    dir_.Write("Mine.h", kOldText);
    script_.AnswerFile(dir_.Path("Mine.cpp"));
    dialog_->Button1->Click();
    script_.AnswerFile(dir_.Path("New.h"));  // confirmed nothing: it was not there
    dialog_->Button2->Click();
    dir_.Write("New.h", kOldText);
    dialog_->ComboBox1->SetText("TWinControl");
    dialog_->ClassName->SetText("TMine");

    EXPECT_EQ(PressOk(), kStayedOpen);
    ASSERT_EQ(script_.Questions().size(), 1u);
    EXPECT_EQ(script_.Questions()[0].Text, Replacing(dir_.Path("New.h")));

    dialog_->HeaderFile->SetText(dir_.Path("Mine.h"));
    dialog_->SourceFile->SetText("./Mine.cpp");  // another spelling: the dialog did not confirm that
    script_.AnswerQuestion(true);
    script_.AnswerQuestion(true);
    EXPECT_EQ(PressOk(), mrOk);
    ASSERT_EQ(script_.Questions().size(), 3u);
    EXPECT_EQ(script_.Questions()[1].Text, Replacing("./Mine.cpp"));

    script_.AnswerFile(dir_.Path("Mine.cpp"));
    dialog_->Button1->Click();
    EXPECT_EQ(PressOk(), kStayedOpen) << "Mine.h was typed";
    EXPECT_EQ(script_.Questions().size(), 4u);
    EXPECT_EQ(script_.Questions()[3].Text, Replacing(dir_.Path("Mine.h")));
}

TEST_F(WizardOk, AReplacedFileKeepsItsModeALinkLeadsToTheFileWrittenAndANewFileTakesTheUmask)
{
    std::filesystem::create_directory(dir_.Path("real"));
    dir_.Write("real/Mine.h", kOldText);
    ::chmod(dir_.Path("real/Mine.h").c_str(), 0604);
    std::filesystem::create_symlink("real/Mine.h", dir_.Path("Mine.h"));
    std::filesystem::create_symlink("real/Mine.cpp", dir_.Path("Mine.cpp"));  // leads to no file yet
    const mode_t previousMask = ::umask(027);
    PickMembers();
    Fill("TMine", "Mine.cpp", "Mine.h");
    script_.AnswerQuestion(true);
    const int result = PressOk();
    ::umask(previousMask);

    EXPECT_EQ(result, mrOk);
    ASSERT_EQ(script_.Questions().size(), 1u) << "only the header was there";
    for (const char* link : {"Mine.h", "Mine.cpp"})
        EXPECT_TRUE(std::filesystem::is_symlink(dir_.Path(link))) << link;
    ExpectWritten("real/Mine.h", "real/Mine.cpp");
    EXPECT_EQ(ModeOf(dir_.Path("real/Mine.h")), 0604u);
    EXPECT_EQ(ModeOf(dir_.Path("real/Mine.cpp")), 0640u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.Path("real")), {}), 2) << "nothing left beside";
}

// A device such as /dev/full is no file to write a header into: refused at once.
TEST_F(WizardOk, AFileThatCannotBeOpenedShowsItsMessageAndWritesNothing)
{
    std::filesystem::create_directory(dir_.Path("folder"));
    std::filesystem::create_symlink("Loop.h", dir_.Path("Loop.h"));
    struct Case {
        std::string SourceFile;
        std::string HeaderFile;
        const char* Message;
    };
    const Case cases[] = {
        {dir_.Path("Mine.cpp"), dir_.Path("missing/Mine.h"), kHeaderNotOpened},
        {dir_.Path("Mine.cpp"), dir_.Path("folder"), kHeaderNotOpened},
        {dir_.Path("Mine.cpp"), "/dev/full", kHeaderNotOpened},
        {dir_.Path("Mine.cpp"), dir_.Path("Loop.h"), kHeaderNotOpened},
        {dir_.Path("missing/Mine.cpp"), dir_.Path("Mine.h"), kSourceNotOpened},
        {dir_.Path("folder"), dir_.Path("Mine.h"), kSourceNotOpened},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.SourceFile + "|" + c.HeaderFile);
        script_.ClearBoxes();
        Fill("TMine", c.SourceFile, c.HeaderFile);
        EXPECT_EQ(PressOk(), kStayedOpen);
        ExpectOnlyMessage(c.Message);
        EXPECT_EQ(FileNames(), (TTexts{"Loop.h", "Methods.dbf", "Names.dbf", "Props.dbf", "folder"}));
    }
    EXPECT_TRUE(script_.Questions().empty());
}

TEST_F(WizardOk, AWriteErrorIsReportedWithTheFileNameAndLeavesBothFilesAsTheyWere)
{
    dir_.Write("Mine.cpp", kOldText);
    dir_.Write("Mine.h", kOldText);
    Fill("TMine", dir_.Path("Mine.cpp"), dir_.Path("Mine.h"));
    for (int i = 0; i < kManyMethods; ++i)  // each one a line of the header, a body of the source
        dialog_->ListBox2->Items->Add("void __fastcall Step" + std::to_string(i) + "(void);");
    const std::string header = HeaderOf(Expected());
    ASSERT_LT(header.size(), SourceOf(Expected()).size());

    struct Case {
        rlim_t Limit;
        std::string FailingFile;
    };
    for (const Case& c : {Case{kSmallerThanAnyHeader, "Mine.h"}, Case{header.size(), "Mine.cpp"}}) {
        SCOPED_TRACE(c.FailingFile);
        script_.ClearBoxes();
        script_.AnswerQuestion(true);
        script_.AnswerQuestion(true);
        int result = mrNone;
        {
            TFileSizeLimit limit(c.Limit);
            result = PressOk();
        }
        EXPECT_EQ(result, kStayedOpen);
        ASSERT_EQ(script_.Boxes().size(), 1u);
        EXPECT_EQ(script_.Boxes()[0].Icon, TBoxIcon::Stop) << "the general error report";
        EXPECT_NE(script_.Boxes()[0].Text.find("Cannot write file " + dir_.Path(c.FailingFile) + ": "),
                  std::string::npos)
            << script_.Boxes()[0].Text;
        EXPECT_EQ(WrittenFile("Mine.h"), kOldText);
        EXPECT_EQ(WrittenFile("Mine.cpp"), kOldText);
        EXPECT_EQ(FileNames(), (TTexts{"Methods.dbf", "Mine.cpp", "Mine.h", "Names.dbf", "Props.dbf"}));
    }
}
