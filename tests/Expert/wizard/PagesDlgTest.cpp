// The wizard dialog's handlers driven through its controls: the base-class
// list from the catalogue, the lookup on every change of the base-class text,
// the save dialog behind both "..." buttons, the arrow buttons, the buttons
// that show the two small dialogs, and the buttons that only close.
#include <filesystem>

#include "catalogue/CatalogueTables.h"
#include "tests/Expert/wizard/WizardFixture.h"

namespace {

const TTexts kTControlMethods{"void __fastcall Show(void);", "void __fastcall Hide(void);"};
const TTexts kTControlProperties{"Caption", "Visible", "Hint"};
const TTexts kTWinControlMethods{"void __fastcall SetFocus(void);", "virtual void __fastcall Paint(void);"};
const TTexts kTWinControlProperties{"Caption", "Color", "TabOrder"};

}  // namespace

using WizardDialog = WizardFixture;

TEST_F(WizardDialog, StartsWithTheCatalogueClassesInTableOrderAndEverythingElseEmpty)
{
    EXPECT_EQ(Items(*dialog_->ComboBox1->Items), (TTexts{"TControl", "TWinControl", "TControl", "ТКнопка"}));
    EXPECT_EQ(dialog_->ComboBox1->Text(), "");
    for (TEdit* edit : {dialog_->ClassName, dialog_->SourceFile, dialog_->HeaderFile})
        EXPECT_EQ(edit->Text(), "");
    for (TListBox* list : {dialog_->ListBox1, dialog_->ListBox2, dialog_->ListBox3, dialog_->ListBox4})
        EXPECT_EQ(list->Items->Count(), 0);
    EXPECT_EQ(dialog_->PageControl1->ActivePage(), dialog_->TabSheet1);
    EXPECT_TRUE(script_.Boxes().empty());
}

TEST_F(WizardDialog, PickingAClassImportedTwiceListsTheMembersOfItsLaterNumber)
{
    PickBaseClass(0);
    EXPECT_EQ(dialog_->ComboBox1->Text(), "TControl");
    EXPECT_EQ(Items(*dialog_->ListBox1->Items), kTControlMethods);
    EXPECT_EQ(Items(*dialog_->ListBox3->Items), kTControlProperties);
    PickBaseClass(3);
    EXPECT_EQ(Items(*dialog_->ListBox1->Items), (TTexts{"void __fastcall Нажать(void);"}));
    EXPECT_EQ(Items(*dialog_->ListBox3->Items), (TTexts{"Надпись"}));
    EXPECT_TRUE(script_.Boxes().empty());
}

TEST_F(WizardDialog, TypingShowsNoBoxAndChangesNoListUntilTheNameIsWhole)
{
    PickBaseClass(1);
    Move(dialog_->ListBox1, 0, dialog_->Button3);
    dialog_->ComboBox1->SetText("");

    TypeBaseClass("TContro");
    EXPECT_EQ(dialog_->ComboBox1->Text(), "TContro") << "every letter landed";
    EXPECT_EQ(Items(*dialog_->ListBox1->Items), (TTexts{"virtual void __fastcall Paint(void);"}));
    EXPECT_EQ(Items(*dialog_->ListBox2->Items), (TTexts{"void __fastcall SetFocus(void);"}));
    EXPECT_EQ(Items(*dialog_->ListBox3->Items), kTWinControlProperties);

    TypeBaseClass("l");
    EXPECT_EQ(Items(*dialog_->ListBox1->Items), kTControlMethods);
    EXPECT_EQ(Items(*dialog_->ListBox3->Items), kTControlProperties);
    EXPECT_TRUE(script_.Boxes().empty());
}

TEST_F(WizardDialog, ANameInOtherLetterCaseIsNoClass)
{
    TypeBaseClass("tcontrol");
    EXPECT_EQ(dialog_->ComboBox1->Text(), "tcontrol");
    EXPECT_EQ(dialog_->ListBox1->Items->Count(), 0);
    EXPECT_TRUE(script_.Boxes().empty());
}

TEST_F(WizardDialog, TypingANameThatBeginsALongerOneKeepsItAndListsItsOwnMembers)
{
    dialog_.reset();
    for (const char* table : {kNamesFile, kMethodsFile, kPropsFile})
        std::filesystem::remove(dir_.Path(table));
    StoreCatalogue({{"TButtonControl", {"void __fastcall Press(void);"}, {"Down"}},
                    {"TButton", {"void __fastcall Click(void);"}, {"Caption"}}});
    CreateDialogs();
    TypeBaseClass("TButton");
    EXPECT_EQ(dialog_->ComboBox1->Text(), "TButton");
    EXPECT_EQ(Items(*dialog_->ListBox1->Items), (TTexts{"void __fastcall Click(void);"}));
    EXPECT_EQ(Items(*dialog_->ListBox3->Items), (TTexts{"Caption"}));
}

TEST_F(WizardDialog, ArrowsMoveTheSelectedItemToTheEndOfTheOtherList)
{
    PickBaseClass(0);
    Move(dialog_->ListBox3, 0, dialog_->Button6);
    EXPECT_EQ(Items(*dialog_->ListBox4->Items), (TTexts{"Caption"}));
    EXPECT_EQ(Items(*dialog_->ListBox3->Items), (TTexts{"Visible", "Hint"}));
    Move(dialog_->ListBox4, 0, dialog_->Button7);
    EXPECT_EQ(Items(*dialog_->ListBox3->Items), (TTexts{"Visible", "Hint", "Caption"}));
    EXPECT_EQ(dialog_->ListBox4->Items->Count(), 0);

    Move(dialog_->ListBox1, 1, dialog_->Button3);
    EXPECT_EQ(Items(*dialog_->ListBox2->Items), (TTexts{"void __fastcall Hide(void);"}));
    Move(dialog_->ListBox2, 0, dialog_->Button4);
    EXPECT_EQ(Items(*dialog_->ListBox1->Items), (TTexts{"void __fastcall Show(void);", "void __fastcall Hide(void);"}));
    EXPECT_EQ(dialog_->ListBox2->Items->Count(), 0);
}

TEST_F(WizardDialog, AnArrowWithNothingSelectedChangesNothing)
{
    PickBaseClass(0);
    for (TButton* arrow : {dialog_->Button3, dialog_->Button4, dialog_->Button6, dialog_->Button7})
        arrow->Click();
    EXPECT_EQ(Items(*dialog_->ListBox1->Items), kTControlMethods);
    EXPECT_EQ(Items(*dialog_->ListBox3->Items), kTControlProperties);
    EXPECT_EQ(dialog_->ListBox2->Items->Count(), 0);
    EXPECT_EQ(dialog_->ListBox4->Items->Count(), 0);
    EXPECT_TRUE(script_.Boxes().empty());
}

TEST_F(WizardDialog, TheAvailableMethodsLeaveOutTheBaseClassConstructorsAndDestructor)
{
    PickBaseClass(1);
    EXPECT_EQ(Items(*dialog_->ListBox1->Items), kTWinControlMethods);
    PickBaseClass(3);
    EXPECT_EQ(Items(*dialog_->ListBox1->Items), (TTexts{"void __fastcall Нажать(void);"}));
}

TEST_F(WizardDialog, ABaseClassChangeKeepsTheMembersToGenerateAndNoMemberIsGeneratedTwice)
{
    PickBaseClass(0);
    Move(dialog_->ListBox1, 0, dialog_->Button3);
    Move(dialog_->ListBox3, 0, dialog_->Button6);
    PickBaseClass(1);
    EXPECT_EQ(Items(*dialog_->ListBox1->Items), kTWinControlMethods);
    EXPECT_EQ(Items(*dialog_->ListBox3->Items), kTWinControlProperties);
    EXPECT_EQ(Items(*dialog_->ListBox2->Items), (TTexts{"void __fastcall Show(void);"}));
    EXPECT_EQ(Items(*dialog_->ListBox4->Items), (TTexts{"Caption"}));

    Move(dialog_->ListBox3, 0, dialog_->Button6);
    EXPECT_EQ(Items(*dialog_->ListBox4->Items), (TTexts{"Caption"})) << "held already: nothing added";
    EXPECT_EQ(Items(*dialog_->ListBox3->Items), (TTexts{"Color", "TabOrder"}));
    PickBaseClass(1);
    Move(dialog_->ListBox4, 0, dialog_->Button7);
    EXPECT_EQ(Items(*dialog_->ListBox3->Items), kTWinControlProperties) << "held already: nothing added";
    EXPECT_EQ(dialog_->ListBox4->Items->Count(), 0);
}

TEST_F(WizardDialog, OneSaveDialogServesBothButtonsAndACancelKeepsTheText)
{
    script_.AnswerFile("/home/user/Кнопка.cpp");
    dialog_->Button1->Click();
    EXPECT_EQ(dialog_->SourceFile->Text(), "/home/user/Кнопка.cpp");
    script_.AnswerFile("/home/user/Кнопка.h");
    dialog_->Button2->Click();
    EXPECT_EQ(dialog_->HeaderFile->Text(), "/home/user/Кнопка.h");
    script_.CancelFile();
    dialog_->Button1->Click();
    EXPECT_EQ(dialog_->SourceFile->Text(), "/home/user/Кнопка.cpp");

    ASSERT_EQ(script_.FileDialogs().size(), 3u);
    EXPECT_EQ(script_.FileDialogs()[0].FileName, "");
    EXPECT_EQ(script_.FileDialogs()[1].FileName, "/home/user/Кнопка.cpp");
    EXPECT_EQ(script_.FileDialogs()[2].FileName, "/home/user/Кнопка.h");
    for (const TShownFileDialog& shown : script_.FileDialogs())
        EXPECT_EQ(shown.Kind, TFileDialogKind::Save);
}

TEST_F(WizardDialog, NewMemberButtonsAddTheComposedItemsOnOkOnly)
{
    script_.OnModal([](TForm&) {
        Form2->MethodName->SetText("Foo");
        Form2->MethodReturn->SetText("int");
        Form2->Button1->Click();
    });
    dialog_->Button5->Click();
    AddNewProperty("Count", "int");
    EXPECT_EQ(script_.ModalForms(), (TTexts{"Form2", "Form1"}));
    EXPECT_EQ(Items(*dialog_->ListBox2->Items), (TTexts{"int Foo( );"}));
    EXPECT_EQ(Items(*dialog_->ListBox4->Items), (TTexts{"int Count"}));

    script_.OnModal([](TForm&) { Form2->Button2->Click(); });  // "Отмена"
    dialog_->Button5->Click();
    script_.OnModal([](TForm&) {});  // the close box
    dialog_->Button8->Click();
    script_.OnModal([](TForm&) { Form1->Button2->Click(); });
    dialog_->Button8->Click();
    EXPECT_EQ(Items(*dialog_->ListBox2->Items), (TTexts{"int Foo( );"}));
    EXPECT_EQ(Items(*dialog_->ListBox4->Items), (TTexts{"int Count"}));
}

TEST_F(WizardDialog, EnterAndEscPressNoButtonOfTheSmallDialogs)
{
    const auto pressBoth = [](TForm& form) {
        Form2->MethodName->SetText("Foo");
        Form1->PropertyName->SetText("Count");
        for (int key : {Qt::Key_Return, Qt::Key_Escape})
            PressKey(form, key);
        EXPECT_EQ(form.ModalResult(), mrNone) << form.Name();
    };
    script_.OnModal(pressBoth);
    dialog_->Button5->Click();
    script_.OnModal(pressBoth);
    dialog_->Button8->Click();
    EXPECT_EQ(script_.ModalForms(), (TTexts{"Form2", "Form1"}));
    EXPECT_EQ(dialog_->ListBox2->Items->Count(), 0) << "the close box ended the showing";
    EXPECT_EQ(dialog_->ListBox4->Items->Count(), 0);
}

TEST_F(WizardDialog, ASecondUseOfANewMemberButtonStartsWithTheTextsOfTheFirst)
{
    script_.OnModal([](TForm&) {
        Form2->MethodName->SetText("SetSize");
        Form2->MethodReturn->SetText("void");
        Form2->StringGrid1->SetCells(1, 1, "int");
        Form2->StringGrid1->SetCells(2, 1, "w");
        Form2->Button1->Click();
    });
    script_.OnModal([](TForm&) { Form2->Button1->Click(); });
    dialog_->Button5->Click();
    dialog_->Button5->Click();
    EXPECT_EQ(Items(*dialog_->ListBox2->Items), TTexts(2, "void SetSize( int w);"));

    script_.OnModal([](TForm&) {
        Form1->PropertyName->SetText("Count");
        Form1->Button2->Click();
    });
    script_.OnModal([](TForm&) {
        Form1->PropertyType->SetText("int");
        Form1->Button1->Click();
    });
    dialog_->Button8->Click();
    dialog_->Button8->Click();
    EXPECT_EQ(Items(*dialog_->ListBox4->Items), (TTexts{"int Count"})) << "a cancelled text stays for the next showing";
}

TEST_F(WizardDialog, CancelEscAndTheCloseBoxGiveCancelAndWriteNothing)
{
    dialog_->ClassName->SetText("TMine");
    dialog_->SourceFile->SetText("Mine.cpp");
    dialog_->HeaderFile->SetText("Mine.h");
    script_.OnModal([this](TForm&) { dialog_->CancelBtn->Click(); });
    EXPECT_EQ(dialog_->ShowModal(), mrCancel);
    script_.OnModal([this](TForm&) { PressKey(Qt::Key_Escape); });
    EXPECT_EQ(dialog_->ShowModal(), mrCancel);
    script_.OnModal([](TForm&) {});
    EXPECT_EQ(dialog_->ShowModal(), mrCancel);
    EXPECT_FALSE(Exists("Mine.cpp"));
    EXPECT_FALSE(Exists("Mine.h"));
    EXPECT_TRUE(script_.Boxes().empty());
}

TEST_F(WizardDialog, HelpDoesNothing)
{
    script_.OnModal([this](TForm&) { dialog_->HelpBtn->Click(); });
    EXPECT_EQ(dialog_->ShowModal(), mrCancel) << "Help closed nothing: the close box ended the showing";
    EXPECT_EQ(dialog_->HelpBtn->ModalResult(), mrNone);
    EXPECT_TRUE(script_.Boxes().empty());
    EXPECT_TRUE(script_.FileDialogs().empty());
    EXPECT_EQ(script_.ModalForms(), (TTexts{"PagesDlg"}));
}

// What an earlier viewer stored: a head's colon kept, property texts cut at the
// wrong place, an inline body's brace. They are offered as the scanner reads them today.
TEST_F(WizardDialog, TextsOfAnEarlierCatalogueAreOfferedAsTheScannerReadsThemToday)
{
    StoreCatalogue(
        {{"TOld:",
          {"int __fastcall GetPercent(void) {", "__fastcall TOld(TComponent* Owner) {", "void __fastcall Paint(void);"},
          {"Percent=", "*TitleFont", "Items[int", "Caption"}}});
    CreateDialogs();
    EXPECT_EQ(Items(*dialog_->ComboBox1->Items).back(), "TOld");

    TypeBaseClass("TOld");
    EXPECT_EQ(Items(*dialog_->ListBox1->Items),
              (TTexts{"int __fastcall GetPercent(void);", "void __fastcall Paint(void);"}));
    EXPECT_EQ(Items(*dialog_->ListBox3->Items), (TTexts{"Percent", "TitleFont", "Caption"}));
    EXPECT_TRUE(script_.Boxes().empty());
}
