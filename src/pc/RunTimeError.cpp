/*
 * Puts error codes into words and builds the exception's message from them. The table returns
 * string literals, so its views stay valid for the whole run.
 */
#include "pc/RunTimeError.h"

namespace pc {

std::string_view RunTimeErrorMeaning(int code) {
  switch (code) {
    case 2: return "the file was not found";
    case 3: return "the folder was not found";
    case 4: return "too many files are open";
    case 5: return "access was denied";
    case 6: return "the file handle is not valid";
    case 12: return "the access mode is not valid";
    case 15: return "the drive does not exist";
    case 100: return "the file ended before all was read";
    case 101: return "the disk is full";
    case 103: return "the file is not open";
    case 203: return "out of memory";
    case 204: return "a memory block was released that was not allocated";
    // A code without its own text still yields a usable message.
    default: return "the operation failed";
  }
}

// A given cause replaces the table's meaning; code 101 without one reads "Runtime error 101: the
// disk is full".
RunTimeError::RunTimeError(int code, const std::string& cause)
    : std::runtime_error("Runtime error " + std::to_string(code) + ": " +
                         (cause.empty() ? std::string(RunTimeErrorMeaning(code)) : cause)),
      Code(code) {}

}  // namespace pc
