// Start-up and exit of the experts, each library through its own lifecycle.
// A registry that cannot be read is one report; the IDE runs without experts.
#include "platform/ide/ExpertLoader.h"

#include <ranges>

#include "platform/forms/QtText.h"
#include "platform/ide/ExpertList.h"
#include "platform/registry/ERegistryException.h"

namespace {

QString ExpertLine(TIExpert* expert)
{
    try {
        return QStringLiteral("%1 (%2)").arg(FromCp1251(expert->ExpertName()), FromCp1251(expert->ExpertIdentity()));
    } catch (...) {
        return QStringLiteral("an expert that cannot name itself");
    }
}

}  // namespace

ExpertLoader::~ExpertLoader()
{
    CloseAll();
}

void ExpertLoader::LoadRegistered(HostServices* services)
{
    std::vector<RegisteredExpert> registered;
    try {
        registered = ListRegisteredExperts();
    } catch (const ERegistryException& error) {
        report_(QStringLiteral("The experts cannot be read from the registry: ") + FromCp1251(error.Message()));
        return;
    }
    for (RegisteredExpert& entry : registered) {
        auto& library = libraries_.emplace_back(std::make_unique<ExpertLibrary>(std::move(entry)));
        if (library->Load() && library->Initialise(services))
            report_(library->LoadedMessage());
        else
            report_(library->ErrorString());
    }
}

void ExpertLoader::FinishAll()
{
    for (auto& library : libraries_ | std::views::reverse) {
        if (!library->Finish())
            report_(library->ErrorString());
    }
}

void ExpertLoader::CloseAll()
{
    for (auto& library : libraries_ | std::views::reverse)
        library->Close();
}

QStringList ExpertLoader::GalleryLines() const
{
    QStringList lines;
    for (const auto& library : libraries_) {
        if (library->CurrentState() != ExpertLibrary::State::Running)
            lines += library->ErrorString();
        for (TIExpert* expert : library->Experts())
            lines += library->Name() + QStringLiteral(": ") + ExpertLine(expert);
    }
    return lines;
}
