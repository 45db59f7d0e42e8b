// GameData.Save against its floor: the same document turned into text, written to a file in the
// same folder and made durable with fdatasync. The documents are the game's own, stored by
// playing it to a new player's home and to a finished game (bench/save/*.kiln). Prints median,
// 95th percentile and their ratio for each.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/prefs/preference_store.h"
#include "state/game_data.h"

using Kiln::SaveData::GameData;

namespace {

// Both in milliseconds.
struct Figures {
    double median;
    double p95;
};

// Times each call on its own and picks from the sorted times: of 300 samples the median is number
// 150 and the 95th percentile number 285, counted from 0. `rounds` must be at least 1, as both
// picks need a sample.
Figures Measure(int rounds, const std::function<void()>& action) {
    std::vector<double> samples;
    samples.reserve(static_cast<size_t>(rounds));
    for (int i = 0; i < rounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        action();
        samples.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(samples.begin(), samples.end());
    return {samples[samples.size() / 2], samples[samples.size() * 95 / 100]};
}

// Saves the document stored in `source` (a game's data folder) over and over in `folder`.
bool MeasureDocument(const std::string& name, const std::filesystem::path& source,
                     const std::filesystem::path& folder, int rounds) {
    // Everything in `folder` is deleted here and again at the end, so the path given on the
    // command line must be one that holds nothing else.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::error_code copied;
    // The rounds write to a copy, which leaves the stored document as it was for the next run.
    std::filesystem::copy_file(source / "preferences.sqlite3", folder / "preferences.sqlite3",
                               copied);
    std::string error;
    // Not opened after a failed copy, so that the message below names the copy's error.
    auto store = copied ? nullptr : Engine::PreferenceStore::OpenFolder(folder, error);
    if (!store) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(),
                     copied ? copied.message().c_str() : error.c_str());
        return false;
    }
    // Installed before GameData is asked for its instance, so that the instance finds this
    // document's store.
    Engine::Preferences::Install(std::move(store));
    auto& game = GameData::Instance();
    const size_t size = game.ToText().size();
    const int level = game.PlayerParameter().Level();

    int counter = 0;
    const Figures save = Measure(rounds, [&] {
        // A new coin value each round, so no save meets an unchanged document. The counter runs on
        // into the floor's rounds: 1 to 300, then 301 to 600.
        game.PlayerParameter().Coin(++counter);
        game.Save();
    });
    const auto rawFile = folder / "floor.json";
    const Figures floor = Measure(rounds, [&] {
        game.PlayerParameter().Coin(++counter);
        // Making the text is timed here too, since Save is compared with the whole way from
        // document to disk.
        const std::string text = game.ToText();
        const int fd = ::open(rawFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
            std::perror("write");
        ::fdatasync(fd);
        ::close(fd);
    });

    std::printf("%s (level %d): document %zu bytes, %d rounds, folder %s\n", name.c_str(), level,
                size, rounds, folder.c_str());
    std::printf("  GameData.Save            median %.3f ms  p95 %.3f ms\n", save.median, save.p95);
    std::printf("  text + write + fdatasync median %.3f ms  p95 %.3f ms\n", floor.median,
                floor.p95);
    std::printf("  ratio (p95 save / p95 floor) %.2f  (median %.2f); goal <= 2.5\n",
                save.p95 / floor.p95, save.median / floor.median);
    // The instance goes before its store, and the next document starts with a new one.
    GameData::DropInstance();
    Engine::Preferences::Install(nullptr);
    std::filesystem::remove_all(folder);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path folder =
        argc > 1 ? argv[1] : std::filesystem::temp_directory_path() / "kiln-bench-save";
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 300;
    const std::filesystem::path documents = KILN_BENCH_DOCUMENTS_DIR;
    bool measured = true;
    // The call stands left of `&&`, so a failure with the first document doesn't skip the second
    // but still makes the exit code 1.
    for (const char* name : {"new_game", "level_99"})
        measured = MeasureDocument(name, documents / name, folder, rounds) && measured;
    return measured ? 0 : 1;
}
