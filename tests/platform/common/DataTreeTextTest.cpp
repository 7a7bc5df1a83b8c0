/*
 * Tests the text form of the data tree in both directions, from hand-written text to nodes and
 * back. In memory an attribute holds its words in one string, each closed by a colon, with colons
 * inside a word escaped by a backslash; in the text the words are separated by blanks and quoted
 * where needed. The main rule is that writing and reading again gives an equal tree, even for
 * values that do not follow the colon form. Text that breaks the grammar is refused with a line
 * number, and the node being read into stays as it was.
 */
#include "DataTree.h"
#include "GermanLocale.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace {

/// A catalogue as a person writes it: comments, blank lines, words and quoted texts.
constexpr std::string_view kHandWritten = R"cld(# Fenster
DATA_CONTAINER {
    DATAVERSION 2
    NAME "Fenster und Verglasungen"

    DATA_THEME {
        NAME Zweifach
        DATA_SET {                     # the first set
            NAME "Wärmeschutz: 1,1 W/(m²K)"
            D SHGC_0° 62
            D SHGC_DIR "0:62:40:60"
            D "" ignored
            EMPTY
        }
    }
}
)cld";

// Reports a read error as a test failure but goes on, because an ASSERT cannot be used in a
// function that returns a value. A caller then sees an empty or partly expected tree, so look at
// the first failure.
CProNodeBase Read(std::string_view text)
{
    CProNodeBase node;
    const auto error = node.ReadFromString(text);
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the message streams only on an error
    EXPECT_FALSE(error) << error->line << ": " << error->message;
    return node;
}

/// A tree with every kind of value that a record stores.
CProNodeBase Awkward()
{
    CProNodeBase root("KX_BUILDING");
    CProAttBase& names = root.AddAttr("NAMES");
    // Reset starts the list of words, each setSubString adds one, and the flush ends it, so the
    // value should be read only after the flush.
    names.setSubStringReset();
    for (const char* text : {"Büro: Nord", "C:\\Daten\\", "a|b", "100 %", "\"zitiert\"", "",
                             "# kein Kommentar", "{", "zwei\nZeilen", "=", "Tab\there", "😀 ∑"})
        names.setSubString(text);
    names.setSubString(-0.1);
    names.setSubString(1e-300);
    names.setSubStringFlush();
    // Values without the closing colon or with a stray backslash are not lists of words, yet they
    // must come back character for character.
    root.AddAttr("RAW", "no closing colon");
    root.AddAttr("RAW", "a\\b:");
    // An empty value means no words at all, while ":" further down means one empty word. The text
    // form has to keep the two apart.
    root.AddAttr("EMPTY", "");
    root.AddAttr("Name mit Leerzeichen", "1:");
    CProNodeBase& child = root.AddChild("KX_BUILDING_CLIMATE");
    child.AddChild("");
    child.AddAttr("X", ":");
    return root;
}

} // namespace

TEST(DataTreeText, AHandWrittenCatalogueReadsToItsTree)
{
    const CProNodeBase root = Read(kHandWritten);
    EXPECT_EQ(root.GetName(), "DATA_CONTAINER");
    ASSERT_EQ(root.GetAttrCount(), 2u);
    EXPECT_EQ(root.findAttr("DATAVERSION")->GetValue(), "2:");
    EXPECT_EQ(root.findAttr("NAME")->GetValue(), "Fenster und Verglasungen:");
    const CProNodeBase* set = root.findChild("DATA_THEME")->findChild("DATA_SET");
    ASSERT_TRUE(set);
    ASSERT_EQ(set->GetAttrCount(), 5u);
    // The colon inside the quoted text gets a backslash in memory, so it does not split the word
    // in two.
    EXPECT_EQ(set->GetAttr(0).GetValue(), "Wärmeschutz\\: 1,1 W/(m²K):");
    const CProAttBase* first = set->findAttr("D");
    EXPECT_EQ(first->GetValue(), "SHGC_0°:62:");
    const CProAttBase* second = set->findAttr("D", first);
    EXPECT_EQ(second->GetValue(), "SHGC_DIR:0\\:62\\:40\\:60:");
    // The quoted empty word counts, so the value starts with a colon and "ignored" is the second
    // word.
    EXPECT_EQ(set->findAttr("D", second)->GetValue(), ":ignored:");
    EXPECT_EQ(set->findAttr("EMPTY")->GetValue(), "");
}

TEST(DataTreeText, ATreeRoundTripsAndItsTextIsStable)
{
    const CProNodeBase tree = Awkward();
    const std::string text = tree.WriteToString();
    const CProNodeBase read = Read(text);
    EXPECT_EQ(read, tree) << text;
    // Equal trees alone would not prove this: writing the tree that was read must also give the
    // same text, so saving an unchanged file changes nothing.
    EXPECT_EQ(read.WriteToString(), text);

    const CProNodeBase catalogue = Read(kHandWritten);
    EXPECT_EQ(Read(catalogue.WriteToString()), catalogue);

    const GermanLocale german;
    // The tree is built again under the German locale because its numbers turn into text while it
    // is built. A locale-dependent conversion would make -0.1 read "-0,1" here.
    EXPECT_EQ(Awkward().WriteToString(), text);
}

TEST(DataTreeText, WritesPlainWordsBareAndQuotesTheRest)
{
    CProNodeBase node("N");
    node.AddAttr("D", "SHGC_0°:62:");
    // Three words: one with a blank and a colon, one with two quote marks, and an empty one.
    // Inside quotes each quote mark is doubled, so the two become four, followed by the closing
    // one.
    node.AddAttr("T", "Büro\\: Nord:say \"\"::");
    // Without a closing colon the value is no list of words, so it is written raw, after an equals
    // sign and in quotes.
    node.AddAttr("R", "3");
    EXPECT_EQ(node.WriteToString(), "N {\n    D SHGC_0° 62\n    T \"Büro: Nord\" \"say \"\"\"\"\" \"\"\n"
                                    "    R = \"3\"\n}\n");
}

TEST(DataTreeText, DamagedTextIsRefusedWithItsLineAndTheNodeStays)
{
    const struct
    {
        const char* text;
        int line;
    } cases[] = {
        {"", 1},
        {"# nur ein Kommentar\n", 2},
        {"A {\n  B {\n  }\n", 1},       // A is never closed
        {"A {\n}\n}\n", 3},             // one brace too many
        {"A {\n  N \"offen\n\n}\n", 2}, // quote never closed
        {"A {\n  N 1:2:\n}\n", 2},      // the stored form is no word
        {"A {\n  N 0,5\n}\n", 2},       // neither is a decimal comma
        {"A {\n  N C:\\x\n}\n", 2},
        {"A {\n  N \x01\n}\n", 2},
        {"A {\n}\nB {\n}\n", 3}, // two outermost nodes
        {"A {\n}\nX 1\n", 3},
        {"X 1\n", 1},     // attribute outside any node
        {"A\n{\n}\n", 1}, // brace on its own line
        {"A {\n  N 1 {\n  }\n}\n", 2},
        {"A {\n  N = 3\n}\n", 2}, // raw values are quoted
        {"A {\n  N = \"3\" 4\n}\n", 2},
        {"A {\n  N 3 = \"4\"\n}\n", 2},
        {"A {\n  = \"4\"\n}\n", 2},
        {"A {\n  N \"\xC3\x28\"\n}\n", 2},         // not UTF-8
        {"A {\n  N \"\xC0\xAF\"\n}\n", 2},         // overlong form of "/"
        {"A {\n\n  N \"\xED\xA0\x80\"\n}\n", 3},   // a surrogate
        {"A {\n  N \"\xF4\x90\x80\x80\"\n}\n", 2}, // above U+10FFFF
        {"A {\n  N \"\xE2\x82\"\n}\n", 2},         // cut short
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The node already has content, so a read that fails halfway would be seen if it cleared
        // or changed anything.
        CProNodeBase node("KEPT");
        node.AddAttr("V", "1:");
        const auto error = node.ReadFromString(c.text);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->line, c.line) << error->message;
        EXPECT_FALSE(error->message.empty());
        EXPECT_EQ(node.GetName(), "KEPT");
        EXPECT_EQ(node.GetAttrCount(), 1u);
    }
}

TEST(DataTreeText, NestingIsBoundedAtTheMaximumDepth)
{
    // Each node opens on its own line, so the line number of an opening brace equals its depth,
    // and the first level too many is on line kMaxDepth + 1.
    const auto nested = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i)
            text += "N {\n";
        for (int i = 0; i < depth; ++i)
            text += "}\n";
        return text;
    };
    CProNodeBase node;
    EXPECT_FALSE(node.ReadFromString(nested(CProNodeBase::kMaxDepth)));
    const auto error = node.ReadFromString(nested(CProNodeBase::kMaxDepth + 1));
    ASSERT_TRUE(error);
    // NOLINTBEGIN(bugprone-unchecked-optional-access): ASSERT_TRUE checks each optional first
    EXPECT_EQ(error->line, CProNodeBase::kMaxDepth + 1);
    // Far deeper text stops at the same line, so the depth reached does not grow with the input
    // and cannot exhaust the stack.
    const auto deep = node.ReadFromString(nested(100'000));
    ASSERT_TRUE(deep);
    EXPECT_EQ(deep->line, CProNodeBase::kMaxDepth + 1);
    // NOLINTEND(bugprone-unchecked-optional-access)
}

TEST(DataTreeText, AcceptsWindowsLineEndsAndAByteOrderMark)
{
    // The literal is in two parts because a hex escape takes in all hex digits that follow, and
    // the A would otherwise become part of the last byte.
    const CProNodeBase node = Read("\xEF\xBB\xBF"
                                   "A {\r\n  N x y\r\n  M \"a\r\nb\"\r\n}\r\n");
    EXPECT_EQ(node.findAttr("N")->GetValue(), "x:y:");
    // A carriage return at a line's end is dropped between words but kept inside quotes, where it
    // is part of the text.
    EXPECT_EQ(node.findAttr("M")->GetValue(), "a\r\nb:");
}

TEST(DataTreeText, FilesAreReadAndAMissingFileOrAFolderIsAnErrorOfLineZero)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "coolload-datatree-test";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "Fenster.cld";
    // Binary mode keeps the bytes as they are on every platform, and the temporary stream closes
    // the file at the end of the statement, before it is read.
    std::ofstream(file, std::ios::binary) << kHandWritten;
    CProNodeBase node;
    EXPECT_FALSE(node.ReadFromFile(file));
    EXPECT_EQ(node, Read(kHandWritten));

    const auto missing = node.ReadFromFile(folder / "missing.cld");
    ASSERT_TRUE(missing);
    // NOLINTBEGIN(bugprone-unchecked-optional-access): ASSERT_TRUE checks each optional first
    EXPECT_EQ(missing->line, 0);
    EXPECT_NE(missing->message.find("missing.cld"), std::string::npos);
    const auto directory = node.ReadFromFile(folder);
    ASSERT_TRUE(directory);
    EXPECT_EQ(directory->line, 0);
    // NOLINTEND(bugprone-unchecked-optional-access)
    std::filesystem::remove_all(folder);
}

TEST(DataTreeText, WhatReadsFromADamagedTextWritesAndReadsAgainAsItWas)
{
    const std::string original = Awkward().WriteToString() + std::string(kHandWritten.substr(0, 200));
    // Holds the characters with a meaning in the grammar, a control character and the two bytes of
    // an "ä", so an edit can also break the encoding.
    const std::string alphabet = "{}\"=#:\\\n \r\tAZ09.-_\x01\xC3\xA4";
    // A fixed seed makes the same edits on every run, so a failure can be repeated.
    std::mt19937 random(20260101);
    for (int trial = 0; trial < 3000; ++trial) {
        std::string text = original;
        // One to four edits, each removing at most 8 bytes. The text can lose no more than 32 and
        // never becomes empty, so the remainder by its size is always defined.
        for (int edit = 1 + trial % 4; edit > 0; --edit) {
            const std::size_t at = random() % text.size();
            if (random() % 2)
                text[at] = alphabet[random() % alphabet.size()];
            else
                text.erase(at, 1 + random() % 8);
        }
        CProNodeBase node;
        if (const auto error = node.ReadFromString(text)) {
            EXPECT_GE(error->line, 1) << text;
            continue;
        }
        CProNodeBase again;
        // Whatever the reader accepts, the writer must be able to express. Texts that are refused
        // have nothing to compare and were skipped above.
        EXPECT_FALSE(again.ReadFromString(node.WriteToString())) << text;
        EXPECT_EQ(again, node) << text;
    }
}
