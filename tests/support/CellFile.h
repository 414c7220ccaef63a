#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ansi/Interpreter.h"
#include "pc/Dos.h"
#include "pc/Machine.h"
#include "platform/Dos.h"

// The cell file as a conversion leaves it, written through DOS.
inline void WriteCellFile(dos::Runtime& dos, const std::vector<uint8_t>& cells) {
  dos::File file;
  dos.Assign(file, CellFileName);
  dos.Rewrite(file, 2);
  dos.BlockWrite(file, cells.data(), static_cast<uint16_t>(cells.size() / 2));
  dos.Close(file);
}

inline bool CellFileExists(dos::Runtime& dos) {
  dos::File file;
  dos::TestedIo tested(dos);
  dos.Assign(file, CellFileName);
  dos.Reset(file, 2);
  if (dos.IOResult() != 0) return false;
  dos.Close(file);
  return true;
}

// Where the machine keeps the cell file on the host's disk: DOS holds that
// one name in a private folder of the run.
inline std::string CellFileOnDisk(pc::Machine& machine) {
  return machine.dos().PrivateFolder().Folder() + "/" +
         std::string(CellFileName.substr(CellFileName.rfind('\\') + 1));
}
