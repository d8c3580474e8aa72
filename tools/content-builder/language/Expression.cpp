/*
 * Computes expressions straight from their text, with no syntax tree in between. interpolate()
 * finds the braces in a text and hands what stands between them to evaluate(), which runs an
 * Evaluator over it. Each precedence level asks the next tighter one for its operands, and
 * operand() goes back to choice() for brackets. The levels share _rest, the text not read yet, so
 * each step must take exactly its own characters from the front. Syntax errors leave as
 * std::runtime_error, and evaluate() adds the expression to the message.
 */
#include "language/Expression.h"

#include "language/Functions.h"

#include <cctype>
#include <charconv>
#include <fmt/format.h>

namespace mq::builder {

namespace {

bool isNameCharacter(char character)
{
    // The cast is needed because std::isalnum() is undefined for negative values, which bytes
    // above 127 become where char is signed.
    return std::isalnum(static_cast<unsigned char>(character)) || character == '_';
}

/// Evaluates while it parses, one method a precedence level, loosest first.
class Evaluator {
public:
    Evaluator(std::string_view text, const Scope& scope) : _rest(text), _scope(scope) {}

    Datum whole()
    {
        Datum value = choice();
        skipBlanks();
        // Text left over means that no level could use it: '1 < 2 < 3' stops here at '< 3', as
        // comparisons do not chain.
        if (!_rest.empty())
            fail("an operator");
        return value;
    }

private:
    Datum choice()
    {
        Datum condition = logic();
        if (!take("?"))
            return condition;
        // Parsing is evaluating, so both branches run whatever the condition says, and an error in
        // the branch that is not chosen still throws.
        Datum yes = choice();
        expect(":");
        Datum no = choice();
        return condition.isTrue() ? yes : no;
    }

    Datum logic()
    {
        Datum value = conjunction();
        // The new operand stands to the left of || so that it is always parsed. The other way
        // round, a true value would skip the call and leave the operand's text in _rest.
        // conjunction() has the same order for the same reason.
        while (takeWord("or"))
            value = conjunction().isTrue() || value.isTrue();
        return value;
    }

    Datum conjunction()
    {
        Datum value = comparison();
        while (takeWord("and"))
            value = comparison().isTrue() && value.isTrue();
        return value;
    }

    Datum comparison()
    {
        Datum left = sum();
        if (take("=="))
            return left == sum();
        if (take("!="))
            return left != sum();
        // The longer tokens come first: '<' would also match the start of '<=' and leave the '='
        // behind.
        if (take("<="))
            return left.number() <= sum().number();
        if (take(">="))
            return left.number() >= sum().number();
        if (take("<"))
            return left.number() < sum().number();
        if (take(">"))
            return left.number() > sum().number();
        return left;
    }

    Datum sum()
    {
        // The loop groups from the left: 8 - 3 - 2 becomes 5 and then 3.
        for (Datum value = product();;) {
            if (take("+"))
                value = value.number() + product().number();
            else if (take("-"))
                value = value.number() - product().number();
            else
                return value;
        }
    }

    Datum product()
    {
        for (Datum value = operand();;) {
            if (take("*"))
                value = value.number() * operand().number();
            else if (take("/"))
                value = value.number() / operand().number();
            else
                return value;
        }
    }

    Datum operand()
    {
        if (take("-"))
            return -operand().number();
        if (take("!"))
            return !operand().isTrue();
        // A colour needs no quotes. Its digits are not checked here; parseColor() does that when a
        // function uses it.
        if (take("#"))
            return "#" + std::string(takeWhile(isNameCharacter));
        if (take("'")) {
            // There is no escape character, so the text runs to the next quote. Blanks after the
            // opening quote are kept, because takeWhile() skips none.
            std::string text(takeWhile([](char character) { return character != '\''; }));
            expect("'");
            return text;
        }
        if (take("(")) {
            Datum value = choice();
            expect(")");
            return value;
        }
        if (!_rest.empty() && (_rest[0] == '.' || std::isdigit(static_cast<unsigned char>(_rest[0]))))
            return number();
        return nameOrCall();
    }

    Datum number()
    {
        double value = 0;
        // from_chars() takes the longest number it can, exponent included, whatever the locale;
        // end then tells how much to drop from _rest.
        const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), value);
        if (error != std::errc())
            fail("a number");
        _rest.remove_prefix(static_cast<std::size_t>(end - _rest.data()));
        return value;
    }

    Datum nameOrCall()
    {
        const std::string_view name = takeWhile(isNameCharacter);
        if (name.empty())
            fail("a value");
        // Only a bracket tells a call from a name. At least one argument is parsed after it, so
        // empty brackets fail.
        if (!take("("))
            return _scope.get(name);
        std::vector<Datum> arguments;
        do
            arguments.push_back(choice());
        while (take(","));
        expect(")");
        return callFunction(name, arguments);
    }

    std::string_view takeWhile(bool (*accepts)(char))
    {
        std::size_t length = 0;
        while (length < _rest.size() && accepts(_rest[length]))
            ++length;
        const std::string_view taken = _rest.substr(0, length);
        _rest.remove_prefix(length);
        return taken;
    }

    void skipBlanks()
    {
        while (_rest.starts_with(' '))
            _rest.remove_prefix(1);
    }

    bool take(std::string_view token)
    {
        skipBlanks();
        if (!_rest.starts_with(token))
            return false;
        _rest.remove_prefix(token.size());
        return true;
    }

    bool takeWord(std::string_view word)
    {
        skipBlanks();
        // The word must be followed by a character that cannot belong to a name, or 'or' would be
        // taken from the front of 'order'. The size check guards the index after it.
        return _rest.size() > word.size() && !isNameCharacter(_rest[word.size()]) && take(word);
    }

    void expect(std::string_view token)
    {
        if (!take(token))
            fail(token);
    }

    [[noreturn]] void fail(std::string_view expected) const
    {
        throw std::runtime_error(fmt::format("expected {} before '{}'", expected, _rest));
    }

    // Points into the caller's text, which must outlive the Evaluator.
    std::string_view _rest;
    const Scope& _scope;
};

} // namespace

Datum evaluate(std::string_view expression, const Scope& scope)
{
    try {
        return Evaluator(expression, scope).whole();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{} in {{{}}}", error.what(), expression));
    }
}

Datum interpolate(std::string_view text, const Scope& scope)
{
    // The first closing brace must also be the last character. '{a}{b}' closes at index 2, not 5,
    // so it goes through the loop below and becomes text.
    if (text.starts_with('{') && text.find('}') == text.size() - 1)
        return evaluate(text.substr(1, text.size() - 2), scope);
    std::string result;
    for (auto open = text.find('{'); open != text.npos; open = text.find('{')) {
        const auto close = text.find('}', open);
        if (close == text.npos)
            throw std::runtime_error(fmt::format("unclosed brace in '{}'", text));
        result += text.substr(0, open);
        result += evaluate(text.substr(open + 1, close - open - 1), scope).text();
        // Values go to the result and not back into the text, so braces inside a value are not
        // evaluated again.
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

} // namespace mq::builder
