#pragma once
// A name of the user's (a room, a project) as part of a file name.

#include <cstddef>
#include <string>
#include <string_view>

/// Longest part of a file name that a name gives, in bytes; a file system allows 255 for the whole.
constexpr std::size_t kMaxFileNamePart = 100;

/// The name with every path separator ("/", "\") and control character replaced by "_", cut to at
/// most `maxBytes` bytes without splitting a character; a name of dots only ("..") becomes
/// underscores. So the name can neither leave the folder nor break the file name.
std::string MakeFileNameSafe(std::string_view name, std::size_t maxBytes = kMaxFileNamePart);
