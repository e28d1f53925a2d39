#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

#include <sys/types.h>

// What a project file held open looked like when the program last left it: its size, its
// modification and change times, and its content (the database header's counters, a digest of its
// first page and one of the whole file). Another program that writes the file moves its times;
// only where they moved is the content read again, so that a change of the file's times alone (a
// mode set again, an extended attribute, a hard link) is told from a change of what it holds.
namespace storage {

struct FileTimes {
    off_t size = 0;
    std::timespec modified{};
    std::timespec changed{};
    bool operator==(const FileTimes& other) const;
};

struct FileContent {
    // the header's bytes 24 to 39: change counter, page count, first free page, free page count
    std::array<unsigned char, 16> counters{};
    std::uint64_t firstPage = 0;
    std::uint64_t whole = 0;
    bool operator==(const FileContent& other) const = default;
};

// The times of an open file; nullopt when they cannot be read.
std::optional<FileTimes> timesOf(int fd);

// The content of an open file, read once from its start. With `expected`, the reading ends as soon
// as the first page differs from it (the result then differs too). nullopt when it cannot be read.
std::optional<FileContent> contentOf(int fd, const FileContent* expected = nullptr);

class HeldFileState {
public:
    // The file as it is now, read through `fd` (its times first, so that a write by another program
    // while it is read moves them past what is recorded). Nothing is known when it cannot be read.
    void record(int fd);
    void forget() { state_.reset(); }
    bool known() const { return state_.has_value(); }
    // The file's times are those recorded (one fstat).
    bool timesHold(int fd) const;
    // The file holds what was recorded (its content read once at most).
    bool contentHolds(int fd) const;

private:
    struct State {
        FileTimes times;
        FileContent content;
    };
    std::optional<State> state_;
};

} // namespace storage
