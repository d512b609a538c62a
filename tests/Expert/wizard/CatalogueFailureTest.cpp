// The wizard over a catalogue that is missing or damaged when the dialog is
// made: the error is reported, the names read before it stay, and the dialog
// still shows and writes its files.
#include <QComboBox>
#include <filesystem>

#include "catalogue/CatalogueTables.h"
#include "tests/Expert/wizard/WizardFixture.h"

class WizardOverABadCatalogue : public WizardFixture {
protected:
    void ExpectOneReportNaming(const std::string& text)
    {
        ASSERT_EQ(script_.Boxes().size(), 1u);
        EXPECT_EQ(script_.Boxes()[0].Icon, TBoxIcon::Stop);
        EXPECT_NE(script_.Boxes()[0].Text.find(text), std::string::npos) << script_.Boxes()[0].Text;
    }

    void ExpectOkStillWrites()
    {
        script_.ClearBoxes();
        for (const char* written : {"Mine.cpp", "Mine.h"})
            std::filesystem::remove(dir_.Path(written));  // no question about the last round's files
        dialog_->ClassName->SetText("TMine");
        dialog_->SourceFile->SetText(dir_.Path("Mine.cpp"));
        dialog_->HeaderFile->SetText(dir_.Path("Mine.h"));
        dialog_->ComboBox1->SetText("TWinControl");
        script_.OnModal([this](TForm&) { dialog_->OKBtn->Click(); });
        EXPECT_EQ(dialog_->ShowModal(), mrOk);
        EXPECT_TRUE(script_.Boxes().empty());
        EXPECT_FALSE(WrittenFile("Mine.h").empty());
        EXPECT_FALSE(WrittenFile("Mine.cpp").empty());
    }
};

TEST_F(WizardOverABadCatalogue, AMissingTableIsReportedAndTheDialogStillWorks)
{
    for (const char* table : {kNamesFile, kMethodsFile, kPropsFile}) {
        SCOPED_TRACE(table);
        script_.ClearBoxes();
        StoreCatalogue(kCatalogue);
        std::filesystem::remove(dir_.Path(table));
        CreateDialogs();
        ExpectOneReportNaming(table);
        EXPECT_EQ(dialog_->ComboBox1->Items->Count(), 0) << "the names are read once all three are open";
        ExpectOkStillWrites();
    }
}

TEST_F(WizardOverABadCatalogue, ADamagedNamesTableIsReportedAndTheDialogStillWorks)
{
    dialog_.reset();
    dir_.Write(kNamesFile, "not a table at all");
    CreateDialogs();
    ExpectOneReportNaming(kNamesFile);
    EXPECT_EQ(dialog_->ComboBox1->Items->Count(), 0);
    ExpectOkStillWrites();
}

TEST_F(WizardOverABadCatalogue, TheNamesBeforeABlankRecordStay)
{
    dialog_.reset();
    for (const char* table : {kNamesFile, kMethodsFile, kPropsFile})
        std::filesystem::remove(dir_.Path(table));
    StoreCatalogue({{"TAlpha", {"void __fastcall A(void);"}, {"Alpha"}}, {"", {}, {}}, {"TGamma", {}, {}}});
    CreateDialogs();
    ExpectOneReportNaming("Invalid variant type conversion");
    EXPECT_EQ(Items(*dialog_->ComboBox1->Items), (TTexts{"TAlpha"}));
    EXPECT_EQ(static_cast<QComboBox*>(dialog_->ComboBox1->Widget())->itemText(0), QStringLiteral("TAlpha"));  // shown
    script_.ClearBoxes();
    PickBaseClass(0);
    EXPECT_EQ(Items(*dialog_->ListBox1->Items), (TTexts{"void __fastcall A(void);"}));
    EXPECT_EQ(Items(*dialog_->ListBox3->Items), (TTexts{"Alpha"}));
    ExpectOkStillWrites();
}
