/*
 * Compiles a formula into nested closures that are then called once per row. The text is cut into
 * tokens, and a recursive descent parser turns them into nodes, with one method for each level of
 * precedence calling the next tighter one. The nodes come from the operations functions and from
 * the list's fields. Errors found on the way throw Failure with the whole formula.
 */
#include "platform/list/expression.h"

#include <algorithm>

#include "platform/list/data_store.h"
#include "platform/list/expression_operations.h"
#include "platform/value/failure.h"

namespace ledgerbox {
namespace {

using namespace operations;

// Bounds the depth of parsing and of evaluation alike.
constexpr size_t most_tokens = 600;

struct Token {
    enum class Kind { End, Symbol, Number, Text } kind = Kind::End;
    QString text;  // words are symbols too, in lower case
};

[[noreturn]] void malformed(const QString& formula) { throw Failure("表达式有误：" + formula); }

// Reads from the opening quote to just past the closing one.
QString read_literal(const QString& formula, qsizetype& at) {
    const QChar quote = formula[at];
    QString text;
    while (true) {
        const qsizetype end = formula.indexOf(quote, at + 1);
        if (end < 0) malformed(formula);
        text += formula.sliced(at + 1, end - at - 1);
        at = end + 1;
        // A quote right after the closing one stands for a quote in the text, and reading goes on
        // from it. 'it''s' gives "it", then a quote, then "s".
        if (at == formula.size() || formula[at] != quote) return text;
        text += quote;
    }
}

std::vector<Token> tokens_of(const QString& formula) {
    std::vector<Token> tokens;
    qsizetype at = 0;
    const auto take_while = [&](auto belongs) {
        const qsizetype start = at;
        while (at < formula.size() && belongs(formula[at])) ++at;
        return formula.sliced(start, at - start);
    };
    const auto in_number = [](QChar c) { return c.isDigit() || c == u'.'; };
    const auto in_word = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };
    while (at < formula.size()) {
        const QChar c = formula[at];
        if (c.isSpace()) {
            ++at;
        } else if (c == u'\'' || c == u'"') {
            tokens.push_back({Token::Kind::Text, read_literal(formula, at)});
        } else if (in_number(c)) {
            // Digits are tested before words, so a name cannot begin with one: 2a becomes the
            // number 2 and the word a. Whether the digits and dots form a number is left to
            // Decimal::parse.
            tokens.push_back({Token::Kind::Number, take_while(in_number)});
        } else if (in_word(c)) {
            tokens.push_back({Token::Kind::Symbol, take_while(in_word).toLower()});
        } else {
            const QString pair = formula.mid(at, 2);
            // Pairs are tried first, or <= would fall apart into < and =.
            tokens.push_back(
                {Token::Kind::Symbol, pair == u"<>" || pair == u"<=" || pair == u">=" ? pair : c});
            at += tokens.back().text.size();
        }
    }
    if (tokens.size() > most_tokens) malformed(formula);
    // The End token lets the parser look at the current token without a bounds check, since take
    // does not step past it.
    tokens.emplace_back();
    return tokens;
}

// Lives only while an Expression is constructed, which is why it may hold the formula by
// reference. From loosest to tightest the levels are or, and, not, comparisons, sums, products and
// the minus sign.
class Parser {
public:
    Parser(const QString& formula, const DataStore& list)
        : formula_(formula), list_(list), tokens_(tokens_of(formula)) {}

    Node whole() {
        Node root = disjunction();
        // Anything left over, as the b in "a b", makes the formula malformed.
        if (tokens_[at_].kind != Token::Kind::End) malformed(formula_);
        return root;
    }

private:
    bool take(QStringView symbol) {
        // The kind is compared too, so that the literal 'and' does not pass for the operator.
        const bool found = tokens_[at_].kind == Token::Kind::Symbol && tokens_[at_].text == symbol;
        if (found) ++at_;
        return found;
    }

    void expect(QStringView symbol) {
        if (!take(symbol)) malformed(formula_);
    }

    Node chain(std::initializer_list<QStringView> symbols, Node (Parser::*operand)()) {
        Node left = (this->*operand)();
        // Operators of one level group from the left: 10 - 4 - 3 is (10 - 4) - 3 = 3. The
        // successful take has already moved on, so the symbol is one token back.
        while (std::ranges::any_of(symbols, [this](QStringView symbol) { return take(symbol); })) {
            const QString symbol = tokens_[at_ - 1].text;
            left = binary(symbol, std::move(left), (this->*operand)());
        }
        return left;
    }

    Node disjunction() { return chain({u"or"}, &Parser::conjunction); }
    Node conjunction() { return chain({u"and"}, &Parser::condition); }
    Node sum() { return chain({u"+", u"-"}, &Parser::product); }
    Node product() { return chain({u"*", u"/"}, &Parser::factor); }

    Node condition() {
        // Covers the whole comparison: not a = b is not (a = b), while in not a and b it covers a
        // alone.
        if (take(u"not")) return negation(condition());
        Node left = chain({u"=", u"<>", u"<", u"<=", u">", u">=", u"like"}, &Parser::sum);
        if (!take(u"not")) return left;
        expect(u"like");
        return negation(binary("like", std::move(left), sum()));
    }

    Node factor() {
        // A minus sign is a subtraction from 0 and binds tighter than a product: -2 * 3 is (0 - 2)
        // * 3. Null stays null.
        if (take(u"-")) return binary("-", constant(0), factor());
        if (take(u"(")) {
            Node inner = disjunction();
            expect(u")");
            return inner;
        }
        if (tokens_[at_].kind == Token::Kind::Number) return constant(number());
        if (tokens_[at_].kind == Token::Kind::End) malformed(formula_);
        const Token& token = tokens_[at_++];
        if (token.kind == Token::Kind::Text) return constant(token.text);
        // A word before a bracket is a function or an aggregate, any other a field of the list. An
        // empty node reports an unknown name or a wrong number of arguments.
        Node node = !take(u"(")                ? list_.field(token.text)
                    : is_aggregate(token.text) ? over_rows(token.text)
                                               : call(token.text);
        if (!node) malformed(formula_);
        return node;
    }

    Decimal number() {
        const auto value =
            tokens_[at_].kind == Token::Kind::Number ? Decimal::parse(tokens_[at_++].text) : std::nullopt;
        if (!value) malformed(formula_);
        return *value;
    }

    Node call(const QString& name) {
        std::vector<Node> arguments;
        while (!take(u")")) {
            if (!arguments.empty()) expect(u",");
            arguments.push_back(disjunction());
        }
        return function(name, std::move(arguments), list_);
    }

    Node over_rows(const QString& name) {
        Node operand = disjunction();
        Decimal level = 0;
        // Without "for", or with "for all", the level stays 0. Groups count from 1, the outermost:
        // a list with two levels accepts 1 and 2 and refuses 3.
        if (take(u"for") && !take(u"all")) {
            expect(u"group");
            level = number();
            if (level > list_.definition().groups.size()) malformed(formula_);
        }
        expect(u")");
        return aggregate(name, std::move(operand), int(level.truncated()), list_);
    }

    const QString& formula_;
    const DataStore& list_;
    const std::vector<Token> tokens_;
    size_t at_ = 0;
};

}  // namespace

Expression::Expression(const QString& formula, const DataStore& list)
    : root_(Parser(formula, list).whole()) {}

// The inverse of read_literal: O'Brien becomes 'O''Brien' and is read back unchanged.
QString quoted(const QString& text) { return u'\'' + QString(text).replace(u'\'', "''") + u'\''; }

}  // namespace ledgerbox
