#pragma once
// Failures of file and folder operations and of reading a field back. Handlers catch them
// and decide what the user sees; nothing here shows anything.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "common/failure.h"

namespace nencho {

enum class FileErrorKind {
    FileNotFound,       // opening a missing record, copying or deleting a missing file
    PathNotFound,       // a folder on the way is missing, or the path has no mapped drive
    FileAlreadyExists,  // exclusive creation of a file or folder that exists
    TypeMismatch,       // a field that is not a number read into a number
    Overflow,           // a number beyond the range of its target
    InputPastEnd,       // more fields read than the file holds
    TextNotStorable,    // a text the record file could not give back as it was
    WriteFailed,        // the system refused a write, rename, copy or delete
    FolderNotSynced,    // a folder's changes (files renamed, made or deleted) not made durable
    ReadFailed,         // a file that is there could not be read
    NotPutBackYet,      // a record of work cut short, read before the run could put it back
};

class RecordError : public Failure {
  public:
    // The detail is the system's reason, when there is one, as the description's last line.
    RecordError(FileErrorKind kind, const std::string& description, std::string detail = {})
        : Failure(description), kind_(kind), detail_(std::move(detail)) {}
    FileErrorKind kind() const { return kind_; }
    // The same failure described with another path: a working file of the program's own (a
    // mark, a prepared copy, a plan) is named to the user by the record or folder it serves. A
    // folder that could not be synced stays named: it is the user's folder, not a working file;
    // so does a record not put back yet, told by its person.
    RecordError naming(const std::string& systemPath) const;
    // The file, or a folder on its way, is not there: for a record, an empty one.
    bool isMissingFile() const {
        return kind_ == FileErrorKind::FileNotFound || kind_ == FileErrorKind::PathNotFound;
    }

  private:
    FileErrorKind kind_;
    std::string detail_;
};

// The error's description as a message box shows it, naming the file when there is one.
std::string describe(FileErrorKind kind, const std::string& systemPath = {});

[[noreturn]] void fail(FileErrorKind kind, const std::string& systemPath = {},
                       const std::string& detail = {});

// How the clerk mends a record that is there but cannot be read, as every refusal to write over
// one ends.
inline constexpr const char* kMendUnreadableRecord =
    "記録を直すには、バックアップからリストアするか、"
    "「データ」の「個人データの削除」で削除してから入力し直してください。";

// A record that is there but cannot be read is never written over as if it were empty: the work
// that would write it stops, before anything is written, with this Failure naming the record
// (`recordName` as the clerk knows it, the error its file) and how to mend it. A record of work
// cut short that cannot be put back yet is told as its error tells it, by the person.
[[noreturn]] void refuseToWriteOver(std::string_view recordName, const RecordError& unreadable);

// A code box read as typed (readCodeBox): the code, or a RecordError telling the clerk of the box,
// TypeMismatch for what is no code and Overflow for a number beyond 32 bits.
std::int32_t requireCode(std::string_view typed, std::string_view box);

}  // namespace nencho
