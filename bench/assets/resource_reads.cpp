// Reading 2,000 small record files (about 216 bytes each) one by one through the resources,
// from the loose folder and from a pack, against the floor: the same bytes read from one file.
// Prints medians and the ratios to the floor. Warm figures always; cold ones (page cache
// dropped before each round, mount included) when run as root on a disk-backed folder.
//
//   bench_assets [FOLDER] [WARM_ROUNDS] [COLD_ROUNDS]    (COLD_ROUNDS 0: warm only)

#include <fcntl.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "pack_folder.h"

namespace fs = std::filesystem;
namespace Resources = Engine::Resources;

namespace {

constexpr int kFiles = 2000;
constexpr size_t kFileSize = 216;
constexpr unsigned long kTmpfsMagic = 0x01021994;

double Median(int rounds, const std::function<void()>& prepare, const std::function<void()>& action) {
    std::vector<double> samples;
    for (int i = 0; i < rounds; ++i) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        action();
        samples.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// Record-like bytes that differ from file to file.
std::string RecordBytes(int id) {
    std::string bytes(kFileSize, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((id * 31 + i * 7) & 0xff);
    return bytes;
}

void ReadEvery(const std::vector<std::string>& names, size_t expectedTotal) {
    size_t total = 0;
    for (const auto& name : names) {
        if (const auto bytes = Resources::ReadFile(name)) total += bytes->size();
    }
    if (total != expectedTotal) std::fprintf(stderr, "read %zu bytes, expected %zu\n", total, expectedTotal);
}

std::string ReadWhole(const fs::path& file, size_t expectedTotal) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    std::string bytes(expectedTotal, '\0');
    const ssize_t got = ::read(fd, bytes.data(), bytes.size());
    ::close(fd);
    if (got != static_cast<ssize_t>(expectedTotal)) std::fprintf(stderr, "short read of %s\n", file.c_str());
    return bytes;
}

// What a caller of ReadFile gets, one buffer per record, without any lookup by name.
void ReadWholeAndSplit(const fs::path& file, size_t expectedTotal) {
    const std::string all = ReadWhole(file, expectedTotal);
    std::vector<std::string> records;
    records.reserve(kFiles);
    for (size_t at = 0; at < all.size(); at += kFileSize) records.push_back(all.substr(at, kFileSize));
}

bool DropPageCache() {
    ::sync();
    std::ofstream control("/proc/sys/vm/drop_caches");
    control << "3\n";
    control.close();
    return static_cast<bool>(control);
}

bool CanMeasureCold(const fs::path& folder) {
    struct statfs info {};
    if (::statfs(folder.c_str(), &info) != 0 || static_cast<unsigned long>(info.f_type) == kTmpfsMagic) {
        return false;
    }
    return ::geteuid() == 0 && DropPageCache();
}

struct Figures {
    double folder;
    double pack;
    double floor;
    double split;
};

void Print(const std::string& label, const Figures& figures) {
    std::printf("%s:\n", label.c_str());
    std::printf("  resources, folder             %8.3f ms  (%.1f x floor)\n", figures.folder,
                figures.folder / figures.floor);
    std::printf("  resources, pack               %8.3f ms  (%.1f x floor; goal <= 3)\n", figures.pack,
                figures.pack / figures.floor);
    std::printf("  floor: one file, one read     %8.3f ms\n", figures.floor);
    std::printf("  one file, split in %d parts %8.3f ms  (pack is %.1f x this)\n", kFiles,
                figures.split, figures.pack / figures.split);
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path root = argc > 1 ? argv[1] : fs::temp_directory_path() / "kiln-bench-assets";
    const int warmRounds = std::max(1, argc > 2 ? std::atoi(argv[2]) : 50);
    const int coldRounds = argc > 3 ? std::atoi(argv[3]) : 5;
    Engine::Log::SetStderrEnabled(false);

    fs::remove_all(root);
    const fs::path folder = root / "assets";
    fs::create_directories(folder / "Master");
    std::vector<std::string> names;
    std::string all;
    for (int id = 1; id <= kFiles; ++id) {
        names.push_back("Master/RecordForm." + std::to_string(id) + ".bytes");
        const std::string bytes = RecordBytes(id);
        std::ofstream(folder / names.back(), std::ios::binary) << bytes;
        all += bytes;
    }
    const fs::path floorFile = root / "all.bytes";
    std::ofstream(floorFile, std::ios::binary) << all;
    const fs::path pack = root / "kiln.pack";
    std::vector<KilnPack::FolderFile> files;
    std::string why;
    if (!KilnPack::CollectFiles(folder, files, why) || !KilnPack::WritePack(files, pack, why)) {
        std::fprintf(stderr, "cannot make the pack: %s\n", why.c_str());
        return 1;
    }
    const size_t total = all.size();
    std::printf("%d files of %zu bytes in %s\n", kFiles, kFileSize, root.c_str());

    const auto nothing = [] {};
    Figures warm{};
    Resources::MountFolder(folder);
    ReadEvery(names, total);
    warm.folder = Median(warmRounds, nothing, [&] { ReadEvery(names, total); });
    Resources::UnmountAll();
    Resources::MountPack(pack);
    ReadEvery(names, total);
    warm.pack = Median(warmRounds, nothing, [&] { ReadEvery(names, total); });
    Resources::UnmountAll();
    ReadWhole(floorFile, total);
    warm.floor = Median(warmRounds, nothing, [&] { ReadWhole(floorFile, total); });
    warm.split = Median(warmRounds, nothing, [&] { ReadWholeAndSplit(floorFile, total); });
    Print("warm, median of " + std::to_string(warmRounds), warm);

    if (coldRounds < 1) {
        std::printf("cold: not measured (no rounds asked for)\n");
    } else if (!CanMeasureCold(root)) {
        std::printf("cold: not measured (needs root, a writable drop_caches and a disk-backed folder)\n");
    } else {
        const auto drop = [] { DropPageCache(); };
        Figures cold{};
        cold.folder = Median(coldRounds, drop, [&] {
            Resources::MountFolder(folder);
            ReadEvery(names, total);
            Resources::UnmountAll();
        });
        cold.pack = Median(coldRounds, drop, [&] {
            Resources::MountPack(pack);
            ReadEvery(names, total);
            Resources::UnmountAll();
        });
        cold.floor = Median(coldRounds, drop, [&] { ReadWhole(floorFile, total); });
        cold.split = Median(coldRounds, drop, [&] { ReadWholeAndSplit(floorFile, total); });
        Print("cold, median of " + std::to_string(coldRounds) + ", mount included", cold);
    }
    fs::remove_all(root);
    return 0;
}
