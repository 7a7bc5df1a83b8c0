#pragma once
// The few UTF-8 operations below the windows: checking a text, counting and cutting it by characters.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// The 1-based line of the first byte that is no part of a well-formed UTF-8 character; none when
/// the whole text is well-formed.
std::optional<int> FirstInvalidUtf8Line(std::string_view text);

/// The number of characters; a byte that is no part of a well-formed character counts as one.
std::size_t Utf8Length(std::string_view text);

/// The longest start of the text of at most `maxBytes` bytes that does not cut a character.
std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes);

/// The start of the text with at most `maxCharacters` characters.
std::string_view Utf8PrefixOfLength(std::string_view text, std::size_t maxCharacters);

/// The character as UTF-8; a value that is no character gives U+FFFD.
std::string EncodeUtf8(char32_t character);
