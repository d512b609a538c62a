// The wizard dialog with its two small dialogs, created as the wizard launch
// creates them, over a catalogue of .dbf files made in a fresh temporary
// directory, with the scripted presenter answering everything that blocks;
// and helpers that act on the dialog as the user does.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Expert/wizard/NewMethodDlg.h"
#include "Expert/wizard/NewPropertyDlg.h"
#include "Expert/wizard/PagesDlg.h"
#include "platform/forms/ScriptedPresenter.h"
#include "tests/support/ListItems.h"
#include "tests/support/TempDir.h"

using TTexts = std::vector<std::string>;

struct TCatalogueClass {
    std::string Name;
    TTexts Methods;
    TTexts Properties;
};

// Creates the three tables in the current directory and imports the classes
// in the order given, numbered from 1.
void StoreCatalogue(const std::vector<TCatalogueClass>& classes);

// TControl is imported twice: its second number's members are the ones listed.
// TWinControl and ТКнопка have a constructor, TWinControl a destructor too.
extern const std::vector<TCatalogueClass> kCatalogue;

class WizardFixture : public testing::Test {
protected:
    WizardFixture();  // stores kCatalogue and creates the dialogs
    ~WizardFixture() override;

    void CreateDialogs();  // afresh, as a new wizard run does
    void TypeBaseClass(const std::string& text);  // letter by letter, as the user types
    void PickBaseClass(int index);  // from the drop-down list
    void Move(TListBox* from, int index, TButton* arrow);
    // Новое: a property of that name and type, composed and taken with Ok.
    void AddNewProperty(const std::string& name, const std::string& type);
    void PressKey(int key) { PressKey(*dialog_, key); }  // on the wizard's window: Enter, Esc
    static void PressKey(TForm& form, int key);

    std::string WrittenFile(const std::string& name) const { return dir_.Read(name); }
    bool Exists(const std::string& name) const;
    TTexts FileNames() const;  // of the temporary directory, sorted
    TTexts BoxTexts() const;

    TempDir dir_;
    ScopedCurrentDirectory inDir_;
    TScriptedPresenter script_;
    std::unique_ptr<TPagesDlg> dialog_;
};
