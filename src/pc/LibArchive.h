#pragma once
#include <archive.h>
#include <archive_entry.h>

#include <memory>

// The part of libarchive ArchiveReader calls, found in the library the first
// time an archive is looked at. Linked in, the library and all it links
// (ICU, libxml2, the codecs) would be mapped and part resident from the
// start, in a program that may never meet an archive.
namespace pc {

struct LibArchive {
  // The library of the process, loaded at the first call and kept to the
  // end; nullptr when it cannot be loaded or lacks a function below, and
  // then nothing is an archive.
  static const LibArchive* Get();
  // The library of that file name, found as Get finds its own; nullptr as
  // above.
  static std::unique_ptr<const LibArchive> Load(const char* fileName);

  // Each is the library's function of that name after `archive_`.
  decltype(&archive_read_new) read_new;
  decltype(&archive_read_support_filter_gzip) read_support_filter_gzip;
  decltype(&archive_read_support_filter_bzip2) read_support_filter_bzip2;
  decltype(&archive_read_support_filter_xz) read_support_filter_xz;
  decltype(&archive_read_support_format_zip) read_support_format_zip;
  decltype(&archive_read_support_format_7zip) read_support_format_7zip;
  decltype(&archive_read_support_format_rar) read_support_format_rar;
  decltype(&archive_read_support_format_rar5) read_support_format_rar5;
  decltype(&archive_read_support_format_lha) read_support_format_lha;
  decltype(&archive_read_support_format_cab) read_support_format_cab;
  decltype(&archive_read_support_format_tar) read_support_format_tar;
  decltype(&archive_read_set_format_option) read_set_format_option;
  decltype(&archive_read_set_read_callback) read_set_read_callback;
  decltype(&archive_read_set_seek_callback) read_set_seek_callback;
  decltype(&archive_read_set_skip_callback) read_set_skip_callback;
  decltype(&archive_read_set_close_callback) read_set_close_callback;
  decltype(&archive_read_set_callback_data) read_set_callback_data;
  decltype(&archive_read_open1) read_open1;
  decltype(&archive_read_next_header) read_next_header;
  decltype(&archive_read_data) read_data;
  decltype(&archive_read_free) read_free;
  decltype(&archive_filter_bytes) filter_bytes;
  decltype(&archive_filter_count) filter_count;
  decltype(&archive_format) format;
  decltype(&archive_entry_pathname_utf8) entry_pathname_utf8;
  decltype(&archive_entry_pathname) entry_pathname;
  decltype(&archive_entry_filetype) entry_filetype;
  decltype(&archive_entry_size_is_set) entry_size_is_set;
  decltype(&archive_entry_size) entry_size;
  decltype(&archive_entry_mtime_is_set) entry_mtime_is_set;
  decltype(&archive_entry_mtime) entry_mtime;
};

}  // namespace pc
