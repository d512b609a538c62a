// The wizard's dialogs by keyboard and with a screen reader: each showing
// starts at the first control in tab order; every page of the wizard and both
// small dialogs walked through Qt's accessibility interface have each control
// named by its label or by what it does, the captions unchanged.
#include <QAccessible>
#include <QLineEdit>
#include <QWidget>
#include <vector>
#include <gmock/gmock.h>

#include "Expert/wizard/NewMethodDlg.h"
#include "Expert/wizard/NewPropertyDlg.h"
#include "Expert/wizard/PagesDlg.h"
#include "tests/Expert/wizard/WizardFixture.h"
#include "tests/support/AccessibleTree.h"

using WizardAccessibility = WizardFixture;

TEST_F(WizardAccessibility, EveryControlOfTheWizardAndItsSmallDialogsIsNamed)
{
    for (TForm* form : {static_cast<TForm*>(dialog_.get()), static_cast<TForm*>(Form1), static_cast<TForm*>(Form2)}) {
        SCOPED_TRACE(form->Name());
        EXPECT_THAT(UnnamedControls(*form->Widget()), testing::IsEmpty());
        EXPECT_EQ(QAccessible::queryAccessibleInterface(form->Widget())->role(), QAccessible::Dialog);
    }
}

TEST_F(WizardAccessibility, ButtonsSayWhatTheyDoAndKeepTheirCaptions)
{
    EXPECT_EQ(dialog_->ComboBox1->AccessibleName(), "Базовый класс:");
    EXPECT_EQ(dialog_->ListBox4->AccessibleName(), "Генерируемые свойства:");
    EXPECT_EQ(Form2->StringGrid1->AccessibleName(), "Аргументы:");
    EXPECT_EQ(dialog_->Button1->AccessibleName(), "Выбрать исходный файл");
    EXPECT_EQ(dialog_->Button1->Caption(), "...");
    EXPECT_EQ(dialog_->Button3->AccessibleName(), "Перенести в генерируемые методы");
    EXPECT_EQ(dialog_->Button3->Caption(), ">");
}

TEST_F(WizardAccessibility, EachShowingStartsAtTheFirstControlWithAnEditsTextSelected)
{
    Form2->MethodName->SetText("Foo");
    std::vector<QWidget*> focused;
    script_.OnModal([&](TForm& form) {
        focused.push_back(form.Widget()->focusWidget());
        dialog_->Button5->Click();
        dialog_->Button5->Click();
    });
    for (int i = 0; i < 2; ++i)
        script_.OnModal([&](TForm& form) {
            focused.push_back(form.Widget()->focusWidget());
            EXPECT_EQ(static_cast<QLineEdit*>(Form2->MethodName->Widget())->selectedText(), QStringLiteral("Foo"));
            Form2->StringGrid1->Widget()->setFocus();  // left on the grid
        });
    dialog_->ShowModal();
    EXPECT_EQ(focused, (std::vector<QWidget*>{dialog_->ClassName->Widget(), Form2->MethodName->Widget(),
                                              Form2->MethodName->Widget()}));
}
