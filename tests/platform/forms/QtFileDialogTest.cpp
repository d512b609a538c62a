// The real programs' file dialogs, Qt's own, driven on the offscreen platform:
// a chosen name comes back as a Windows-1251 text, the dialog opens where the
// Windows-1251 name given to it points, and a name the code page cannot hold
// is refused with a message before the dialog comes back; nothing of a dialog
// is kept for the next run.
#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/forms/QtText.h"
#include "platform/forms/QtPresenter.h"
#include "platform/text/FileName.h"
#include "tests/support/TempDir.h"
#include "tests/support/Utf8.h"
#include "tests/support/Watchdog.h"

namespace {

constexpr int kPollMilliseconds = 10;

// A step acts on a modal window; it is taken again while that window stays up.
using TModalStep = std::function<void(QWidget*)>;

// Acts on each modal window as it comes up, in order. The presenter's dialogs
// block in loops of their own, so the script looks for them from a timer. A
// step is taken again while its window stays up: a file dialog's own directory
// loading, on a thread of its own, can undo a selection made before it ends.
class TModalScript {
public:
    explicit TModalScript(std::deque<TModalStep> steps) : steps_(std::move(steps)) { PollLater(); }
    bool Done() const { return taken_ == steps_.size(); }

private:
    // The next look is set up before this one acts, so that a step that opens a
    // modal loop of its own is still followed by the next look.
    void PollLater()
    {
        QTimer::singleShot(kPollMilliseconds, &lifetime_, [this] {
            PollLater();
            Poll();
        });
    }

    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (modal != handled_) {
            if (taken_ == steps_.size())
                return;
            handled_ = modal;
            ++taken_;
        }
        steps_[taken_ - 1](modal);
    }

    std::deque<TModalStep> steps_;
    std::size_t taken_ = 0;  // steps begun; the last one is repeated while its window stays up
    QPointer<QWidget> handled_;
    QObject lifetime_;  // the pending look goes with it
};

QString Native(const std::filesystem::path& path)
{
    return QString::fromUtf8(path.string());
}

// Types the file's full name into the dialog's name box, as a user may, and
// confirms once the dialog takes it as the one chosen (selectFile would not
// change the box while it has the focus); the folder it opened in is kept.
TModalStep Choose(const std::filesystem::path& file, QString* shownFolder = nullptr)
{
    return [file, shownFolder](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        auto* nameBox = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!nameBox) {
            ADD_FAILURE() << "a " << modal->metaObject()->className() << " instead of a file dialog with a name box";
            modal->close();
            return;
        }
        if (shownFolder && shownFolder->isEmpty())
            *shownFolder = dialog->directory().absolutePath();
        nameBox->setText(Native(file));
        if (dialog->selectedFiles() == QStringList{Native(file)})
            static_cast<QDialog*>(dialog)->accept();  // its own accept, as the Open button calls it
    };
}

TEST(QtFileDialogs, GiveBackWindows1251NamesAndRefuseWhatTheCodePageCannotHold)
{
    Watchdog watchdog;
    TempDir dir;
    const std::filesystem::path folder = dir.Root() / Utf8(u8"Папка");
    std::filesystem::create_directory(folder);
    dir.Write((folder / Utf8(u8"Классы.h")).string(), "");
    dir.Write((folder / Utf8(u8"中.h")).string(), "");
    const std::string folderName = FromFileSystemName(dir.Root().string()) + "/Папка";

    for (TFileDialogKind kind : {TFileDialogKind::Open, TFileDialogKind::Save}) {
        SCOPED_TRACE(kind == TFileDialogKind::Open ? "open" : "save");
        QString shownFolder;
        QString refusal;
        // Existing files to open, new ones to save: a save over a file would ask first.
        const bool open = kind == TFileDialogKind::Open;
        const std::filesystem::path chosen = folder / Utf8(open ? u8"Классы.h" : u8"Новый.h");
        const std::filesystem::path unheld = folder / Utf8(open ? u8"中.h" : u8"新.h");
        TModalScript script({Choose(unheld, &shownFolder),
                             [&](QWidget* modal) {
                                 auto* box = qobject_cast<QMessageBox*>(modal);
                                 EXPECT_NE(box, nullptr);
                                 if (box) {
                                     refusal = box->text();
                                     box->accept();
                                 } else {
                                     modal->close();
                                 }
                             },
                             Choose(chosen)});
        std::optional<std::string> name = TQtPresenter().ChooseFile(kind, folderName + "/");

        EXPECT_TRUE(script.Done());
        EXPECT_EQ(shownFolder, Native(folder));
        EXPECT_TRUE(refusal.contains(open ? QStringLiteral("?.h: Windows-1251 cannot hold the character U+4E2D")
                                          : QStringLiteral("?.h: Windows-1251 cannot hold the character U+65B0")))
            << refusal.toStdString();
        EXPECT_TRUE(refusal.contains(QStringLiteral("Choose another file"))) << refusal.toStdString();
        ASSERT_TRUE(name.has_value());
        EXPECT_EQ(*name, folderName + (open ? "/Классы.h" : "/Новый.h"));
    }
}

// Qt's save dialog asks before it replaces a file; No takes the user back to the dialog.
TEST(QtFileDialogs, TheSaveDialogAsksBeforeReplacingAnExistingFile)
{
    Watchdog watchdog;
    TempDir dir;
    const std::string existing = dir.Write("Unit1.cpp", "kept");
    std::vector<QString> questions;
    auto acceptLater = [&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) {
            ADD_FAILURE() << "a " << modal->metaObject()->className() << " instead of the save dialog";
            return true;
        }
        if (dialog->selectedFiles() != QStringList{Native(existing)})
            return false;  // still reading its folder
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);  // the question comes up inside it
        return true;
    };
    auto answer = [&](QMessageBox::StandardButton button) {
        return [&questions, button](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box) {
                ADD_FAILURE() << "no question before replacing, a " << modal->metaObject()->className();
                return true;
            }
            questions.push_back(box->text());
            box->button(button)->click();
            return true;
        };
    };
    TModalScript script({acceptLater, answer(QMessageBox::No), acceptLater, answer(QMessageBox::Yes)});

    std::optional<std::string> name = TQtPresenter().ChooseFile(TFileDialogKind::Save, FromFileSystemName(existing));

    EXPECT_TRUE(script.Done());
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_TRUE(questions[0].contains(QStringLiteral("Unit1.cpp"))) << questions[0].toStdString();
    ASSERT_TRUE(name.has_value());
    EXPECT_EQ(*name, FromFileSystemName(existing));
}

// Qt keeps a dialog's history and last folder in its user settings unless they go nowhere.
TEST(QtFileDialogs, LeaveNothingForTheNextRun)
{
    Watchdog watchdog;
    TempDir dir;
    const std::string file = dir.Write("Unit1.h", "");
    TModalScript script({Choose(file)});
    ASSERT_TRUE(TQtPresenter().ChooseFile(TFileDialogKind::Open, FromFileSystemName(dir.Root().string()) + "/"));

    QSettings settings(QSettings::UserScope, QStringLiteral("QtProject"));
    EXPECT_TRUE(settings.childGroups().isEmpty()) << settings.fileName().toStdString();
    EXPECT_FALSE(std::filesystem::exists(settings.fileName().toStdString())) << settings.fileName().toStdString();
}

}  // namespace
