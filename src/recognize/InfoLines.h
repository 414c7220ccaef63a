#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Dos.h"
#include "recognize/Recognizer.h"

// What the information window says about the file or folder a DOS path
// names: the name it is listed under, where it lies on the host, its size,
// then a file's whole metadata record, or a folder's (a pack's) FILE_ID.DIZ.
std::vector<std::string> InfoLinesFor(dos::Runtime& dos, Recognizer& recognizer,
                                      std::string_view path, bool isFolder);
