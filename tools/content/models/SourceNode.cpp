/*
 * Reads values out of a source tree and resolves the parameters in them as they are asked for. A
 * node pairs a value with a chain of scopes, which Enter and WithIndex lengthen without changing
 * the node they are called on. Child swaps a text that is just a parameter for that parameter's
 * own node, while longer texts wait until Number works them out as a formula or Text fills in the
 * index. Parameter searches the chain from the inside out, and its results carry the scope in
 * which they have to be read.
 */
#include "tools/content/models/SourceNode.h"

#include <fmt/core.h>

#include <charconv>

namespace builder {

using engine::Value;

namespace {

constexpr int kMostCopies = 10000;

// The cast matters because isalnum is undefined for negative characters.
bool IsNameLetter(char letter) { return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_'; }

}  // namespace

// Either a part's parameters, with `given` and `defaults` set, or one step of a repeat, where
// `defaults` is null and `index` holds `$i`.
struct SourceNode::Scope {
    std::shared_ptr<const Scope> outer;
    std::optional<SourceNode> given;
    const Value* defaults = nullptr;
    Value index;
};

// Works out + - * / and brackets over numbers and parameters.
class SourceNode::Formula {
public:
    explicit Formula(const SourceNode& node) : node_(node), text_(node.value().AsText()), rest_(text_) {}

    float Result() {
        const float result = Sum();
        // Text left over is an error, and so is a result such as that of 1 / 0, since division
        // itself does not test for zero.
        if (!rest_.empty() || !std::isfinite(result)) Fail();
        return result;
    }

private:
    [[noreturn]] void Fail() const { node_.Fail(fmt::format("\"{}\" is not a number", text_)); }

    bool Take(char sign) {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        if (!rest_.starts_with(sign)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    // Products are read whole before they are added, and equal signs work from the left: 8 - 2 * 3
    // gives 2, and 8 / 2 / 2 gives 2.
    float Sum() {
        for (float sum = Product();;) {
            if (Take('+')) {
                sum += Product();
            } else if (Take('-')) {
                sum -= Product();
            } else {
                return sum;
            }
        }
    }

    float Product() {
        for (float product = Factor();;) {
            if (Take('*')) {
                product *= Factor();
            } else if (Take('/')) {
                product /= Factor();
            } else {
                return product;
            }
        }
    }

    float Factor() {
        if (Take('-')) return -Factor();
        if (Take('(')) {
            const float inner = Sum();
            if (!Take(')')) Fail();
            return inner;
        }
        if (Take('$')) {
            const std::string name(rest_.begin(), std::ranges::find_if_not(rest_, IsNameLetter));
            rest_.remove_prefix(name.size());
            // The parameter may itself be a formula, which is worked out in its own scope.
            return node_.Parameter(name).Number();
        }
        float number = 0;
        const auto read = std::from_chars(rest_.begin(), rest_.end(), number);
        if (read.ec != std::errc()) Fail();
        rest_ = {read.ptr, rest_.end()};
        return number;
    }

    const SourceNode& node_;
    // Must be declared before `rest_`, which is a view into it and is initialized from it.
    std::string text_;
    std::string_view rest_;
};

SourceNode SourceNode::Enter(const Value& body, const Value& defaults, const SourceNode& given) const {
    // Names without a default are refused, so a misspelt parameter does not go unnoticed.
    for (const auto& [name, value] : given.value().Members()) {
        if (!defaults.Has(name)) value.Fail(fmt::format("unknown parameter \"{}\"", name));
    }
    return {body, std::make_shared<const Scope>(Scope{scope_, given, &defaults, {}})};
}

SourceNode SourceNode::WithIndex(int index) const {
    return {*value_, std::make_shared<const Scope>(Scope{scope_, std::nullopt, nullptr, index})};
}

int SourceNode::Index() const { return Parameter("i").value().AsInt(); }

SourceNode SourceNode::Parameter(const std::string& name) const {
    for (auto scope = scope_; scope; scope = scope->outer) {
        if (!scope->defaults) {
            // The index lives inside the scope, so the returned node shares the scope to keep it
            // alive. The innermost repeat wins.
            if (name == "i") return {scope->index, scope};
        } else if (scope->given->value().Has(name)) {
            // Read in the scope where it was written, so a part can be given `$size` as its own
            // `size`.
            return (*scope->given)[name];
        } else if (const Value* fallback = scope->defaults->Find(name)) {
            // A default sees the parameters around its part, not its neighbours: it cannot go round in a circle.
            return SourceNode(*fallback, scope->outer).Child(*fallback);
        }
    }
    Fail(fmt::format("unknown parameter \"${}\"", name));
}

SourceNode SourceNode::Child(const Value& value) const {
    const SourceNode child(value, scope_);
    if (!value.IsText()) return child;
    const std::string text = value.AsText();
    // `$size` alone may stand for a list or a map, so its node is returned whole. `$size * 2` has
    // other characters and stays text.
    const bool isParameter = text.starts_with('$') && std::all_of(text.begin() + 1, text.end(), IsNameLetter);
    return isParameter ? child.Parameter(text.substr(1)) : child;
}

std::vector<SourceNode> SourceNode::Items() const {
    if (*this && !value_->IsList()) return {*this};
    std::vector<SourceNode> items;
    for (const Value& item : value_->Items()) items.push_back(Child(item));
    return items;
}

std::vector<std::pair<std::string, SourceNode>> SourceNode::Members() const {
    std::vector<std::pair<std::string, SourceNode>> members;
    for (const auto& [name, value] : value_->Members()) members.emplace_back(name, Child(value));
    return members;
}

float SourceNode::Number() const { return value_->IsText() ? Formula(*this).Result() : value_->AsFloat(); }

int SourceNode::Count(int fallback) const {
    if (!*this) return fallback;
    // Formulas may miss a whole number slightly, so 2.9999 counts as 3. The fallback is returned
    // without the range check.
    const float count = std::round(Number());
    if (count < 1 || count > kMostCopies) Fail(fmt::format("expected a count from 1 to {}", kMostCopies));
    return static_cast<int>(count);
}

std::string SourceNode::Text() const {
    std::string text = value_->AsText();
    // With index 2, `leg$i` becomes `leg2`. The index is looked up just where it occurs, so other
    // texts also work outside a repeat.
    if (const size_t at = text.find("$i"); at != std::string::npos) text.replace(at, 2, std::to_string(Index()));
    return text;
}

engine::Vec4 SourceNode::Numbers(size_t least, size_t most, engine::Vec4 fallback) const {
    if (!*this) return fallback;
    const std::vector<SourceNode> items = Items();
    if (items.size() < least || items.size() > most) {
        Fail(least == most ? fmt::format("expected {} numbers", least)
                           : fmt::format("expected {} to {} numbers", least, most));
    }
    // Overwrites the front of the fallback: [1, 2] over (5, 5, 5, 5) gives (1, 2, 5, 5). `most`
    // must not exceed 4.
    for (size_t i = 0; i < items.size(); ++i) fallback[static_cast<int>(i)] = items[i].Number();
    return fallback;
}

engine::Vec3 SourceNode::Vector(engine::Vec3 fallback) const {
    if (!*this) return fallback;
    return value_->IsList() ? engine::Vec3{Numbers(3, 3)} : engine::Vec3{Number()};
}

}  // namespace builder
