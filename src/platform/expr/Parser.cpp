/*
 * Turns the text of a formula into a syntax tree by recursive descent, with one method for each
 * precedence level. The text is first split into tokens, and a single index then moves forward
 * through them; each rule consumes what it recognises and leaves the next token for its caller.
 * Looser rules call tighter ones, so operators that bind more strongly end up deeper in the tree.
 * Two limits work together: one on open recursive rules while parsing, one on the depth of the
 * finished tree. Names and string values are copied into the nodes, so the tree does not depend on
 * the source text.
 */
#include "platform/expr/Parser.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/expr/CompileError.h"
#include "platform/expr/Lexer.h"

namespace tobrins::platform::expr {

namespace {

using NodePtr = std::unique_ptr<SyntaxNode>;

// These names count as types only inside a cast; elsewhere the parser treats them like other
// identifiers.
bool IsTypeKeyword(std::string_view name) {
    return name == "bool" || name == "int" || name == "long" || name == "float" || name == "double" ||
           name == "string";
}

// Holds the state of one parse: the tokens, the index of the current one and the count of open
// rules. End is never consumed, which keeps Current() within the vector.
class Grammar {
public:
    explicit Grammar(std::string_view text) : tokens_(Lexer::Tokenize(text)) {}

    NodePtr Run() {
        if (Current().kind == TokenKind::End) {
            throw CompileError(0, "empty expression");
        }
        NodePtr root = Expression();
        // A complete expression may still leave tokens behind, as in "a b" or "f(1)(2)", and those
        // must not be dropped silently.
        if (Current().kind != TokenKind::End) {
            throw Unexpected();
        }
        return root;
    }

private:
    // Counts the open recursive rules, which bounds the stack however the text nests.
    class Nesting {
    public:
        explicit Nesting(Grammar& grammar) : grammar_(grammar) {
            // Expression and Unary each open one, and every recursive cycle of the grammar passes
            // through one of them. A pair of parentheses costs two: 99 pairs around a literal
            // reach 200 and pass, while the 100th is refused.
            if (++grammar_.nesting_ > Parser::kMaxDepth) {
                throw CompileError(grammar_.Current().position, "expression nested too deeply");
            }
        }
        ~Nesting() { --grammar_.nesting_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        Grammar& grammar_;
    };

    const Token& Current() const { return tokens_[at_]; }
    // Returns the token just consumed. The reference stays valid for the whole parse, because the
    // vector is not changed after construction.
    const Token& Advance() { return tokens_[at_++]; }

    bool Accept(std::string_view symbol) {
        if (Current().Is(symbol)) {
            ++at_;
            return true;
        }
        return false;
    }

    const Token& Expect(std::string_view symbol) {
        if (!Current().Is(symbol)) {
            const Token& token = Current();
            throw CompileError(token.position,
                               "expected '" + std::string(symbol) + "' but found " + Spell(token));
        }
        return Advance();
    }

    static std::string Spell(const Token& token) {
        return token.kind == TokenKind::End ? "the end of the expression"
                                            : "'" + std::string(token.text) + "'";
    }

    // Describes the current token, so it must be called before that token is consumed.
    CompileError Unexpected() const {
        const Token& token = Current();
        if (token.kind == TokenKind::End) {
            return CompileError(token.position, "unexpected end of the expression");
        }
        return CompileError(token.position, "unexpected " + Spell(token));
    }

    static NodePtr Make(SyntaxKind kind, std::size_t position, std::size_t begin, std::size_t end) {
        auto node = std::make_unique<SyntaxNode>();
        node->kind = kind;
        node->position = position;
        node->begin = begin;
        node->end = end;
        return node;
    }

    // Hangs a child into the given slot and updates the parent's depth and span. Callers must read
    // what they need from the child beforehand, since the pointer is moved away.
    static void Adopt(SyntaxNode& parent, NodePtr SyntaxNode::*slot, NodePtr child) {
        parent.depth = std::max(parent.depth, child->depth + 1);
        parent.begin = std::min(parent.begin, child->begin);
        parent.end = std::max(parent.end, child->end);
        parent.*slot = std::move(child);
        // Needed besides Nesting because operator and member chains are built in loops: "1+1+1"
        // opens few rules but grows one level per operator. 200 operands give depth 200 and pass;
        // 201 are refused.
        if (parent.depth > Parser::kMaxDepth) {
            throw CompileError(parent.position, "expression nested too deeply");
        }
    }

    // Requires at least one consumed token. It measures the source text, not the decoded value,
    // whose length can differ for a string with escapes.
    std::size_t PreviousEnd() const { return tokens_[at_ - 1].position + tokens_[at_ - 1].text.size(); }

    // Both branches recurse into the full rule, which groups to the right: "a ? b : c ? d : e"
    // puts "c ? d : e" into the third slot.
    NodePtr Expression() {
        Nesting nesting(*this);
        NodePtr condition = LogicalOr();
        if (!Current().Is("?")) {
            return condition;
        }
        const std::size_t position = Advance().position;
        NodePtr whenTrue = Expression();
        Expect(":");
        NodePtr whenFalse = Expression();
        NodePtr node = Make(SyntaxKind::Conditional, position, condition->begin, condition->end);
        Adopt(*node, &SyntaxNode::first, std::move(condition));
        Adopt(*node, &SyntaxNode::second, std::move(whenTrue));
        Adopt(*node, &SyntaxNode::third, std::move(whenFalse));
        return node;
    }

    struct Level {
        std::string_view symbol;
        Operator op;
    };

    // Parses a chain of operators of equal precedence, with `next` as the rule that binds one
    // level tighter. For "a - b - c" the first round builds (a - b), which becomes the left side
    // of the second, giving (a - b) - c.
    template <typename Next>
    NodePtr LeftToRight(std::initializer_list<Level> levels, Next next) {
        NodePtr left = (this->*next)();
        while (true) {
            const Level* matched = nullptr;
            for (const Level& level : levels) {
                // Is compares the whole symbol, so "<" does not match a "<=" token and the order
                // of the levels does not matter.
                if (Current().Is(level.symbol)) {
                    matched = &level;
                    break;
                }
            }
            if (matched == nullptr) {
                return left;
            }
            const std::size_t position = Advance().position;
            NodePtr right = (this->*next)();
            NodePtr node = Make(SyntaxKind::Binary, position, left->begin, right->end);
            node->op = matched->op;
            Adopt(*node, &SyntaxNode::first, std::move(left));
            Adopt(*node, &SyntaxNode::second, std::move(right));
            left = std::move(node);
        }
    }

    NodePtr LogicalOr() { return LeftToRight({{"||", Operator::Or}}, &Grammar::LogicalAnd); }
    NodePtr LogicalAnd() { return LeftToRight({{"&&", Operator::And}}, &Grammar::Equality); }
    NodePtr Equality() {
        return LeftToRight({{"==", Operator::Equal}, {"!=", Operator::NotEqual}}, &Grammar::Relational);
    }
    NodePtr Relational() {
        return LeftToRight({{"<", Operator::Less},
                            {"<=", Operator::LessEqual},
                            {">", Operator::Greater},
                            {">=", Operator::GreaterEqual}},
                           &Grammar::Additive);
    }
    NodePtr Additive() {
        return LeftToRight({{"+", Operator::Add}, {"-", Operator::Subtract}}, &Grammar::Multiplicative);
    }
    NodePtr Multiplicative() {
        return LeftToRight({{"*", Operator::Multiply}, {"/", Operator::Divide}, {"%", Operator::Remainder}},
                           &Grammar::Unary);
    }

    NodePtr Unary() {
        Nesting nesting(*this);
        const Token& token = Current();
        Operator op;
        if (token.Is("-")) {
            op = Operator::Negate;
        } else if (token.Is("+")) {
            op = Operator::Plus;
        } else if (token.Is("!")) {
            // The lookahead stays in range through the order of the tests: "(" is not End, so a
            // token follows, and an identifier is not End either, so another follows that.
            // "(price)" is no cast, because price is no type keyword.
            op = Operator::Not;
        } else if (token.Is("(") && tokens_[at_ + 1].kind == TokenKind::Identifier &&
                   IsTypeKeyword(tokens_[at_ + 1].text) && tokens_[at_ + 2].Is(")")) {
            const std::size_t begin = Advance().position;
            const Token& type = Advance();
            Advance();
            NodePtr node = Make(SyntaxKind::Cast, type.position, begin, PreviousEnd());
            node->name = std::string(type.text);
            // The operand is a Unary, so the cast binds tighter than binary operators: "(int) x +
            // 1" casts x only. Further casts and signs may follow directly.
            Adopt(*node, &SyntaxNode::first, Unary());
            return node;
        } else {
            return Postfix();
        }
        const std::size_t position = Advance().position;
        // The sign symbols are one character long; Adopt then stretches the span over the operand.
        NodePtr node = Make(SyntaxKind::Unary, position, position, position + 1);
        node->op = op;
        Adopt(*node, &SyntaxNode::first, Unary());
        return node;
    }

    // Each round wraps what was read so far, so "a.b.c(1)" becomes a call of c on the member b of
    // the name a. Signs and casts are handled outside, so "-a.b" negates a.b.
    NodePtr Postfix() {
        NodePtr node = Primary();
        while (Accept(".")) {
            const Token& name = Current();
            if (name.kind != TokenKind::Identifier) {
                throw CompileError(name.position,
                                   "expected a member name after '.' but found " + Spell(name));
            }
            Advance();
            NodePtr member = Make(SyntaxKind::Member, name.position, node->begin, PreviousEnd());
            member->name = std::string(name.text);
            if (Current().Is("(")) {
                member->kind = SyntaxKind::Call;
                Arguments(*member);
            }
            Adopt(*member, &SyntaxNode::first, std::move(node));
            node = std::move(member);
        }
        return node;
    }

    // Expects the opening parenthesis as the current token. Arguments go into a list instead of a
    // slot, so the depth is tracked here rather than by Adopt. "f()" is accepted, but "f(1,)"
    // fails, since a comma must be followed by an expression.
    void Arguments(SyntaxNode& call) {
        Expect("(");
        if (!Accept(")")) {
            do {
                NodePtr argument = Expression();
                call.depth = std::max(call.depth, argument->depth + 1);
                call.arguments.push_back(std::move(argument));
            } while (Accept(","));
            Expect(")");
        }
        call.end = PreviousEnd();
        if (call.depth > Parser::kMaxDepth) {
            throw CompileError(call.position, "expression nested too deeply");
        }
    }

    NodePtr Primary() {
        const Token& token = Current();
        switch (token.kind) {
            case TokenKind::Integer:
            case TokenKind::Real:
            case TokenKind::String:
                Advance();
                return Literal(token);
            case TokenKind::Identifier:
                return Identifier();
            case TokenKind::Symbol:
                if (token.Is("(")) {
                    Advance();
                    NodePtr inner = Expression();
                    Expect(")");
                    // Parentheses leave no node of their own; the grouping survives in the shape
                    // of the tree.
                    return inner;
                }
                break;
            case TokenKind::End:
                break;
        }
        throw Unexpected();
    }

    // The token must already be consumed, because the span ends at PreviousEnd().
    NodePtr Literal(const Token& token) {
        NodePtr node = Make(SyntaxKind::Literal, token.position, token.position, PreviousEnd());
        switch (token.kind) {
            case TokenKind::Integer:
                node->literal = token.suffix == 'L' ? LiteralKind::Long : LiteralKind::Int;
                // Only the magnitude is stored, with no range check here. The sign is a separate
                // node: "-2147483648" is Negate over 2147483648.
                node->integer = token.integer;
                break;
            case TokenKind::Real:
                node->literal = token.suffix == 'f' ? LiteralKind::Float : LiteralKind::Double;
                node->real = token.real;
                break;
            default:
                node->literal = LiteralKind::String;
                node->text = token.value;
                break;
        }
        return node;
    }

    NodePtr Identifier() {
        const Token& token = Advance();
        const std::string_view name = token.text;
        // The three keywords are tested before names, so they cannot be used as variables or
        // called as free functions.
        if (name == "true" || name == "false" || name == "null") {
            NodePtr node = Make(SyntaxKind::Literal, token.position, token.position, PreviousEnd());
            node->literal = name == "true"    ? LiteralKind::True
                            : name == "false" ? LiteralKind::False
                                              : LiteralKind::Null;
            return node;
        }
        NodePtr node = Make(SyntaxKind::Name, token.position, token.position, PreviousEnd());
        node->name = std::string(name);
        // A call without a receiver keeps `first` empty, which distinguishes "f(x)" from "a.f(x)".
        if (Current().Is("(")) {
            node->kind = SyntaxKind::Call;
            Arguments(*node);
        }
        return node;
    }

    std::vector<Token> tokens_;
    std::size_t at_ = 0;
    int nesting_ = 0;
};

}  // namespace

std::unique_ptr<SyntaxNode> Parser::Parse(std::string_view text) {
    return Grammar(text).Run();
}

}  // namespace tobrins::platform::expr
