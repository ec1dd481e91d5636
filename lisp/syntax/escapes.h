// How characters that cannot stand for themselves are spelt, for the reader and the printer.
#pragma once

#include <string_view>

struct CharacterName {
  int code;
  std::string_view written;
  std::string_view token;  // as the reader sees it, in upper case
};
inline constexpr CharacterName kCharacterNames[] = {
    {'\n', "Newline", "NEWLINE"},
    {'\r', "Enter", "ENTER"},
    {' ', "Space", "SPACE"},
};

// A backslash and a letter in a string. The two sides differ: the escape character is written as
// \e, which reads as a plain e, and a form feed is written in octal.
struct StringEscape {
  char byte;
  char letter;
  bool isWritten = true;
  bool isRead = true;
};
inline constexpr StringEscape kStringEscapes[] = {
    {'\t', 't'},
    {'\n', 'n'},
    {'\r', 'r'},
    {'"', '"'},
    {'\\', '\\'},
    {.byte = '\f', .letter = 'f', .isWritten = false},
    {.byte = '\033', .letter = 'e', .isRead = false},
};
