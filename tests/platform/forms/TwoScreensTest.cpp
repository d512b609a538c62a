// Forms on a desktop of two screens (Qt's offscreen platform, configured from
// data/TwoScreens.json): a centred dialog is centred on the screen of the window
// it was shown from, not on the primary screen.
#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/forms/Application.h"
#include "platform/forms/Button.h"
#include "platform/forms/Form.h"

namespace {

constexpr int kFrameAllowance = 8;  // the window system's frame is not known before the first showing

}  // namespace

TEST(TwoScreens, ACentredDialogIsCentredOnTheScreenOfTheWindowItWasShownFrom)
{
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    QScreen* right = QGuiApplication::screens()[1];
    QWidget host;
    host.setGeometry(right->geometry().adjusted(100, 100, -100, -100));
    host.show();
    ASSERT_EQ(host.screen(), right);
    Application->SetHandle(&host);
    TForm dialog(nullptr, "PagesDlg");
    Application->SetHandle(nullptr);
    dialog.SetBounds(0, 0, 445, 335);
    dialog.SetPosition(poScreenCenter);
    auto* cancel = new TButton(&dialog, "CancelBtn");
    cancel->SetModalResult(mrCancel);
    QPoint centre;
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            centre = dialog.Widget()->geometry().center();
            cancel->Click();
        },
        Qt::QueuedConnection);

    EXPECT_EQ(dialog.ShowModal(), mrCancel);
    EXPECT_LE((centre - right->availableGeometry().center()).manhattanLength(), kFrameAllowance);
}

TEST(TwoScreens, AWindowDesignedOnTheRightScreenIsKeptWholeThere)
{
    QScreen* right = QGuiApplication::screens()[1];
    const QRect available = right->availableGeometry();
    TForm viewer(nullptr, "Form1");
    viewer.SetBounds(available.right() - 300, available.top() + 140, 608, 407);
    viewer.Show();
    QApplication::processEvents();
    EXPECT_TRUE(available.contains(viewer.Widget()->frameGeometry()));
    viewer.Close();
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=data/TwoScreens.json");
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
