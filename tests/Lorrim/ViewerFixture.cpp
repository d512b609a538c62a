// The viewer window under test, driven through its own controls, and the
// catalogue read back from the .dbf files.
#include "tests/Lorrim/ViewerFixture.h"

#include <QListView>

#include "catalogue/CatalogueTables.h"
#include "platform/db/Table.h"

std::vector<TTexts> ReadRecords(const std::string& fileName, const TTexts& fields)
{
    TTable table;
    table.DatabaseName = ".";
    table.TableName = fileName;
    table.Open();
    std::vector<TTexts> records;
    for (table.First(); !table.Eof(); table.Next()) {
        TTexts record;
        for (const std::string& field : fields)
            record.push_back(table.FieldByName(field)->AsString());
        records.push_back(record);
    }
    return records;
}

ViewerFixture::ViewerFixture() : fixtures_(std::filesystem::current_path() / "data"), inDir_(dir_.Root())
{
    CreateCatalogueTables(".");
    form_ = NewForm<TForm1>(nullptr);
}

ViewerFixture::~ViewerFixture()
{
    delete form_;
}

std::string ViewerFixture::Fixture(const std::string& name) const
{
    return (fixtures_ / name).string();
}

void ViewerFixture::OpenHeader(const std::string& path)
{
    script_.AnswerFile(path);
    form_->Open1->Click();
}

void ViewerFixture::ImportHeader(const std::string& path)
{
    script_.AnswerFile(path);
    form_->Import1->Click();
}

void ViewerFixture::Pick(int index)
{
    auto* classes = static_cast<QListView*>(form_->ListBox1->Widget());
    classes->setCurrentIndex(classes->model()->index(index, 0));
}

void ViewerFixture::PressImport()
{
    form_->Button1->Click();
}
