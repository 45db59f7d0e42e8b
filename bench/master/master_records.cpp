// Decoding record files: our reader against msgpack-cxx's generic path (unpack to an object,
// then convert) over the same bytes. Prints records per second for both and the ratio.
//   bench_master_records [RECORDS] [ROUNDS]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <msgpack.hpp>

#include "master/message_pack_serializer.h"
#include "master/record_format.h"

namespace {

using namespace Kiln::Entities::Forms;
using Clock = std::chrono::steady_clock;

// The same members as RewardForm, for the generic path.
struct GenericReward {
    // The member names matter: MSGPACK_DEFINE_MAP uses them as the map keys, so a renamed member
    // would no longer find its value in the file and would keep its default.
    int32_t Character = 0, Item = 0, FirstExperiencePoint = 0, FirstCoin = 0, ExperiencePoint = 0,
            Coin = 0, Goodness = 0, id = 0;
    std::string displayName, crc, baseType;
    MSGPACK_DEFINE_MAP(Character, Item, FirstExperiencePoint, FirstCoin, ExperiencePoint, Coin,
                       Goodness, id, displayName, crc, baseType)
};

// Builds the same input on every run, one encoded file per record, with ids from 1 to count. The
// remainders vary the small numbers: record 16 gets Character 1, Item 17, FirstCoin 32 and
// Goodness 2.
std::vector<Bytes> MakeRecords(int count) {
    std::vector<Bytes> files;
    for (int i = 1; i <= count; ++i) {
        RewardForm reward;
        reward.id = i;
        reward.Character = 1 + i % 16;
        reward.Item = 1 + i % 24;
        reward.FirstExperiencePoint = 400 + i;
        reward.FirstCoin = 30 + i % 7;
        reward.ExperiencePoint = 140 + i;
        reward.Coin = 15;
        reward.Goodness = 1 + i % 3;
        reward.displayName = "reward " + std::to_string(i);
        reward.crc = "900150983cd24fb0d6963f7d28e17f72";
        reward.baseType = "Kiln.Entities.Forms.RewardForm";
        files.push_back(RecordFormat<RewardForm>::Write(&reward));
    }
    return files;
}

// Times each call of decode separately and returns the middle time, so a few disturbed rounds
// don't shift the result. With 51 rounds that is index 25 of the sorted times; with an even number
// it is the upper of the two middle ones. It needs at least one round.
template <class Decode>
double MedianSeconds(int rounds, Decode decode) {
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        const auto start = Clock::now();
        decode();
        times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 51;
    const auto files = MakeRecords(count);
    size_t bytes = 0;
    for (const auto& file : files)
        bytes += file.size();

    // Adding up the ids makes both readers' results count, so the compiler can't drop the
    // decoding. With 2000 records and 51 rounds each reader adds 2001000 * 51 = 102051000, and the
    // printed sum is twice that.
    int64_t checksum = 0;
    const double ours = MedianSeconds(rounds, [&] {
        for (const auto& file : files)
            checksum += RecordFormat<RewardForm>::Read(file).record->id;
    });
    const double generic = MedianSeconds(rounds, [&] {
        for (const auto& file : files) {
            // The handle owns the memory behind the unpacked object, so it has to live until the
            // conversion has copied the values out.
            const auto handle =
                msgpack::unpack(reinterpret_cast<const char*>(file.data()), file.size(), nullptr,
                                nullptr, Kiln::Master::GenericUnpackLimit());
            checksum += handle.get().as<GenericReward>().id;
        }
    });
    std::printf("%d RewardForm records, %.0f bytes each on average, median of %d rounds\n", count,
                static_cast<double>(bytes) / count, rounds);
    std::printf("  our reader:          %8.3f ms  %12.0f records/s\n", ours * 1e3, count / ours);
    std::printf("  unpack and convert:  %8.3f ms  %12.0f records/s\n", generic * 1e3,
                count / generic);
    // Generic time over our time: above 1 our reader is the faster one, so 3 ms against 1 ms
    // prints 3.00.
    std::printf("  ratio: %.2f times the generic path  (checksum %lld)\n", generic / ours,
                static_cast<long long>(checksum));
    return 0;
}
