// Module tabs over QTabWidget. A tab is known by its file's absolute, normal
// path, so "./a.cpp" and "a.cpp" bring the same tab forward.
#include "platform/ide/ModuleTabs.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <filesystem>

#include "platform/forms/QtText.h"
#include "platform/ide/ModuleText.h"
#include "platform/text/FileName.h"

namespace {

constexpr const char* kModuleKey = "modulePath";

// The same file under any of its spellings; made before the file is read, so it
// does not need the file to exist.
QString ModuleKey(const std::string& fileName)
{
    std::error_code ignored;
    const std::filesystem::path path = std::filesystem::weakly_canonical(ToFileSystemName(fileName), ignored);
    return QString::fromUtf8(path.native());
}

// A tab's label marks its accelerator with "&"; "&&" shows one "&".
QString TabLabel(const std::string& fileName)
{
    const std::string::size_type slash = fileName.find_last_of('/');
    return FromCp1251(slash == std::string::npos ? fileName : fileName.substr(slash + 1))
        .replace(u'&', QStringLiteral("&&"));
}

}  // namespace

ModuleTabs::ModuleTabs(QWidget* parent) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("Modules"));
    setTabsClosable(true);
    setDocumentMode(true);
    connect(this, &QTabWidget::tabCloseRequested, this, [this](int index) { delete widget(index); });
}

void ModuleTabs::OpenModule(const std::string& fileName)
{
    const QString key = ModuleKey(fileName);
    const QString text = ReadModuleText(fileName);
    if (const int open = FindModule(key); open >= 0) {
        Module(open)->setPlainText(text);  // the wizard may have written the file anew
        setCurrentIndex(open);
        return;
    }
    auto* editor = new QPlainTextEdit(text);
    editor->setReadOnly(true);
    editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    editor->setProperty(kModuleKey, key);
    editor->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    const int index = addTab(editor, TabLabel(fileName));
    setTabToolTip(index, key);
    setCurrentIndex(index);
}

void ModuleTabs::CloseCurrentModule()
{
    delete currentWidget();
}

QPlainTextEdit* ModuleTabs::Module(int index) const
{
    return static_cast<QPlainTextEdit*>(widget(index));
}

QString ModuleTabs::CurrentModuleName() const
{
    return currentIndex() < 0 ? QString() : tabText(currentIndex()).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

int ModuleTabs::FindModule(const QString& key) const
{
    for (int i = 0; i < count(); ++i)
        if (widget(i)->property(kModuleKey).toString() == key)
            return i;
    return -1;
}
