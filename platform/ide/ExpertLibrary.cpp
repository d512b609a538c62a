// Loading an expert library with dlopen and calling its entry. Every call into
// the library's code catches whatever it throws: an expert's fault is reported
// against that expert and never ends the IDE.
#include "platform/ide/ExpertLibrary.h"

#include <dlfcn.h>
#include <fcntl.h>

#include <exception>
#include <optional>
#include <utility>

#include "platform/forms/QtText.h"
#include "platform/ide/StandardError.h"
#include "platform/registry/RegSyntax.h"
#include "platform/text/FileName.h"
#include "platform/text/OpenFile.h"
#include "platform/text/SystemError.h"

ExpertLibrary* ExpertLibrary::initialising_ = nullptr;

namespace {

// A name without a slash is a file in the current directory, as the registry
// means it, never a name for dlopen to search the system's library paths for.
std::string LibraryPath(const std::string& library)
{
    return library.find('/') == std::string::npos ? "./" + library : library;
}

// Refuses what is not a regular file before dlopen opens it, which would block
// on a FIFO. Gives the reason, or the empty text when the file will do.
QString RegularFileProblem(const std::string& path)
{
    const TOpenedFile file = OpenRegularFile(path, O_RDONLY);
    return file.IsOpen() ? QString() : QString::fromUtf8(file.Failure());
}

QString Quoted(const QString& text)
{
    return u'"' + text + u'"';
}

// A registry text as a message shows it: a zero byte in it as \0, where it
// would otherwise end the line on the standard error.
QString Shown(const std::string& text)
{
    return FromCp1251(text).replace(QChar(u'\0'), QStringLiteral("\\0"));
}

QString CurrentExceptionText()
{
    try {
        throw;
    } catch (const std::exception& error) {
        return FromCp1251(error.what());
    } catch (...) {
        return QStringLiteral("an exception of unknown type");
    }
}

}  // namespace

ExpertLibrary::ExpertLibrary(RegisteredExpert entry) : entry_(std::move(entry)) {}

ExpertLibrary::~ExpertLibrary()
{
    Close();
}

QString ExpertLibrary::Name() const
{
    return Shown(ShownInMessage(entry_.Name));  // a file name is shown whole, a value's name by its start
}

QString ExpertLibrary::LibraryText() const
{
    return Quoted(Shown(entry_.Library));
}

QString ExpertLibrary::LoadedMessage() const
{
    return QStringLiteral("Expert %1 loaded from %2").arg(Quoted(Name()), LibraryText());
}

bool ExpertLibrary::ReportError(const QString& reason)
{
    error_ = QStringLiteral("Expert %1: %2").arg(Quoted(Name()), reason);
    state_ = State::Failed;
    return false;
}

bool ExpertLibrary::Load()
{
    if (!entry_.Error.empty())
        return ReportError(QStringLiteral("the registry value cannot be read: ") + FromCp1251(entry_.Error));
    if (entry_.Library.empty())
        return ReportError(QStringLiteral("the registry value names no library"));
    // The system's calls would take the name only up to the zero, another file.
    if (entry_.Library.find('\0') != std::string::npos)
        return ReportError(QStringLiteral("the library name %1 holds a zero byte").arg(LibraryText()));
    const std::string path = LibraryPath(entry_.Library);
    if (const QString problem = RegularFileProblem(path); !problem.isEmpty())
        return ReportError(QStringLiteral("cannot load %1: %2").arg(LibraryText(), problem));
    handle_ = ::dlopen(ToFileSystemName(path).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_)
        return ReportError(
            QStringLiteral("cannot load %1: %2").arg(LibraryText(), QString::fromLocal8Bit(InCLocale(::dlerror))));
    init_ = reinterpret_cast<InitExpertFunction>(::dlsym(handle_, kInitExpertName));
    if (!init_) {
        Close();  // none of its code has been asked for anything
        return ReportError(QStringLiteral("%1 has no entry %2").arg(LibraryText(), QLatin1StringView(kInitExpertName)));
    }
    state_ = State::Loaded;
    return true;
}

bool ExpertLibrary::Initialise(HostServices* services)
{
    const QString entry = QStringLiteral("%1 of %2").arg(QLatin1StringView(kInitExpertName), LibraryText());
    // Before the expert's code runs, so that one that ends the IDE is known by it.
    WriteStandardErrorLine(QStringLiteral("ide calls %1 for the expert %2").arg(entry, Quoted(Name())));
    initialising_ = this;
    ExpertDoneProcedure done = nullptr;
    bool ok = false;
    std::optional<QString> thrown;
    try {
        ok = init_(services, &ExpertLibrary::RegisterExpert, &done);
    } catch (...) {
        thrown = CurrentExceptionText();
    }
    initialising_ = nullptr;
    if (thrown)
        return ReportError(QStringLiteral("%1 threw: %2").arg(entry, *thrown));
    if (!ok)
        return ReportError(QStringLiteral("%1 gave false").arg(entry));
    done_ = done;
    state_ = State::Running;
    return true;
}

void ExpertLibrary::RegisterExpert(TIExpert* expert)
{
    if (initialising_ && expert)
        initialising_->experts_.push_back(expert);
}

bool ExpertLibrary::Finish()
{
    bool clean = true;
    if (state_ == State::Running)
        state_ = State::Finished;
    try {
        if (done_)
            std::exchange(done_, nullptr)();
    } catch (...) {
        clean = ReportError(QStringLiteral("its done procedure threw: ") + CurrentExceptionText());
    }
    for (TIExpert* expert : std::exchange(experts_, {})) {
        try {
            expert->DropReference();
        } catch (...) {
            clean = ReportError(QStringLiteral("dropping its expert threw: ") + CurrentExceptionText());
        }
    }
    return clean;
}

void ExpertLibrary::Close()
{
    if (handle_)
        ::dlclose(std::exchange(handle_, nullptr));
    init_ = nullptr;
    done_ = nullptr;
}
