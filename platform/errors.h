#pragma once
// The error types that the program's lower layers raise: a broken or short
// archive, an index outside an array, and a failed file operation.
#include <stdexcept>
#include <string>

namespace zenvok {

// Reading past the end of an archive, or an archive whose counts cannot be right.
class ArchiveError : public std::runtime_error {
public:
    enum class Cause { EndOfFile, BadFormat };
    ArchiveError(Cause cause, const std::string &what) : std::runtime_error(what), m_cause(cause) {}
    Cause cause() const { return m_cause; }

private:
    Cause m_cause;
};

// An index outside the page or a word.
class InvalidArgumentError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// A file that cannot be created, written or read.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace zenvok
