// Keys and string values through TRegistry: the file a first write makes,
// values beside and over each other, the default value, names compared without
// case, and bytes of every awkward kind read back exactly.
#include "tests/platform/registry/RegistryFixture.h"

#include "platform/registry/RegStore.h"

#include <vector>

namespace {

constexpr const char* kExperts = "Software\\Borland\\C++Builder\\1.0\\Experts";

class platform_registry_Values : public RegistryFixture {};

TEST_F(platform_registry_Values, FirstWriteMakesTheFileWhetherMissingOrEmpty)
{
    const std::string expected = Crlf(
        "REGEDIT4\n\n"
        "[HKEY_CURRENT_USER\\Software\\Borland\\C++Builder\\1.0\\Experts]\n"
        "\"Brimvex\"=\"C:\\\\Experts\\\\Brimvex.dll\"\n\n");
    WriteValue(kExperts, "Brimvex", "C:\\Experts\\Brimvex.dll");
    EXPECT_EQ(FileText(), expected);

    PutFile("");
    WriteValue(kExperts, "Brimvex", "C:\\Experts\\Brimvex.dll");
    EXPECT_EQ(FileText(), expected);
    EXPECT_EQ(ReadValue(kExperts, "Brimvex"), "C:\\Experts\\Brimvex.dll");
}

// The lock that serialises the writers is gone once they are.
TEST_F(platform_registry_Values, AWriteLeavesNothingButTheRegistryFileBehind)
{
    WriteValue(kExperts, "Brimvex", "/opt/Brimvex.so");
    WriteValue(kExperts, "Brimvex", "/opt/Brimvex.so");  // no change: no replacement
    WriteValue(kExperts, "Other", "/opt/Other.so");
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(Folder()))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"HKEY_CURRENT_USER.reg"});
}

TEST_F(platform_registry_Values, ValuesStandBesideAndReplaceEachOther)
{
    WriteValue(kExperts, "First", "one");
    WriteValue(kExperts, "Second", "two");
    WriteValue(kExperts, "First", "replaced");
    WriteValue(kExperts, "", "default");

    EXPECT_EQ(FileText(), Crlf("REGEDIT4\n\n"
                               "[HKEY_CURRENT_USER\\Software\\Borland\\C++Builder\\1.0\\Experts]\n"
                               "\"First\"=\"replaced\"\n"
                               "\"Second\"=\"two\"\n"
                               "@=\"default\"\n\n"));
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(kExperts, false));
    TStringList names;
    names.Add("left over");
    registry.GetValueNames(names);
    ASSERT_EQ(names.Count(), 3);
    EXPECT_EQ(names.Strings(0), "First");
    EXPECT_EQ(names.Strings(1), "Second");
    EXPECT_EQ(names.Strings(2), "");
    EXPECT_TRUE(registry.ValueExists(""));
    EXPECT_EQ(registry.ReadString(""), "default");
    EXPECT_FALSE(registry.ValueExists("Third"));
    EXPECT_EQ(registry.ReadString("Third"), "");
}

TEST_F(platform_registry_Values, EmptyDataIsAValue)
{
    WriteValue(kExperts, "", "");
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(kExperts, false));
    EXPECT_TRUE(registry.ValueExists(""));
    EXPECT_EQ(registry.ReadString(""), "");
    EXPECT_NE(FileText().find(Crlf("@=\"\"\n")), std::string::npos);
}

TEST_F(platform_registry_Values, NamesAndDataOfAnyBytesReadBackExactly)
{
    std::string everyByte;
    for (int c = 0; c < 256; ++c)
        everyByte += static_cast<char>(c);
    const std::vector<std::string> texts = {
        "Мастер компонентов",  // Windows-1251 letters
        "say \"hi\"",  // quotes
        "C:\\dir\\",  // backslashes, one at the end
        "two\nlines",  // line feed
        "\r\n",  // nothing but a line end
        std::string("a\0b", 3),  // a zero byte
        std::string(1, '\0'),
        "ends with \\",
        everyByte,
    };
    for (std::size_t i = 0; i < texts.size(); ++i) {
        WriteValue(kExperts, texts[i], texts[texts.size() - 1 - i]);
        WriteValue(kExperts, "data " + std::to_string(i), texts[i]);
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(ReadValue(kExperts, texts[i]), texts[texts.size() - 1 - i]) << i;
        EXPECT_EQ(ReadValue(kExperts, "data " + std::to_string(i)), texts[i]) << i;
    }
}

TEST_F(platform_registry_Values, DataThatNoQuotedTextHoldsIsWrittenAsReadableHex)
{
    WriteValue(kExperts, "Lines", "a\nb");
    EXPECT_NE(FileText().find(Crlf("\"Lines\"=hex(1):61,0a,62,00\n")), std::string::npos);

    const std::string longData = std::string(40, 'x') + "\n" + std::string(40, 'y');
    WriteValue(kExperts, "Long", longData);
    const std::string text = FileText();
    EXPECT_NE(text.find(Crlf("78,78,\\\n  78,")), std::string::npos) << text;
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        EXPECT_LE(end - start, 80U) << text.substr(start, end - start);
    EXPECT_EQ(ReadValue(kExperts, "Long"), longData);
}

TEST_F(platform_registry_Values, KeyNamesIgnoreLetterCaseCyrillicIncluded)
{
    WriteValue("Software\\Тест Ёлка Я", "Value Я", "1");
    EXPECT_EQ(ReadValue("SOFTWARE\\тЕСТ ёЛКА я", "Value я"), "1");
    WriteValue("software\\ТЕСТ ЁЛКА я", "VALUE я", "2");
    EXPECT_EQ(ReadValue("Software\\Тест Ёлка Я", "value Я"), "2");
    EXPECT_EQ(FileText().find("ТЕСТ"), std::string::npos) << "the key was written twice";
}

TEST_F(platform_registry_Values, OpenKeyWithoutCreateFindsOnlyKeysThatExist)
{
    TRegistry registry;
    EXPECT_FALSE(registry.OpenKey("Software\\Missing", false));
    EXPECT_FALSE(std::filesystem::exists(File()));

    WriteValue("Software\\Borland\\Deep", "v", "1");
    EXPECT_TRUE(registry.OpenKey("Software\\Borland", false)) << "a key holding only subkeys exists";
    EXPECT_EQ(registry.CurrentPath(), "Software\\Borland");
    EXPECT_FALSE(registry.OpenKey("Missing", false));
    EXPECT_EQ(registry.CurrentPath(), "Software\\Borland") << "a failed open keeps the open key";
    ASSERT_TRUE(registry.OpenKey("Deep", false)) << "relative to the open key";
    EXPECT_EQ(registry.ReadString("v"), "1");
    ASSERT_TRUE(registry.OpenKey("\\Software", false)) << "from the root";
    EXPECT_EQ(registry.CurrentPath(), "Software");
}

TEST_F(platform_registry_Values, BadKeyNamesAreRefused)
{
    for (const char* key : {"Software\\\\Twice", "\\\\Software", "Line\nBreak", "Software\\\\"}) {
        TRegistry registry;
        EXPECT_THROW(registry.OpenKey(key, true), ERegistryException) << key;
    }
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(platform_registry_Values, ValuesOfOtherTypesAreKeptAndNotReadAsStrings)
{
    PutFile(
        Crlf("REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Types]\n"
             "\"Number\"=dword:0000002a\n"
             "\"Expand\"=hex(2):25,50,41,54,48,25,00\n"
             "\"Binary\"=hex:01,02\n\n"));
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey("Software\\Types", false));
    EXPECT_EQ(registry.ReadString("Expand"), "%PATH%");
    EXPECT_TRUE(registry.ValueExists("Number"));
    try {
        registry.ReadString("Number");
        FAIL() << "a number was read as a string";
    } catch (const ERegistryException& error) {
        EXPECT_EQ(error.Message(), "Invalid data type for 'Number'");
    }
    EXPECT_THROW(registry.ReadString("Binary"), ERegistryException);
}

TEST_F(platform_registry_Values, AKeyIsReadWholeInTheFilesOrderWithWhatIsNoString)
{
    PutFile(
        Crlf("REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\A]\n\"Second\"=\"2\"\n\"Odd\"=dword:00000001\n"
             "@=\"default\"\n\"Zero\"=hex(1):41,00,42,00\n\n[HKEY_CURRENT_USER\\Software\\B]\n\"Second\"=\"B's\"\n"));
    TRegistry registry;
    const auto values = registry.ReadStringValues("Software\\A");
    ASSERT_TRUE(values.has_value());
    ASSERT_EQ(values->size(), 4u);
    const std::string data[] = {"2", "", "default", std::string("A\0B", 3)};
    const std::string errors[] = {"", "Invalid data type for 'Odd'", "", ""};
    const std::string names[] = {"Second", "Odd", "", "Zero"};
    for (std::size_t i = 0; i < values->size(); ++i) {
        EXPECT_EQ((*values)[i].Name, names[i]);
        EXPECT_EQ((*values)[i].Data, data[i]);
        EXPECT_EQ((*values)[i].Error, errors[i]);
    }
    EXPECT_FALSE(registry.ReadStringValues("Software\\Missing").has_value());
    EXPECT_EQ(registry.ReadStringValues("Software")->size(), 0u) << "a key that holds only keys";
}

TEST_F(platform_registry_Values, TheFolderFollowsTheConfigurationDirectoryRules)
{
    const char* home = std::getenv("HOME");
    const std::optional<std::string> previousHome = home ? std::optional<std::string>(home) : std::nullopt;
    ::setenv("HOME", dir_.Path("home").c_str(), 1);
    EXPECT_EQ(RegistryFolder(), dir_.Root() / "component-suite");
    ::setenv("XDG_CONFIG_HOME", "relative/config", 1);
    EXPECT_EQ(RegistryFolder(), dir_.Root() / "home" / ".config" / "component-suite") << "a relative path is ignored";
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(RegistryFolder(), dir_.Root() / "home" / ".config" / "component-suite");
    if (previousHome)
        ::setenv("HOME", previousHome->c_str(), 1);
    else
        ::unsetenv("HOME");
}

}  // namespace
