/*
 * Opens libarchive at run time and fills a table of function pointers from it, so callers reach
 * the library through that table alone. The table is handed out complete or not at all: one
 * missing function makes the whole load fail. The process-wide table is built on first use and
 * shared from then on.
 */
#include "pc/LibArchive.h"

#include <dlfcn.h>

namespace pc {
namespace {

// Every libarchive 3 has this ABI, and the header compiled against says which
// release it is.
static_assert(ARCHIVE_VERSION_NUMBER >= 3000000 && ARCHIVE_VERSION_NUMBER < 4000000);
constexpr const char* FileName = "libarchive.so.13";

template <typename Function>
bool Find(void* library, const char* name, Function& function) {
  // The cast takes its type from the field, which the header declares from libarchive's own
  // prototype; dlsym itself checks no signature.
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

}  // namespace

const LibArchive* LibArchive::Get() {
  // Initialised once even if several threads call together; a failed load is kept as nullptr too,
  // and not tried again.
  static const std::unique_ptr<const LibArchive> library = Load(FileName);
  return library.get();
}

std::unique_ptr<const LibArchive> LibArchive::Load(const char* fileName) {
  void* library = dlopen(fileName, RTLD_LAZY | RTLD_LOCAL);
  if (library == nullptr) return nullptr;
  auto functions = std::make_unique<LibArchive>();
// The name serves as both symbol and field: entry_size looks up "archive_entry_size" and fills
// functions->entry_size.
#define TESSERA_FIND(name) Find(library, "archive_" #name, functions->name)
  const bool found =
      TESSERA_FIND(read_new) && TESSERA_FIND(read_support_filter_gzip) &&
      TESSERA_FIND(read_support_filter_bzip2) && TESSERA_FIND(read_support_filter_xz) &&
      TESSERA_FIND(read_support_format_zip) && TESSERA_FIND(read_support_format_7zip) &&
      TESSERA_FIND(read_support_format_rar) && TESSERA_FIND(read_support_format_rar5) &&
      TESSERA_FIND(read_support_format_lha) && TESSERA_FIND(read_support_format_cab) &&
      TESSERA_FIND(read_support_format_tar) && TESSERA_FIND(read_set_format_option) &&
      TESSERA_FIND(read_set_read_callback) && TESSERA_FIND(read_set_seek_callback) &&
      TESSERA_FIND(read_set_skip_callback) && TESSERA_FIND(read_set_close_callback) &&
      TESSERA_FIND(read_set_callback_data) && TESSERA_FIND(read_open1) &&
      TESSERA_FIND(read_next_header) && TESSERA_FIND(read_data) && TESSERA_FIND(read_free) &&
      TESSERA_FIND(filter_bytes) && TESSERA_FIND(filter_count) && TESSERA_FIND(format) &&
      TESSERA_FIND(entry_pathname_utf8) && TESSERA_FIND(entry_pathname) &&
      TESSERA_FIND(entry_filetype) && TESSERA_FIND(entry_size_is_set) && TESSERA_FIND(entry_size) &&
      TESSERA_FIND(entry_mtime_is_set) && TESSERA_FIND(entry_mtime);
#undef TESSERA_FIND
  if (!found) {
    // The && chain stops at the first missing name, so the table may be part filled; it is
    // discarded here with the library.
    dlclose(library);
    return nullptr;
  }
  // The library stays loaded: the functions are used to the end.
  return functions;
}

}  // namespace pc
