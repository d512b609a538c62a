// The wizard dialog TPagesDlg: the new component's class name and files, its
// base class picked from the class catalogue, the inherited and new members to
// generate. OK checks the names and writes the header and the source, and
// closes the dialog once both are written; the wizard launch reads SourceFile
// once the dialog has closed.
#pragma once

#include <set>
#include <string>

#include "Expert/wizard/OfferedMembers.h"
#include "Expert/wizard/UnitFile.h"
#include "Expert/writer/ComponentDescription.h"
#include "catalogue/Catalogue.h"
#include "platform/db/Table.h"
#include "platform/forms/Button.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Edit.h"
#include "platform/forms/FileDialog.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/PageControl.h"
#include "platform/forms/Panel.h"

class TPagesDlg : public TForm {
public:
    // Made with NewForm: its FormCreate then opens the catalogue in the current
    // directory and fills the base-class list; an error in that is reported and
    // the dialog is still made.
    explicit TPagesDlg(TComponent* owner);
    ~TPagesDlg() override;

    TPanel* const Panel1;
    TPageControl* const PageControl1;
    TTabSheet* const TabSheet1;  // "Общие"
    TTabSheet* const TabSheet2;  // "Методы"
    TTabSheet* const TabSheet3;  // "Свойства"
    TLabel* const Label1;
    TLabel* const Label2;
    TLabel* const Label3;
    TLabel* const Label4;
    TEdit* const ClassName;
    TEdit* const SourceFile;
    TEdit* const HeaderFile;
    TComboBox* const ComboBox1;  // base class
    TButton* const Button1;
    TButton* const Button2;
    TLabel* const Label5;
    TLabel* const Label6;
    TListBox* const ListBox1;  // available methods
    TListBox* const ListBox2;  // methods to generate
    TButton* const Button3;
    TButton* const Button4;
    TButton* const Button5;
    TLabel* const Label7;
    TLabel* const Label8;
    TListBox* const ListBox3;  // available properties
    TListBox* const ListBox4;  // properties to generate
    TButton* const Button6;
    TButton* const Button7;
    TButton* const Button8;
    TPanel* const Panel2;
    TButton* const OKBtn;
    TButton* const CancelBtn;
    TButton* const HelpBtn;
    TSaveDialog* const SaveDialog1;

    TTable Table1;  // Names.dbf
    TTable Table2;  // Methods.dbf
    TTable Table3;  // Props.dbf

    void FormCreate(TObject* Sender);
    void ComboBox1Change(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void Button4Click(TObject* Sender);
    void Button5Click(TObject* Sender);
    void Button6Click(TObject* Sender);
    void Button7Click(TObject* Sender);
    void Button8Click(TObject* Sender);
    void OKBtnClick(TObject* Sender);

private:
    struct TMembersPage;

    void PlacePanels();
    void PlaceGeneralPage();
    void PlaceMembersPage(const TMembersPage& page);
    void PlaceButtonStrip();
    void WireHandlers();
    void NameTables();

    TCatalogue Catalogue();
    ComponentDescription Description() const;
    void ChooseFileInto(TEdit* edit);
    const char* RefusalOfNames() const;
    bool MayWrite(const TUnitFile& file, const std::string& fileName) const;

    TOfferedClasses offeredClasses_;
    std::set<std::string> confirmedReplacements_;  // files that the save dialog asked about
};

extern TPagesDlg* PagesDlg;
