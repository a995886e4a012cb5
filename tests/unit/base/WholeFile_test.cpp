// A file replaced whole or not at all: on a small disk that fills up in the middle of the write,
// and with each other step failing in turn, the old file stays as it was and nothing else is
// left; when every step succeeds the new content stands whole under the file's name.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "base/WholeFile.h"

namespace kurdop {
namespace {

enum class Step { None, Create, Flush, Close, PutInPlace };

// A folder on a disk of a given size, whose steps fail where the case says.
class FakeDisk : public FileSteps {
public:
    FakeDisk(std::size_t capacity, Step failing) : capacity_(capacity), failing_(failing) {}

    std::map<std::string, std::string> files;

    FileError CreateTemporary() override {
        if (failing_ == Step::Create) return FileError::Other;
        files[kTemporary] = "";
        open_ = true;
        return FileError::None;
    }
    FileError Write(std::string_view bytes) override {
        EXPECT_TRUE(open_) << "written while not open";
        // As a real disk does: what fits is written, then the write fails.
        const std::size_t room = capacity_ > Used() ? capacity_ - Used() : 0;
        files[kTemporary].append(bytes.substr(0, room));
        return bytes.size() <= room ? FileError::None : FileError::DiskFull;
    }
    FileError Flush() override {
        EXPECT_TRUE(open_) << "flushed while not open";
        flushed_ = true;
        return failing_ == Step::Flush ? FileError::Other : FileError::None;
    }
    FileError Close() override {
        EXPECT_TRUE(open_) << "closed twice";
        open_ = false;
        return failing_ == Step::Close ? FileError::Other : FileError::None;
    }
    FileError PutInPlace() override {
        EXPECT_FALSE(open_) << "put in place while still open";
        EXPECT_TRUE(flushed_) << "put in place before it reached the disk";
        if (failing_ == Step::PutInPlace) return FileError::Other;
        files[kTarget] = files[kTemporary];
        files.erase(kTemporary);
        return FileError::None;
    }
    void RemoveTemporary() override {
        open_ = false;
        files.erase(kTemporary);
    }

    bool Open() const { return open_; }

    static constexpr const char* kTarget = "Nevnapok.ics";
    static constexpr const char* kTemporary = "kur1A2B.tmp";

private:
    std::size_t Used() const {
        std::size_t used = 0;
        for (const auto& [name, content] : files) used += content.size();
        return used;
    }

    std::size_t capacity_;
    Step failing_;
    bool open_ = false;
    bool flushed_ = false;
};

const std::string kOld = "BEGIN:VCALENDAR\r\nX-OLD:1\r\nEND:VCALENDAR\r\n";
const std::string kNew = [] {
    std::string s = "BEGIN:VCALENDAR\r\n";
    for (int i = 0; i < 100; ++i) s += "SUMMARY:Névnap " + std::to_string(i) + "\r\n";
    return s + "END:VCALENDAR\r\n";
}();

TEST(WholeFile, AFailureOnTheWayKeepsTheOldFileAndLeavesNothingElse) {
    struct Case {
        const char* what;
        std::size_t capacity;
        Step failing;
        FileError error;
    } cases[] = {
        {"the disk fills up in the middle of the write", kOld.size() + kNew.size() / 2, Step::None,
         FileError::DiskFull},
        {"the disk is full from the start", kOld.size(), Step::None, FileError::DiskFull},
        {"no temporary file can be made", 1 << 20, Step::Create, FileError::Other},
        {"the flush fails", 1 << 20, Step::Flush, FileError::Other},
        {"the close fails", 1 << 20, Step::Close, FileError::Other},
        {"the file cannot be put in place", 1 << 20, Step::PutInPlace, FileError::Other},
    };
    for (const Case& c : cases) {
        for (const bool hadOld : {true, false}) {
            FakeDisk disk(c.capacity, c.failing);
            if (hadOld) disk.files[FakeDisk::kTarget] = kOld;
            EXPECT_EQ(ReplaceWhole(disk, kNew), c.error) << c.what;
            const std::map<std::string, std::string> left =
                hadOld ? std::map<std::string, std::string>{{FakeDisk::kTarget, kOld}}
                       : std::map<std::string, std::string>{};
            EXPECT_EQ(disk.files, left) << c.what << (hadOld ? ", over an old file" : ", no old file");
            EXPECT_FALSE(disk.Open()) << c.what;
        }
    }
}

TEST(WholeFile, WrittenWholeUnderTheNameWhenEveryStepSucceeds) {
    for (const bool hadOld : {true, false}) {
        // Room for the new content beside the old one, and not a byte more.
        FakeDisk disk(kOld.size() + kNew.size(), Step::None);
        if (hadOld) disk.files[FakeDisk::kTarget] = kOld;
        EXPECT_EQ(ReplaceWhole(disk, kNew), FileError::None);
        EXPECT_EQ(disk.files, (std::map<std::string, std::string>{{FakeDisk::kTarget, kNew}}));
        EXPECT_FALSE(disk.Open());
    }
}

}  // namespace
}  // namespace kurdop
