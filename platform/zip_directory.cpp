/*
 * Reads the names and checksums in a zip archive's central directory without unpacking anything,
 * and computes the same CRC-32 for bytes in memory, so that the two can be compared. zipChecksums
 * finds the end record in the file's tail, which tells where the directory lies, and then walks
 * its entries. Anything that does not fit raises an exception.
 */
#include "platform/zip_directory.hpp"

#include <zlib.h>

#include <fstream>
#include <stdexcept>

namespace lk {
namespace {

// The records of the archive's end, as the zip format lays them out.
constexpr std::uint32_t endSignature = 0x06054b50;
constexpr std::uint32_t entrySignature = 0x02014b50;
constexpr std::size_t endSize = 22;
// The fixed part of an entry; the name, the extra field and the comment follow it.
constexpr std::size_t entrySize = 46;
constexpr std::size_t longestComment = 0xffff;

std::uint32_t little(const std::string& bytes, std::size_t at, int width) {
    if (at + width > bytes.size()) throw std::runtime_error("its directory is cut short");
    std::uint32_t value = 0;
    // Goes from the last byte to the first, as the lowest comes first in the file: 34 12 in
    // hexadecimal gives 0x1234. The cast keeps bytes above 0x7f from being extended with their
    // sign.
    for (int n = width - 1; n >= 0; --n) value = value << 8 | static_cast<unsigned char>(bytes[at + n]);
    return value;
}

std::string readAt(std::ifstream& in, std::uintmax_t at, std::size_t size) {
    std::string bytes(size, '\0');
    in.seekg(static_cast<std::streamoff>(at));
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    if (static_cast<std::size_t>(in.gcount()) != size) throw std::runtime_error("its directory is cut short");
    return bytes;
}

}  // namespace

std::map<std::string, std::uint32_t> zipChecksums(const std::filesystem::path& archive) {
    std::ifstream in(archive, std::ios::binary);
    const auto size = std::filesystem::file_size(archive);
    // The end record may be followed by a comment, so it starts at most 22 + 65535 = 65557 bytes
    // before the end. A smaller file is read whole.
    const std::size_t tailSize = std::min<std::uintmax_t>(size, endSize + longestComment);
    const std::string tail = readAt(in, size - tailSize, tailSize);
    // The end record is the last one that carries its signature.
    std::size_t end = tail.size() < endSize ? std::string::npos : tail.size() - endSize;
    while (end != std::string::npos && little(tail, end, 4) != endSignature)
        end = end == 0 ? std::string::npos : end - 1;
    if (end == std::string::npos) throw std::runtime_error("it has no directory");
    const std::size_t count = little(tail, end + 10, 2);
    const std::uintmax_t directorySize = little(tail, end + 12, 4);
    const std::uintmax_t directoryAt = little(tail, end + 16, 4);
    // Both values have 32 bits and are added in a wider type, so the sum cannot wrap round and
    // pass the check.
    if (directoryAt + directorySize > size) throw std::runtime_error("its directory is cut short");
    const std::string directory = readAt(in, directoryAt, directorySize);

    std::map<std::string, std::uint32_t> checksums;
    std::size_t at = 0;
    for (std::size_t entry = 0; entry < count; ++entry) {
        if (little(directory, at, 4) != entrySignature) throw std::runtime_error("its directory is damaged");
        const std::size_t nameLength = little(directory, at + 28, 2);
        const std::size_t extraLength = little(directory, at + 30, 2);
        const std::size_t commentLength = little(directory, at + 32, 2);
        // substr would silently shorten a name that runs past the end.
        if (at + entrySize + nameLength > directory.size()) throw std::runtime_error("its directory is cut short");
        checksums[directory.substr(at + entrySize, nameLength)] = little(directory, at + 16, 4);
        at += entrySize + nameLength + extraLength + commentLength;
    }
    return checksums;
}

std::uint32_t checksumOf(const std::string& bytes) {
    uLong checksum = crc32(0, nullptr, 0);
    // In pieces, since one call takes no more than an unsigned int's worth.
    for (std::size_t done = 0; done < bytes.size();) {
        // At most 1 GiB at a time; each call continues from the checksum so far. Empty input skips
        // the loop and gives 0.
        const auto piece = static_cast<uInt>(std::min<std::size_t>(bytes.size() - done, 1U << 30));
        checksum = crc32(checksum, reinterpret_cast<const Bytef*>(bytes.data() + done), piece);
        done += piece;
    }
    return static_cast<std::uint32_t>(checksum);
}

}  // namespace lk
