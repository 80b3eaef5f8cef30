// The callback-member check (a CTest entry, beside the layering check): finds every data member of
// a class or struct in the client libraries' headers whose type holds a std::function (directly,
// in a container, or through an alias such as `using TGenelProc = std::function<void()>`), and
// compares them with the reviewed list in tools/function_members/allowed.txt. A member missing
// from the list fails the check, and so does a listed member that no longer exists (the list stays
// exact, so its counts are the real ones). A link from a lower library to a higher one is a
// pure-virtual interface, not a callback member: the list holds one-shot answers, timers'
// actions, factories and observers, and the links still waiting to become interfaces.
//
// Run: function_members <source folder> <list file> [--write]   (--write prints a fresh list)
// Plain C++ with the standard library only; a command-line tool, single-threaded.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> kLibraries = {"common", "protocol",  "ui",     "okey_core", "okey",    "tables",
                                             "room",   "messenger", "camera", "shell",     "webview", "media"};
const std::set<std::string> kKinds = {"link", "answer", "action", "factory", "observer", "clock", "inner"};

std::string readFile(const fs::path &p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The text without comments, string and character literals and preprocessor lines.
std::string stripSource(const std::string &src)
{
    std::string out;
    out.reserve(src.size());
    bool lineStart = true;
    for (size_t i = 0; i < src.size();) {
        const char c = src[i];
        if (lineStart && (c == ' ' || c == '\t')) {
            out += c;
            ++i;
            continue;
        }
        if (lineStart && c == '#') {
            // A preprocessor line, with its continuations.
            while (i < src.size() && src[i] != '\n') {
                if (src[i] == '\\' && i + 1 < src.size() && src[i + 1] == '\n')
                    ++i;
                ++i;
            }
            continue;
        }
        lineStart = false;
        if (c == '/' && i + 1 < src.size() && src[i + 1] == '/') {
            while (i < src.size() && src[i] != '\n')
                ++i;
            continue;
        }
        if (c == '/' && i + 1 < src.size() && src[i + 1] == '*') {
            const size_t end = src.find("*/", i + 2);
            i = end == std::string::npos ? src.size() : end + 2;
            out += ' ';
            continue;
        }
        if (c == 'R' && i + 1 < src.size() && src[i + 1] == '"') {
            // A raw string: R"delim( ... )delim"
            const size_t open = src.find('(', i + 2);
            if (open != std::string::npos) {
                const std::string close = ")" + src.substr(i + 2, open - i - 2) + "\"";
                const size_t end = src.find(close, open + 1);
                i = end == std::string::npos ? src.size() : end + close.size();
                out += " \"\" ";
                continue;
            }
        }
        if (c == '"' || c == '\'') {
            // A literal; a quote after a digit is a digit separator.
            if (c == '\'' && i > 0 && std::isalnum(static_cast<unsigned char>(src[i - 1]))) {
                ++i;
                continue;
            }
            ++i;
            while (i < src.size() && src[i] != c && src[i] != '\n') {
                if (src[i] == '\\')
                    ++i;
                ++i;
            }
            ++i;
            out += " 0 ";
            continue;
        }
        if (c == '\n')
            lineStart = true;
        out += c;
        ++i;
    }
    return out;
}

std::vector<std::string> tokenize(const std::string &text)
{
    std::vector<std::string> tokens;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (std::isspace(c)) {
            ++i;
        } else if (std::isalnum(c) || c == '_') {
            size_t j = i;
            while (j < text.size() && (std::isalnum(static_cast<unsigned char>(text[j])) || text[j] == '_'))
                ++j;
            tokens.push_back(text.substr(i, j - i));
            i = j;
        } else if (c == ':' && i + 1 < text.size() && text[i + 1] == ':') {
            tokens.emplace_back("::");
            i += 2;
        } else {
            tokens.emplace_back(1, static_cast<char>(c));
            ++i;
        }
    }
    return tokens;
}

bool isIdentifier(const std::string &t)
{
    return !t.empty() && (std::isalpha(static_cast<unsigned char>(t[0])) || t[0] == '_');
}

// Whether a run of type tokens holds a std::function or one of the aliases of one.
bool mentionsFunction(const std::vector<std::string> &t, size_t from, size_t to, const std::set<std::string> &aliases)
{
    for (size_t i = from; i < to; ++i) {
        if (t[i] == "function" && i >= 2 && t[i - 1] == "::" && t[i - 2] == "std")
            return true;
        if (aliases.count(t[i]) && !(i > 0 && t[i - 1] == "::"))
            return true;
    }
    return false;
}

// `using X = ...std::function...;` and `typedef ...std::function... X;` of one header.
void collectAliases(const std::vector<std::string> &t, std::set<std::string> &aliases)
{
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == "using" && i + 2 < t.size() && isIdentifier(t[i + 1]) && t[i + 2] == "=") {
            size_t end = i + 3;
            while (end < t.size() && t[end] != ";")
                ++end;
            if (mentionsFunction(t, i + 3, end, aliases))
                aliases.insert(t[i + 1]);
        } else if (t[i] == "typedef") {
            size_t end = i + 1;
            while (end < t.size() && t[end] != ";")
                ++end;
            if (end > i + 2 && isIdentifier(t[end - 1]) && mentionsFunction(t, i + 1, end - 1, aliases))
                aliases.insert(t[end - 1]);
        }
    }
}

struct Member
{
    std::string path;
    std::string name;
    std::string type;
};

// The member a declaration statement of a class body declares, when its type holds a callback.
bool analyseStatement(const std::vector<std::string> &t, size_t from, size_t to, const std::set<std::string> &aliases,
                      Member &m)
{
    static const std::set<std::string> skipFirst = {"using", "typedef", "friend", "template", "return",
                                                    "static_assert", "enum", "class", "struct", "union"};
    static const std::set<std::string> specifiers = {"mutable", "static", "inline", "constexpr", "const",
                                                     "Q_OBJECT", "Q_GADGET", "Q_DISABLE_COPY_MOVE"};
    // Specifiers, and Qt's macros without a semicolon (Q_PROPERTY(...), Q_ENUM(...)) before it.
    for (bool more = true; more && from < to;) {
        more = false;
        if (specifiers.count(t[from])) {
            ++from;
            more = true;
        } else if (t[from].rfind("Q_", 0) == 0 && from + 1 < to && t[from + 1] == "(") {
            int depth = 0;
            size_t k = from + 1;
            for (; k < to; ++k) {
                if (t[k] == "(")
                    ++depth;
                else if (t[k] == ")" && --depth == 0)
                    break;
            }
            from = k + 1;
            more = true;
        }
    }
    if (from >= to || skipFirst.count(t[from]))
        return false;
    // The declarator ends at the first `=` or `{` outside angle brackets and parentheses.
    int angle = 0;
    int paren = 0;
    size_t end = from;
    for (; end < to; ++end) {
        const std::string &s = t[end];
        if (s == "<")
            ++angle;
        else if (s == ">")
            angle = std::max(0, angle - 1);
        else if (s == "(") {
            if (angle == 0)
                return false; // a function (or a macro call), not a data member
            ++paren;
        } else if (s == ")")
            --paren;
        else if ((s == "=" || s == "{") && angle == 0 && paren == 0)
            break;
    }
    // Array members: name [ N ]
    size_t nameAt = end;
    if (nameAt > from && t[nameAt - 1] == "]") {
        while (nameAt > from && t[nameAt - 1] != "[")
            --nameAt;
        if (nameAt > from)
            --nameAt;
    }
    if (nameAt < from + 2 || !isIdentifier(t[nameAt - 1]))
        return false;
    if (!mentionsFunction(t, from, nameAt - 1, aliases))
        return false;
    m.name = t[nameAt - 1];
    m.type.clear();
    for (size_t i = from; i < nameAt - 1; ++i)
        m.type += t[i];
    return true;
}

enum class Scope { Namespace, Class, Other };

std::vector<Member> membersOf(const std::string &path, const std::vector<std::string> &t,
                              const std::set<std::string> &aliases)
{
    std::vector<Member> found;
    struct Open
    {
        Scope scope;
        bool endsStatement; // a function body ends its statement; an initializer does not
        size_t statementStart;
    };
    std::vector<Open> stack;
    size_t start = 0;
    auto inClass = [&] { return !stack.empty() && stack.back().scope == Scope::Class; };
    auto atTop = [&] { return stack.empty() || stack.back().scope == Scope::Namespace; };
    for (size_t i = 0; i < t.size(); ++i) {
        const std::string &s = t[i];
        const bool counting = inClass() || atTop();
        if (s == "{") {
            Scope scope = Scope::Other;
            bool endsStatement = false;
            bool hasEquals = false;
            bool isEnum = false;
            for (size_t k = start; k < i; ++k) {
                if (t[k] == "=")
                    hasEquals = true;
                if (t[k] == "enum")
                    isEnum = true;
            }
            if (counting && !hasEquals) {
                for (size_t k = start; k < i; ++k) {
                    if (t[k] == "namespace")
                        scope = Scope::Namespace;
                    else if ((t[k] == "class" || t[k] == "struct" || t[k] == "union") && !isEnum &&
                             !(k > 0 && (t[k - 1] == "<" || t[k - 1] == ",")))
                        scope = Scope::Class;
                }
            }
            if (scope == Scope::Other && !hasEquals && i > 0 && !isIdentifier(t[i - 1]) && t[i - 1] != ">")
                endsStatement = true; // `) {`, `) const {`: a function body
            if (scope == Scope::Other && !hasEquals && i > 0 &&
                (t[i - 1] == "const" || t[i - 1] == "override" || t[i - 1] == "noexcept" || t[i - 1] == "final"))
                endsStatement = true;
            if (isEnum)
                endsStatement = false;
            stack.push_back({scope, endsStatement, start});
            if (scope != Scope::Other)
                start = i + 1;
        } else if (s == "}") {
            if (stack.empty())
                continue;
            const Open open = stack.back();
            stack.pop_back();
            if (open.scope == Scope::Class)
                start = open.statementStart; // `struct {...} x;` runs on to its `;`
            else if (open.scope == Scope::Namespace || open.endsStatement)
                start = i + 1; // a body closed: the next statement starts here
            else
                start = open.statementStart; // an initializer: the statement goes on
        } else if (s == ";") {
            if (inClass()) {
                Member m;
                if (analyseStatement(t, start, i, aliases, m)) {
                    m.path = path;
                    found.push_back(m);
                }
            }
            if (inClass() || atTop())
                start = i + 1;
        } else if (s == ":" && inClass() && i > 0 &&
                   (t[i - 1] == "public" || t[i - 1] == "private" || t[i - 1] == "protected" ||
                    t[i - 1] == "signals" || t[i - 1] == "slots" || t[i - 1] == "Q_SIGNALS" ||
                    t[i - 1] == "Q_SLOTS")) {
            start = i + 1;
        } else if (inClass() && (s == "Q_OBJECT" || s == "Q_GADGET") && i == start) {
            start = i + 1;
        }
    }
    return found;
}

struct Listed
{
    std::string kind;
    bool seen = false;
};

std::string libraryOf(const std::string &path)
{
    return path.substr(0, path.find('/'));
}

// A first guess at a new list entry's kind (--write); the list is reviewed by hand.
std::string guessKind(const std::string &path, const std::string &name)
{
    std::string n = name;
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return std::tolower(c); });
    auto has = [&](std::initializer_list<const char *> words) {
        return std::any_of(words.begin(), words.end(), [&](const char *w) { return n.find(w) != std::string::npos; });
    };
    if (has({"olustur", "factory", "create", "yarat", "make"}))
        return "factory";
    if (has({"result", "sonuc", "cevap", "showok", "tamam", "iptal", "done"}))
        return "answer";
    if (has({"timer", "tick", "handler", "zamanla"}))
        return "action";
    if (n == "saat" || n == "m_saat" || has({"clock", "simdi"}))
        return "clock";
    // The widget kit and the base library know nobody above them: their callbacks are events
    // that whoever uses a control subscribes to.
    const std::string lib = libraryOf(path);
    if (lib == "ui" || lib == "common")
        return "observer";
    return "link";
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::cerr << "usage: function_members <source folder> <list file> [--write]\n";
        return 2;
    }
    const fs::path root = argv[1];
    const fs::path listFile = argv[2];
    const bool write = argc > 3 && std::string(argv[3]) == "--write";

    std::vector<std::pair<std::string, std::vector<std::string>>> headers;
    for (const std::string &lib : kLibraries) {
        const fs::path dir = root / lib;
        if (!fs::is_directory(dir))
            continue;
        for (const auto &e : fs::recursive_directory_iterator(dir)) {
            if (!e.is_regular_file() || e.path().extension() != ".h")
                continue;
            headers.emplace_back(fs::relative(e.path(), root).generic_string(),
                                 tokenize(stripSource(readFile(e.path()))));
        }
    }
    std::sort(headers.begin(), headers.end());

    std::set<std::string> aliases;
    for (int pass = 0; pass < 3; ++pass)
        for (const auto &h : headers)
            collectAliases(h.second, aliases);

    std::vector<Member> members;
    for (const auto &h : headers) {
        const auto m = membersOf(h.first, h.second, aliases);
        members.insert(members.end(), m.begin(), m.end());
    }

    std::map<std::string, Listed> listed; // "path member" -> kind
    int linkLimit = -1;
    std::vector<std::string> problems;
    {
        std::ifstream in(listFile);
        if (!in && !write) {
            std::cerr << "cannot read the list " << listFile << "\n";
            return 2;
        }
        std::string line;
        int lineNo = 0;
        while (std::getline(in, line)) {
            ++lineNo;
            const size_t hash = line.find('#');
            if (hash != std::string::npos)
                line.resize(hash);
            std::istringstream s(line);
            std::string path, name, kind;
            if (!(s >> path))
                continue;
            if (path == "limit") {
                // `limit link <n>`: the links may only become fewer.
                if (!(s >> name >> linkLimit) || name != "link")
                    problems.push_back(listFile.filename().string() + ":" + std::to_string(lineNo) +
                                       ": expected 'limit link <count>'");
                continue;
            }
            if (!(s >> name >> kind) || !kKinds.count(kind)) {
                problems.push_back(listFile.filename().string() + ":" + std::to_string(lineNo) +
                                   ": expected '<header> <member> <link|answer|action|factory|observer|clock|inner>'");
                continue;
            }
            listed[path + " " + name] = Listed{kind, false};
        }
    }

    if (write) {
        std::set<std::string> done;
        for (const Member &m : members) {
            const std::string key = m.path + " " + m.name;
            if (!done.insert(key).second)
                continue;
            const auto it = listed.find(key);
            std::cout << key << " " << (it != listed.end() ? it->second.kind : guessKind(m.path, m.name)) << "\n";
        }
        return 0;
    }

    std::map<std::string, std::map<std::string, int>> byLibrary; // library -> kind -> count
    for (const Member &m : members) {
        const auto it = listed.find(m.path + " " + m.name);
        if (it == listed.end()) {
            problems.push_back(m.path + ": " + m.name + " (" + m.type +
                               ") is a new callback member: make the link an interface, or list it with its kind");
            continue;
        }
        it->second.seen = true;
        ++byLibrary[libraryOf(m.path)][it->second.kind];
    }
    for (const auto &[key, l] : listed)
        if (!l.seen)
            problems.push_back(key + " is listed but no longer exists: take it off the list");

    int total = 0;
    for (const auto &[lib, kinds] : byLibrary) {
        int sum = 0;
        std::string detail;
        for (const auto &[kind, n] : kinds) {
            sum += n;
            detail += " " + kind + " " + std::to_string(n);
        }
        total += sum;
        std::cout << lib << ": " << sum << " (" << detail.substr(1) << ")\n";
    }
    std::cout << "callback members: " << total << "\n";
    int links = 0;
    for (const auto &[key, l] : listed)
        links += l.kind == "link" ? 1 : 0;
    if (linkLimit >= 0 && links > linkLimit)
        problems.push_back("the list holds " + std::to_string(links) + " links, more than its limit " +
                           std::to_string(linkLimit) + ": a new link is an interface, not a callback");
    else if (links < linkLimit)
        std::cout << "links listed: " << links << " (limit " << linkLimit
                  << "): lower the limit to keep what was won\n";
    if (!problems.empty()) {
        std::cout << "callback member problems (" << problems.size() << "):\n";
        for (const std::string &p : problems)
            std::cout << "  " << p << "\n";
        return 1;
    }
    return 0;
}
