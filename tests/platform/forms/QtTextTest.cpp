// Texts between Windows-1251 bytes and Qt: every byte round-trips through the
// codec, a list's items and every control's text, however long; typed
// characters that the code page cannot hold are refused, never replaced, and
// what is typed stays as typed.
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QStringDecoder>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

#include "platform/forms/Button.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/QtText.h"
#include "platform/forms/Edit.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/MainMenu.h"
#include "platform/forms/StringGrid.h"
#include "platform/text/Exception.h"

namespace {

// The string holds the 256 byte values in ascending order, so the byte at index n has the value n.
// It starts with a zero byte, which means only functions that take a length, never a bare char
// pointer, see the whole of it.
std::string AllBytes()
{
    std::string bytes;
    // The counter is an int because a char could never reach 256 and the loop would not end.
    for (int byte = 0; byte < 256; ++byte)
        bytes += char(byte);
    return bytes;
}

// The event goes straight to the widget and is handled before this returns, so a test can read the
// result on the next line. With Key_unknown no editing key applies and the widget has only the
// event's text to go by.
void Type(QWidget* widget, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
}

}  // namespace

TEST(Cp1251, EveryByteRoundTripsAndCyrillicDecodes)
{
    std::string bytes = AllBytes();
    EXPECT_EQ(ToCp1251(FromCp1251(bytes)), bytes);
    // This holds only while the compiler stores narrow literals as Windows-1251 bytes; the other
    // tests here, which hand such literals to controls, rest on the same setting.
    EXPECT_EQ(FromCp1251("Классы:"), QStringLiteral("Классы:"));
    // Windows-1251 assigns no character to 0x98. It decodes to the control character of the same
    // number, since a replacement character could not be turned back into the byte.
    EXPECT_EQ(FromCp1251("\x98"), QString(QChar(0x98)));
    QStringDecoder icu("windows-1251");  // Qt's own reading of the code page agrees on every byte
    EXPECT_EQ(FromCp1251(bytes), icu.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size()))));
}

TEST(Cp1251, TextTheCodePageCannotHoldIsAnErrorNotAReplacement)
{
    EXPECT_TRUE(IsCp1251(QStringLiteral("Жук №1 — «ok»")));
    // Each text is paired with the code point that the error must name. The emoji is stored as two
    // UTF-16 units, so the codec has to join them before it can report U+1F600.
    const std::pair<QString, std::string> cases[] = {
        {QStringLiteral("a中"), "U+4E2D"},
        {QStringLiteral("ok😀"), "U+1F600"},  // beyond the basic plane: the character, not half of it
        {QString(QChar(0xD800)) + u'x', "U+D800"},  // half of a pair alone is refused, not replaced
    };
    for (const auto& [text, named] : cases) {
        EXPECT_FALSE(IsCp1251(text));
        try {
            ToCp1251(text);
            // Reached only when nothing was thrown; the failure is recorded and the loop goes on
            // to the next case.
            ADD_FAILURE() << "no error for " << named;
        } catch (const Exception& error) {
            EXPECT_NE(error.Message().find(named), std::string::npos) << error.Message();
        }
    }
}

// A list box's and a combo box's items, added one by one and in one update,
// the items before them already shown.
TEST(Cp1251, ListItemsGiveBackExactlyTheBytesTheyWereGivenAndShowThemDecoded)
{
    TForm form(nullptr, "Form1");
    TListBox list(&form, "ListBox1");
    TComboBox combo(&form, "ComboBox1");
    // Each control is read from two sides: Items must return the original bytes, the Qt model must
    // hold the decoded text. The static casts are unchecked, so they have to be changed together
    // with the widget class behind either control.
    const std::pair<TItemStrings*, QAbstractItemModel*> controls[] = {
        {list.Items, static_cast<QListView*>(list.Widget())->model()},
        {combo.Items, static_cast<QComboBox*>(combo.Widget())->model()}};
    for (auto [items, model] : controls) {
        for (bool inOneUpdate : {false, true}) {
            SCOPED_TRACE(model->parent()->objectName().toStdString() + (inOneUpdate ? ", in one update" : ""));
            // The second pass reuses the controls; without this the rows of the first pass would
            // still be counted and every index below would be off.
            items->Clear();
            items->Add("Жук");
            if (inOneUpdate)
                items->BeginUpdate();
            // The item for byte n lands at index n + 1, after the one added first.
            for (int byte = 0; byte < 256; ++byte)
                items->Add(std::string(1, char(byte)) + "x");
            items->Add(AllBytes());
            if (inOneUpdate)
                items->EndUpdate();

            // One item from before, 256 for the single bytes and one with all bytes make 258. A
            // wrong count ends the test here, before rows that may not exist are read.
            ASSERT_EQ(model->rowCount(), 258);
            EXPECT_EQ(model->index(0, 0).data().toString(), QStringLiteral(u"Жук"));
            constexpr int kZhe = 0xC6;  // "Ж"
            // 0xC6 is 198, so its item stands in row 199.
            EXPECT_EQ(model->index(1 + kZhe, 0).data().toString(), QStringLiteral(u"Жx"));
            for (int byte = 0; byte < 256; ++byte)
                ASSERT_EQ(items->Strings(1 + byte), std::string(1, char(byte)) + "x") << "byte " << byte;
            EXPECT_EQ(items->Strings(257), AllBytes());
        }
    }
}

TEST(Cp1251, EveryControlsTextGivesBackExactlyItsBytesHoweverLong)
{
    // A QLineEdit takes 32767 characters unless its limit is raised, so 40000 would be cut by an
    // edit left at the default.
    constexpr std::size_t kLongerThanQtsDefaultLimit = 40000;
    TForm form(nullptr, "Form1");
    TEdit edit(&form, "Edit1");
    TComboBox combo(&form, "ComboBox1");
    TLabel label(&form, "Label1");
    TButton button(&form, "Button1");
    TMenuItem item(&form, "Open1");
    TStringGrid grid(&form, "StringGrid1");
    // Gives controls whose setters have different names one shape, so that a single loop can test
    // them all. The functions refer to the local controls and must not outlive them.
    struct Text {
        const char* Control;
        std::function<void(const std::string&)> Set;
        std::function<std::string()> Get;
    };
    const Text texts[] = {
        {"edit", [&](const std::string& t) { edit.SetText(t); }, [&] { return edit.Text(); }},
        {"combo box", [&](const std::string& t) { combo.SetText(t); }, [&] { return combo.Text(); }},
        {"label", [&](const std::string& t) { label.SetCaption(t); }, [&] { return label.Caption(); }},
        {"button", [&](const std::string& t) { button.SetCaption(t); }, [&] { return button.Caption(); }},
        {"menu item", [&](const std::string& t) { item.SetCaption(t); }, [&] { return item.Caption(); }},
        {"form", [&](const std::string& t) { form.SetCaption(t); }, [&] { return form.Caption(); }},
        {"grid cell", [&](const std::string& t) { grid.SetCells(1, 1, t); }, [&] { return grid.Cells(1, 1); }},
    };
    // The Cyrillic letter is one byte in Windows-1251, which makes 40001 bytes; in UTF-8 it would
    // be two.
    const std::string longText = "Ж" + std::string(kLongerThanQtsDefaultLimit, 'x');
    for (const Text& text : texts) {
        SCOPED_TRACE(text.Control);
        text.Set(AllBytes());
        EXPECT_EQ(text.Get(), AllBytes());
        text.Set(longText);
        // Comparing sizes is enough to reveal a cut text, for example 32767 against 40001, and
        // keeps the long text out of the failure message.
        EXPECT_EQ(text.Get().size(), longText.size());
    }
}

TEST(Cp1251, EditRefusesTypedCharactersTheCodePageCannotHold)
{
    TForm form(nullptr, "Form1");
    TEdit edit(&form, "Edit1");
    auto* line = static_cast<QLineEdit*>(edit.Widget());

    Type(line, QStringLiteral("Ж"));
    Type(line, QStringLiteral("中"));
    // A key after the refused one shows that the edit still accepts input and that the refusal
    // dropped that key alone.
    Type(line, QStringLiteral("1"));

    EXPECT_EQ(line->text(), QStringLiteral("Ж1"));
    EXPECT_EQ(edit.Text(), "Ж1");
}

TEST(Cp1251, ComboBoxRefusesTypedCharactersTheCodePageCannotHold)
{
    TForm form(nullptr, "Form1");
    TComboBox combo(&form, "ComboBox1");
    // QComboBox has a line edit only while it is editable and returns null otherwise, so this
    // relies on TComboBox making its widget editable.
    QLineEdit* line = static_cast<QComboBox*>(combo.Widget())->lineEdit();

    Type(line, QStringLiteral("Я"));
    // Both UTF-16 halves arrive in one key press; neither may stay behind in the text.
    Type(line, QStringLiteral("😀"));

    EXPECT_EQ(combo.Text(), "Я");
}

// An editable QComboBox completes from its items by default: after the first letter the line would
// already read "TButton", with the added part selected. The expected "TB" is therefore possible
// only with completion off.
TEST(Cp1251, ComboBoxKeepsWhatIsTypedWithoutCompletingItFromItsList)
{
    TForm form(nullptr, "Form1");
    TComboBox combo(&form, "ComboBox1");
    combo.Items->Add("TButton");
    QLineEdit* line = static_cast<QComboBox*>(combo.Widget())->lineEdit();
    QFocusEvent focusIn(QEvent::FocusIn, Qt::OtherFocusReason);  // a line completes only once it had the focus
    QApplication::sendEvent(line, &focusIn);

    Type(line, QStringLiteral("T"));
    Type(line, QStringLiteral("B"));

    EXPECT_EQ(combo.Text(), "TB");
}
