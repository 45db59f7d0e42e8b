// kiln-pack FOLDER PACK: packs every file below FOLDER into the ZIP file PACK, unless the
// listing kept beside PACK shows that nothing changed since the last run.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "pack_folder.h"

namespace {

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

int Fail(const std::string& why) {
    std::fprintf(stderr, "kiln-pack: %s\n", why.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: kiln-pack FOLDER PACK\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::filesystem::path pack = argv[2];
    const std::filesystem::path listingFile = pack.string() + ".files";

    std::vector<KilnPack::FolderFile> files;
    std::string why;
    if (!KilnPack::CollectFiles(folder, files, why))
        return Fail(why);
    const std::string listing = KilnPack::Listing(files);
    std::error_code error;
    if (std::filesystem::exists(pack, error) && ReadText(listingFile) == listing)
        return 0;

    // Drop the old listing first: if packing fails half-way, the next run must pack again.
    std::filesystem::remove(listingFile, error);
    if (!KilnPack::WritePack(files, pack, why))
        return Fail(why);
    std::ofstream out(listingFile, std::ios::binary);
    out << listing;
    out.close();
    if (!out) {
        std::filesystem::remove(listingFile, error);
        return Fail("cannot write " + listingFile.string());
    }
    std::printf("kiln-pack: %zu files into %s\n", files.size(), pack.c_str());
    return 0;
}
