/*
 * Reads the numbered steps of one README section into titled texts and checks that a step really
 * contains the words a test is about to use. The checking methods hand their argument back even
 * after a failure, so that a call can stand where the plain string would. The README is parsed
 * once, on the first call of OfReadme.
 */
#include "Tutorial.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

constexpr auto kSection = "## A first calculation in five minutes";

} // namespace

QString Tutorial::Step::Says(const QString& words) const
{
    EXPECT_TRUE(text.contains('"' + words + '"'))
        << "step " << title.toStdString() << " does not say \"" << words.toStdString() << '"';
    return words;
}

QStringList Tutorial::Step::Says(const QStringList& path) const
{
    const QString written = '"' + path.join(QStringLiteral("\" › \"")) + '"';
    EXPECT_TRUE(text.contains(written))
        << "step " << title.toStdString() << " does not say " << written.toStdString();
    return path;
}

QString Tutorial::Step::Mentions(const QString& words) const
{
    EXPECT_TRUE(text.contains(words))
        << "step " << title.toStdString() << " does not mention " << words.toStdString();
    return words;
}

const Tutorial& Tutorial::OfReadme()
{
    static const Tutorial tutorial = [] {
        Tutorial read;
        QFile file(QStringLiteral(COOLLOAD_SOURCE_DIR "/README.md"));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            ADD_FAILURE() << "no README at " << COOLLOAD_SOURCE_DIR;
            return read;
        }
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
        // "1. **Weather.** Pick a file" gives the title "Weather." and the text "Pick a file". The
        // title ends at the first closing asterisks that a blank follows.
        const QRegularExpression start(QStringLiteral("^\\d+\\. \\*\\*(.+?)\\*\\* (.*)$"));
        bool inSection = false;
        for (const QString& line : lines) {
            if (line.startsWith(QStringLiteral("## "))) {
                // Any other "## " heading ends the section, while a "### " heading does not match
                // and stays part of it.
                inSection = line == QLatin1String(kSection);
                continue;
            }
            if (!inSection)
                continue;
            // Lines before the first step and blank lines are dropped; other lines join the latest
            // step.
            if (const auto match = start.match(line); match.hasMatch())
                read.m_steps.push_back({match.captured(1), match.captured(2)});
            else if (!read.m_steps.empty() && !line.trimmed().isEmpty())
                read.m_steps.back().text += ' ' + line.trimmed();
        }
        EXPECT_FALSE(read.m_steps.empty()) << "the README has no section " << kSection;
        return read;
    }();
    return tutorial;
}

QStringList Tutorial::Titles() const
{
    QStringList titles;
    for (const Step& step : m_steps)
        titles << step.title;
    return titles;
}

const Tutorial::Step& Tutorial::operator[](const QString& title) const
{
    for (const Step& step : m_steps)
        if (step.title == title)
            return step;
    ADD_FAILURE() << "the README's tutorial has no step " << title.toStdString();
    // Static, so that the returned reference stays valid.
    static const Step none;
    return none;
}
