// The wizard used as a user would on each component class of the sample
// header, imported as the scanner reads it:
// every offered method and property moved, a new method with two arguments and
// a new property composed, OK; the two files that it writes compile against the
// stand-in class library, their property lines checked apart.
#include <algorithm>
#include <filesystem>

#include "catalogue/CatalogueTables.h"
#include "scanner/ClassScanner.h"
#include "tests/Expert/wizard/WizardFixture.h"
#include "tests/Expert/writer/StandIn.h"

namespace {

// Every class of the sample header, as MakeCatalogue imports them.
std::vector<TCatalogueClass> SampleCatalogue()
{
    std::vector<TCatalogueClass> classes;
    for (const THeaderClass& headerClass : ReadHeaderClasses(SAMPLE_HEADER))
        classes.push_back({headerClass.Name, Items(headerClass.Methods), Items(headerClass.Properties)});
    return classes;
}

int IndexOf(const TStrings& items, const std::string& text)
{
    const TTexts texts = Items(items);
    return static_cast<int>(std::find(texts.begin(), texts.end(), text) - texts.begin());
}

}  // namespace

class WizardOnTheSample : public WizardFixture {
protected:
    WizardOnTheSample()
    {
        dialog_.reset();
        for (const char* table : {kNamesFile, kMethodsFile, kPropsFile})
            std::filesystem::remove(dir_.Path(table));
        StoreCatalogue(SampleCatalogue());
    }

    void MoveAll(TListBox* from, TButton* arrow)
    {
        while (from->Items->Count() > 0)
            Move(from, 0, arrow);
    }

    void ComposeNewMembers()
    {
        script_.OnModal([](TForm&) {
            Form2->MethodName->SetText("Place");
            Form2->MethodReturn->SetText("void");
            Form2->StringGrid1->SetCells(1, 1, "int");
            Form2->StringGrid1->SetCells(2, 1, "Left");
            Form2->StringGrid1->SetCells(1, 2, "int");
            Form2->StringGrid1->SetCells(2, 2, "Top");
            Form2->Button1->Click();
        });
        dialog_->Button5->Click();
        AddNewProperty("Count", "int");
    }
};

TEST_F(WizardOnTheSample, AComponentOnEachComponentClassWithEveryMemberPickedCompiles)
{
    const std::vector<TSampleClass>& classes = SampleComponentClasses();
    for (std::size_t i = 0; i < classes.size(); ++i) {
        SCOPED_TRACE(classes[i].Name);
        for (const char* written : {"MyComp.cpp", "MyComp.h"})
            std::filesystem::remove(dir_.Path(written));
        CreateDialogs();
        PickBaseClass(IndexOf(*dialog_->ComboBox1->Items, classes[i].Name));
        ASSERT_EQ(dialog_->ComboBox1->Text(), classes[i].Name);
        MoveAll(dialog_->ListBox1, dialog_->Button3);
        MoveAll(dialog_->ListBox3, dialog_->Button6);
        ComposeNewMembers();
        dialog_->ClassName->SetText("TMy" + classes[i].Name.substr(1));
        dialog_->SourceFile->SetText(dir_.Path("MyComp.cpp"));
        dialog_->HeaderFile->SetText("MyComp.h");
        script_.OnModal([this](TForm&) { dialog_->OKBtn->Click(); });
        ASSERT_EQ(dialog_->ShowModal(), mrOk) << Items(*dialog_->ListBox2->Items).size();
        EXPECT_TRUE(script_.Boxes().empty());

        TTexts properties;
        dir_.Write("MyComp.h", WithoutPropertyLines(WrittenFile("MyComp.h"), properties));
        EXPECT_EQ(properties.size(), dialog_->ListBox4->Items->Count());
        for (const std::string& line : properties)
            EXPECT_TRUE(IsWellFormedPropertyLine(line)) << line;
        const TCompiled compiled = CompileAgainstStandIn(dir_, "MyComp.cpp");
        EXPECT_TRUE(compiled.Succeeded) << WrittenFile("MyComp.h") << WrittenFile("MyComp.cpp") << compiled.Output;
    }
}
