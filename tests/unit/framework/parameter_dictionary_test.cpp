// Parameter dictionaries: typed reads of dynamically typed values, and the JSON text form.

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "framework/parameter_json.h"
#include "framework_fixture.h"

namespace {

// Stores values of several kinds in a dictionary and reads them back through typed getters, then
// parses JSON text into the same kind of dictionary. A getter asked for a kind the value cannot
// give returns nullopt or null. The record types form a base and derived pair for the shared
// pointer reads.
struct Record {
    virtual ~Record() = default;
    int id = 7;
};
struct DerivedRecord : Record {};

TEST(ParameterDictionary, GettersReadOnlyTheKindTheyAskFor) {
    auto nested = ParameterDictionary::New();
    auto record = std::make_shared<DerivedRecord>();
    auto parameters = ParameterDictionary::New();
    parameters->Set("text", "hello");
    parameters->Set("yes", "True");
    parameters->Set("no", "false");
    parameters->Set("depth", 12.5f);
    parameters->Set("number", 3.0);
    parameters->Set("class", ControllerClass::Of<Testing::PageA>());
    parameters->Set("nested", nested);
    // The conversion fixes the stored type as Record. The object is a DerivedRecord, yet a read as
    // DerivedRecord gives null.
    parameters->Set("record", std::shared_ptr<const Record>(record));

    EXPECT_EQ(parameters->GetString("text"), "hello");
    EXPECT_EQ(parameters->GetString("depth"), std::nullopt);
    // Text can be read as a bool: "True" counts despite its capital, while "hello" gives nullopt
    // and not false.
    EXPECT_EQ(parameters->GetBool("yes"), true);
    EXPECT_EQ(parameters->GetBool("no"), false);
    EXPECT_EQ(parameters->GetBool("text"), std::nullopt);
    EXPECT_EQ(parameters->GetFloat("depth"), 12.5f);
    EXPECT_EQ(parameters->GetFloat("number"), 3.0f);
    EXPECT_EQ(parameters->GetClass("class"), ControllerClass::Of<Testing::PageA>());
    EXPECT_EQ(parameters->GetDictionary("nested"), nested) << "the same object, not a copy";
    EXPECT_EQ(parameters->GetDictionary("text"), nullptr);
    EXPECT_EQ(parameters->GetShared<Record>("record").get(), record.get());
    EXPECT_EQ(parameters->GetShared<DerivedRecord>("record"), nullptr)
        << "read back as the type it was stored as";
    EXPECT_EQ(parameters->GetString("missing"), std::nullopt);
    EXPECT_TRUE(parameters->Remove("text"));
    EXPECT_FALSE(parameters->Contains("text"));
}

TEST(ParameterDictionary, JsonTextGivesADictionaryOnlyForAnObject) {
    // One case below logs a warning on purpose; the capture still sees it.
    Engine::Log::SetStderrEnabled(false);
    struct Case {
        const char* text;
        bool dictionary;
        bool warned;
    };
    // Valid JSON that is not an object, such as 42, gives null silently; text that cannot be
    // parsed gives null and a warning.
    for (const Case& c :
         {Case{"", false, false}, Case{"[1, 2]", false, false}, Case{"42", false, false},
          Case{"{not json", false, true}, Case{"{}", true, false}}) {
        SCOPED_TRACE(c.text);
        Engine::LogCapture log;
        const Parameters parsed = ParseParameterJson(c.text);
        EXPECT_EQ(parsed != nullptr, c.dictionary);
        EXPECT_EQ(log.Contains(Engine::LogLevel::Warning, "controller parameters"), c.warned);
    }

    const Parameters parsed = ParseParameterJson(
        R"({"ControllerName": "Splash", "count": 2, "on": true, "none": null,
            "list": [1, "a"], "ControllerParameter": {"IsHome": "true"}})");
    ASSERT_NE(parsed, nullptr);
    EXPECT_EQ(parsed->GetString("ControllerName"), "Splash");
    EXPECT_EQ(parsed->GetFloat("count"), 2.0f);
    EXPECT_EQ(parsed->GetBool("on"), true);
    // A JSON null leaves no entry behind, so the key counts as missing.
    EXPECT_FALSE(parsed->Contains("none"));
    // get_if gives null for a null pointer as well as for another kind, so a missing list fails
    // the assertion below instead of being dereferenced.
    const auto* list = std::get_if<std::shared_ptr<ParameterList>>(parsed->Find("list"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ((*list)->items.size(), 2u);
    const Parameters nested = parsed->GetDictionary("ControllerParameter");
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->GetBool("IsHome"), true);
}

}  // namespace
