/*
 * Reads the YAML files of one folder into typed records. LoadContent runs a single Loader over
 * them: Plain makes one record per list entry, Paged also makes a record for each page, and both
 * go through Entries for the file and ReadRecord for the members. The field table of RecordLayout
 * decides which keys are known and which member a value lands in. A bad file, entry or value is
 * skipped with a line in the shared problem list and reading goes on, so the caller must look at
 * that list before using the result.
 */
#include "content_loader.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <limits>
#include <set>

namespace KilnMaster {

namespace {

using namespace Kiln::Entities::Forms;

// Where a value sits, for messages: "chapters.yaml: entry 3".
struct Place {
    std::string file;
    size_t entry;
    std::string Text() const { return fmt::format("{}: entry {}", file, entry); }
};

// A block scalar keeps its final line break; the texts of the game do not end with one.
std::string WithoutFinalLineBreak(std::string text) {
    // Takes off one break at most: a text ending in two keeps the first of them.
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

// Stores one YAML value in the member that the field's kind selects. On a bad value the member
// keeps what it had and a line is added, so the other keys of the entry are still read.
template <class T>
void AssignField(const Field<T>& field, const YAML::Node& value, T& record, const Place& place,
                 std::vector<std::string>& problems) {
    const auto bad = [&](std::string_view what) {
        problems.push_back(fmt::format("{}: \"{}\" {}", place.Text(), field.format.key, what));
    };
    if (field.format.kind == FieldKind::Text) {
        // A key with nothing after it makes the text absent, which differs from an empty text in
        // quotes. For a number the same null is a problem, since it is not a scalar.
        if (value.IsNull()) {
            (record.*field.text).reset();
        } else if (value.IsScalar()) {
            // The scalar is taken as written, so an unquoted 12 is a valid text.
            record.*field.text = WithoutFinalLineBreak(value.Scalar());
        } else {
            bad("must be a text");
        }
        return;
    }
    int64_t number = 0;
    // Decoding to 64 bits first lets 3000000000 in a 32-bit field be reported as too large, not as
    // something other than a whole number.
    if (!value.IsScalar() || !YAML::convert<int64_t>::decode(value, number)) {
        bad("must be a whole number");
        return;
    }
    if (field.format.kind == FieldKind::Int64) {
        record.*field.int64 = number;
    } else if (number < std::numeric_limits<int32_t>::min() ||
               number > std::numeric_limits<int32_t>::max()) {
        bad("does not fit a 32-bit integer");
    } else {
        record.*field.int32 = static_cast<int32_t>(number);
    }
}

// The record's members from a YAML map; `extraKeys` are the keys the file format adds.
template <class T>
std::shared_ptr<T> ReadRecord(const YAML::Node& node, const Place& place,
                              const std::set<std::string>& extraKeys,
                              std::vector<std::string>& problems) {
    if (!node.IsMap()) {
        problems.push_back(place.Text() + ": must be a map of keys and values");
        // Both callers test for null and leave the entry out.
        return nullptr;
    }
    auto record = std::make_shared<T>();
    for (const auto& entry : node) {
        const std::string key = entry.first.Scalar();
        // These keys are passed over before the lookup, or "pages" would be reported as unknown.
        if (extraKeys.contains(key))
            continue;
        const auto& fields = RecordLayout<T>::Fields;
        const auto field = std::find_if(fields.begin(), fields.end(),
                                        [&](const auto& f) { return f.format.key == key; });
        // The crc is refused even where the layout lists it, because FillChecksums computes it
        // from the finished record.
        if (field == fields.end() || key == "crc") {
            problems.push_back(fmt::format("{}: unknown key \"{}\"{}", place.Text(), key,
                                           key == "crc" ? " (the compiler fills it)" : ""));
            continue;
        }
        AssignField(*field, entry.second, *record, place, problems);
    }
    return record;
}

std::vector<std::string> ReadPages(const YAML::Node& node, const Place& place,
                                   std::vector<std::string>& problems) {
    std::vector<std::string> pages;
    const YAML::Node list = node["pages"];
    // A missing key and a value of another shape give the same line. An empty list passes here
    // without one and is left to the checker's page rule.
    if (!list || !list.IsSequence()) {
        problems.push_back(place.Text() + ": \"pages\" must be a list of texts");
        return pages;
    }
    for (const auto& page : list) {
        if (!page.IsScalar()) {
            problems.push_back(place.Text() + ": every page must be a text");
            // The skipped page takes no number, since Paged numbers only the texts returned.
            continue;
        }
        pages.push_back(WithoutFinalLineBreak(page.Scalar()));
    }
    return pages;
}

// Reads files one at a time and remembers which were there. The problem list belongs to the caller
// and must outlive the loader.
class Loader {
public:
    Loader(const std::filesystem::path& folder, std::vector<std::string>& problems)
        : _folder(folder), _problems(problems) {}

    // The entries of one file, none when it is absent; a file that is not a list is a problem.
    std::vector<YAML::Node> Entries(const std::string& file) {
        const auto path = _folder / file;
        if (!std::filesystem::exists(path))
            return {};
        // Noted before parsing, so a file that is empty or broken still counts as there and the
        // checker does not skip its rules.
        _sources.insert(file);
        try {
            const YAML::Node root = YAML::LoadFile(path.string());
            // An empty file is a list without entries, not a problem at this stage.
            if (root.IsNull())
                return {};
            if (!root.IsSequence()) {
                _problems.push_back(file + ": the top level must be a list");
                return {};
            }
            return {root.begin(), root.end()};
        } catch (const YAML::Exception& error) {
            _problems.push_back(fmt::format("{}: {}", file, error.what()));
            return {};
        }
    }

    template <class T>
    void Plain(const std::string& file, ContentSet& content, bool countIds = false) {
        const auto entries = Entries(file);
        for (size_t i = 0; i < entries.size(); ++i) {
            // Entries are counted from 1 in messages, and a skipped entry still takes up its
            // number.
            const Place place{file, i + 1};
            auto record = ReadRecord<T>(entries[i], place, {}, _problems);
            if (!record)
                continue;
            // With `countIds` an entry without an id takes its position, so the third gets 3; an
            // id that is written is kept.
            if (countIds && !entries[i]["id"])
                record->id = static_cast<int32_t>(i + 1);
            content.Of<T>().push_back({record, file});
        }
    }

    // Records with a list of pages, each page a record of P; `link` ties a page to its owner.
    template <class T, class P>
    void Paged(const std::string& file, ContentSet& content, int32_t P::*link,
               int32_t (*owner)(const T&), std::optional<std::string> P::*text) {
        const auto entries = Entries(file);
        // Page ids run through the whole file while page numbers start again with each entry. Two
        // chapters of 2 and 3 pages give the ids 1 to 5 and the numbers 1, 2, 1, 2, 3.
        int32_t pageId = 0;
        for (size_t i = 0; i < entries.size(); ++i) {
            const Place place{file, i + 1};
            auto record = ReadRecord<T>(entries[i], place, {"pages"}, _problems);
            if (!record)
                continue;
            int32_t pageNumber = 0;
            for (auto& story : ReadPages(entries[i], place, _problems)) {
                auto page = std::make_shared<P>();
                page->id = ++pageId;
                // `owner` reads the finished record because the linking number differs by type:
                // the id for chapters and digests, the Tutorial member for tutorial steps.
                page.get()->*link = owner(*record);
                page->Page = ++pageNumber;
                page.get()->*text = std::move(story);
                content.Of<P>().push_back({page, file});
            }
            // When both types are the same, the list of T is the list of pages, and adding the
            // entry would put a record among them that is no page.
            if constexpr (!std::is_same_v<T, P>)
                content.Of<T>().push_back({record, file});
        }
    }

    std::set<std::string> TakeSources() { return std::move(_sources); }

private:
    std::filesystem::path _folder;
    std::vector<std::string>& _problems;
    std::set<std::string> _sources;
};

}  // namespace

ContentSet LoadContent(const std::filesystem::path& folder, std::vector<std::string>& problems) {
    ContentSet content;
    Loader loader(folder, problems);
    loader.Plain<CharacterForm>("characters.yaml", content);
    loader.Plain<ItemForm>("items.yaml", content);
    // Rewards are the only entries that may leave out their id.
    loader.Plain<RewardForm>("rewards.yaml", content, true);
    loader.Plain<RankForm>("ranks.yaml", content);
    loader.Plain<DiaryForm>("diaries.yaml", content);
    loader.Paged<MainForm, MainStoryForm>(
        "chapters.yaml", content, &MainStoryForm::Main, [](const MainForm& m) { return m.id; },
        &MainStoryForm::Story);
    loader.Paged<DigestForm, DigestStoryForm>(
        "digests.yaml", content, &DigestStoryForm::Digest, [](const DigestForm& d) { return d.id; },
        &DigestStoryForm::Story);
    // A tutorial step is not a record of its own: its key only numbers the pages.
    loader.Paged<TutorialForm, TutorialForm>(
        "tutorial.yaml", content, &TutorialForm::Tutorial,
        [](const TutorialForm& step) { return step.Tutorial; }, &TutorialForm::Description);
    // Comes after the last file is read, since each read adds to the set that is moved out here.
    content.sources = loader.TakeSources();
    return content;
}

}  // namespace KilnMaster
