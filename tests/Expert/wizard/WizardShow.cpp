// Shows the wizard on a real display as a user sees it midway, for the
// screenshots and the smoke test of the real windows:
//   wizard_show general|methods|properties|method|property
// The first three show the wizard dialog on that page, with a base class of
// the catalogue in the current directory picked and members moved; the last
// two show the new-method or new-property dialog over it, filled in.
#include <QTimer>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "Expert/wizard/NewMethodDlg.h"
#include "Expert/wizard/NewPropertyDlg.h"
#include "Expert/wizard/PagesDlg.h"
#include "platform/forms/Application.h"

namespace {

constexpr int kUsageError = 2;
constexpr const char* kBaseClass = "TGauge";
constexpr int kFirstItem = 0;

// What the user has done by the time of the picture.
void FillIn(TPagesDlg& dialog)
{
    dialog.ClassName->SetText("TCounterGauge");
    dialog.SourceFile->SetText("/home/user/CounterGauge.cpp");
    dialog.HeaderFile->SetText("/home/user/CounterGauge.h");
    dialog.ComboBox1->SetText(kBaseClass);
    dialog.ComboBox1->Change();  // as a pick does
    for (auto [available, arrow] : {std::pair{dialog.ListBox1, dialog.Button3}, {dialog.ListBox3, dialog.Button6}}) {
        available->SetItemIndex(kFirstItem);
        arrow->Click();
    }
    Form2->MethodReturn->SetText("void");
    Form2->MethodName->SetText("SetSize");
    for (auto [row, type, name] : {std::tuple{1, "int", "w"}, {2, "int", "h"}}) {
        Form2->StringGrid1->SetCells(1, row, type);
        Form2->StringGrid1->SetCells(2, row, name);
    }
    Form1->PropertyType->SetText("int");
    Form1->PropertyName->SetText("Count");
    dialog.ListBox2->Items->Add(Form2->ComposeMethodItem());
    dialog.ListBox4->Items->Add(Form1->ComposePropertyItem());
    dialog.ListBox2->SetItemIndex(kFirstItem);
}

using TScene = std::function<void(TPagesDlg&)>;

const std::map<std::string, TScene>& Scenes()
{
    static const std::map<std::string, TScene> scenes = {
        {"general", [](TPagesDlg& d) { d.PageControl1->SetActivePage(d.TabSheet1); }},
        {"methods", [](TPagesDlg& d) { d.PageControl1->SetActivePage(d.TabSheet2); }},
        {"properties", [](TPagesDlg& d) { d.PageControl1->SetActivePage(d.TabSheet3); }},
        {"method", [](TPagesDlg& d) { QTimer::singleShot(0, [&d] { d.Button5->Click(); }); }},
        {"property", [](TPagesDlg& d) { QTimer::singleShot(0, [&d] { d.Button8->Click(); }); }},
    };
    return scenes;
}

}  // namespace

int main(int argc, char** argv)
{
    const auto scene = argc == 2 ? Scenes().find(argv[1]) : Scenes().end();
    if (scene == Scenes().end()) {
        std::fprintf(stderr, "usage: wizard_show general|methods|properties|method|property\n");
        return kUsageError;
    }
    Application->Initialize();
    PagesDlg = NewForm<TPagesDlg>(Application);
    Form1 = NewForm<TForm1>(PagesDlg);
    Form2 = NewForm<TForm2>(PagesDlg);
    FillIn(*PagesDlg);
    scene->second(*PagesDlg);
    PagesDlg->ShowModal();
    delete PagesDlg;
    return 0;
}
