// The font resources, and one table for each language, merged from the files of its folder below texts/.

#include <fmt/format.h>

#include <map>

#include "engine/ui/text/ShapedText.h"
#include "tools/content/JobContext.h"
#include "tools/content/Step.h"

namespace builder {
namespace {

using engine::Value;
using Table = std::map<std::string, Value>;

constexpr const char* kFontsFile = "fonts.yaml";
constexpr const char* kLanguagesFile = "texts/languages.yaml";

void BuildFonts(JobContext& context) {
    const Value source = context.ReadYaml(kFontsFile);
    source.AllowKeys({"packaged", "fonts"});
    // The pair is taken by value because the source is const and the list grows here. The packaged
    // families go last: [A] with packaged [P, Q] becomes [A, P, Q].
    for (auto [name, families] : source.At("fonts").Members()) {
        for (const Value& family : source.At("packaged").Items()) families.Items().push_back(family);
        context.Write("Fonts/" + name + ".json", families.ToJson());
    }
}

// Merges all files of one language. The map sorts by key, so the result does not depend on which
// file holds a text.
Table ReadTable(JobContext& context, const std::string& language) {
    Table table;
    for (const std::string& file : context.List("texts/" + language, ".yaml")) {
        const Value texts = context.ReadYaml(file);
        for (const auto& [key, text] : texts.Members()) {
            const auto [earlier, isNew] = table.emplace(key, text);
            // A failed emplace leaves the earlier text in place, so the error can stand at the
            // second one and name the file of the first.
            if (!isNew) text.Fail(fmt::format("the key {} is also in {}", key, *earlier->second.origin().file));
        }
    }
    return table;
}

// A language that is still being translated borrows the texts that it lacks from the original.
void Complete(JobContext& context, const Value& languages, const std::string& language, Table& table) {
    const std::string originalLanguage = languages.At("original").AsText();
    // For the original language itself both tables hold the same keys, so neither check below can
    // fail.
    const Table original = ReadTable(context, originalLanguage);
    // This has to come before the borrowing, while the table still holds only the language's own
    // keys.
    for (const auto& [key, text] : table) {
        if (!original.contains(key)) text.Fail(fmt::format("{} has no key {}", originalLanguage, key));
    }
    const auto isThis = [&](const Value& listed) { return listed.AsText() == language; };
    const bool unfinished = std::ranges::any_of(languages["unfinished"].Items(), isThis);
    for (const auto& [key, text] : original) {
        // The emplace succeeds only for a key that the table lacks, so a translated text is not
        // overwritten. In a finished language such a gap is an error, reported at the original
        // text.
        if (table.emplace(key, text).second && !unfinished)
            text.Fail(fmt::format("{} lacks the key {}", language, key));
    }
}

// Runs after Complete, so borrowed texts are checked too. Only the packaged families count,
// because the others may be absent where the game runs.
void CheckGlyphs(JobContext& context, const Table& table) {
    const Value fonts = context.ReadYaml(kFontsFile);
    std::vector<std::string> families;
    for (const Value& family : fonts.At("packaged").Items()) families.push_back(family.AsText());
    for (const auto& [key, text] : table) {
        const std::u32string missing = engine::MissingCharacters(text.AsText(), families);
        // Only the first missing character is named, in hexadecimal with at least four digits:
        // 0x416 gives U+0416.
        if (!missing.empty()) text.Fail(fmt::format("no packaged font has U+{:04X}", std::uint32_t{missing[0]}));
    }
}

// Reads, completes, checks and then writes, so a language with a fault leaves no table behind.
void BuildLanguage(JobContext& context, const Value& languages, const std::string& language) {
    Table table = ReadTable(context, language);
    Complete(context, languages, language, table);
    CheckGlyphs(context, table);
    Value items = Value::List();
    for (const auto& [key, text] : table) items.Items().push_back(Value::Map({{"key", key}, {"value", text.AsText()}}));
    context.Write("Localization/localization_" + language + ".json", Value::Map({{"items", items}}).ToJson());
}

// One job builds every language, so a change to one language's texts redoes them all.
void BuildLanguages(JobContext& context) {
    const Value languages = context.ReadYaml(kLanguagesFile);
    languages.AllowKeys({"original", "finished", "unfinished"});
    // The original is not listed under the two states, so it is built on its own.
    BuildLanguage(context, languages, languages.At("original").AsText());
    for (const char* state : {"finished", "unfinished"}) {
        for (const Value& language : languages[state].Items()) BuildLanguage(context, languages, language.AsText());
    }
}

// Content without one of these files simply gets no job for it.
std::vector<Job> Plan(const Workspace& workspace) {
    std::vector<Job> jobs;
    if (workspace.Has(Tree::Source, kFontsFile)) jobs.push_back({kFontsFile, BuildFonts});
    if (workspace.Has(Tree::Source, kLanguagesFile)) jobs.push_back({kLanguagesFile, BuildLanguages});
    return jobs;
}

const StepRegistration kTexts({.name = "texts", .code = {"TextStep", "Yaml"}, .plan = Plan});

}  // namespace
}  // namespace builder
