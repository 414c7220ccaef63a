#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cstdint>
#include <deque>
#include <fstream>
#include <memory>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>

#include "pc/Dos.h"
#include "pc/DosOpenFile.h"
#include "support/ScratchFolder.h"

// Long runs of random calls on one open file, compared call by call with a
// plain string of bytes that stands for the file: a gap written past the end
// reads as zeros, a cut file ends at the pointer, and whatever the windows,
// the writes behind and the old bytes kept for their storage do, what is read
// back and what is left on the disk is the string.
namespace {

// Old bytes never written by the runs, so that one showing through is told
// from the runs' own bytes and from a gap's zeros.
constexpr char OldByte = '\xFF';

// One file as the layer holds it, in one of its ways.
class FileUnderTest {
 public:
  virtual ~FileUnderTest() = default;
  virtual uint16_t Read(void* buffer, uint32_t count, uint32_t& done) = 0;
  virtual uint16_t Write(const void* buffer, uint32_t count, uint32_t& done) = 0;
  virtual void Seek(uint32_t position) = 0;
  virtual uint16_t Truncate() = 0;
  virtual uint32_t Size() = 0;
  virtual uint32_t Position() = 0;
  // True when everything written was stored.
  virtual bool Close() = 0;
  // Opens the closed file again with its bytes, or made anew: empty.
  virtual void Reopen(bool anew) = 0;
  // The host file's bytes; the file is closed.
  virtual std::string OnDisk() = 0;
};

// A file with a window and nothing written behind.
class WindowedFile : public FileUnderTest {
 public:
  WindowedFile() { Reopen(true); }
  uint16_t Read(void* buffer, uint32_t count, uint32_t& done) override {
    return file_->Read(buffer, count, done);
  }
  uint16_t Write(const void* buffer, uint32_t count, uint32_t& done) override {
    return file_->Write(buffer, count, done);
  }
  void Seek(uint32_t position) override { file_->Seek(position); }
  uint16_t Truncate() override { return file_->Truncate(); }
  uint32_t Size() override { return file_->Size(); }
  uint32_t Position() override { return file_->Position(); }
  bool Close() override { return file_->Close(); }
  void Reopen(bool anew) override {
    const int fd =
        open((scratch_ / "f.bin").c_str(), O_RDWR | O_CREAT | (anew ? O_TRUNC : 0), 0644);
    struct stat st {};
    fstat(fd, &st);
    file_ = std::make_unique<pc::DosOpenFile>(fd, pc::Dos::OpenReadWrite,
                                              static_cast<uint64_t>(st.st_size));
  }
  std::string OnDisk() override { return scratch_.Read("f.bin"); }

 private:
  ScratchFolder scratch_;
  std::unique_ptr<pc::DosOpenFile> file_;
};

// A file opened through DOS, which writes the windows it leaves behind. The
// cell file's name gives the file that keeps old bytes for their storage:
// it is made first over a file of old bytes, and again over its own bytes
// at each reopening made anew.
class DosFile : public FileUnderTest {
 public:
  explicit DosFile(bool cellFile) : cellFile_(cellFile) {
    dos_.MapDrive('D', scratch_.Path());
    if (cellFile_) {
      const std::string old(300'000, OldByte);
      uint32_t done = 0;
      dos_.Create(Name(), handle_);
      dos_.Write(handle_, old.data(), static_cast<uint32_t>(old.size()), done);
      dos_.Close(handle_);
    }
    Reopen(true);
  }
  uint16_t Read(void* buffer, uint32_t count, uint32_t& done) override {
    return dos_.Read(handle_, buffer, count, done);
  }
  uint16_t Write(const void* buffer, uint32_t count, uint32_t& done) override {
    return dos_.Write(handle_, buffer, count, done);
  }
  void Seek(uint32_t position) override { dos_.Seek(handle_, position); }
  uint16_t Truncate() override { return dos_.Truncate(handle_); }
  uint32_t Size() override {
    uint32_t size = 0;
    dos_.Size(handle_, size);
    return size;
  }
  uint32_t Position() override {
    uint32_t position = 0;
    dos_.Position(handle_, position);
    return position;
  }
  bool Close() override { return dos_.Close(handle_) == 0; }
  void Reopen(bool anew) override {
    if (anew) dos_.Create(Name(), handle_);
    else dos_.Open(Name(), pc::Dos::OpenReadWrite, handle_);
  }
  std::string OnDisk() override {
    if (!cellFile_) return scratch_.Read("F.BIN");
    std::ifstream in(dos_.PrivateFolder().Folder() + "/__ANSI__.TMP", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

 private:
  std::string_view Name() const { return cellFile_ ? pc::Dos::PrivateFileName : "D:\\F.BIN"; }

  bool cellFile_;
  ScratchFolder scratch_;
  pc::Dos dos_;
  uint16_t handle_ = 0;
};

enum class Mode : uint8_t { Windowed, WrittenBehind, KeepsOldBytes };

const char* NameOf(Mode mode) {
  switch (mode) {
    case Mode::Windowed: return "Windowed";
    case Mode::WrittenBehind: return "WrittenBehind";
    case Mode::KeepsOldBytes: return "KeepsOldBytes";
  }
  return "";
}
void PrintTo(Mode mode, std::ostream* out) { *out << NameOf(mode); }

std::unique_ptr<FileUnderTest> MakeFile(Mode mode) {
  switch (mode) {
    case Mode::Windowed: return std::make_unique<WindowedFile>();
    case Mode::WrittenBehind: return std::make_unique<DosFile>(false);
    case Mode::KeepsOldBytes: return std::make_unique<DosFile>(true);
  }
  return nullptr;
}

// Where the first difference of two byte strings lies, for a message.
std::string FirstDifference(const std::string& got, const std::string& wanted) {
  const auto [g, w] = std::mismatch(got.begin(), got.end(), wanted.begin(), wanted.end());
  std::ostringstream text;
  text << got.size() << " bytes for " << wanted.size() << ", first difference at "
       << (g - got.begin());
  if (g != got.end() && w != wanted.end())
    text << " (" << int(uint8_t(*g)) << " for " << int(uint8_t(*w)) << ")";
  return text.str();
}

class ModelRun {
 public:
  ModelRun(Mode mode, uint32_t seed) : file_(MakeFile(mode)), random_(seed), seed_(seed) {}

  ::testing::AssertionResult Steps(int count) {
    for (step_ = 0; step_ < count; ++step_) {
      if (const std::string fault = Step(); !fault.empty()) return Failure(fault);
      if (file_->Size() != model_.size() || file_->Position() != pointer_) {
        return Failure("size " + std::to_string(file_->Size()) + " at " +
                       std::to_string(file_->Position()) + " for " + std::to_string(model_.size()) +
                       " at " + std::to_string(pointer_));
      }
    }
    if (const std::string fault = CloseAndCompare(); !fault.empty()) return Failure(fault);
    return ::testing::AssertionSuccess();
  }

 private:
  uint32_t Below(uint32_t bound) {
    return std::uniform_int_distribution<uint32_t>(0, bound - 1)(random_);
  }
  // Mostly a few bytes, as records go; now and then a block across windows
  // or larger than one.
  uint32_t Count() {
    const uint32_t kind = Below(10);
    return kind < 6 ? 1 + Below(16) : kind < 9 ? 17 + Below(4080) : 4097 + Below(45'000);
  }
  uint32_t Around(uint32_t position, uint32_t reach) {
    const uint32_t moved = position + Below(2 * reach + 1);
    return moved > reach ? moved - reach : 0;
  }
  // Back to where it last wrote, as a program does that steps aside and
  // comes back, its window maybe still there; anywhere; past the end; near
  // the end or the pointer.
  uint32_t SeekTarget() {
    const uint32_t size = static_cast<uint32_t>(model_.size());
    const uint32_t kind = Below(100);
    if (kind < 35) return Around(mark_, 2000);
    if (kind < 50) return Below(size + 1);
    if (kind < 65) return size + Below(70'000);
    if (kind < 80) return size - std::min(size, Below(2001));
    return Around(pointer_, 3000);
  }

  // One call, or a run of writes going on over windows as a picture is
  // written from start to end, which keeps the writer behind busy; a file
  // grown large is cut somewhere.
  std::string Step() {
    const uint32_t kind = model_.size() > 600'000 ? 80 : Below(100);
    if (kind < 30) return Write(Count());
    if (kind < 45) return Read(Count());
    if (kind < 47) {
      for (uint32_t run = 20 + Below(200); run > 0; --run) {
        if (std::string fault = Write(100 + Below(2000)); !fault.empty()) return fault;
      }
      return {};
    }
    if (kind < 80) {
      pointer_ = SeekTarget();
      file_->Seek(pointer_);
      Note("seek " + std::to_string(pointer_));
      return {};
    }
    if (kind < 92) {
      if (model_.size() > 600'000) {
        pointer_ = Below(static_cast<uint32_t>(model_.size()));
        file_->Seek(pointer_);
      }
      Note("cut at " + std::to_string(pointer_));
      if (file_->Truncate() != 0) return "the cut failed";
      if (pointer_ < model_.size()) model_.resize(pointer_);
      return {};
    }
    if (kind < 94) {
      const bool anew = Below(4) == 0;
      Note(anew ? "close, made anew" : "close, opened again");
      if (std::string fault = CloseAndCompare(); !fault.empty()) return fault;
      file_->Reopen(anew);
      if (anew) model_.clear();
      pointer_ = 0;
      return {};
    }
    const uint32_t size = static_cast<uint32_t>(model_.size());
    pointer_ = 0;
    file_->Seek(0);
    return Read(size + 1);  // the whole file: one large read once past a window
  }

  std::string Write(uint32_t count) {
    std::string bytes(count, '\0');
    for (uint32_t k = 0; k < count; ++k) bytes[k] = static_cast<char>(1 + (step_ + k) % 250);
    Note("write " + std::to_string(count) + " at " + std::to_string(pointer_));
    mark_ = pointer_;
    uint32_t done = 0;
    if (file_->Write(bytes.data(), count, done) != 0 || done != count) return "the write failed";
    if (pointer_ > model_.size()) model_.resize(pointer_, '\0');
    model_.replace(pointer_, std::min<size_t>(count, model_.size() - pointer_), bytes);
    pointer_ += count;
    return {};
  }

  std::string Read(uint32_t count) {
    Note("read " + std::to_string(count) + " at " + std::to_string(pointer_));
    std::string got(count, '?');
    uint32_t done = 0;
    if (file_->Read(got.data(), count, done) != 0) return "the read failed";
    got.resize(done);
    const std::string wanted =
        pointer_ < model_.size() ? model_.substr(pointer_, count) : std::string();
    pointer_ += static_cast<uint32_t>(wanted.size());
    return got == wanted ? std::string() : "read back " + FirstDifference(got, wanted);
  }

  std::string CloseAndCompare() {
    if (!file_->Close()) return "the close failed";
    const std::string disk = file_->OnDisk();
    return disk == model_ ? std::string() : "on the disk " + FirstDifference(disk, model_);
  }

  void Note(std::string call) {
    if (trail_.size() == 16) trail_.pop_front();
    trail_.push_back(std::move(call));
  }
  ::testing::AssertionResult Failure(const std::string& fault) const {
    auto result = ::testing::AssertionFailure();
    result << "seed " << seed_ << ", step " << step_ << ": " << fault << "; the calls up to it:";
    for (const std::string& call : trail_) result << "\n  " << call;
    return result;
  }

  std::unique_ptr<FileUnderTest> file_;
  std::mt19937 random_;
  uint32_t seed_;
  int step_ = 0;
  std::string model_;
  uint32_t pointer_ = 0, mark_ = 0;
  std::deque<std::string> trail_;
};

class DosFileModel : public ::testing::TestWithParam<Mode> {};

TEST_P(DosFileModel, EveryCallAgreesWithAByteString) {
  for (uint32_t seed = 1; seed <= 5; ++seed) EXPECT_TRUE(ModelRun(GetParam(), seed).Steps(4000));
}

std::string TestNameOf(const ::testing::TestParamInfo<Mode>& mode) { return NameOf(mode.param); }

INSTANTIATE_TEST_SUITE_P(EachWayOfHoldingAFile, DosFileModel,
                         ::testing::Values(Mode::Windowed, Mode::WrittenBehind,
                                           Mode::KeepsOldBytes),
                         TestNameOf);

}  // namespace
