#pragma once
// The master content as read from its sources: every record with the file it came from.

#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "master/record_layouts.h"

namespace KilnMaster {

namespace Forms = Kiln::Entities::Forms;

template <class T>
struct SourceRecord {
    std::shared_ptr<T> record;
    std::string source;  // file name inside the content folder
};

template <class T>
using RecordList = std::vector<SourceRecord<T>>;

// The ten record types of the game, in the order the registry lists them.
struct ContentSet {
    std::tuple<RecordList<Forms::CharacterForm>, RecordList<Forms::ItemForm>,
               RecordList<Forms::RewardForm>, RecordList<Forms::RankForm>,
               RecordList<Forms::MainForm>, RecordList<Forms::MainStoryForm>,
               RecordList<Forms::DigestForm>, RecordList<Forms::DigestStoryForm>,
               RecordList<Forms::DiaryForm>, RecordList<Forms::TutorialForm>>
        lists;
    // The source files that were there; rules about a file that is not are skipped.
    std::set<std::string> sources;

    template <class T>
    RecordList<T>& Of() {
        return std::get<RecordList<T>>(lists);
    }
    template <class T>
    const RecordList<T>& Of() const {
        return std::get<RecordList<T>>(lists);
    }
    template <class Visit>
    void ForEachList(Visit&& visit) const {
        std::apply([&](const auto&... list) { (visit(list), ...); }, lists);
    }
};

// "chapters.yaml: MainForm 3", the way every message names a record.
template <class T>
std::string Describe(const SourceRecord<T>& entry) {
    return entry.source + ": " + std::string(Forms::ClassNameOf(T::QualifiedName)) + " " +
           std::to_string(entry.record->id);
}

}  // namespace KilnMaster
