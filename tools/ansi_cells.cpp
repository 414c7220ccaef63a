// Converts one picture of the current directory into cells, headless, and
// writes them to a host file as a bare image of 2-byte cells: what the view
// would page. Prints the line width, the cell count, whether the picture
// asks for bright backgrounds, and its own sixteen colours (48 hex bytes of
// red, green and blue) or "-" when it brings none. For comparing the
// interpreters with other renderers.
//
//   ansi_cells classic|full PICTURE.ANS cells.bin
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

#include "ansi/ClassicInterpreter.h"
#include "ansi/FullInterpreter.h"
#include "host/ScriptedHost.h"
#include "pc/Clock.h"
#include "pc/Machine.h"
#include "platform/Platform.h"

namespace {

std::vector<uint8_t> ReadCellFile(dos::Runtime& dos, int32_t count) {
  std::vector<uint8_t> cells(static_cast<std::size_t>(count) * 2);
  dos::File file;
  dos.Assign(file, CellFileName);
  dos.Reset(file, 2);
  for (int32_t done = 0; done < count;) {
    const auto chunk = static_cast<uint16_t>(std::min<int32_t>(count - done, 30000));
    dos.BlockRead(file, cells.data() + done * 2, chunk);
    done += chunk;
  }
  dos.Close(file);
  return cells;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 || (std::strcmp(argv[1], "classic") != 0 && std::strcmp(argv[1], "full") != 0)) {
    std::fprintf(stderr, "usage: ansi_cells classic|full PICTURE.ANS cells.bin\n");
    return 2;
  }
  pc::ManualClock clock;
  host::ScriptedHost host{clock};
  pc::Machine machine{host, clock};
  Platform platform{machine};
  ClassicInterpreter classic(platform.Dos());
  FullInterpreter full(platform.Dos());
  Interpreter& interpreter = std::strcmp(argv[1], "full") == 0 ? static_cast<Interpreter&>(full)
                                                               : static_cast<Interpreter&>(classic);
  const Conversion done = interpreter.ConvertAnsi(argv[2], ViewerSettings{}, CellFileName);
  if (!done.Converted) {
    std::fprintf(stderr, "ansi_cells: %s cannot be converted\n", argv[2]);
    return 1;
  }
  const std::vector<uint8_t> cells = ReadCellFile(platform.Dos(), done.CellCount);
  std::ofstream(argv[3], std::ios::binary)
      .write(reinterpret_cast<const char*>(cells.data()),
             static_cast<std::streamsize>(cells.size()));
  std::printf("%d %d %d ", done.LineWidth, done.CellCount, done.BrightBackgrounds ? 1 : 0);
  if (done.Palette) {
    for (const pc::Rgb& colour : *done.Palette)
      std::printf("%02x%02x%02x", colour.R, colour.G, colour.B);
  } else {
    std::printf("-");
  }
  std::printf("\n");
  return 0;
}
