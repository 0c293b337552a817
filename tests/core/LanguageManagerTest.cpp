/*
 * Checks how texts are looked up in one JSON table per language, and what remains when a table is
 * broken or absent. The fixture writes the tables into a temporary folder that serves the driver
 * as its assets, and helioIn() switches the language and reads one text back. Problems come out as
 * errors, which takeErrors() hands over.
 */
#include "Core/LanguageManager.h"
#include "support/Driver.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

using namespace std::string_literals;
using namespace support;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class LanguageManagerTest : public testing::Test {
protected:
    LanguageManagerTest() {
        create_directory(folder.path / "LocalizationStrings");
        // "number" holds an integer, which gives the tests a key that exists but has no text.
        write("en", R"({"hello": "Hello", "number": 7})");
    }

    void write(const std::string& code, const std::string& content) {
        ASSERT_TRUE(engine::replaceFile(folder.path / "LocalizationStrings" / (code + ".json"), content));
    }

    std::string helloIn(const std::string& code) {
        driver.setSystemLanguage(code);
        // The new system language has to be set before update(), which is what makes the manager
        // look at it.
        LanguageManager::getInstance().update();
        return text("hello");
    }

    // Declared before the driver, which takes its path, and therefore also destroyed after it.
    TemporaryFolder folder;
    Driver driver{{.dataFolder = folder.path, .assets = folder.path}};
};

TEST_F(LanguageManagerTest, FollowsTheSystemLanguageAndIgnoresStrayBytesAfterTheTable) {
    // The s suffix keeps the zero byte in the string; as a plain literal the content would end in
    // front of it.
    write("ru", R"({"hello": "Привет"} x)" + "\0\xff"s);
    write("de", R"({"hello": "Hallo"})");
    EXPECT_EQ(helloIn("ru"), "Привет");
    // A de.json exists, yet English is expected: a table in the folder is not enough to make its
    // language available.
    EXPECT_EQ(helloIn("de"), "Hello");
}

TEST_F(LanguageManagerTest, AKeyWithoutATextIsEmptyAndReported) {
    EXPECT_EQ(text("absent"), "");
    EXPECT_EQ(text("number"), "");
    EXPECT_THAT(driver.takeErrors(), ElementsAre(HasSubstr("absent"), HasSubstr("number")));
}

TEST_F(LanguageManagerTest, ABrokenTableIsReportedAndLeavesTheEarlierTexts) {
    EXPECT_EQ(text("hello"), "Hello");
    // The last table nests a million levels deep, which could exhaust the stack of a parser that
    // recurses for each level.
    for (const std::string& broken :
         {""s, R"({"hello": "Salut")"s, "[{}"s, std::string(1'000'000, '[') + "}"}) {
        write("fr", broken);
        EXPECT_EQ(helloIn("fr"), "Hello");
        EXPECT_THAT(driver.takeErrors(), ElementsAre(HasSubstr("LocalizationStrings/fr.json")));
    }
}

TEST_F(LanguageManagerTest, WithoutAnyTableTheGameGoesOnWithEmptyTexts) {
    driver.setSystemLanguage("it");
    EXPECT_EQ(text("hello"), "");
    EXPECT_THAT(driver.takeErrors(), Contains(HasSubstr("it.json")));
}

} // namespace
