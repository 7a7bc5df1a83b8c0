/*
 * Fills an HTML template with the values of a CDataTree. Parse cuts the template into literal and
 * tag tokens, and a recursive parser turns them into trees of blocks for body, header and footer,
 * while page settings go straight into the layout. Expanding walks such a tree with a Scope that
 * holds the path of nodes from the root, and appends literals and escaped values to one string.
 * Template errors travel as a ParseFault up to Parse, which returns them as a LayoutError; keys
 * that the data lacks expand to nothing.
 */
#include "PrintLayout.h"

#include "CDataTree.h"

#include <cctype>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace print {

// A node of the parsed layout. Expanding leaves it unchanged, so one layout can be filled from
// many data trees. The kind decides which fields count: up and subscripts for Value, number for
// Child, negate and otherwise for If.
struct PrintLayout::Block
{
    enum class Kind
    {
        Sequence,
        Text,
        Value,
        Each,
        Child,
        If,
        Index,
        PageBreak,
        PageNumber,
        PageCount,
    };

    Kind kind = Kind::Sequence;
    std::string text; ///< the literal, or the key
    int up = 0;       ///< levels above the current node
    int number = 0;   ///< the child's position
    bool negate = false;
    bool subscripts = false; ///< a value whose <sub> and </sub> stay markup
    std::vector<std::unique_ptr<Block>> children;
    std::unique_ptr<Block> otherwise;
};

namespace {

using Block = PrintLayout::Block;
using Kind = Block::Kind;

struct Token
{
    bool isTag = false;
    std::string text; ///< the literal, or the tag's words without the braces
    int line = 1;
};

struct ParseFault
{
    int line;
    std::string what;
};

std::vector<Token> Tokenize(const std::string& text)
{
    std::vector<Token> tokens;
    int line = 1;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find("{{", at);
        const std::size_t literalEnd = open == std::string::npos ? text.size() : open;
        if (literalEnd > at)
            tokens.push_back({false, text.substr(at, literalEnd - at), line});
        for (std::size_t i = at; i < literalEnd; ++i)
            line += text[i] == '\n';
        if (open == std::string::npos)
            break;
        const std::size_t close = text.find("}}", open + 2);
        if (close == std::string::npos)
            throw ParseFault{line, "\"{{\" without \"}}\""};
        const std::string inner = text.substr(open + 2, close - open - 2);
        tokens.push_back({true, inner, line});
        for (const char c : inner)
            line += c == '\n';
        at = close + 2;
    }
    return tokens;
}

// Splits at whitespace, so spaces and line breaks around a tag's words do not matter. No word is
// empty, which ParseUntil relies on when it reads words[0][0].
std::vector<std::string> Words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

bool IsKey(const std::string& word)
{
    if (word.empty())
        return false;
    // The cast is needed because isalnum is undefined for negative values, which a plain char may
    // hold for bytes beyond ASCII.
    for (const char c : word)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_'))
            return false;
    return true;
}

double ReadMillimetres(const std::string& text, int line)
{
    double value = 0.0;
    // from_chars stops at the first character that does not fit, so the comparison of end refuses
    // "10mm"; an empty value comes back as an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0.0 || value > 100.0)
        throw ParseFault{line, "a margin is a number of millimetres from 0 to 100, not \"" + text + "\""};
    return value;
}

// Settings that the tag does not name keep their value, so a later page tag overrides an earlier
// one only where it names the same setting.
void ReadPage(const std::vector<std::string>& words, int line, PageSetup& page)
{
    for (std::size_t i = 1; i < words.size(); ++i) {
        const auto equals = words[i].find('=');
        const std::string key = words[i].substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : words[i].substr(equals + 1);
        if (key == "size" && (value == "A4" || value == "A3" || value == "A5" || value == "Letter"))
            page.size = value;
        else if (key == "orientation" && (value == "portrait" || value == "landscape"))
            page.landscape = value == "landscape";
        else if (key == "top")
            page.top = ReadMillimetres(value, line);
        else if (key == "right")
            page.right = ReadMillimetres(value, line);
        else if (key == "bottom")
            page.bottom = ReadMillimetres(value, line);
        else if (key == "left")
            page.left = ReadMillimetres(value, line);
        else
            throw ParseFault{line, "\"" + words[i] +
                                       "\" is no page setting (size=A4|A3|A5|Letter, "
                                       "orientation=portrait|landscape, top=, right=, bottom=, left= in mm)"};
    }
}

std::unique_ptr<Block> Leaf(Kind kind, std::string text = {})
{
    auto block = std::make_unique<Block>();
    block->kind = kind;
    block->text = std::move(text);
    return block;
}

/// A value reference: KEY or ../../KEY.
std::unique_ptr<Block> ValueOf(std::string word, int line)
{
    // Each leading "../" climbs one level: "../../NAME" ends as up 2 and the key NAME.
    int up = 0;
    while (word.rfind("../", 0) == 0) {
        word.erase(0, 3);
        ++up;
    }
    if (!IsKey(word))
        throw ParseFault{line, "\"{{" + word + "}}\" is no key (letters, digits and \"_\")"};
    auto block = Leaf(Kind::Value, word);
    block->up = up;
    return block;
}

// Recursive descent over the tokens. ParseUntil reads a run of blocks, ParseTag picks the kind of
// a tag, and ParseBlock calls ParseUntil again for a block's content. They share the cursor m_at,
// so a nested block leaves it just behind its closing tag.
class Parser
{
public:
    Parser(std::vector<Token> tokens, PageSetup& page) : m_tokens(std::move(tokens)), m_page(page) {}

    std::unique_ptr<Block> header;
    std::unique_ptr<Block> footer;

    std::unique_ptr<Block> ParseBody()
    {
        auto body = ParseUntil("", 0);
        return body;
    }

private:
    /// The blocks up to the closing tag `{{/name}}` (or the end for an empty name); an {{else}} of an
    /// {{#if}} goes into `otherwise`.
    std::unique_ptr<Block> ParseUntil(const std::string& name, int openLine, Block* conditional = nullptr)
    {
        auto sequence = Leaf(Kind::Sequence);
        // New blocks go to target: the sequence at first, the else part once {{else}} has been
        // read. The sequence is returned in both cases, since the else part already belongs to the
        // conditional.
        Block* target = sequence.get();
        while (m_at < m_tokens.size()) {
            const Token token = m_tokens[m_at++];
            if (!token.isTag) {
                target->children.push_back(Leaf(Kind::Text, token.text));
                continue;
            }
            const std::vector<std::string> words = Words(token.text);
            if (words.empty() || words[0][0] == '!')
                continue;
            const std::string& head = words[0];
            if (head[0] == '/') {
                // Blocks close in the order of their nesting: {{/if}} while an {{#each}} is open
                // is a fault, and its message names the line where the open block began.
                if (head.substr(1) != name || words.size() != 1)
                    throw ParseFault{token.line, name.empty() ? "\"{{" + head + "}}\" closes no block"
                                                              : "expected \"{{/" + name +
                                                                    "}}\" for the block of line " +
                                                                    std::to_string(openLine)};
                return sequence;
            }
            if (head == "else") {
                // conditional is null in the body and in blocks other than #if and #unless; a
                // second {{else}} finds otherwise already set.
                if (!conditional || conditional->otherwise)
                    throw ParseFault{token.line, "\"{{else}}\" outside an {{#if}} or {{#unless}}"};
                conditional->otherwise = Leaf(Kind::Sequence);
                target = conditional->otherwise.get();
                continue;
            }
            target->children.push_back(ParseTag(words, token.line));
        }
        if (!name.empty())
            throw ParseFault{openLine, "the block {{#" + name + "}} is not closed"};
        return sequence;
    }

    // Reserved words are tested before keys, so a data key named "page" or "pagebreak" cannot be
    // shown by its bare name. A lone "sub" is still a key.
    std::unique_ptr<Block> ParseTag(const std::vector<std::string>& words, int line)
    {
        const std::string& head = words[0];
        if (head == "page") {
            ReadPage(words, line, m_page);
            return Leaf(Kind::Sequence);
        }
        if (words.size() == 1 && head == "pagebreak")
            return Leaf(Kind::PageBreak);
        if (words.size() == 1 && head == "@index")
            return Leaf(Kind::Index);
        if (words.size() == 1 && head == "@page")
            return Leaf(Kind::PageNumber);
        if (words.size() == 1 && head == "@pages")
            return Leaf(Kind::PageCount);
        if (head[0] == '#')
            return ParseBlock(words, line);
        if (words.size() == 1)
            return ValueOf(head, line);
        if (words.size() == 2 && head == "sub") {
            auto block = ValueOf(words[1], line);
            block->subscripts = true;
            return block;
        }
        throw ParseFault{line, "\"{{" + head + " ...}}\" is no tag of a layout"};
    }

    std::unique_ptr<Block> ParseBlock(const std::vector<std::string>& words, int line)
    {
        const std::string name = words[0].substr(1);
        // The content goes into the parser's own member, and an empty sequence takes its place.
        // Even inside an #each, a header is later expanded from the root of the tree, and a second
        // one replaces the first.
        if ((name == "header" || name == "footer") && words.size() == 1) {
            (name == "header" ? header : footer) = ParseUntil(name, line);
            return Leaf(Kind::Sequence);
        }
        auto block = Leaf(Kind::Sequence);
        if (name == "each" && words.size() <= 2) {
            block->kind = Kind::Each;
            block->text = words.size() == 2 ? words[1] : "";
        } else if (name == "child" && words.size() == 2) {
            block->kind = Kind::Child;
            const auto [end, error] =
                std::from_chars(words[1].data(), words[1].data() + words[1].size(), block->number);
            if (error != std::errc() || end != words[1].data() + words[1].size() || block->number < 0)
                throw ParseFault{line, "{{#child N}} takes a position from 0"};
        } else if ((name == "if" || name == "unless") && words.size() == 2) {
            block->kind = Kind::If;
            block->negate = name == "unless";
            block->text = words[1];
        } else {
            throw ParseFault{line, "\"{{" + words[0] +
                                       "}}\" is no block of a layout (#each, #child, #if, #unless, "
                                       "#header, #footer)"};
        }
        // This also refuses paths such as "../KEY": conditions look only at the current node, and
        // #each only at its children.
        if (!block->text.empty() && !IsKey(block->text))
            throw ParseFault{line, "\"" + block->text + "\" is no key"};
        // A conditional passes itself along so that ParseUntil can attach the else part to it; the
        // main part comes back as a sequence whose children move into the block.
        auto content = ParseUntil(name, line, block->kind == Kind::If ? block.get() : nullptr);
        block->children = std::move(content->children);
        return block;
    }

    std::vector<Token> m_tokens;
    std::size_t m_at = 0;
    PageSetup& m_page;
};

/// What a block is expanded against: the nodes from the root to the current one.
struct Scope
{
    // nodes and indices grow and shrink together; the last entry of each belongs to the current
    // node.
    std::vector<const CDataTree*> nodes;
    std::vector<int> indices;
    // Both numbers are 0 for the body, which is expanded before its pages are counted.
    int page = 0;
    int pages = 0;
};

void Expand(const Block& block, Scope& scope, std::string& out);

/// The text escaped, with its "<sub>" and "</sub>" markup again.
std::string EscapeHtmlKeepingSubscripts(const std::string& text)
{
    // Escaping comes first, and then just the two escaped subscript tags are turned back, so other
    // markup in the value, even a sub tag with attributes, stays plain text.
    std::string out = EscapeHtml(text);
    for (const auto& [escaped, tag] :
         {std::pair{"&lt;sub&gt;", "<sub>"}, std::pair{"&lt;/sub&gt;", "</sub>"}})
        for (std::size_t at = 0; (at = out.find(escaped, at)) != std::string::npos; at += std::strlen(tag))
            out.replace(at, std::strlen(escaped), tag);
    return out;
}

void ExpandChildren(const Block& block, Scope& scope, std::string& out)
{
    for (const auto& child : block.children)
        Expand(*child, scope, out);
}

void ExpandWithin(const Block& block, const CDataTree& node, int index, Scope& scope, std::string& out)
{
    scope.nodes.push_back(&node);
    scope.indices.push_back(index);
    ExpandChildren(block, scope, out);
    scope.nodes.pop_back();
    scope.indices.pop_back();
}

void Expand(const Block& block, Scope& scope, std::string& out)
{
    // Refers to the node itself, not to its slot in scope.nodes, so it stays valid when
    // ExpandWithin makes the vector grow during the loop below.
    const CDataTree& node = *scope.nodes.back();
    switch (block.kind) {
    case Kind::Sequence:
        ExpandChildren(block, scope, out);
        break;
    case Kind::Text:
        out += block.text;
        break;
    case Kind::Value:
        // With three nodes on the path, up 2 reaches index 0, the root, while up 3 would climb
        // past it and prints nothing.
        if (block.up < int(scope.nodes.size())) {
            const CDataTree& owner = *scope.nodes[scope.nodes.size() - 1 - std::size_t(block.up)];
            if (const std::string* value = owner.FindValue(block.text))
                out += block.subscripts ? EscapeHtmlKeepingSubscripts(*value) : EscapeHtml(*value);
        }
        break;
    case Kind::Each:
        // With a key, children that lack it are neither shown nor counted: if the first and third
        // of three children have it, {{@index}} gives 1 and 2.
        for (std::size_t i = 0, shown = 0; i < node.GetChildCount(); ++i)
            if (block.text.empty() || node.GetChild(i).FindValue(block.text))
                ExpandWithin(block, node.GetChild(i), int(++shown), scope, out);
        break;
    case Kind::Child:
        // Positions count from 0 but {{@index}} from 1, so {{#child 0}} shows 1. A position past
        // the last child prints nothing.
        if (std::size_t(block.number) < node.GetChildCount())
            ExpandWithin(block, node.GetChild(std::size_t(block.number)), block.number + 1, scope, out);
        break;
    case Kind::If:
        // Presence alone decides, not what the value says. The current node stays the same, so an
        // #if adds no level for "../" to climb.
        if ((node.FindValue(block.text) != nullptr) != block.negate)
            ExpandChildren(block, scope, out);
        else if (block.otherwise)
            ExpandChildren(*block.otherwise, scope, out);
        break;
    case Kind::Index:
        out += std::to_string(scope.indices.back());
        break;
    case Kind::PageBreak:
        out += "<p style=\"page-break-after:always; margin:0\"></p>";
        break;
    case Kind::PageNumber:
        out += std::to_string(scope.page);
        break;
    case Kind::PageCount:
        out += std::to_string(scope.pages);
        break;
    }
}

std::string ExpandRoot(const Block* block, const CDataTree& tree, int page, int pages)
{
    if (!block)
        return {};
    // The root counts as number 1, which is what {{@index}} gives outside any #each or #child.
    Scope scope{{&tree}, {1}, page, pages};
    std::string html;
    Expand(*block, scope, html);
    return html;
}

} // namespace

std::string LayoutError::ToText() const
{
    return file + ":" + std::to_string(line) + ": " + what;
}

// These are defaulted here, after the definition of Block, because destroying the blocks that a
// layout owns needs their complete type.
PrintLayout::PrintLayout() = default;
PrintLayout::PrintLayout(PrintLayout&&) noexcept = default;
PrintLayout& PrintLayout::operator=(PrintLayout&&) noexcept = default;
PrintLayout::~PrintLayout() = default;

std::variant<PrintLayout, LayoutError> PrintLayout::Parse(const std::string& text,
                                                          const std::string& fileName)
{
    PrintLayout layout;
    try {
        // Tokenize throws ParseFault as well, so it has to stay within the try.
        Parser parser(Tokenize(text), layout.m_page);
        layout.m_body = parser.ParseBody();
        layout.m_header = std::move(parser.header);
        layout.m_footer = std::move(parser.footer);
    } catch (const ParseFault& fault) {
        return LayoutError{fileName, fault.line, fault.what};
    }
    return layout;
}

std::variant<PrintLayout, LayoutError> PrintLayout::Load(const std::string& path)
{
    std::error_code ignored;
    std::ifstream in(path, std::ios::binary);
    // Opening a directory as a stream succeeds on some platforms, so the kind of file is checked
    // too. With the error_code overload a missing path gives false instead of an exception.
    if (!std::filesystem::is_regular_file(path, ignored) || !in)
        return LayoutError{path, 0, "the layout cannot be read; reinstall it or choose another file"};
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

std::string PrintLayout::BodyHtml(const CDataTree& tree) const
{
    return ExpandRoot(m_body.get(), tree, 0, 0);
}

std::string PrintLayout::HeaderHtml(const CDataTree& tree, int page, int pages) const
{
    return ExpandRoot(m_header.get(), tree, page, pages);
}

std::string PrintLayout::FooterHtml(const CDataTree& tree, int page, int pages) const
{
    return ExpandRoot(m_footer.get(), tree, page, pages);
}

// Also true for a header block with nothing in it, since the parser stores an empty sequence for
// it.
bool PrintLayout::HasHeader() const
{
    return m_header != nullptr;
}

bool PrintLayout::HasFooter() const
{
    return m_footer != nullptr;
}

// Replaces character by character, so the "&" of an inserted entity is not escaped again. Both
// kinds of quote are covered, so a value can also stand inside an attribute.
// EscapeHtmlKeepingSubscripts searches for these exact spellings of the angle brackets.
std::string EscapeHtml(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        case '\n':
            out += "<br>";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace print
