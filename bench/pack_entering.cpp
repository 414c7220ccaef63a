// Entering an art pack of 20,000 pieces, as a person meets it: Tessera
// started on the pack, on a pseudo-terminal, until its list is drawn, every
// piece described from the metadata record at its end. Beside it a short
// script unpacks each member for its last 128 bytes with Python's zipfile.
#include <chrono>
#include <cstdio>
#include <string>

#include "BenchPc.h"
#include "Interleaved.h"

namespace {

constexpr int Pieces = 20'000;

// Small pieces of colour codes and blocks, each with its record, deflated
// as packs are; the same bytes in every run.
const char* const MakePack = R"PY(
import random, sys, zipfile
random.seed(9)
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as pack:
    for n in range(int(sys.argv[2])):
        body = b"\x1b[1;3%dm" % random.randint(0, 7)
        body += bytes(random.choice(b"\xb0\xb1\xb2\xdb ") for _ in range(200)) + b"\x1b[0m\r\n"
        sauce = (b"SAUCE00" + ("Piece number %d" % n).ljust(35).encode() + b"artist".ljust(20)
                 + b"group".ljust(20) + bytes(46))
        pack.writestr("ART%05d.ANS" % n, body + b"\x1a" + sauce)
)PY";

// A pack of 20,000 pieces read cold shows nothing for a while.
const std::chrono::milliseconds Quiet(1000);

}  // namespace

int main() {
  BenchFolder scratch;
  FILE* python = popen(("python3 - PACK.ZIP " + std::to_string(Pieces)).c_str(), "w");
  if (python == nullptr) return 1;
  std::fputs(MakePack, python);
  if (pclose(python) != 0) return 1;
  const std::string script = std::string(TESSERA_BENCH_SOURCES) + "/pack_sauce_listing.py";
  Interleaved runs;
  runs.Add("tessera/20000 pieces in a ZIP", [] {
    return SecondsToScreen({TESSERA_BINARY, "--no-settings", "PACK.ZIP"}, ".", Quiet);
  });
  runs.Add("script/20000 pieces in a ZIP", [&] {
    return SecondsToRun({"python3", script, "PACK.ZIP"});
  });
  runs.Bound("tessera/20000 pieces in a ZIP", "script/20000 pieces in a ZIP", 1.0);
  return runs.Run(11) ? 0 : 1;
}
