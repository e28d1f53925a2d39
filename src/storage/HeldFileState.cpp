/*
 * Captures a file's state through an already open descriptor and later tests a descriptor against
 * that capture. record() stores the results of timesOf() and contentOf() together in state_, which
 * the two checks read. timesHold() compares the fstat values alone, while contentHolds() compares
 * the size and then the digests, so it can succeed after timesHold() has failed. Until a record()
 * succeeds, both checks answer false.
 */
#include "storage/HeldFileState.h"

#include <algorithm>
#include <cerrno>
#include <functional>
#include <string_view>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace storage {

namespace {

bool sameTime(const std::timespec& a, const std::timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Reads up to `size` bytes at `offset`; the count read, -1 on an error.
ssize_t readAt(int fd, char* into, std::size_t size, off_t offset) {
    // pread may deliver less than asked, so the loop goes on until the buffer is full or the file
    // ends. contentOf() relies on this: a short count means the end of the file.
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, into + done, size - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

std::uint64_t digest(std::uint64_t so_far, std::string_view bytes) {
    // Each result feeds the next call, so the order of the chunks counts. std::hash is only
    // guaranteed to repeat within one run of the program, so digests are not values to store.
    return (so_far ^ std::hash<std::string_view>{}(bytes)) * 0x9E3779B97F4A7C15ULL + bytes.size();
}

// The database's page size from its header (bytes 16 and 17, big-endian; 1 stands for 65536); the
// engine's default where the header does not give one.
std::size_t pageSizeOf(const char* header, std::size_t read) {
    if (read < 18) return 4096;
    const unsigned size =
        static_cast<unsigned char>(header[16]) << 8 | static_cast<unsigned char>(header[17]);
    if (size == 1) return 65536;
    // A power of two shares no bit with its predecessor: 4096 & 4095 is 0, but 1000 & 999 is not,
    // so 1000 gives 4096.
    if (size < 512 || (size & (size - 1)) != 0) return 4096;
    return size;
}

} // namespace

bool FileTimes::operator==(const FileTimes& other) const {
    return size == other.size && sameTime(modified, other.modified) && sameTime(changed, other.changed);
}

std::optional<FileTimes> timesOf(int fd) {
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) return std::nullopt;
    return FileTimes{st.st_size, st.st_mtim, st.st_ctim};
}

std::optional<FileContent> contentOf(int fd, const FileContent* expected) {
    if (fd < 0) return std::nullopt;
    constexpr std::size_t kChunk = 1 << 16;
    std::vector<char> buffer(kChunk);
    FileContent c;
    // the first page: the header and the schema's root
    ssize_t n = readAt(fd, buffer.data(), kChunk, 0);
    if (n < 0) return std::nullopt;
    const std::size_t firstPage =
        std::min(pageSizeOf(buffer.data(), static_cast<std::size_t>(n)), static_cast<std::size_t>(n));
    if (n >= 40) std::copy(buffer.data() + 24, buffer.data() + 40, c.counters.begin());
    c.firstPage = digest(0, std::string_view(buffer.data(), firstPage));
    // Here whole is still 0, which does no harm because a field already compared differs.
    if (expected && (c.counters != expected->counters || c.firstPage != expected->firstPage)) return c;
    std::uint64_t whole = digest(0, std::string_view(buffer.data(), static_cast<std::size_t>(n)));
    off_t offset = n;
    // A file of exactly 65536 bytes takes a second read, which returns 0 and ends the loop.
    while (n == static_cast<ssize_t>(kChunk)) {
        n = readAt(fd, buffer.data(), kChunk, offset);
        if (n < 0) return std::nullopt;
        whole = digest(whole, std::string_view(buffer.data(), static_cast<std::size_t>(n)));
        offset += n;
    }
    c.whole = whole;
    return c;
}

void HeldFileState::record(int fd) {
    // Cleared first, so that a failure below leaves no older state behind.
    state_.reset();
    const auto times = timesOf(fd);
    if (!times) return;
    const auto content = contentOf(fd);
    if (!content) return;
    state_ = State{*times, *content};
}

bool HeldFileState::timesHold(int fd) const {
    const auto times = timesOf(fd);
    return state_ && times && *times == state_->times;
}

bool HeldFileState::contentHolds(int fd) const {
    if (!state_) return false;
    const auto times = timesOf(fd);
    if (!times || times->size != state_->times.size) return false;
    const auto content = contentOf(fd, &state_->content);
    return content && *content == state_->content;
}

} // namespace storage
