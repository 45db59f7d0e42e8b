// kiln-master: checks and builds the master content, and shows built record files.

#include <fstream>
#include <iostream>
#include <iterator>

#include "content_checker.h"
#include "content_loader.h"
#include "content_writer.h"
#include "master/bytes.h"
#include "record_dump.h"

namespace {

constexpr const char* Usage =
    "usage: kiln-master check SRC        check the content sources in SRC\n"
    "       kiln-master build SRC OUT    check, then write the record files and MasterDatabase "
    "into OUT\n"
    "       kiln-master dump FILE        print a record file as JSON\n";

// Loads and checks; prints every problem. None when there were any.
std::optional<KilnMaster::ContentSet> LoadChecked(const std::filesystem::path& folder) {
    std::vector<std::string> problems;
    auto content = KilnMaster::LoadContent(folder, problems);
    // The rules run only on content that was read without a problem. A skipped entry would
    // otherwise cause misleading lines as well, such as a gap in the ids or a reference to a
    // record that does not exist.
    if (problems.empty())
        problems = KilnMaster::CheckContent(content);
    // Each problem begins with its file name, so the folder in front makes it a path.
    for (const auto& problem : problems)
        std::cerr << folder.string() << "/" << problem << "\n";
    if (!problems.empty()) {
        std::cerr << "kiln-master: " << problems.size() << " problem(s) in " << folder.string()
                  << "\n";
        return std::nullopt;
    }
    // An absent file is only a warning, so content that is still being written can be checked and
    // built. This point is reached only when there were no problems.
    for (const char* file : {"characters.yaml", "items.yaml", "rewards.yaml", "ranks.yaml",
                             "chapters.yaml", "digests.yaml", "diaries.yaml", "tutorial.yaml"}) {
        if (!content.sources.contains(file)) {
            std::cerr << "kiln-master: warning: " << file << " is not there yet; its rules are "
                      << "skipped\n";
        }
    }
    return content;
}

// Gives exit code 1 both for a file that does not open and for one that does not decode; only the
// JSON text goes to standard output.
int Dump(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cerr << "kiln-master: cannot open " << file.string() << "\n";
        return 1;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string error;
    const auto text = KilnMaster::DumpRecord(Kiln::Entities::Forms::AsBytes(bytes), error);
    if (!text) {
        std::cerr << "kiln-master: " << file.string() << " is not a record file: " << error << "\n";
        return 1;
    }
    std::cout << *text << "\n";
    return 0;
}

}  // namespace

// Exit code 0 means success, 1 a failed command and 2 a wrong command line. The number of
// arguments must match exactly, so "build SRC" without OUT prints the usage.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "check")
        return LoadChecked(args[1]) ? 0 : 1;
    if (args.size() == 3 && args[0] == "build") {
        auto content = LoadChecked(args[1]);
        // Returning here means that content with a problem leaves the output folder untouched.
        if (!content)
            return 1;
        // The checksums must be filled before writing, since they are part of the bytes written.
        KilnMaster::FillChecksums(*content);
        return KilnMaster::WriteContent(*content, args[2]) ? 0 : 1;
    }
    if (args.size() == 2 && args[0] == "dump")
        return Dump(args[1]);
    std::cerr << Usage;
    return 2;
}
