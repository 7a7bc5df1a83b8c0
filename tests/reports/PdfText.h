#pragma once
// A report's text read back from its PDF (pdftotext of poppler-utils), laid out as on the page.

#include <filesystem>
#include <string>
#include <vector>

class CPrintEngine;

bool HasPdfToText();
/// The text of a PDF file.
std::string PdfText(const std::filesystem::path& pdf);
/// The engine's job written as PDF into the folder and read back; a failure is a test failure.
std::string PrintedText(const CPrintEngine& engine, const std::filesystem::path& folder);
/// The first line of the text that holds the part; empty when none does.
std::string LineWith(const std::string& text, const std::string& part);
std::vector<std::string> Words(const std::string& line);
