// The viewer window in a fresh temporary directory that holds an empty
// catalogue, with the scripted presenter answering its dialogs, and helpers
// that act as the user does and read back what the catalogue stored.
#pragma once

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "Lorrim/ViewerWindow.h"
#include "platform/forms/ScriptedPresenter.h"
#include "tests/support/ListItems.h"
#include "tests/support/TempDir.h"

using TTexts = std::vector<std::string>;

// The records of one catalogue table in the current directory, each as the texts of the given fields.
std::vector<TTexts> ReadRecords(const std::string& fileName, const TTexts& fields);

class ViewerFixture : public testing::Test {
protected:
    ViewerFixture();
    ~ViewerFixture() override;

    std::string Fixture(const std::string& name) const;  // a header in data/
    void OpenHeader(const std::string& path);  // File|Open, the dialog confirmed
    void ImportHeader(const std::string& path);  // File|Import, the dialog confirmed
    void Pick(int index);  // a click on an entry of the class list
    void PressImport();

    const std::filesystem::path fixtures_;
    TempDir dir_;
    ScopedCurrentDirectory inDir_;
    TScriptedPresenter script_;
    TForm1* form_ = nullptr;
};
