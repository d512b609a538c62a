// The installer window through the form layer's scripted presenter: its
// layout, the value that the install button writes, the boxes it shows, the
// end of the program, another try after a failure, and the "..." button.
#include "Veskard/InstallerForm.h"

#include "platform/forms/Application.h"
#include "platform/forms/ScriptedPresenter.h"
#include "tests/platform/registry/RegistryFixture.h"
#include "tests/support/AccessibleTree.h"
#include "tests/support/LabelRoom.h"

#include <gmock/gmock.h>
#include "tests/support/Utf8.h"

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr const char* kExperts = "Software\\Borland\\C++Builder\\1.0\\Experts";
constexpr const char* kSuccessText = "Мастер успешно сынсталлирован!";
constexpr const char* kSuccessCaption = "Подтверждение";
constexpr const char* kFailureText = "Инсталляция невозможна!";
constexpr const char* kFailureCaption = "Ошибка";

class Veskard_Window : public RegistryFixture {
protected:
    Veskard_Window()
    {
        Application->Initialize();
        form_.reset(NewForm<TForm1>(nullptr));
    }
    // Run returns at once without a main form; it clears an ended program's state.
    ~Veskard_Window() override { Application->Run(); }

    void Install(const std::string& name, const std::string& location)
    {
        form_->Edit1->SetText(name);
        form_->Edit2->SetText(location);
        form_->Button2->Click();
    }

    void ExpectOnlyBox(const char* text, const char* caption)
    {
        ASSERT_EQ(presenter_.Boxes().size(), 1U);
        EXPECT_EQ(presenter_.Boxes()[0].Text, text);
        EXPECT_EQ(presenter_.Boxes()[0].Caption, caption);
        EXPECT_EQ(presenter_.Boxes()[0].Icon, TBoxIcon::None);
    }

    TScriptedPresenter presenter_;
    std::unique_ptr<TForm1> form_;
};

TEST_F(Veskard_Window, IsLaidOutAsDesigned)
{
    EXPECT_EQ(form_->Name(), "Form1");
    EXPECT_EQ(form_->Caption(), "Установка нового мастера (эксперта)");
    EXPECT_EQ(form_->BorderStyle(), bsSizeable);
    EXPECT_EQ(std::vector<int>({form_->Left(), form_->Top(), form_->Width(), form_->Height()}),
              std::vector<int>({200, 108, 435, 159}));

    struct Placed {
        TControl* control;
        std::string name;
        std::vector<int> bounds;
        int tabOrder;
    };
    // The labels' sizes come from their captions in the font at hand.
    const Placed placed[] = {
        {form_->Label1, "Label1", {8, 16}, -1},
        {form_->Label2, "Label2", {8, 48}, -1},
        {form_->Edit1, "Edit1", {120, 16, 209, 21}, 0},
        {form_->Edit2, "Edit2", {120, 40, 209, 21}, 1},
        {form_->Button1, "Button1", {336, 40, 33, 17}, 2},
        {form_->Button2, "Button2", {144, 80, 81, 25}, 3},
    };
    for (const Placed& p : placed) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(p.control->Name(), p.name);
        EXPECT_EQ(p.control->Parent(), form_.get());
        const std::vector<int> bounds = {p.control->Left(), p.control->Top(), p.control->Width(), p.control->Height()};
        EXPECT_EQ(std::vector<int>(bounds.begin(), bounds.begin() + p.bounds.size()), p.bounds);
        EXPECT_EQ(p.control->TabOrder(), p.tabOrder);
    }
    EXPECT_TRUE(form_->Label1->AutoSize());
    EXPECT_TRUE(form_->Label2->AutoSize());
    EXPECT_THAT(LabelsWithoutRoom(*form_->Widget()), testing::IsEmpty());  // in the font at hand
    EXPECT_EQ(form_->Label1->Caption(), "Имя эксперта:");
    EXPECT_EQ(form_->Label2->Caption(), "Расположение DLL:");
    EXPECT_EQ(form_->Edit1->Text(), "");
    EXPECT_EQ(form_->Edit2->Text(), "");
    EXPECT_EQ(form_->Button1->Caption(), "...");
    EXPECT_EQ(form_->Button2->Caption(), "&Установить");
    EXPECT_EQ(form_->FindComponent("OpenDialog1"), form_->OpenDialog1);
}

TEST_F(Veskard_Window, AScreenReaderFindsEveryControlNamed)
{
    EXPECT_THAT(UnnamedControls(*form_->Widget()), testing::IsEmpty());
    EXPECT_EQ(form_->Edit2->AccessibleName(), "Расположение DLL:");
    EXPECT_EQ(form_->Button1->Caption(), "...");  // the caption stays
}

TEST_F(Veskard_Window, InstallWritesTheValueConfirmsAndEndsTheProgram)
{
    Install("Brimvex", "C:\\Program Files\\Эксперты\\Brimvex.dll");
    EXPECT_EQ(ReadValue(kExperts, "Brimvex"), "C:\\Program Files\\Эксперты\\Brimvex.dll");
    ExpectOnlyBox(kSuccessText, kSuccessCaption);
    EXPECT_TRUE(Application->Terminated());
}

TEST_F(Veskard_Window, InstallReplacesAnExistingValueAndKeepsTheOthers)
{
    WriteValue(kExperts, "Brimvex", "old.dll");
    WriteValue(kExperts, "Other", "other.dll");
    Install("Brimvex", " new.dll ");
    EXPECT_EQ(ReadValue(kExperts, "Brimvex"), " new.dll ") << "nothing is trimmed";
    EXPECT_EQ(ReadValue(kExperts, "Other"), "other.dll");
}

TEST_F(Veskard_Window, AnEmptyNameSetsTheDefaultValue)
{
    Install("", "Brimvex.dll");
    EXPECT_EQ(ReadValue(kExperts, ""), "Brimvex.dll");
    ExpectOnlyBox(kSuccessText, kSuccessCaption);
    EXPECT_TRUE(Application->Terminated());
}

// A value naming no library would make the IDE fail to load it at every start.
TEST_F(Veskard_Window, AnEmptyLocationIsRefusedAndNothingIsWritten)
{
    for (const char* name : {"Brimvex", ""}) {
        SCOPED_TRACE(name);
        presenter_.ClearBoxes();
        Install(name, "");
        ExpectOnlyBox("Не указано расположение DLL!", kFailureCaption);
        EXPECT_FALSE(Application->Terminated());
        EXPECT_FALSE(std::filesystem::exists(Folder())) << "nothing is written, not even the key";
    }
}

TEST_F(Veskard_Window, ARegistryErrorIsReportedAndASecondTryCanSucceed)
{
    struct Cause {
        const char* what;
        std::function<void()> make;
        std::function<void()> remove;
    };
    const Cause causes[] = {
        {"a file where the registry folder belongs", [&] { dir_.Write("component-suite", "in the way"); },
         [&] { std::filesystem::remove(Folder()); }},
        {"a registry file that cannot be parsed", [&] { PutFile("not a registry\n"); },
         [&] { std::filesystem::remove(File()); }},
    };
    for (const Cause& cause : causes) {
        SCOPED_TRACE(cause.what);
        presenter_.ClearBoxes();
        cause.make();
        Install("Brimvex", "Brimvex.dll");
        ExpectOnlyBox(kFailureText, kFailureCaption);
        EXPECT_FALSE(Application->Terminated());
        EXPECT_EQ(form_->Edit1->Text(), "Brimvex");
        EXPECT_EQ(form_->Edit2->Text(), "Brimvex.dll");

        cause.remove();
        presenter_.ClearBoxes();
        form_->Button2->Click();
        ExpectOnlyBox(kSuccessText, kSuccessCaption);
        EXPECT_TRUE(Application->Terminated());
        EXPECT_EQ(ReadValue(kExperts, "Brimvex"), "Brimvex.dll");
        Application->Run();  // the ended program's state, cleared for the next cause
        std::filesystem::remove_all(Folder());
    }
}

TEST_F(Veskard_Window, TheOpenDialogReplacesTheLocationOnlyWhenConfirmed)
{
    form_->Edit2->SetText("typed.dll");
    presenter_.CancelFile();
    form_->Button1->Click();
    EXPECT_EQ(form_->Edit2->Text(), "typed.dll");

    presenter_.AnswerFile("/opt/experts/Brimvex.so");
    form_->Button1->Click();
    EXPECT_EQ(form_->Edit2->Text(), "/opt/experts/Brimvex.so");

    ASSERT_EQ(presenter_.FileDialogs().size(), 2U);
    EXPECT_EQ(presenter_.FileDialogs()[0].Kind, TFileDialogKind::Open);
    EXPECT_TRUE(presenter_.Boxes().empty());
    EXPECT_FALSE(std::filesystem::exists(File())) << "choosing a file writes nothing";
}

// A location in Cyrillic, chosen in the dialog or typed, is the same Windows-1251
// text and is stored so: the registry reads it back, and so does a REGEDIT4
// reader of its own that decodes the file's bytes as Windows-1251.
TEST_F(Veskard_Window, ACyrillicLocationChosenOrTypedIsStoredAsWindows1251)
{
    const std::string location = "/opt/Мастера/Бримвекс.so";
    presenter_.AnswerFile(location);
    form_->Button1->Click();
    EXPECT_EQ(form_->Edit2->Text(), location);
    Install("Мастер", form_->Edit2->Text());
    EXPECT_EQ(ReadValue(kExperts, "Мастер"), location);
    EXPECT_NE(FileText().find("\"Мастер\"=\"" + location + "\""), std::string::npos) << FileText();

    Install("Набранный", location);
    EXPECT_EQ(ReadValue(kExperts, "Набранный"), ReadValue(kExperts, "Мастер"));

    const std::string reader = "/usr/bin/python3 regedit4_read.py '" + File().string() + "' '" + kExperts + "' '" +
                               Utf8(u8"Мастер") + "' '" + Utf8(u8"/opt/Мастера/Бримвекс.so") + "'";
    EXPECT_EQ(std::system(reader.c_str()), 0) << reader;
}

}  // namespace
