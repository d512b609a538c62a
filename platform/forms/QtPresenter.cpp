// Blocking user interaction over Qt: message boxes, file dialogs and the
// modal loop, as the real programs show them.
#include "platform/forms/QtPresenter.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

#include "platform/forms/Application.h"
#include "platform/forms/MessageTranslation.h"
#include "platform/forms/QtText.h"
#include "platform/forms/Form.h"
#include "platform/text/Exception.h"
#include "platform/text/FileName.h"
#include "platform/text/Terminal.h"

namespace {

constexpr const char* kChooseAnother = ". Choose another file.";

// The button pressed; without a QApplication the text goes to standard error
// and the answer is the one given for that.
QMessageBox::StandardButton ExecBox(QMessageBox::Icon icon, const std::string& text, const std::string& caption,
                                    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton withoutWindows)
{
    if (!QApplication::instance()) {
        WriteToTerminal(stderr, caption + ": " + text);
        return withoutWindows;
    }
    QMessageBox box(icon, FromCp1251(caption), FromCp1251(text), buttons);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setTextFormat(Qt::PlainText);  // messages quote names and paths, which may look like markup
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

void TQtPresenter::ShowBox(const std::string& text, const std::string& caption, TBoxIcon icon)
{
    ExecBox(icon == TBoxIcon::Stop ? QMessageBox::Critical : QMessageBox::NoIcon, text, caption, QMessageBox::Ok,
            QMessageBox::Ok);
}

bool TQtPresenter::AskYesNo(const std::string& text, const std::string& caption)
{
    return ExecBox(QMessageBox::NoIcon, text, caption, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

// The system names files in Windows-1251: a chosen file whose name the code
// page cannot hold is refused, and the dialog comes back where it was.
std::optional<std::string> TQtPresenter::ChooseFile(TFileDialogKind kind, const std::string& fileName)
{
    QString initial = FromCp1251(fileName);
    for (;;) {
        QString chosen = kind == TFileDialogKind::Open ? QFileDialog::getOpenFileName(nullptr, QString(), initial)
                                                       : QFileDialog::getSaveFileName(nullptr, QString(), initial);
        if (chosen.isEmpty())
            return std::nullopt;
        try {
            return FromFileSystemName(chosen.toUtf8().toStdString());
        } catch (const Exception& refusal) {
            ShowBox(TranslatedMessage(refusal.Message() + kChooseAnother), Application->Title(), TBoxIcon::Stop);
        }
        initial = chosen;
    }
}

int TQtPresenter::ShowModal(TForm& form)
{
    return form.RunModalLoop();
}
