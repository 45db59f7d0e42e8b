// GameData.Save against its floor: the same document turned into text, written to a file in the
// same folder and made durable with fdatasync. Prints median, 95th percentile and their ratio.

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

// Both values are in milliseconds, taken by Measure from the same sorted samples.
struct Figures {
    double median;
    double p95;
};

// Times every call on its own and picks two entries after sorting: with 300 rounds, index 150 for
// the median and 285 for the 95th percentile. There must be at least one round.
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

// A late-game document: long lists of broadcast pairs make it about 120 KB, as measured before.
void FillLateGame(GameData& game) {
    auto& player = game.PlayerParameter();
    player.Level(80);
    // Each pass adds one entry to both lists, so they stay equally long. Written as decimals with
    // a comma each, the entries average about 2.44 and 2.63 bytes, which makes 24000 pairs about
    // 121 KB.
    for (int i = 0; i < 24000; ++i) {
        player.BroadcastedCharacters().push_back(1 + i % 16);
        player.BroadcastedItems().push_back(1 + i % 24);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path folder =
        argc > 1 ? argv[1] : std::filesystem::temp_directory_path() / "kiln-bench-save";
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 300;
    // The folder is deleted with everything in it, here and again at the end, so the argument must
    // name one that may be lost.
    std::filesystem::remove_all(folder);
    std::string error;
    auto store = Engine::PreferenceStore::OpenFolder(folder, error);
    if (!store) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // The store is installed before the game data is first asked for.
    Engine::Preferences::Install(std::move(store));
    auto& game = GameData::Instance();
    FillLateGame(game);
    const size_t size = game.ToText().size();

    // Counts on through both measurements, so every round writes a document that differs from the
    // last one.
    int counter = 0;
    const Figures save = Measure(rounds, [&] {
        game.PlayerParameter().Coin(++counter);
        game.Save();
    });
    const auto rawFile = folder / "floor.json";
    const Figures floor = Measure(rounds, [&] {
        game.PlayerParameter().Coin(++counter);
        // Making the text is timed too, so the floor covers the whole way from document to disk.
        const std::string text = game.ToText();
        const int fd = ::open(rawFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
            std::perror("write");
        ::fdatasync(fd);
        ::close(fd);
    });

    std::printf("document: %zu bytes, %d rounds, folder %s\n", size, rounds, folder.c_str());
    std::printf("GameData.Save         median %.3f ms  p95 %.3f ms\n", save.median, save.p95);
    std::printf("text + write + fdatasync median %.3f ms  p95 %.3f ms\n", floor.median, floor.p95);
    // The goal is only printed; the exit code doesn't depend on it.
    std::printf("ratio (p95 save / p95 floor) %.2f  (median %.2f); goal <= 2.5\n",
                save.p95 / floor.p95, save.median / floor.median);
    // The game data goes first, while the store is still installed, and the folder goes last.
    GameData::DropInstance();
    Engine::Preferences::Install(nullptr);
    std::filesystem::remove_all(folder);
    return 0;
}
