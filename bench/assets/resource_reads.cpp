// Reading 2,000 small record files (about 216 bytes each) one by one through the resources,
// from the loose folder and from a pack, against the floor: the same bytes read from one file.
// Prints medians and the ratios to the floor, and apart from them the time to mount. Warm figures
// always; cold ones on a disk-backed folder, with the data files evicted from the page cache
// before each round (called cold only when the eviction is seen to have taken).
//
//   bench_assets [FOLDER] [WARM_ROUNDS] [COLD_ROUNDS]    (COLD_ROUNDS 0: warm only)

#include <fcntl.h>
#include <sys/mman.h>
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

double Median(int rounds, const std::function<void()>& prepare,
              const std::function<void()>& action) {
    std::vector<double> samples;
    for (int i = 0; i < rounds; ++i) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        action();
        samples.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// Record-like bytes that differ from file to file.
std::string RecordBytes(int id) {
    std::string bytes(kFileSize, '\0');
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((id * 31 + i * 7) & 0xff);
    return bytes;
}

void ReadEvery(const std::vector<std::string>& names, size_t expectedTotal) {
    size_t total = 0;
    for (const auto& name : names) {
        if (const auto bytes = Resources::ReadFile(name))
            total += bytes->size();
    }
    if (total != expectedTotal)
        std::fprintf(stderr, "read %zu bytes, expected %zu\n", total, expectedTotal);
}

std::string ReadWhole(const fs::path& file, size_t expectedTotal) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    std::string bytes(expectedTotal, '\0');
    const ssize_t got = ::read(fd, bytes.data(), bytes.size());
    ::close(fd);
    if (got != static_cast<ssize_t>(expectedTotal))
        std::fprintf(stderr, "short read of %s\n", file.c_str());
    return bytes;
}

// What a caller of ReadFile gets, one buffer per record, without any lookup by name.
void ReadWholeAndSplit(const fs::path& file, size_t expectedTotal) {
    const std::string all = ReadWhole(file, expectedTotal);
    std::vector<std::string> records;
    records.reserve(kFiles);
    for (size_t at = 0; at < all.size(); at += kFileSize)
        records.push_back(all.substr(at, kFileSize));
}

bool OnTmpfs(const fs::path& folder) {
    struct statfs info {};
    return ::statfs(folder.c_str(), &info) == 0 &&
           static_cast<unsigned long>(info.f_type) == kTmpfsMagic;
}

// Evicts only these files' pages: the data is cold, the code and the folder entries stay warm.
void EvictFiles(const std::vector<fs::path>& files) {
    for (const auto& file : files) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        ::fdatasync(fd);
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }
}

// The share of these files' pages in the page cache, from 0 to 1.
double ResidentShare(const std::vector<fs::path>& files) {
    const size_t page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
    size_t pages = 0;
    size_t resident = 0;
    for (const auto& file : files) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        const size_t size = fd < 0 ? 0 : static_cast<size_t>(::lseek(fd, 0, SEEK_END));
        void* mapped = size ? ::mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0) : MAP_FAILED;
        if (mapped != MAP_FAILED) {
            std::vector<unsigned char> states((size + page - 1) / page);
            if (::mincore(mapped, size, states.data()) == 0) {
                pages += states.size();
                resident += static_cast<size_t>(std::count_if(
                    states.begin(), states.end(), [](unsigned char s) { return s & 1; }));
            }
            ::munmap(mapped, size);
        }
        if (fd >= 0)
            ::close(fd);
    }
    return pages ? static_cast<double>(resident) / static_cast<double>(pages) : 1.0;
}

struct Figures {
    double folder;
    double pack;
    double floor;
    double split;
    double folderMount;
    double packMount;
};

void Print(const std::string& label, const Figures& figures) {
    std::printf("%s:\n", label.c_str());
    std::printf("  resources, folder             %8.3f ms  (%.1f x floor)\n", figures.folder,
                figures.folder / figures.floor);
    std::printf("  resources, pack               %8.3f ms  (%.1f x floor; goal <= 3)\n",
                figures.pack, figures.pack / figures.floor);
    std::printf("  floor: one file, one read     %8.3f ms\n", figures.floor);
    std::printf("  one file, split in %d parts %8.3f ms  (pack is %.1f x this)\n", kFiles,
                figures.split, figures.pack / figures.split);
    std::printf("  mounting, once per run: folder %.3f ms, pack %.3f ms\n", figures.folderMount,
                figures.packMount);
}

struct Setup {
    fs::path folder;
    fs::path pack;
    fs::path floorFile;
    std::vector<std::string> names;
    size_t total;
};

// Each round mounts afresh after `evict`; only the reads are timed, the mounts apart.
Figures Measure(const Setup& setup, int rounds, const std::function<void()>& evict) {
    const std::function<bool()> mountFolder = [&] { return Resources::MountFolder(setup.folder); };
    const std::function<bool()> mountPack = [&] { return Resources::MountPack(setup.pack); };
    const auto reads = [&](const std::function<bool()>& mount) {
        const double figure = Median(
            rounds,
            [&] {
                Resources::UnmountAll();
                evict();
                mount();
            },
            [&] { ReadEvery(setup.names, setup.total); });
        Resources::UnmountAll();
        return figure;
    };
    const auto mounting = [&](const std::function<bool()>& mount) {
        const double figure = Median(
            rounds,
            [&] {
                Resources::UnmountAll();
                evict();
            },
            [&] { mount(); });
        Resources::UnmountAll();
        return figure;
    };
    Figures figures{};
    figures.folder = reads(mountFolder);
    figures.pack = reads(mountPack);
    figures.floor = Median(rounds, evict, [&] { ReadWhole(setup.floorFile, setup.total); });
    figures.split = Median(rounds, evict, [&] { ReadWholeAndSplit(setup.floorFile, setup.total); });
    figures.folderMount = mounting(mountFolder);
    figures.packMount = mounting(mountPack);
    return figures;
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path root = argc > 1 ? argv[1] : fs::temp_directory_path() / "kiln-bench-assets";
    const int warmRounds = std::max(1, argc > 2 ? std::atoi(argv[2]) : 50);
    const int coldRounds = argc > 3 ? std::atoi(argv[3]) : 5;
    Engine::Log::SetStderrEnabled(false);

    fs::remove_all(root);
    Setup setup{root / "assets", root / "kiln.pack", root / "all.bytes", {}, 0};
    fs::create_directories(setup.folder / "Master");
    std::vector<fs::path> dataFiles{setup.pack, setup.floorFile};
    std::string all;
    for (int id = 1; id <= kFiles; ++id) {
        setup.names.push_back("Master/RecordForm." + std::to_string(id) + ".bytes");
        dataFiles.push_back(setup.folder / setup.names.back());
        const std::string bytes = RecordBytes(id);
        std::ofstream(dataFiles.back(), std::ios::binary) << bytes;
        all += bytes;
    }
    std::ofstream(setup.floorFile, std::ios::binary) << all;
    setup.total = all.size();
    std::vector<KilnPack::FolderFile> files;
    std::string why;
    if (!KilnPack::CollectFiles(setup.folder, files, why) ||
        !KilnPack::WritePack(files, setup.pack, why)) {
        std::fprintf(stderr, "cannot make the pack: %s\n", why.c_str());
        return 1;
    }
    std::printf("%d files of %zu bytes in %s\n", kFiles, kFileSize, root.c_str());

    // A first round outside the figures brings everything into the page cache.
    Measure(setup, 1, [] {});
    Print("warm, median of " + std::to_string(warmRounds), Measure(setup, warmRounds, [] {}));
    const std::string cold = "cold, median of " + std::to_string(coldRounds);
    if (coldRounds < 1) {
        std::printf("cold: not measured (no rounds asked for)\n");
    } else if (OnTmpfs(root)) {
        std::printf("cold: not measured (%s is in memory)\n", root.c_str());
    } else {
        EvictFiles(dataFiles);
        const double left = ResidentShare(dataFiles);
        // Some file systems keep the pages whatever the advice: those rounds are not cold.
        if (left > 0.1) {
            std::printf("cold: not measured (%.0f%% of the data stayed in the page cache)\n",
                        left * 100);
        } else {
            Print(cold + ", the data files evicted from the page cache (the code stays warm)",
                  Measure(setup, coldRounds, [&] { EvictFiles(dataFiles); }));
        }
    }
    fs::remove_all(root);
    return 0;
}
