#pragma once
// What `coolload calc` prints: one line per room with its number, its name and its peak cooling
// load in W where a record answers it, then the project's result summary as the records of the project
// element give it, then the messages of the calculation with their elements.

#include <iosfwd>

class CQnDocument;

void PrintRooms(const CQnDocument& document, std::ostream& out);
/// An empty line, then the notes and the lines of each summary; nothing where no record gives one
/// or it is empty.
void PrintSummary(const CQnDocument& document, std::ostream& out);
void PrintMessages(const CQnDocument& document, std::ostream& out);
