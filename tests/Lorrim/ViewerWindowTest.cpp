// The viewer window driven through its own menu, list and button: what the
// three lists show after File|Open, File|Import and picks, what the import
// stores in the catalogue, and that errors of a handler leave the window going.
#include <sys/stat.h>

#include <QAction>
#include <gmock/gmock.h>
#include <QFont>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "catalogue/CatalogueTables.h"
#include "platform/db/Table.h"
#include "platform/forms/Application.h"
#include "platform/text/FileName.h"
#include "tests/Lorrim/ViewerFixture.h"
#include "tests/support/AccessibleTree.h"
#include "tests/support/Watchdog.h"
#include "tests/support/LabelRoom.h"
#include "tests/support/Utf8.h"

namespace {

const TTexts kAlphaMethods{"void __fastcall SetSize(int Value);",
                           "__fastcall virtual TAlpha(Classes::TComponent* AOwner);"};
const TTexts kAlphaProperties{"Size", "Caption"};
const TTexts kBetaMethods{"virtual void __fastcall Paint(void);"};
const TTexts kBetaProperties{"Color"};

// Where Tab goes from a control: the next widget of the chain that takes focus by Tab.
QWidget* NextTabStop(QWidget* from)
{
    QWidget* next = from->nextInFocusChain();
    while (next != from && (!(next->focusPolicy() & Qt::TabFocus) || from->isAncestorOf(next)))
        next = next->nextInFocusChain();
    return next;
}

const TTexts kNameFields{kClassNameField, kClassIdField};
const TTexts kPropFields{kClassIdField, kPropertyField};
const TTexts kMethodFields{kClassIdField, kMethodField};

}  // namespace

using ViewerWindow = ViewerFixture;

TEST_F(ViewerWindow, IsLaidOutAsDesigned)
{
    struct Expected {
        const char* Name;
        QRect Geometry;
        QString Text;
    };
    const Expected controls[] = {
        {"Label1", {8, 8, 42, 13}, QStringLiteral("Классы:")},
        {"Methods", {184, 8, 43, 13}, QStringLiteral("Методы:")},
        {"Properties", {440, 8, 51, 13}, QStringLiteral("Свойства:")},
        {"ListBox1", {8, 40, 169, 273}, {}},
        {"ListBox2", {184, 40, 249, 273}, {}},
        {"ListBox3", {440, 40, 153, 273}, {}},
        {"Button1", {496, 320, 97, 17}, QStringLiteral("&Импорт")},
    };
    QWidget* window = form_->Widget();
    EXPECT_EQ(window->objectName(), QStringLiteral("Form1"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Lorrim"));
    EXPECT_EQ(window->geometry(), QRect(256, 140, 608, 407));
    for (const Expected& c : controls) {
        SCOPED_TRACE(c.Name);
        auto* control = window->findChild<QWidget*>(QString::fromLatin1(c.Name));
        ASSERT_NE(control, nullptr);
        if (qobject_cast<QLabel*>(control)) {  // a label keeps its place and takes its caption's size
            EXPECT_EQ(control->pos(), c.Geometry.topLeft());
            EXPECT_EQ(control->size(), control->sizeHint());
        } else {
            EXPECT_EQ(control->geometry(), c.Geometry);
        }
        EXPECT_EQ(control->font().pixelSize(), 11);
        if (!c.Text.isEmpty()) {
            EXPECT_EQ(control->property("text").toString(), c.Text);
        }
    }
    EXPECT_FALSE(form_->Button1->Enabled());
    for (TListBox* list : {form_->ListBox1, form_->ListBox2, form_->ListBox3})
        EXPECT_EQ(list->Items->Count(), 0);
    EXPECT_EQ(NextTabStop(form_->ListBox1->Widget()), form_->ListBox2->Widget());
    EXPECT_EQ(NextTabStop(form_->ListBox2->Widget()), form_->ListBox3->Widget());
    EXPECT_EQ(NextTabStop(form_->ListBox3->Widget()), form_->Button1->Widget());
    EXPECT_THAT(LabelsWithoutRoom(*window), testing::IsEmpty());  // in the font at hand
}

// What a screen reader finds: the frame, the three lists named by their labels, the button, the menu.
TEST_F(ViewerWindow, AScreenReaderFindsEveryControlNamed)
{
    EXPECT_THAT(UnnamedControls(*form_->Widget()), testing::IsEmpty());
    EXPECT_EQ(form_->ListBox2->AccessibleName(), "Методы:");
}

TEST_F(ViewerWindow, HasTheFileMenuWithoutShortcuts)
{
    auto* bar = form_->Widget()->findChild<QMenuBar*>(QStringLiteral("MainMenu1"));
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 1);
    QAction* file = bar->actions()[0];
    EXPECT_EQ(file->objectName(), QStringLiteral("File1"));
    EXPECT_EQ(file->text(), QStringLiteral("&Файл"));
    ASSERT_NE(file->menu(), nullptr);
    QStringList items;
    for (QAction* item : file->menu()->actions()) {
        items << item->objectName() + QLatin1Char('=') + item->text();
        EXPECT_TRUE(item->shortcut().isEmpty());
    }
    EXPECT_EQ(items, (QStringList{QStringLiteral("Open1=&Открыть"), QStringLiteral("Import1=&Импорт"),
                                  QStringLiteral("Exit1=Вы&ход")}));
}

TEST_F(ViewerWindow, OpenListsTheClassesInFileOrderWithNoneSelected)
{
    OpenHeader(Fixture("TwoClasses.h"));
    EXPECT_EQ(form_->HeaderPath, Fixture("TwoClasses.h"));
    EXPECT_EQ(Items(*form_->ListBox1->Items), (TTexts{"TAlpha", "TBeta"}));
    EXPECT_EQ(form_->ListBox1->ItemIndex(), -1);
    EXPECT_EQ(form_->ListBox2->Items->Count(), 0);
    EXPECT_EQ(form_->ListBox3->Items->Count(), 0);
    ASSERT_EQ(script_.FileDialogs().size(), 1u);
    EXPECT_EQ(script_.FileDialogs()[0].Kind, TFileDialogKind::Open);
}

TEST_F(ViewerWindow, PicksFillTheMemberListsAndEnableTheImportButton)
{
    OpenHeader(Fixture("TwoClasses.h"));
    Pick(0);
    EXPECT_EQ(Items(*form_->ListBox2->Items), kAlphaMethods);
    EXPECT_EQ(Items(*form_->ListBox3->Items), kAlphaProperties);
    EXPECT_TRUE(form_->Button1->Enabled());

    Pick(1);
    EXPECT_EQ(Items(*form_->ListBox2->Items), kBetaMethods);
    EXPECT_EQ(Items(*form_->ListBox3->Items), kBetaProperties);
    EXPECT_TRUE(script_.Boxes().empty());
}

TEST_F(ViewerWindow, OpenThenCancelEmptiesOnlyTheClassListAndAnImportStoresNothing)
{
    OpenHeader(Fixture("TwoClasses.h"));
    Pick(0);
    script_.CancelFile();
    form_->Open1->Click();

    EXPECT_EQ(form_->ListBox1->Items->Count(), 0);
    EXPECT_EQ(form_->HeaderPath, Fixture("TwoClasses.h"));
    EXPECT_EQ(Items(*form_->ListBox2->Items), kAlphaMethods);
    EXPECT_EQ(Items(*form_->ListBox3->Items), kAlphaProperties);
    EXPECT_TRUE(form_->Button1->Enabled());

    PressImport();
    EXPECT_TRUE(ReadRecords(kNamesFile, kNameFields).empty());
    EXPECT_TRUE(ReadRecords(kPropsFile, kPropFields).empty());
    EXPECT_TRUE(ReadRecords(kMethodsFile, kMethodFields).empty());
}

// Missing, a FIFO (never waited on), a directory: by Open and by Import alike,
// all three lists are emptied and the report names the file and the reason.
TEST_F(ViewerWindow, AHeaderThatCannotBeOpenedEmptiesEveryListAndSaysWhichFileAndWhy)
{
    const Watchdog watchdog;
    std::filesystem::create_directory(dir_.Root() / "Folder.h");
    ASSERT_EQ(::mkfifo((dir_.Root() / "Pipe.h").c_str(), 0600), 0);
    struct Case {
        const char* Name;
        const char* Reason;
    };
    for (const Case& c : {Case{"Missing.h", "No such file or directory"}, Case{"Pipe.h", "not a regular file"},
                          Case{"Folder.h", "not a regular file"}}) {
        for (bool byImport : {false, true}) {
            SCOPED_TRACE(std::string(c.Name) + (byImport ? " by Import" : " by Open"));
            OpenHeader(Fixture("TwoClasses.h"));
            Pick(0);
            script_.ClearBoxes();
            const std::string path = (dir_.Root() / c.Name).string();
            byImport ? ImportHeader(path) : OpenHeader(path);

            for (TListBox* list : {form_->ListBox1, form_->ListBox2, form_->ListBox3})
                EXPECT_EQ(list->Items->Count(), 0);
            ASSERT_EQ(script_.Boxes().size(), 1U);
            EXPECT_EQ(script_.Boxes()[0].Text, "Не могу прочитать заголовочный файл " + path + ": " + c.Reason + ".");
            EXPECT_EQ(script_.Boxes()[0].Icon, TBoxIcon::Stop);
            EXPECT_EQ(form_->HeaderPath, path);
        }
    }
}

TEST_F(ViewerWindow, ImportAppendsTheClassesOfASecondHeaderAndNarrowsTheWindow)
{
    OpenHeader(Fixture("TwoClasses.h"));
    Pick(1);
    ImportHeader(Fixture("OtherClasses.h"));
    EXPECT_EQ(Items(*form_->ListBox1->Items), (TTexts{"TAlpha", "TBeta", "TGamma"}));
    EXPECT_EQ(form_->ListBox1->ItemIndex(), 1);
    EXPECT_EQ(form_->Width(), 184);
    EXPECT_EQ(form_->HeaderPath, Fixture("OtherClasses.h"));

    ImportHeader(Fixture("TwoClasses.h"));
    EXPECT_EQ(Items(*form_->ListBox1->Items), (TTexts{"TAlpha", "TBeta", "TGamma", "TAlpha", "TBeta"}));
    EXPECT_EQ(form_->Width(), 184);

    script_.CancelFile();
    form_->Import1->Click();
    EXPECT_EQ(form_->ListBox1->Items->Count(), 5);
    EXPECT_EQ(form_->HeaderPath, Fixture("TwoClasses.h"));
}

TEST_F(ViewerWindow, APickReadsTheLastChosenHeaderOnly)
{
    OpenHeader(Fixture("TwoClasses.h"));
    ImportHeader(Fixture("OtherClasses.h"));
    Pick(0);  // TAlpha, which the last header does not declare
    EXPECT_EQ(form_->ListBox2->Items->Count(), 0);
    EXPECT_EQ(form_->ListBox3->Items->Count(), 0);
    Pick(2);
    EXPECT_EQ(Items(*form_->ListBox3->Items), (TTexts{"Font"}));
}

TEST_F(ViewerWindow, ImportStoresTheClassAndItsMembersUnderTheNextNumber)
{
    OpenHeader(Fixture("TwoClasses.h"));
    Pick(0);
    PressImport();
    Pick(1);
    PressImport();
    PressImport();

    EXPECT_EQ(ReadRecords(kNamesFile, kNameFields),
              (std::vector<TTexts>{{"TAlpha", "1"}, {"TBeta", "2"}, {"TBeta", "3"}}));
    EXPECT_EQ(ReadRecords(kPropsFile, kPropFields),
              (std::vector<TTexts>{{"1", "Size"}, {"1", "Caption"}, {"2", "Color"}, {"3", "Color"}}));
    EXPECT_EQ(ReadRecords(kMethodsFile, kMethodFields),
              (std::vector<TTexts>{
                  {"1", kAlphaMethods[0]}, {"1", kAlphaMethods[1]}, {"2", kBetaMethods[0]}, {"3", kBetaMethods[0]}}));
    EXPECT_TRUE(script_.Boxes().empty());
    EXPECT_EQ(form_->ListBox1->ItemIndex(), 1);
}

TEST_F(ViewerWindow, CyrillicNamesAreShownDecodedAndStoredAsTheSameBytes)
{
    const std::string header =
        "class TЖук : public TObject\n{\npublic:\n    void __fastcall Ползти(void);\n"
        "    __property int Размер = {read=FSize};\n};\n";
    OpenHeader(dir_.Write("Bugs.h", header));
    Pick(0);

    auto* classes = static_cast<QListView*>(form_->ListBox1->Widget());
    auto* properties = static_cast<QListView*>(form_->ListBox3->Widget());
    ASSERT_EQ(classes->model()->rowCount(), 1);
    EXPECT_EQ(classes->model()->index(0, 0).data().toString(), QStringLiteral("TЖук"));
    ASSERT_EQ(properties->model()->rowCount(), 1);
    EXPECT_EQ(properties->model()->index(0, 0).data().toString(), QStringLiteral("Размер"));

    PressImport();
    EXPECT_EQ(ReadRecords(kNamesFile, kNameFields), (std::vector<TTexts>{{"TЖук", "1"}}));
    EXPECT_EQ(ReadRecords(kPropsFile, kPropFields), (std::vector<TTexts>{{"1", "Размер"}}));
    EXPECT_EQ(ReadRecords(kMethodsFile, kMethodFields), (std::vector<TTexts>{{"1", "void __fastcall Ползти(void);"}}));
}

TEST_F(ViewerWindow, ACatalogueErrorInTheImportIsReportedAndTheWindowGoesOn)
{
    constexpr size_t kTooLongForTheField = 300;
    const std::string method = "void __fastcall " + std::string(kTooLongForTheField, 'X') + "(void);";
    OpenHeader(dir_.Write("Long.h", "class TLong : public TObject\n{\npublic:\n    " + method + "\n};\n"));
    Pick(0);
    ASSERT_EQ(Items(*form_->ListBox2->Items), (TTexts{method}));

    EXPECT_NO_THROW(PressImport());
    ASSERT_EQ(script_.Boxes().size(), 1u);
    const TShownBox& box = script_.Boxes()[0];
    EXPECT_EQ(box.Icon, TBoxIcon::Stop);
    EXPECT_EQ(box.Caption, Application->Title());
    EXPECT_EQ(box.Text.back(), '.');
    EXPECT_NE(box.Text.find(kMethodField), std::string::npos) << box.Text;

    OpenHeader(Fixture("TwoClasses.h"));
    Pick(1);
    PressImport();
    EXPECT_EQ(ReadRecords(kNamesFile, kNameFields), (std::vector<TTexts>{{"TBeta", "1"}}));
    EXPECT_EQ(script_.Boxes().size(), 1u);
}

// The one failure the import reports itself, in the viewer's own box.
TEST_F(ViewerWindow, AClassTheCatalogueRefusesIsShownInTheErrorBoxAndNothingIsStored)
{
    OpenHeader(Fixture("TwoClasses.h"));
    Pick(0);
    TTable other;
    other.TableName = kMethodsFile;
    other.Open();
    {
        const TTable::TAppendLock kept = other.LockAppends();
        PressImport();
    }
    ASSERT_EQ(script_.Boxes().size(), 1u);
    const TShownBox& box = script_.Boxes()[0];
    EXPECT_EQ(box.Caption, "Error");
    EXPECT_EQ(box.Icon, TBoxIcon::None);
    EXPECT_NE(box.Text.find("Methods.dbf is locked by another program"), std::string::npos) << box.Text;
    EXPECT_TRUE(ReadRecords(kNamesFile, kNameFields).empty());
}

TEST_F(ViewerWindow, AHeaderInACyrillicFolderOpensScansAndImportsByItsWindows1251Name)
{
    const std::filesystem::path folder = dir_.Root() / Utf8(u8"Заголовки");
    std::filesystem::create_directory(folder);
    std::filesystem::copy_file(Fixture("TwoClasses.h"), folder / Utf8(u8"Классы.h"));
    const std::string header = FromFileSystemName(dir_.Root().string()) + "/Заголовки/Классы.h";

    OpenHeader(header);
    EXPECT_EQ(form_->HeaderPath, header);
    EXPECT_EQ(Items(*form_->ListBox1->Items), (TTexts{"TAlpha", "TBeta"}));
    Pick(0);
    EXPECT_EQ(Items(*form_->ListBox2->Items), kAlphaMethods);
    PressImport();
    ImportHeader(header);
    Pick(1);
    PressImport();

    EXPECT_EQ(ReadRecords(kNamesFile, kNameFields), (std::vector<TTexts>{{"TAlpha", "1"}, {"TBeta", "2"}}));
    EXPECT_EQ(ReadRecords(kPropsFile, kPropFields),
              (std::vector<TTexts>{{"1", "Size"}, {"1", "Caption"}, {"2", "Color"}}));
    EXPECT_TRUE(script_.Boxes().empty());
}
