// The scenarios' regular expressions, matched without recursion: a pattern is compiled to a small
// automaton that walks the text once, keeping the set of states it is in, so neither a long log line
// nor a pattern such as (.|\s)* can exhaust the stack, and every build (native, wasm) matches alike.

#include "script_regex.h"

#include <bitset>
#include <memory>

namespace ys {

namespace {

using ByteSet = std::bitset<256>;

constexpr std::size_t kMaxPatternBytes = 1000;
constexpr int kMaxNesting = 50;
constexpr int kMaxCount = 1000;
constexpr std::size_t kMaxProgram = 20000;

struct Node {
  enum Kind { Bytes, Begin, End, Concat, Alternation, Repeat } kind;
  ByteSet bytes;
  std::vector<std::unique_ptr<Node>> parts;
  int min = 0, max = -1;  // Repeat: max -1 is no limit
};

struct Failure {
  std::string what;
};

ByteSet rangeOf(unsigned char from, unsigned char to) {
  ByteSet set;
  for (unsigned c = from; c <= to; ++c) set.set(c);
  return set;
}

ByteSet digits() {
  return rangeOf('0', '9');
}
ByteSet wordBytes() {
  ByteSet set = rangeOf('a', 'z') | rangeOf('A', 'Z') | digits();
  set.set('_');
  return set;
}
ByteSet blanks() {
  ByteSet set;
  for (char c : {' ', '\t', '\n', '\r', '\f', '\v'}) set.set(static_cast<unsigned char>(c));
  return set;
}

class Parser {
 public:
  explicit Parser(const std::string& pattern) : p_(pattern) {}

  std::unique_ptr<Node> parse() {
    auto node = alternation(0);
    if (at_ < p_.size()) throw Failure{"unmatched ')' at offset " + std::to_string(at_)};
    return node;
  }

 private:
  bool more() const { return at_ < p_.size(); }
  char peek() const { return p_[at_]; }

  std::unique_ptr<Node> alternation(int depth) {
    if (depth > kMaxNesting)
      throw Failure{"groups nested more than " + std::to_string(kMaxNesting) + " deep"};
    auto first = concatenation(depth);
    if (!more() || peek() != '|') return first;
    auto alt = std::make_unique<Node>(Node{Node::Alternation, {}, {}, 0, -1});
    alt->parts.push_back(std::move(first));
    while (more() && peek() == '|') {
      ++at_;
      alt->parts.push_back(concatenation(depth));
    }
    return alt;
  }

  std::unique_ptr<Node> concatenation(int depth) {
    auto seq = std::make_unique<Node>(Node{Node::Concat, {}, {}, 0, -1});
    while (more() && peek() != '|' && peek() != ')') {
      auto atom = this->atom(depth);
      seq->parts.push_back(quantified(std::move(atom)));
    }
    return seq;
  }

  // One quantifier at most: a second one (a**) has nothing to repeat.
  std::unique_ptr<Node> quantified(std::unique_ptr<Node> atom) {
    if (more()) {
      int min = 0, max = -1;
      const char c = peek();
      if (c == '*') {
        ++at_;
      } else if (c == '+') {
        min = 1, ++at_;
      } else if (c == '?') {
        max = 1, ++at_;
      } else if (c != '{' || !counts(min, max)) {
        return atom;
      }
      if (atom->kind == Node::Begin || atom->kind == Node::End) throw Failure{"nothing to repeat"};
      if (more() && peek() == '?') ++at_;  // lazy: the same for whether a match exists
      auto repeat = std::make_unique<Node>(Node{Node::Repeat, {}, {}, min, max});
      repeat->parts.push_back(std::move(atom));
      atom = std::move(repeat);
      if (more() && (peek() == '*' || peek() == '+' || peek() == '?')) throw Failure{"nothing to repeat"};
    }
    return atom;
  }

  // {n}, {n,} or {n,m} at the current place; anything else leaves the '{' an ordinary character.
  bool counts(int& min, int& max) {
    std::size_t i = at_ + 1;
    const auto number = [&](int& out) {
      const std::size_t start = i;
      long value = 0;
      while (i < p_.size() && p_[i] >= '0' && p_[i] <= '9' && value <= kMaxCount)
        value = value * 10 + (p_[i++] - '0');
      if (value > kMaxCount) throw Failure{"a count above " + std::to_string(kMaxCount)};
      out = static_cast<int>(value);
      return i > start;
    };
    if (!number(min)) return false;
    max = min;
    if (i < p_.size() && p_[i] == ',') {
      ++i;
      if (!number(max)) max = -1;
    }
    if (i >= p_.size() || p_[i] != '}') return false;
    if (max != -1 && max < min) throw Failure{"a count {n,m} with m below n"};
    at_ = i + 1;
    return true;
  }

  std::unique_ptr<Node> bytes(const ByteSet& set) {
    return std::make_unique<Node>(Node{Node::Bytes, set, {}, 0, -1});
  }

  std::unique_ptr<Node> atom(int depth) {
    const char c = p_[at_++];
    switch (c) {
      case '(': {
        if (more() && peek() == '?') {
          if (at_ + 1 < p_.size() && p_[at_ + 1] == ':') {
            at_ += 2;
          } else {
            throw Failure{"look-ahead groups are not supported"};
          }
        }
        auto inner = alternation(depth + 1);
        if (!more() || peek() != ')') throw Failure{"missing ')'"};
        ++at_;
        return inner;
      }
      case '[':
        return bytes(byteClass());
      case '.': {
        ByteSet any;
        any.set();
        any.reset('\n');
        any.reset('\r');
        return bytes(any);
      }
      case '^':
        return std::make_unique<Node>(Node{Node::Begin, {}, {}, 0, -1});
      case '$':
        return std::make_unique<Node>(Node{Node::End, {}, {}, 0, -1});
      case '*':
      case '+':
      case '?':
        throw Failure{"nothing to repeat"};
      case '\\':
        return bytes(escape(false));
      default: {
        ByteSet one;
        one.set(static_cast<unsigned char>(c));
        return bytes(one);
      }
    }
  }

  // After a backslash: a class (\d \w \s and their opposites), a control character, or the next
  // character itself when it is punctuation.
  ByteSet escape(bool inClass) {
    if (!more()) throw Failure{"a '\\' at the end"};
    const char c = p_[at_++];
    ByteSet one;
    switch (c) {
      case 'd':
        return digits();
      case 'D':
        return ~digits();
      case 'w':
        return wordBytes();
      case 'W':
        return ~wordBytes();
      case 's':
        return blanks();
      case 'S':
        return ~blanks();
      case 't':
        one.set('\t');
        return one;
      case 'n':
        one.set('\n');
        return one;
      case 'r':
        one.set('\r');
        return one;
      case 'f':
        one.set('\f');
        return one;
      case 'v':
        one.set('\v');
        return one;
      case 'b':
        if (inClass) {
          one.set('\b');
          return one;
        }
        break;
      default:
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) {
          one.set(static_cast<unsigned char>(c));
          return one;
        }
    }
    throw Failure{std::string("the escape '\\") + c + "' is not supported"};
  }

  ByteSet byteClass() {
    const bool negated = more() && peek() == '^';
    if (negated) ++at_;
    ByteSet set;
    bool first = true;
    for (;;) {
      if (!more()) throw Failure{"missing ']'"};
      if (peek() == ']' && !first) break;
      first = false;
      ByteSet item;
      int low = -1;  // a single character that may start a range
      if (peek() == '\\') {
        ++at_;
        item = escape(true);
        if (item.count() == 1)
          for (int b = 0; b < 256; ++b)
            if (item.test(b)) low = b;
      } else {
        low = static_cast<unsigned char>(p_[at_++]);
        item.set(low);
      }
      if (low >= 0 && at_ + 1 < p_.size() && peek() == '-' && p_[at_ + 1] != ']') {
        ++at_;
        int high = static_cast<unsigned char>(p_[at_++]);
        if (high == '\\') {
          const ByteSet end = escape(true);
          if (end.count() != 1) throw Failure{"a range that ends in a class"};
          for (int b = 0; b < 256; ++b)
            if (end.test(b)) high = b;
        }
        if (high < low) throw Failure{"a range out of order"};
        item = rangeOf(static_cast<unsigned char>(low), static_cast<unsigned char>(high));
      }
      set |= item;
    }
    ++at_;  // the ']'
    return negated ? ~set : set;
  }

  const std::string& p_;
  std::size_t at_ = 0;
};

// The automaton: each step either reads one byte of a set, or moves on without reading.
struct Step {
  enum Kind { Byte, Split, Jump, Begin, End, Match };
  Step(Kind k, int n = 0, ByteSet b = {}) : kind(k), next(n), bytes(b) {}
  Kind kind;
  int next = 0, other = 0;  // Jump: next; Split: next and other
  ByteSet bytes;
};

class Compiler {
 public:
  std::vector<Step> compile(const Node& root) {
    emit(root);
    add({Step::Match});
    return std::move(steps_);
  }

 private:
  int add(Step step) {
    if (steps_.size() >= kMaxProgram) throw Failure{"the pattern is too large once its counts are expanded"};
    steps_.push_back(std::move(step));
    return static_cast<int>(steps_.size()) - 1;
  }
  int here() const { return static_cast<int>(steps_.size()); }

  void emit(const Node& n) {
    switch (n.kind) {
      case Node::Bytes:
        add({Step::Byte, 0, n.bytes});
        return;
      case Node::Begin:
        add({Step::Begin});
        return;
      case Node::End:
        add({Step::End});
        return;
      case Node::Concat:
        for (const auto& part : n.parts) emit(*part);
        return;
      case Node::Alternation: {
        std::vector<int> jumps;
        for (std::size_t i = 0; i < n.parts.size(); ++i) {
          if (i + 1 < n.parts.size()) {
            const int split = add({Step::Split});
            steps_[split].next = here();
            emit(*n.parts[i]);
            jumps.push_back(add({Step::Jump}));
            steps_[split].other = here();
          } else {
            emit(*n.parts[i]);
          }
        }
        for (int j : jumps) steps_[j].next = here();
        return;
      }
      case Node::Repeat: {
        const Node& body = *n.parts[0];
        for (int i = 0; i < n.min; ++i) emit(body);
        if (n.max == -1) {
          const int split = add({Step::Split});
          steps_[split].next = here();
          emit(body);
          add({Step::Jump, split});
          steps_[split].other = here();
        } else {
          std::vector<int> splits;
          for (int i = n.min; i < n.max; ++i) {
            splits.push_back(add({Step::Split}));
            steps_[splits.back()].next = here();
            emit(body);
          }
          for (int s : splits) steps_[s].other = here();
        }
        return;
      }
    }
  }

  std::vector<Step> steps_;
};

std::vector<Step> compile(const std::string& pattern) {
  if (pattern.size() > kMaxPatternBytes)
    throw Failure{"longer than " + std::to_string(kMaxPatternBytes) + " bytes"};
  return Compiler().compile(*Parser(pattern).parse());
}

// Whether the automaton reaches its end anywhere in `text`: all states are followed side by side, one
// byte at a time, each at most once a byte, so the work is bounded by the text's length times the
// automaton's size.
bool finds(const std::vector<Step>& steps, const std::string& text) {
  const std::size_t n = steps.size();
  std::vector<int> current, next, pending;
  std::vector<std::size_t> seen(n, 0);
  std::size_t mark = 0;
  // Adds `from` and every state reachable from it without reading, at position `at`.
  const auto follow = [&](int from, std::size_t at, std::vector<int>& into) {
    pending.push_back(from);
    while (!pending.empty()) {
      const int s = pending.back();
      pending.pop_back();
      if (seen[s] == mark) continue;
      seen[s] = mark;
      const Step& step = steps[s];
      switch (step.kind) {
        case Step::Jump:
          pending.push_back(step.next);
          break;
        case Step::Split:
          pending.push_back(step.other);
          pending.push_back(step.next);
          break;
        case Step::Begin:
          if (at == 0) pending.push_back(s + 1);
          break;
        case Step::End:
          if (at == text.size()) pending.push_back(s + 1);
          break;
        case Step::Byte:
        case Step::Match:
          into.push_back(s);
          break;
      }
    }
  };
  for (std::size_t at = 0;; ++at) {
    ++mark;
    for (int s : current) follow(s, at, next);
    follow(0, at, next);  // a match may start at any position
    current.swap(next);
    next.clear();
    for (int s : current)
      if (steps[s].kind == Step::Match) return true;
    if (at == text.size()) return false;
    const unsigned char byte = static_cast<unsigned char>(text[at]);
    for (int s : current)
      if (steps[s].kind == Step::Byte && steps[s].bytes.test(byte)) next.push_back(s + 1);
    current.swap(next);
    next.clear();
  }
}

}  // namespace

Status checkRegexSyntax(const std::string& pattern) {
  try {
    compile(pattern);
  } catch (const Failure& failure) {
    return Error{failure.what};
  }
  return {};
}

bool regexFinds(const std::string& pattern, const std::string& text) {
  return finds(compile(pattern), text);
}

std::size_t countRegexMatches(const std::string& pattern, const std::vector<std::string>& lines) {
  const std::vector<Step> steps = compile(pattern);
  std::size_t n = 0;
  for (const std::string& line : lines) n += finds(steps, line) ? 1 : 0;
  return n;
}

}  // namespace ys
