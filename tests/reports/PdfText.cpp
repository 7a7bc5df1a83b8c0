/*
 * Writes an engine's print job as PDF, has the external pdftotext turn it into text, and offers
 * helpers to pick a line and split it into words. A missing tool gives an empty text instead of an
 * error, so callers ask HasPdfToText() first.
 */
#include "PdfText.h"

#include "PrintJob.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

bool HasPdfToText()
{
    return std::system("pdftotext -v >/dev/null 2>&1") == 0;
}

std::string PdfText(const std::filesystem::path& pdf)
{
    // The quotes keep a path with blanks in one piece, the final dash sends the text to the pipe,
    // and -layout keeps a table row on one line, as LineWith() needs.
    const std::string command = "pdftotext -layout \"" + pdf.string() + "\" -";
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            text.append(buffer, n);
        pclose(pipe);
    }
    return text;
}

std::string PrintedText(const CPrintEngine& engine, const std::filesystem::path& folder)
{
    auto job = print::PrintJob::FromEngine(engine);
    if (auto* error = std::get_if<print::LayoutError>(&job)) {
        ADD_FAILURE() << error->ToText();
        return {};
    }
    const auto pdf = folder / "report.pdf";
    std::string problem;
    EXPECT_TRUE(std::get<print::PrintJob>(job).WritePdf(pdf.string(), problem)) << problem;
    return PdfText(pdf);
}

std::string LineWith(const std::string& text, const std::string& part)
{
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.find(part) != std::string::npos)
            return line;
    return {};
}

std::vector<std::string> Words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}
