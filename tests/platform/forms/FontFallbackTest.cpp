// The forms' font on a desktop without DejaVu's condensed face (its fonts as
// fontconfig gives them, less that face): where the desktop's sans leaves a
// label too little room, Liberation Sans is the narrower face taken.
#include <QApplication>
#include <QFontInfo>
#include <QWidget>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/forms/Edit.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"

namespace {

TEST(FormFont, WithoutTheCondensedFaceLiberationSansGivesACrowdedLabelItsRoom)
{
    TForm form(nullptr, "Form1");
    auto* label = new TLabel(&form, "Label2");
    label->SetCaption("Расположение DLL:");
    Place(label, {8, 48, 101, 13});
    Place(new TEdit(&form, "Edit2"), {120, 40, 209, 21});
    ASSERT_GT(label->Width(), 120 - 8) << "the desktop's own face leaves the label room: nothing to choose";

    form.DoCreate();

    EXPECT_EQ(QFontInfo(label->Widget()->font()).family().toStdString(), "Liberation Sans");
    EXPECT_LE(label->Width(), 102);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // fontconfig takes a relative name from its own folder, not the test's
    qputenv("FONTCONFIG_FILE", std::filesystem::absolute("data/NoCondensedFace.conf").string().c_str());
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
