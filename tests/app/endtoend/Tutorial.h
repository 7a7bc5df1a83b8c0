#pragma once
// The README's first calculation, as the walk-through follows it: its numbered steps by their
// titles, and the words of each step, so that every label the test clicks, every value it types
// and every text it expects is the one that the README tells its reader.

#include <QString>
#include <QStringList>

#include <vector>

class Tutorial
{
public:
    struct Step
    {
        QString title; ///< "Weather.", in bold at the start of the step
        QString text;  ///< the whole step, its lines joined by blanks

        /// The words, which the step quotes ("Neu"); a failure when it does not.
        QString Says(const QString& words) const;
        /// A path of quoted words, as the step writes it: "Datei" › "Neu".
        QStringList Says(const QStringList& path) const;
        /// The words, which the step writes as they stand (a value with its unit, a key); a failure
        /// when it does not.
        QString Mentions(const QString& words) const;
    };

    /// The section "A first calculation in five minutes" of the project's README.
    static const Tutorial& OfReadme();

    QStringList Titles() const;
    /// The step of that title; a failure and an empty step when there is none.
    const Step& operator[](const QString& title) const;

private:
    std::vector<Step> m_steps;
};
