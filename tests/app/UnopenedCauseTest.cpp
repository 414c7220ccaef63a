/*
 * Asks UnopenedCause about a damaged pack member, a removed file and a file whose whole folder is
 * gone, and compares the sentences it returns.
 */
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/UnopenedCause.h"
#include "support/PendingError.h"
#include "support/ScratchFolder.h"
#include "support/TestPc.h"

namespace {

// A pack whose one member's compressed bytes are spoilt past its header, and
// a file removed after it was listed.
TEST(UnopenedCause, NamesTheCauseOfEachKind) {
  ScratchFolder folder{ScratchFolder::Entered};
  const std::string make =
      "python3 -c '"
      "import zipfile\n"
      "with zipfile.ZipFile(\"BAD.ZIP\", \"w\", zipfile.ZIP_DEFLATED) as z:\n"
      "    z.writestr(\"ART.ANS\", bytes(range(256)) * 64)\n"
      "data = bytearray(open(\"BAD.ZIP\", \"rb\").read())\n"
      "for k in range(60, 400): data[k] = 0xFF\n"
      "open(\"BAD.ZIP\", \"wb\").write(data)\n"
      "'";
  // The local header and the name ART.ANS take 30 + 7 = 37 bytes, so overwriting from byte 60
  // starts inside the compressed data.
  ASSERT_EQ(std::system(make.c_str()), 0);
  folder.Write("GONE.ANS", "art");
  folder.Write("OLD/PIECE.ANS", "art");
  TestPc pc;
  dos::Runtime& dos = pc.Services.Dos();
  std::remove((folder / "GONE.ANS").c_str());
  std::filesystem::remove_all(folder / "OLD");
  EXPECT_EQ(UnopenedCause(dos, "BAD.ZIP\\ART.ANS"),
            "ART.ANS cannot be unpacked: damaged, encrypted or an unknown method");
  EXPECT_EQ(UnopenedCause(dos, "GONE.ANS"), "GONE.ANS is no longer there");
  EXPECT_EQ(UnopenedCause(dos, "OLD\\PIECE.ANS"), "PIECE.ANS is no longer there");
  // Looking for the cause meets failures of its own; none may stay pending for the next caller to
  // mistake for its own.
  EXPECT_EQ(PendingError(pc.Dos), 0);
}

}  // namespace
