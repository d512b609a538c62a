// The test host's loading and unloading of the expert library.
#include "tests/Expert/PluginHost.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

namespace {

void Register(TIExpert* expert)
{
    PluginHost::Registered.push_back(expert);
}

void* LoadCopy(const std::filesystem::path& copy)
{
    std::filesystem::copy_file(BRIMVEX_LIBRARY, copy);
    void* library = dlopen(copy.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        throw std::runtime_error(std::string("cannot load the expert: ") + dlerror());
    return library;
}

}  // namespace

std::vector<TIExpert*> PluginHost::Registered;

PluginHost::PluginHost(const std::vector<std::string>& toolsItems)
    : Host(toolsItems), library_(LoadCopy(Folder.Root() / "Brimvex.so"))
{
    Registered.clear();
    initExpert_ = reinterpret_cast<InitExpertFunction>(dlsym(library_, kInitExpertName));
    if (!initExpert_)
        throw std::runtime_error("the expert has no INITEXPERT0016");
    Host.MainWindow = &MainWindow;
}

PluginHost::~PluginHost()
{
    for (TIExpert* expert : Registered)
        expert->DropReference();
    Registered.clear();
    dlclose(library_);
}

bool PluginHost::Initialise(HostServices* services)
{
    return initExpert_(services, Register, &Done);
}
