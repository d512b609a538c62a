// The viewer's one window, Form1: three lists side by side (the classes of a
// header, the picked class's methods and its properties), the File menu and
// the import button that stores the picked class in the class catalogue.
#pragma once

#include <string>

#include "catalogue/Catalogue.h"
#include "platform/db/Table.h"
#include "platform/forms/Button.h"
#include "platform/forms/FileDialog.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/MainMenu.h"

class TForm1 : public TForm {
public:
    explicit TForm1(TComponent* owner);  // opens the catalogue in the current directory
    ~TForm1() override;

    TLabel* const Label1;
    TLabel* const Methods;
    TLabel* const Properties;
    TListBox* const ListBox1;  // classes
    TListBox* const ListBox2;  // methods
    TListBox* const ListBox3;  // properties
    TButton* const Button1;
    TMainMenu* const MainMenu1;
    TMenuItem* const File1;
    TMenuItem* const Open1;
    TMenuItem* const Import1;
    TMenuItem* const Exit1;
    TOpenDialog* const OpenDialog1;

    TTable NameTable;
    TTable PropertyTable;
    TTable MethodTable;

    std::string HeaderPath;  // the file of the last confirmed open dialog

    void ListBox1Click(TObject* Sender);
    void Open1Click(TObject* Sender);
    void Import1Click(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Exit1Click(TObject* Sender);

private:
    void BuildMenu();
    void PlaceControls();
    void OpenTables();
    TCatalogue Catalogue();
    void AddHeaderClasses();  // an Exception naming the file when it cannot be opened
};

extern TForm1* Form1;
