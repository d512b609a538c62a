// The wizard's test catalogue and the fixture's user actions, through the
// real widgets where the form layer tells user actions from the program's.
#include "tests/Expert/wizard/WizardFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <filesystem>

#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueTables.h"
#include "platform/db/Table.h"
#include "platform/forms/QtText.h"

const std::vector<TCatalogueClass> kCatalogue = {
    {"TControl", {"void __fastcall Click(void);"}, {"Caption"}},
    {"TWinControl",
     {"__fastcall virtual TWinControl(Classes::TComponent* AOwner);", "void __fastcall SetFocus(void);",
      "__fastcall virtual ~TWinControl(void);", "virtual void __fastcall Paint(void);"},
     {"Caption", "Color", "TabOrder"}},
    {"TControl", {"void __fastcall Show(void);", "void __fastcall Hide(void);"}, {"Caption", "Visible", "Hint"}},
    {"ТКнопка", {"__fastcall ТКнопка(TComponent* AOwner);", "void __fastcall Нажать(void);"}, {"Надпись"}},
};

void StoreCatalogue(const std::vector<TCatalogueClass>& classes)
{
    CreateCatalogueTables(".");
    TTable names, methods, props;
    for (auto [table, file] : {std::pair{&names, kNamesFile}, {&methods, kMethodsFile}, {&props, kPropsFile}}) {
        table->DatabaseName = ".\\";
        table->TableName = file;
    }
    OpenCatalogue({&names, &methods, &props});
    const TCatalogue catalogue{&names, &methods, &props};
    for (const TCatalogueClass& storedClass : classes) {
        const std::string classId = NextClassId(catalogue);
        AppendCatalogueClass(catalogue, storedClass.Name, classId);
        for (const std::string& method : storedClass.Methods)
            AppendClassMethod(catalogue, classId, method);
        for (const std::string& property : storedClass.Properties)
            AppendClassProperty(catalogue, classId, property);
    }
}

WizardFixture::WizardFixture() : inDir_(dir_.Root())
{
    StoreCatalogue(kCatalogue);
    CreateDialogs();
}

WizardFixture::~WizardFixture() = default;

void WizardFixture::CreateDialogs()
{
    dialog_.reset();
    dialog_.reset(NewForm<TPagesDlg>(nullptr));
    Form1 = NewForm<TForm1>(dialog_.get());
    Form2 = NewForm<TForm2>(dialog_.get());
}

// Key presses, so that whatever the box does with a typed letter, completing it included, happens.
void WizardFixture::TypeBaseClass(const std::string& text)
{
    QLineEdit* line = static_cast<QComboBox*>(dialog_->ComboBox1->Widget())->lineEdit();
    for (QChar letter : FromCp1251(text)) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        QApplication::sendEvent(line, &press);
    }
}

void WizardFixture::PickBaseClass(int index)
{
    auto* combo = static_cast<QComboBox*>(dialog_->ComboBox1->Widget());
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

void WizardFixture::Move(TListBox* from, int index, TButton* arrow)
{
    from->SetItemIndex(index);
    arrow->Click();
}

void WizardFixture::AddNewProperty(const std::string& name, const std::string& type)
{
    script_.OnModal([&](TForm&) {
        Form1->PropertyName->SetText(name);
        Form1->PropertyType->SetText(type);
        Form1->Button1->Click();
    });
    dialog_->Button8->Click();
}

void WizardFixture::PressKey(TForm& form, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(form.Widget(), &press);
}

bool WizardFixture::Exists(const std::string& name) const
{
    return std::filesystem::exists(dir_.Path(name));
}

TTexts WizardFixture::FileNames() const
{
    TTexts names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.Root()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TTexts WizardFixture::BoxTexts() const
{
    TTexts texts;
    for (const TShownBox& box : script_.Boxes())
        texts.push_back(box.Text);
    return texts;
}
