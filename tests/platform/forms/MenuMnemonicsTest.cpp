// Mnemonic letters typed into an open menu in either keyboard layout: the key
// of an item's letter in the other layout chooses it, a letter that is itself
// some item's mnemonic keeps choosing that one, and other keys choose nothing.
#include <QKeyEvent>
#include <QMenu>
#include <QApplication>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/forms/Form.h"
#include "platform/forms/MainMenu.h"
#include "platform/forms/MenuMnemonics.h"

namespace {

// A File menu as Lorrim's, with an item of each alphabet, recording what is chosen.
struct FileMenu {
    FileMenu()
    {
        FollowMnemonicsInEitherLayout();
        File1->SetCaption("&Файл");
        MainMenu1->Add(File1);
        for (auto [item, caption] : {std::pair{Open1, "&Открыть"}, {Tools1, "&Tools"}, {Exit1, "Вы&ход"}}) {
            item->SetCaption(caption);
            item->OnClick = [this, item](TObject*) { Chosen.push_back(item->Name()); };
            File1->Add(item);
        }
        Form.SetMenu(MainMenu1);
    }

    void TypeIntoOpenMenu(QChar letter)
    {
        QMenu* menu = File1->Action()->menu();
        menu->popup({});
        QKeyEvent press(QEvent::KeyPress, letter.toUpper().unicode(), Qt::NoModifier, QString(letter));
        QApplication::sendEvent(menu, &press);
        menu->hide();
    }

    TForm Form{nullptr, "Form1"};
    TMainMenu* MainMenu1 = new TMainMenu(&Form, "MainMenu1");
    TMenuItem* File1 = new TMenuItem(&Form, "File1");
    TMenuItem* Open1 = new TMenuItem(&Form, "Open1");
    TMenuItem* Tools1 = new TMenuItem(&Form, "Tools1");
    TMenuItem* Exit1 = new TMenuItem(&Form, "Exit1");
    std::vector<std::string> Chosen;
};

}  // namespace

TEST(MenuMnemonics, TheKeyOfAnItemsLetterInEitherLayoutChoosesIt)
{
    struct Case {
        char16_t Typed;
        std::vector<std::string> Chosen;
    };
    const Case cases[] = {
        {u'о', {"Open1"}},  {u'j', {"Open1"}},  {u'J', {"Open1"}},  // О of "Открыть" with the us layout
        {u't', {"Tools1"}}, {u'е', {"Tools1"}},  // T of "Tools" with the ru layout
        {u'х', {"Exit1"}},  {u'[', {"Exit1"}},  {u'q', {}},        {u'1', {}},
    };
    for (const Case& c : cases) {
        FileMenu menu;
        menu.TypeIntoOpenMenu(QChar(c.Typed));
        EXPECT_EQ(menu.Chosen, c.Chosen) << "typed " << QString(QChar(c.Typed)).toStdString();
    }
}

TEST(MenuMnemonics, ALetterThatIsAnItemsOwnMnemonicChoosesThatItem)
{
    FileMenu menu;
    auto* jump = new TMenuItem(&menu.Form, "Jump1");
    jump->SetCaption("&Jump");
    jump->OnClick = [&](TObject*) { menu.Chosen.push_back("Jump1"); };
    menu.File1->Add(jump);
    menu.TypeIntoOpenMenu(QChar(u'j'));
    EXPECT_EQ(menu.Chosen, std::vector<std::string>{"Jump1"});
}

TEST(MenuMnemonics, EachLetterHasItsTwinOnTheSameKeyOfTheOtherLayout)
{
    for (auto [latin, cyrillic] : {std::pair{u'f', u'а'}, {u'Q', u'Й'}, {u'm', u'ь'}}) {
        EXPECT_EQ(OtherLayoutLetter(QChar(cyrillic)), QChar(latin));
        EXPECT_EQ(OtherLayoutLetter(QChar(latin)), QChar(cyrillic));
    }
    for (auto [key, cyrillic] : {std::pair{u'[', u'х'}, {u'`', u'ё'}}) {
        EXPECT_EQ(OtherLayoutLetter(QChar(key)), QChar(cyrillic));
        EXPECT_TRUE(OtherLayoutLetter(QChar(cyrillic)).isNull());  // no letter on that key of the us layout
    }
    EXPECT_TRUE(OtherLayoutLetter(QChar(u'7')).isNull());
}
