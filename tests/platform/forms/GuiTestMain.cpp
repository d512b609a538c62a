// The main of every test that drives forms: one QApplication for the whole
// run, on the offscreen platform unless told otherwise (test discovery runs
// the binary without the test's environment), with Qt's settings kept nowhere
// as in the programs, then the GoogleTest cases.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/forms/QtStart.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    KeepNoQtSettings();
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
