// The text form of the data tree: writing it, and reading it back with the line of the first fault.

#include "DataTree.h"

#include "Utf8.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr std::string_view kIndent = "    ";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// Characters that end a word: they either mean something or could be mistaken for the stored form.
bool EndsWord(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte <= ' ' || byte == 0x7F || std::string_view("\"{}#=:\\,;").find(c) != std::string_view::npos;
}

// ----- Writing -----

void WriteQuoted(std::string& out, std::string_view text)
{
    out += '"';
    for (const char c : text)
        out += c == '"' ? std::string_view("\"\"") : std::string_view(&c, 1);
    out += '"';
}

void WriteWord(std::string& out, std::string_view word)
{
    const bool bare = !word.empty() && std::none_of(word.begin(), word.end(), EndsWord);
    if (bare)
        out += word;
    else
        WriteQuoted(out, word);
}

void WriteAttribute(std::string& out, const CProAttBase& attribute)
{
    WriteWord(out, attribute.GetName());
    const std::vector<std::string> fields = tevSubStrUtil::Split(attribute.GetValue());
    if (tevSubStrUtil::Join(fields) != attribute.GetValue()) {
        out += " = ";
        WriteQuoted(out, attribute.GetValue());
        return;
    }
    for (const std::string& field : fields) {
        out += ' ';
        WriteWord(out, field);
    }
}

void WriteNode(std::string& out, const CProNodeBase& node, int depth)
{
    const auto indent = [&](int level) {
        for (int i = 0; i < level; ++i)
            out += kIndent;
    };
    indent(depth);
    WriteWord(out, node.GetName());
    out += " {\n";
    for (std::size_t i = 0; i < node.GetAttrCount(); ++i) {
        indent(depth + 1);
        WriteAttribute(out, node.GetAttr(i));
        out += '\n';
    }
    for (std::size_t i = 0; i < node.GetChildCount(); ++i)
        WriteNode(out, node.GetChild(i), depth + 1);
    indent(depth);
    out += "}\n";
}

// ----- Reading -----

enum class TokenKind
{
    Word,
    Open,
    Close,
    Equals,
    LineEnd,
    End,
};

struct Token
{
    TokenKind kind = TokenKind::End;
    std::string text;
    bool quoted = false;
    int line = 1;
};

struct SyntaxError
{
    DataTreeError error;
};

[[noreturn]] void Fail(int line, std::string message)
{
    throw SyntaxError{{line, std::move(message)}};
}

/// Cuts the text into words, braces, "=" and line ends.
class Lexer
{
public:
    explicit Lexer(std::string_view text) : m_text(text) {}

    Token Next()
    {
        SkipBlanksAndComment();
        Token token;
        token.line = m_line;
        if (m_position >= m_text.size())
            return token;
        const char c = m_text[m_position];
        if (c == '\n' || c == '{' || c == '}' || c == '=') {
            ++m_position;
            token.kind = c == '\n'  ? TokenKind::LineEnd
                         : c == '{' ? TokenKind::Open
                         : c == '}' ? TokenKind::Close
                                    : TokenKind::Equals;
            m_line += c == '\n' ? 1 : 0;
            return token;
        }
        token.kind = TokenKind::Word;
        token.quoted = c == '"';
        token.text = token.quoted ? Quoted() : Bare();
        return token;
    }

private:
    void SkipBlanksAndComment()
    {
        while (m_position < m_text.size() &&
               (m_text[m_position] == ' ' || m_text[m_position] == '\t' || m_text[m_position] == '\r'))
            ++m_position;
        if (m_position < m_text.size() && m_text[m_position] == '#')
            while (m_position < m_text.size() && m_text[m_position] != '\n')
                ++m_position;
    }

    std::string Quoted()
    {
        const int firstLine = m_line;
        std::string text;
        for (++m_position; m_position < m_text.size(); ++m_position) {
            const char c = m_text[m_position];
            if (c == '"' && (m_position + 1 >= m_text.size() || m_text[m_position + 1] != '"')) {
                ++m_position;
                return text;
            }
            m_position += c == '"' ? 1 : 0;
            m_line += c == '\n' ? 1 : 0;
            text += c;
        }
        Fail(firstLine, "Ein Text in Anführungszeichen wird nicht geschlossen.");
    }

    std::string Bare()
    {
        const std::size_t start = m_position;
        while (m_position < m_text.size() && !EndsWord(m_text[m_position]))
            ++m_position;
        if (m_position == start)
            Unexpected(m_text[m_position]);
        return std::string(m_text.substr(start, m_position - start));
    }

    [[noreturn]] void Unexpected(char c) const
    {
        if (c == ':' || c == '\\' || c == ',' || c == ';')
            Fail(m_line, std::string("„") + c + "“ steht nur in einem Text in Anführungszeichen.");
        Fail(m_line, "Unerwartetes Steuerzeichen.");
    }

    std::string_view m_text;
    std::size_t m_position = 0;
    int m_line = 1;
};

/// Builds the tree from the tokens; keeps the open nodes on a stack with the line that opened them.
class Parser
{
public:
    explicit Parser(std::string_view text) : m_lexer(text) { Advance(); }

    CProNodeBase Parse()
    {
        while (m_token.kind != TokenKind::End)
            Item();
        if (!m_open.empty())
            Fail(m_open.back().line,
                 "Der Knoten „" + m_open.back().node->GetName() + "“ wird nicht mit „}“ geschlossen.");
        if (!m_root)
            Fail(m_token.line, "Der Text enthält keinen Knoten.");
        return std::move(*m_root);
    }

private:
    struct OpenNode
    {
        CProNodeBase* node;
        int line;
    };

    void Advance() { m_token = m_lexer.Next(); }

    void Item()
    {
        switch (m_token.kind) {
        case TokenKind::LineEnd:
            return Advance();
        case TokenKind::Close:
            return CloseNode();
        case TokenKind::Word:
            return NamedItem();
        case TokenKind::Open:
            Fail(m_token.line, "„{“ ohne Knotennamen davor in derselben Zeile.");
        default:
            Fail(m_token.line, "„=“ ohne Attributnamen davor.");
        }
    }

    void CloseNode()
    {
        if (m_open.empty())
            Fail(m_token.line, "„}“ ohne offenen Knoten.");
        m_open.pop_back();
        Advance();
    }

    void NamedItem()
    {
        Token name = m_token;
        Advance();
        if (m_token.kind == TokenKind::Open)
            return OpenNodeNamed(std::move(name));
        if (m_open.empty())
            Fail(name.line, m_root ? "Nach dem äußersten Knoten steht noch etwas."
                                   : "Auf den Namen des äußersten Knotens folgt „{“ in derselben Zeile.");
        m_open.back().node->AddAttr(std::move(name.text),
                                    m_token.kind == TokenKind::Equals ? RawValue() : Fields());
    }

    void OpenNodeNamed(Token name)
    {
        if (static_cast<int>(m_open.size()) >= CProNodeBase::kMaxDepth)
            Fail(name.line, "Die Knoten sind tiefer als " + std::to_string(CProNodeBase::kMaxDepth) +
                                " Ebenen verschachtelt.");
        CProNodeBase* node = nullptr;
        if (!m_open.empty())
            node = &m_open.back().node->AddChild(std::move(name.text));
        else if (m_root)
            Fail(name.line, "Der Text enthält mehr als einen äußersten Knoten.");
        else
            node = &m_root.emplace(std::move(name.text));
        m_open.push_back({node, name.line});
        Advance();
    }

    std::string RawValue()
    {
        Advance();
        if (m_token.kind != TokenKind::Word || !m_token.quoted)
            Fail(m_token.line, "Nach „=“ steht ein Text in Anführungszeichen.");
        std::string value = std::move(m_token.text);
        Advance();
        if (m_token.kind == TokenKind::Word || m_token.kind == TokenKind::Equals ||
            m_token.kind == TokenKind::Open)
            Fail(m_token.line, "Nach dem Text hinter „=“ endet die Zeile.");
        return value;
    }

    std::string Fields()
    {
        SubStringWriter writer;
        for (; m_token.kind == TokenKind::Word; Advance())
            writer.Add(m_token.text);
        if (m_token.kind == TokenKind::Open)
            Fail(m_token.line, "„{“ folgt auf Werte; ein Knoten hat nur einen Namen vor „{“.");
        if (m_token.kind == TokenKind::Equals)
            Fail(m_token.line, "„=“ steht nur direkt hinter dem Attributnamen.");
        return writer.Text();
    }

    Lexer m_lexer;
    Token m_token;
    std::optional<CProNodeBase> m_root;
    std::vector<OpenNode> m_open;
};

} // namespace

std::string CProNodeBase::WriteToString() const
{
    std::string out;
    WriteNode(out, *this, 0);
    return out;
}

std::optional<DataTreeError> CProNodeBase::ReadFromString(std::string_view text)
{
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    if (const std::optional<int> line = FirstInvalidUtf8Line(text))
        return DataTreeError{*line, "Der Text ist kein gültiges UTF-8."};
    try {
        *this = Parser(text).Parse();
    } catch (const SyntaxError& failure) {
        return failure.error;
    }
    return std::nullopt;
}
