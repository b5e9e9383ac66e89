/*
 * Builds and throws the texts the user reads of file failures. describe gives one sentence for
 * each kind, then the path on its own line. fail adds the system's detail as the last line and
 * throws a RecordError that keeps the detail apart, so naming can rebuild the text around another
 * path. refuseToWriteOver and requireCode turn a failed read into the error that stops the work
 * before anything is written.
 */
#include "platform/record_error.h"

#include "common/keys.h"

namespace nencho {

std::string describe(FileErrorKind kind, const std::string& systemPath) {
    std::string text;
    switch (kind) {
        case FileErrorKind::FileNotFound:
            text = "ファイルが見つかりません。";
            break;
        case FileErrorKind::PathNotFound:
            text = "フォルダが見つかりません。";
            break;
        case FileErrorKind::FileAlreadyExists:
            text = "ファイルは既に存在します。";
            break;
        case FileErrorKind::TypeMismatch:
            text = "数字であるはずのところに数字でないものがあります。";
            break;
        case FileErrorKind::Overflow:
            text = "数が大きすぎて扱えません。";
            break;
        case FileErrorKind::InputPastEnd:
            text = "記録が途中で終わっています。";
            break;
        case FileErrorKind::TextNotStorable:
            text = "保存できない文字が含まれています。";
            break;
        case FileErrorKind::WriteFailed:
            text = "ファイルに書き込めませんでした。";
            break;
        case FileErrorKind::FolderNotSynced:
            text =
                "フォルダーの変更をディスクに書き込めませんでした。"
                "このフォルダーに保存した内容は、ディスクに残っていないおそれがあります。";
            break;
        case FileErrorKind::ReadFailed:
            text = "ファイルを読み込めませんでした。";
            break;
        case FileErrorKind::NotPutBackYet:
            text = "途中で止まった処理の前の状態にまだ戻せないため、この記録を読み込めません。";
            break;
    }
    // With an empty path only the sentence is left. describe(FileNotFound, "a.dat") gives the
    // sentence, then "a.dat" on a second line.
    if (!systemPath.empty()) text += "\n" + systemPath;
    return text;
}

void fail(FileErrorKind kind, const std::string& systemPath, const std::string& detail) {
    std::string text = describe(kind, systemPath);
    // Kind WriteFailed, path p and detail d give three lines: the sentence, then p, then d.
    if (!detail.empty()) text += "\n" + detail;
    throw RecordError(kind, text, detail);
}

void refuseToWriteOver(std::string_view recordName, const RecordError& unreadable) {
    // Rethrown unchanged, because its text already names the person and why.
    if (unreadable.kind() == FileErrorKind::NotPutBackYet) throw unreadable;
    throw Failure(std::string(recordName) + "の記録を読めないため、何も保存していません。\n" +
                  unreadable.what() + "\n" + kMendUnreadableRecord);
}

RecordError RecordError::naming(const std::string& systemPath) const {
    // These two keep their own text: a folder is named as it is, and a record not put back is told
    // by its person.
    if (kind_ == FileErrorKind::FolderNotSynced || kind_ == FileErrorKind::NotPutBackYet)
        return *this;
    std::string text = describe(kind_, systemPath);
    if (!detail_.empty()) text += "\n" + detail_;
    return RecordError(kind_, text, detail_);
}

std::int32_t requireCode(std::string_view typed, std::string_view box) {
    const CodeBoxReading reading = readCodeBox(typed, box);
    if (reading.code) return *reading.code;
    // OutOfRange becomes Overflow and every other refusal becomes TypeMismatch, carrying the
    // reading's refusal text.
    throw RecordError(reading.kind == TypedNumber::Kind::OutOfRange ? FileErrorKind::Overflow
                                                                    : FileErrorKind::TypeMismatch,
                      reading.refusal);
}

}  // namespace nencho
