#pragma once
#include <string>
#include <string_view>

namespace host {

// Appends bytes in base64 with padding, as terminals take binary payloads.
void AppendBase64(std::string_view bytes, std::string& out);

}  // namespace host
